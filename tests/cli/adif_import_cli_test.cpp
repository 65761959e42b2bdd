// vardex-cli adif-import as a user runs it on a log file and WSJT-X's ADIF log.

#include "support/files.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using vardex::testing::read_bytes;
using vardex::testing::run_cli;
using vardex::testing::TempFolder;
using vardex::testing::write_bytes;

// A log in the 2 m band with one QSO. The closing "End\r\n" is five bytes long; the tests cut
// those off with size() - 5, to put a record before it or to make a log without an end.
const std::string kLog =
    "Log records:\r\n"
    "HG0VDX              ,JN97LM,Kovacs Peter   ,2,145 MHZ        \r\n"
    "2026-05-02/14:05:10=OE3ABC              =059/0012/JN88NE/.=059/0001=SSB=.=00155/00155="
    "00001=\r\n"
    "End\r\n";

// Four records, one for each outcome. OE3ABC runs from 14:04:20 to 14:05:30, around the 14:05:10
// of the QSO in kLog, and is skipped; DL1ABC is new and is added; S51ABC is on 70cm and S59ABC has
// a locator of four characters, so both are refused.
const std::string kAdif =
    "WSJT-X ADIF Export<eoh>\n"
    "<call:6>OE3ABC <qso_date:8>20260502 <time_on:6>140420 <qso_date_off:8>20260502 "
    "<time_off:6>140530 <band:2>2m <eor>\n"
    "<call:6>DL1ABC <gridsquare:6>JO62QM <mode:3>FT8 <rst_sent:2>57 <rst_rcvd:2>55 <stx:1>2 "
    "<srx:1>7 <qso_date:8>20260502 <time_on:6>145900 <time_off:6>150000 <band:2>2m <eor>\n"
    "<call:6>S51ABC <qso_date:8>20260502 <time_on:4>1510 <band:4>70cm <eor>\n"
    "<call:6>S59ABC <gridsquare:4>JN86 <qso_date:8>20260502 <time_on:4>1520 <band:2>2m <eor>\n";

TEST(AdifImportCommand, AddsNewQsosKeepsRepeatsOutAndNamesRefusals) {
    const TempFolder folder;
    write_bytes(folder / "contest.log", kLog);
    write_bytes(folder / "wsjtx_log.adi", kAdif);
    const auto adif = (folder / "wsjtx_log.adi").string();
    const auto r = run_cli(folder, {"adif-import", "--log", (folder / "contest.log").string(), adif});
    // Refused records do not make the command fail: they are counted in the summary and explained
    // on the error output, and the exit code stays 0.
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, adif + ": 1 QSO hozzáadva, 1 kihagyva (már a LOG-ban), 2 elutasítva\n");
    EXPECT_NE(r.err.find("S51ABC: más sáv (70cm"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("S59ABC: négy karakteres négyzet, a távolsághoz a teljes lokátor kell: JN86"),
              std::string::npos)
        << r.err;
    // The new record takes the place of "End", which is written again after it. Its time is
    // 15:00:00, the time_off of the ADIF record and not its time_on of 14:59:00. The received side
    // comes first, padded with zeros: rst_rcvd 55 and srx 7 give 055/0007, then rst_sent 57 and
    // stx 2 give 057/0002.
    EXPECT_EQ(
        read_bytes(folder / "contest.log"),
        kLog.substr(0, kLog.size() - 5) +
            "2026-05-02/15:00:00=DL1ABC              =055/0007/JO62QM/.=057/0002=FT8=.=00684/00684=00002=\r\n"
            "End\r\n");

    // Run again: everything is there already, and the log file is left as it is.
    const std::string after = read_bytes(folder / "contest.log");
    const auto again = run_cli(folder, {"adif-import", "--log", (folder / "contest.log").string(), adif});
    EXPECT_EQ(again.exit_code, 0);
    // DL1ABC has moved from added to skipped, which makes two skipped with OE3ABC. The two
    // refusals are the same as before, since they never reached the log.
    EXPECT_EQ(again.out, adif + ": 0 QSO hozzáadva, 2 kihagyva (már a LOG-ban), 2 elutasítva\n");
    EXPECT_EQ(read_bytes(folder / "contest.log"), after);
}

// The summary is in the locale's language (LANG), Hungarian for C; the log file is the same in each.
TEST(AdifImportCommand, SummaryFollowsTheLocale) {
    const TempFolder folder;
    write_bytes(folder / "wsjtx_log.adi", kAdif);
    const auto adif = (folder / "wsjtx_log.adi").string();
    struct Case {
        std::string lang;
        std::string summary;
    };
    // French stands for a language without a translation of the summary: its expected text is the
    // English one, while the C locale gives Hungarian.
    const Case cases[] = {
        {"C", "1 QSO hozzáadva, 1 kihagyva (már a LOG-ban), 2 elutasítva"},
        {"hu_HU.UTF-8", "1 QSO hozzáadva, 1 kihagyva (már a LOG-ban), 2 elutasítva"},
        {"en_US.UTF-8", "QSOs: 1 added, 1 skipped (already in the log), 2 refused"},
        {"de_DE.UTF-8", "QSOs: 1 hinzugefügt, 1 übersprungen (schon im Log), 2 abgelehnt"},
        {"fr_FR.UTF-8", "QSOs: 1 added, 1 skipped (already in the log), 2 refused"},
    };
    std::string first_log;
    for (const Case& c : cases) {
        // The log is written afresh for each locale. Left from the round before, it would hold
        // DL1ABC already and the summary would say 0 added.
        write_bytes(folder / "contest.log", kLog);
        const auto r = run_cli(folder, {"adif-import", "--log", (folder / "contest.log").string(), adif},
                               vardex::testing::CliOptions::in_locale(c.lang));
        EXPECT_EQ(r.exit_code, 0) << c.lang << r.err;
        EXPECT_EQ(r.out, adif + ": " + c.summary + "\n") << c.lang;
        const std::string log = read_bytes(folder / "contest.log");
        // In the first round there is nothing to compare with, so the log is compared with itself.
        // From then on each log is compared with the one before, which makes all of them equal.
        EXPECT_EQ(log, first_log.empty() ? log : first_log) << c.lang;
        first_log = log;
    }
}

// The same station on the same band as in kLog, but at 16:00, nearly two hours after the 14:05:10
// of the log. That is a further QSO and not the same one seen twice, so it is added, and the error
// output names the time and serial of the earlier one.
TEST(AdifImportCommand, ARepeatIsAddedAndTold) {
    const TempFolder folder;
    write_bytes(folder / "contest.log", kLog);
    write_bytes(
        folder / "later.adi",
        "<call:6>OE3ABC <gridsquare:6>JN88NE <qso_date:8>20260502 <time_on:4>1600 <band:2>2m <eor>\n");
    const auto r = run_cli(
        folder, {"adif-import", "--log", (folder / "contest.log").string(), (folder / "later.adi").string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find(": 1 QSO hozzáadva"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("OE3ABC: hozzáadva, a(z) 2026-05-02/14:05:10 idejű QSO ismétlése (sorszám: 00001)"),
              std::string::npos)
        << r.err;
}

// The cases are a log without its "End", a log and an ADIF file that do not exist, a multiplier of
// 0, and a call without an ADIF file, which is answered with the usage.
TEST(AdifImportCommand, UnreadableInputChangesNothing) {
    const TempFolder folder;
    write_bytes(folder / "wsjtx_log.adi", kAdif);
    write_bytes(folder / "cut.log", kLog.substr(0, kLog.size() - 5));
    write_bytes(folder / "contest.log", kLog);
    struct Case {
        std::vector<std::string> args;
        // A piece of the expected message; it also labels the case when the exit code is wrong.
        std::string err_part;
    };
    const Case cases[] = {
        {{"adif-import", "--log", (folder / "cut.log").string(), (folder / "wsjtx_log.adi").string()}, "End"},
        {{"adif-import", "--log", (folder / "none.log").string(), (folder / "wsjtx_log.adi").string()},
         "none.log"},
        {{"adif-import", "--log", (folder / "contest.log").string(), (folder / "none.adi").string()},
         "none.adi"},
        {{"adif-import", "--log", (folder / "contest.log").string(), "--multiplier", "0",
          (folder / "wsjtx_log.adi").string()},
         "multiplier"},
        {{"adif-import", "--log", (folder / "contest.log").string()}, "használat"},
    };
    for (const Case& c : cases) {
        const auto r = run_cli(folder, c.args);
        EXPECT_EQ(r.exit_code, 1) << c.err_part;
        EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
    }
    // Looked at after all the cases, so a write by any one of them would show. The runs with a
    // good contest.log matter most here: they fail for another reason and must still leave it
    // alone.
    EXPECT_EQ(read_bytes(folder / "contest.log"), kLog);
    EXPECT_EQ(read_bytes(folder / "cut.log"), kLog.substr(0, kLog.size() - 5));
}

} // namespace
