/*
 * Checks the ADIF export at two levels: adif_export on hand-written log lines, and adif_from_files
 * on the bytes of whole files. The station helper fills in fixed own-station data and a fixed
 * creation time, so the expected text can be compared byte for byte. A field is written as a name,
 * the byte length of its value and the value, which means that a changed value in an expected text
 * needs a changed length too. Data that cannot be exported is left out of the record and, apart
 * from a missing mode or serial, the tests expect a warning for it.
 */
#include "core/export/adif.hpp"
#include "core/export/adif_run.hpp"

#include "core/text/file_io.hpp"
#include "texts/message_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace vardex {
namespace {

namespace fs = std::filesystem;

} // namespace

// GoogleTest finds this through the namespace of its argument, so it has to stand in vardex
// itself. In the unnamed namespace it would not be found, and a failed comparison would not show
// the warning's text.
void PrintTo(const AdifWarning& warning, std::ostream* out) {
    *out << message_text(adif_warning_message(warning));
}

namespace {

// Leaves contest_name unset, so records built from it carry no CONTEST_ID. The band text "432 MHZ"
// is what turns into 70cm in the records.
AdifSource station(std::vector<std::string> lines) {
    AdifSource source;
    source.log_lines = std::move(lines);
    source.own_callsign = "HG0VDX/P";
    source.own_locator = "JN97LM";
    source.band = "432 MHZ";
    source.created_timestamp = "20260601 120000";
    return source;
}

constexpr std::string_view kHeader = "ADIF export from Vardex\r\n"
                                     "<ADIF_VER:5>3.1.4\r\n"
                                     "<PROGRAMID:6>Vardex\r\n"
                                     "<CREATED_TIMESTAMP:15>20260601 120000\r\n"
                                     "<EOH>\r\n";
// Ends in a blank, so that either DISTANCE or the end-of-record mark can follow directly.
constexpr std::string_view kOwn = "<MY_GRIDSQUARE:6>JN97LM <STATION_CALLSIGN:8>HG0VDX/P ";

TEST(AdifExport, EachLogLineGivesItsRecord) {
    struct Case {
        const char* name;
        std::string line;
        std::string record; // without the own-station fields and <EOR>; empty for none
    };
    // A string literal cannot be joined to a string_view with +, hence this std::string copy.
    const std::string own(kOwn);
    // In a log line the received report and serial come first, the sent ones second: 599/0007 then
    // 579/0102 gives RST_RCVD 599, SRX 7, RST_SENT 579 and STX 102. Leading zeros go, RTT becomes
    // RTTY, and small letters in a locator become capitals. Blank or dotted fields give no ADIF
    // field. In the ASCII row the five-byte callsign grows to six, since \xDF becomes "ss"; its
    // literal is split because the 1 and the B would otherwise be read as more hex digits.
    const Case cases[] = {
        {"SSB",
         "2026-05-02/14:05:10=OE3ABC              =059/0012/JN88NE/.=059/0001=SSB=.=00155/00155=00001=",
         "<CALL:6>OE3ABC <QSO_DATE:8>20260502 <TIME_ON:6>140510 <BAND:4>70cm <MODE:3>SSB <RST_SENT:2>59 "
         "<RST_RCVD:2>59 <STX:1>1 <SRX:2>12 <GRIDSQUARE:6>JN88NE " +
             own + "<DISTANCE:3>155 "},
        {"CW", "2026-12-31/23:59:59=OK1XYZ              =599/0007/JN79US/.=579/0102=CW =.=00345/00345=00002=",
         "<CALL:6>OK1XYZ <QSO_DATE:8>20261231 <TIME_ON:6>235959 <BAND:4>70cm <MODE:2>CW <RST_SENT:3>579 "
         "<RST_RCVD:3>599 <STX:3>102 <SRX:1>7 <GRIDSQUARE:6>JN79US " +
             own + "<DISTANCE:3>345 "},
        {"RTTY and a small locator",
         "2026-05-02/15:02:45=9A2ABC              =059/0044/jn86dr/.=059/0004=RTT=.=00220/00220=00004=",
         "<CALL:6>9A2ABC <QSO_DATE:8>20260502 <TIME_ON:6>150245 <BAND:4>70cm <MODE:4>RTTY <RST_SENT:2>59 "
         "<RST_RCVD:2>59 <STX:1>4 <SRX:2>44 <GRIDSQUARE:6>JN86DR " +
             own + "<DISTANCE:3>220 "},
        {"no mode, no serial received",
         "2026-05-03/07:45:00=HA8XX               =005/    /JN97AB/.=059/0010=...=.=00085/00085=00010=",
         "<CALL:5>HA8XX <QSO_DATE:8>20260503 <TIME_ON:6>074500 <BAND:4>70cm <RST_SENT:2>59 <RST_RCVD:1>5 "
         "<STX:2>10 <GRIDSQUARE:6>JN97AB " +
             own + "<DISTANCE:2>85 "},
        {"received exchange",
         "2026-06-07/10:15:00=F5ABC               =059/0008/JN18EU/.=059/0004=FM =.=00900/00900=00004=  75",
         "<CALL:5>F5ABC <QSO_DATE:8>20260607 <TIME_ON:6>101500 <BAND:4>70cm <MODE:2>FM <RST_SENT:2>59 "
         "<RST_RCVD:2>59 <STX:1>4 <SRX:1>8 <SRX_STRING:2>75 <GRIDSQUARE:6>JN18EU " +
             own + "<DISTANCE:3>900 "},
        {"lengths in bytes of the ASCII form",
         "2026-05-02/16:12:19=D\xDF"
         "1\xC1"
         "B               =059/0009/JN65EW/.=059/0006=AM =.=00531/00531=00006=",
         "<CALL:6>Dss1AB <QSO_DATE:8>20260502 <TIME_ON:6>161219 <BAND:4>70cm <MODE:2>AM <RST_SENT:2>59 "
         "<RST_RCVD:2>59 <STX:1>6 <SRX:1>9 <GRIDSQUARE:6>JN65EW " +
             own + "<DISTANCE:3>531 "},
        {"no locator: no distance",
         "2026-05-02/17:55:00=YU7ABC              =059/0061/JN9   /.=059/0007=SSB=.=00000/00000=00007=",
         "<CALL:6>YU7ABC <QSO_DATE:8>20260502 <TIME_ON:6>175500 <BAND:4>70cm <MODE:3>SSB <RST_SENT:2>59 "
         "<RST_RCVD:2>59 <STX:1>7 <SRX:2>61 " +
             own},
        {"unfilled time",
         "____-__-__/__:__:__=YU7ABC              =059/0061/KN08FB/.=059/0007=SSB=.=00127/00127=00007=",
         "<CALL:6>YU7ABC <BAND:4>70cm <MODE:3>SSB <RST_SENT:2>59 <RST_RCVD:2>59 <STX:1>7 <SRX:2>61 "
         "<GRIDSQUARE:6>KN08FB " +
             own + "<DISTANCE:3>127 "},
        {"duplicate left out",
         "2026-05-02/19:30:00=HA5KDR              =059/0150/JN97KR/.=059/0009=FM =.=00024/00024=00009=D", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AdifExport adif = adif_export(station({c.line}));
        // A line marked D as a duplicate adds nothing, so the export is the header alone with a
        // record count of 0.
        const std::string expected = c.record.empty() ? "" : c.record + "<EOR>\r\n";
        EXPECT_EQ(adif.text, std::string(kHeader) + expected);
        EXPECT_EQ(adif.records, c.record.empty() ? 0u : 1u);
    }
}

TEST(AdifExport, WarnsOfWhatItLeavesOut) {
    AdifSource source = station({
        "____-__-__/__:__:__=YU7ABC              =059/0061/KN08FB/.=059/0007=SSB=.=00127/00127=00007=",
        "2026-05-02/17:55:00=YU7ABC              =059/0061/JN9   /.=059/0007=SSB=.=00000/00000=00008=",
    });
    // Not a band text the export knows, so BAND is missing from both records but is warned of
    // once.
    source.band = "2 m";
    source.contest_name = "  Tavaszi VHF \xE9s UHF ";
    const AdifExport adif = adif_export(source);
    EXPECT_EQ(adif.text.find("<BAND:"), std::string::npos);
    // The outer blanks are trimmed and \xE9 becomes e before the length is taken: 7 + 1 + 3 + 1 +
    // 2 + 1 + 3 = 18.
    EXPECT_NE(adif.text.find("<CONTEST_ID:18>Tavaszi VHF es UHF <EOR>"), std::string::npos);
    // The band warning comes first and has no QSO serial, as it concerns the whole export. The
    // others follow in log order with the line's index from 0, its serial and the refused text,
    // the locator without its padding.
    EXPECT_EQ(adif.warnings,
              (std::vector<AdifWarning>{{AdifWarning::Code::unknown_band, 0, "", "2 m"},
                                        {AdifWarning::Code::bad_time, 0, "00007", "____-__-__/__:__:__"},
                                        {AdifWarning::Code::bad_locator, 1, "00008", "JN9"}}));
    EXPECT_EQ(message_text(adif_warning_message(adif.warnings[2])),
              "QSO 00008: \"JN9\" is not a locator: the record is without GRIDSQUARE and DISTANCE");
}

TEST(AdifExport, TimestampIsUtc) {
    EXPECT_EQ(adif_timestamp(0), "19700101 000000");
    // The number is 20605 days and 12 hours after 1970 began. A conversion in local time would
    // give another hour on a machine outside UTC.
    EXPECT_EQ(adif_timestamp(1780315200), "20260601 120000");
}

// The sample log and data sheet against the stored file (as vardex-cli adif writes it); the data
// sheet's callsign and locator stand for the station, as in the EDI report of the same files.
TEST(AdifExport, SampleFilesGiveTheGoldenFile) {
    const fs::path folder = fs::path(VARDEX_TEST_DATA_DIR) / "golden" / "sample";
    const AdifRun run = adif_from_files(read_file(folder / "contest.log").bytes,
                                        read_file(folder / "contest.hdr").bytes, "20260601 120000");
    // Stops here on failure, because the text and counts below mean something only after a
    // successful run.
    ASSERT_EQ(run.status, AdifRun::Status::ok);
    EXPECT_EQ(run.adif.text, read_file(folder / "expected.adi").bytes);
    EXPECT_EQ(run.adif.records, 9u);
    EXPECT_TRUE(run.adif.warnings.empty());

    // The data sheet is passed as the log, with no header at all, so the refusal can only concern
    // the log. The last check is the reverse: a good log with a header that is none.
    const AdifRun refused = adif_from_files(read_file(folder / "contest.hdr").bytes, std::nullopt, "");
    EXPECT_EQ(refused.status, AdifRun::Status::not_log_file);
    EXPECT_EQ(refused.message, Message(MessageCode::not_log_file));
    EXPECT_EQ(adif_from_files(read_file(folder / "contest.log").bytes, "x\r\n", "").status,
              AdifRun::Status::wrong_header);
}

} // namespace
} // namespace vardex
