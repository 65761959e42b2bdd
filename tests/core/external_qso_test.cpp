// QSOs from other programs (WSJT-X, ADIF files) becoming log lines, the repeat check that keeps the
// same QSO out, ADIF records, and the standings WSJT-X colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/dxcc/dxcc.hpp"
#include "core/export/adif_import.hpp"
#include "core/log/external_qso.hpp"
#include "core/station/station_settings.hpp"
#include "core/wsjtx/highlight.hpp"
#include "texts/message_text.hpp"

using vardex::ContestLog;
using vardex::ExternalLine;
using vardex::ExternalQso;
using vardex::ScoringChoice;

namespace {

// The multiplier is text, which lets a test put in one that is not a number. With "1" the points
// of a QSO are its plain distance points.
ScoringChoice iaru_from(const std::string& own_locator) {
    ScoringChoice scoring;
    scoring.own_locator = own_locator;
    scoring.own_sex = ".....";
    scoring.rule_index = 1;
    scoring.multiplier = "1";
    return scoring;
}

// The columns have fixed places, and the tests cut lines by them: callsign at 20 (20 wide),
// received report at 41, locator at 50, sent report at 59, mode at 68, points at 74, entry number
// at 86. The two QSOs use sent serials 1 and 2, so the next one is 3.
ContestLog two_qso_log() {
    return ContestLog({
        "2026-05-02/14:05:10=OE3ABC              =059/0012/JN88NE/.=059/0001=SSB=.=00155/00155=00001=",
        "2026-05-02/14:20:33=OK1XYZ              =599/0007/JN79US/.=599/0002=CW =.=00345/00345=00002=",
    });
}

} // namespace

TEST(ExternalQso, ComposedLikeATypedQsoWithTheRuleInForce) {
    const ContestLog log = two_qso_log();
    // The values stand in the order of the log line: time, callsign, what was received (report,
    // serial, locator), what was sent (report, serial), mode.
    const ExternalQso contest{"2026-05-02/15:00:00", "DL1ABC", "55", "0007", "JO62QM", "57", "0003", "FT8"};
    const ExternalLine line = vardex::compose_external_qso(contest, iaru_from("JN97LM"), log);
    ASSERT_EQ(line.status, ExternalLine::Status::ok);
    EXPECT_EQ(line.line,
              "2026-05-02/15:00:00=DL1ABC              =055/0007/JO62QM/.=057/0003=FT8=.=00684/00684=00003=");
    // The log holds two QSOs, so 3 is expected, and the program sent 3 as well: the two numbers
    // agree here.
    EXPECT_EQ(line.expected_serial, 3);
    EXPECT_EQ(line.sent_serial, 3);

    // The mode keeps three characters; without a sent serial the log's next one is taken; the
    // multiplier of the rule list counts.
    ScoringChoice doubled = iaru_from("JN97LM");
    doubled.multiplier = "2";
    const ExternalQso plain{"2026-05-02/15:00:00", "DL1ABC", "+02", "", "JO62", "-05", "", "MSK144"};
    const ExternalLine plain_line = vardex::compose_external_qso(plain, doubled, log);
    ASSERT_EQ(plain_line.status, ExternalLine::Status::ok);
    // A dB report keeps its sign: the numeric rule would cut "-05" to "-00".
    EXPECT_EQ(plain_line.line.substr(41), "+02/    /JO62  /.=-05/0003=MSK=.=00000/00000=00003=");

    // A serial WSJT-X counted on its own is kept, and told apart from the expected one.
    const ExternalQso own_count{"2026-05-02/15:00:00", "DL1ABC", "55", "0007", "JO62QM", "57", "0001", "FT8"};
    const ExternalLine counted = vardex::compose_external_qso(own_count, iaru_from("JN97LM"), log);
    // The line is still composed with the serial that went out on the air. Both numbers are handed
    // back so that the caller can see the gap between 1 and 3.
    EXPECT_EQ(counted.sent_serial, 1);
    EXPECT_EQ(counted.expected_serial, 3);
}

TEST(ExternalQso, RefusedWithAReason) {
    const ContestLog log = two_qso_log();
    struct Case {
        ExternalQso qso;
        ScoringChoice scoring;
        ExternalLine::Status status;
    };
    const ExternalQso good{"2026-05-02/15:00:00", "DL1ABC", "55", "0007", "JO62QM", "57", "0003", "FT8"};
    // Works on a copy of the good QSO, so each case differs from it in the one value its lambda
    // changes.
    auto with = [&](auto change) {
        ExternalQso q = good;
        change(q);
        return q;
    };
    ScoringChoice bad_multiplier = iaru_from("JN97LM");
    bad_multiplier.multiplier = "x";
    ScoringChoice far_nine = iaru_from("JN97LM");
    // The multiplier alone is not enough to overflow: the good QSO would give 9 x 684 = 6156,
    // which fits. The case below therefore changes the locator to a far one too.
    far_nine.multiplier = "9";
    const Case cases[] = {
        {with([](ExternalQso& q) { q.callsign = ""; }), iaru_from("JN97LM"),
         ExternalLine::Status::bad_callsign},
        {with([](ExternalQso& q) { q.callsign = "DL1 ABC"; }), iaru_from("JN97LM"),
         ExternalLine::Status::bad_callsign},
        {with([](ExternalQso& q) { q.time = ""; }), iaru_from("JN97LM"), ExternalLine::Status::bad_time},
        {with([](ExternalQso& q) { q.time = "2026-02-30/10:00:00"; }), iaru_from("JN97LM"),
         ExternalLine::Status::bad_time},
        {good, bad_multiplier, ExternalLine::Status::bad_multiplier},
        // 9 x 19,000 km does not fit the five-digit points column.
        {with([](ExternalQso& q) { q.locator = "RF80LA"; }), far_nine, ExternalLine::Status::refused},
    };
    for (const Case& c : cases) {
        const ExternalLine line = vardex::compose_external_qso(c.qso, c.scoring, log);
        EXPECT_EQ(line.status, c.status) << c.qso.callsign << " " << c.qso.time;
        // A refusal leaves no part of a line behind that a caller could add by mistake, and the
        // next check wants a text to show for each of these statuses.
        EXPECT_TRUE(line.line.empty());
        EXPECT_FALSE(vardex::message_text(vardex::external_refusal(line)).empty());
    }
}

TEST(ExternalQso, SameQsoIsSameCallWithinTwoMinutes) {
    const ContestLog log = two_qso_log();
    struct Case {
        std::string call;
        std::string time;
        std::optional<std::size_t> found;
    };
    // The limit is inclusive and works in both directions: 14:07:10 is exactly 120 seconds after
    // the first QSO and matches, 14:07:11 is 121 and does not. Call and time must fit the same
    // line, so OE3ABC at the time of OK1XYZ finds nothing. Letter case is ignored, but a callsign
    // that is only the start of another is no match. The result is the position in the log,
    // counted from 0.
    const Case cases[] = {
        {"OE3ABC", "2026-05-02/14:05:10", 0},
        {"oe3abc", "2026-05-02/14:07:10", 0},
        {"OE3ABC", "2026-05-02/14:03:10", 0},
        {"OE3ABC", "2026-05-02/14:07:11", std::nullopt},
        {"OE3ABC", "2026-05-02/14:20:33", std::nullopt},
        {"OK1XYZ", "2026-05-02/14:19:00", 1},
        {"OK1XY", "2026-05-02/14:20:33", std::nullopt},
        {"", "2026-05-02/14:20:33", std::nullopt},
        {"OK1XYZ", "not a time", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vardex::find_same_qso(log, c.call, c.time), c.found) << c.call << " " << c.time;
    }
    // Across midnight.
    const ContestLog late(
        {"2026-05-02/23:59:30=OE3ABC              =059/0012/JN88NE/.=059/0001=SSB=.=00155/00155=00001="});
    // 23:59:30 to 00:01:00 is 90 seconds, but only if the date takes part in the difference.
    // Comparing clock times alone would put them almost a day apart.
    EXPECT_EQ(vardex::find_same_qso(late, "OE3ABC", "2026-05-03/00:01:00"), 0U);
    // One second after the end of a leap day must give 1 March, which checks the conversion to
    // seconds and the one back to text together.
    EXPECT_EQ(vardex::log_time_text(*vardex::log_time_seconds("2024-02-29/23:59:59") + 1),
              "2024-03-01/00:00:00");
}

TEST(AdifImport, RecordsTable) {
    // Header, both letter cases, a type letter after the length, text between fields.
    const std::string file =
        "WSJT-X ADIF Export\n<adif_ver:5>3.1.0 <EOH>\n"
        "<call:6>DL1ABC <gridsquare:6>jo62qm <mode:3>FT8 <rst_sent:2>57 <rst_rcvd:2>55 "
        "<stx:1>3 <SRX:2>12 <qso_date:8>20260502 <time_on:6>145900 <qso_date_off:8>20260502 "
        "<time_off:6>150015 <band:2>2m <freq:10>144.174000 <eor>\n"
        "<call:5>S51XX <mode:4>MFSK <submode:3>FT4 <srx_string:11>0009 JN76AB "
        "<stx_string:4>0004 <qso_date:8:D>20260502 <time_on:4>2359 <time_off:4>0001 <eor>\n";
    // The header up to EOH must not become a record, so the two EOR marks give exactly two.
    const std::vector<vardex::AdifRecord> records = vardex::parse_adif(file);
    ASSERT_EQ(records.size(), 2U);

    // The second argument is the band of the log. 2m and 144.174 belong to it, so the record
    // passes.
    const vardex::AdifQso first = vardex::adif_qso(records[0], "145 MHZ");
    ASSERT_TRUE(first.ok) << vardex::message_text(first.refusal);
    // The end time wins over the start time: 150015 becomes 15:00:15 although the QSO began at
    // 14:59:00. RST_RCVD and SRX fill the received side, RST_SENT and STX the sent side, whatever
    // their order in the record.
    EXPECT_EQ(first.qso,
              (ExternalQso{"2026-05-02/15:00:15", "DL1ABC", "55", "12", "JO62QM", "57", "3", "FT8"}));

    // This record has no grid, no reports and no end date. Its exchange "0009 JN76AB" is split
    // into serial and locator, the submode FT4 is taken instead of MFSK, and the missing reports
    // stay empty.
    const vardex::AdifQso second = vardex::adif_qso(records[1], "145 MHZ");
    ASSERT_TRUE(second.ok) << vardex::message_text(second.refusal);
    // The QSO ended after midnight, on the next day.
    EXPECT_EQ(second.qso,
              (ExternalQso{"2026-05-03/00:01:00", "S51XX", "", "0009", "JN76AB", "", "0004", "FT4"}));

    struct Refused {
        std::string record;
        std::string reason_part;
    };
    // The second column is a part of the refusal text. A missing time, a day that does not exist
    // and an hour of 25 share the reason naming QSO_DATE, while a wrong band or frequency is
    // quoted as the file wrote it.
    const Refused refused[] = {
        {"<qso_date:8>20260502 <time_on:4>1200 <eor>", "CALL"},
        {"<call:5>S51XX <qso_date:8>20260502 <eor>", "QSO_DATE"},
        {"<call:5>S51XX <qso_date:8>20260231 <time_on:4>1200 <eor>", "QSO_DATE"},
        {"<call:5>S51XX <qso_date:8>20260502 <time_on:4>2500 <eor>", "QSO_DATE"},
        {"<call:5>S51XX <qso_date:8>20260502 <time_on:4>1200 <band:4>70cm <eor>", "70cm"},
        {"<call:5>S51XX <qso_date:8>20260502 <time_on:4>1200 <freq:7>432.200 <eor>", "432.200"},
    };
    for (const Refused& r : refused) {
        const auto parsed = vardex::parse_adif(r.record);
        // One record must come out even when its content is unusable: parse_adif only splits the
        // file, and adif_qso judges the values.
        ASSERT_EQ(parsed.size(), 1U) << r.record;
        const vardex::AdifQso qso = vardex::adif_qso(parsed[0], "145 MHZ");
        EXPECT_FALSE(qso.ok) << r.record;
        EXPECT_NE(vardex::message_text(qso.refusal).find(r.reason_part), std::string::npos)
            << vardex::message_text(qso.refusal);
    }
    // A length past the end of the file ends the reading without a half record.
    EXPECT_TRUE(vardex::parse_adif("<call:50>S51XX <eor>").empty());
    EXPECT_TRUE(vardex::parse_adif("").empty());
}

TEST(AdifImport, AddsThroughTheLogKeepsRepeatsOutAndCountsRefusals) {
    ContestLog log = two_qso_log();
    const std::string file = "<eoh>"
                             // already logged (same call, 40 s later)
                             "<call:6>OE3ABC <qso_date:8>20260502 <time_on:6>140550 <eor>"
                             "<call:6>DL1ABC <gridsquare:6>JO62QM <qso_date:8>20260502 <time_on:4>1500 <eor>"
                             // the same record twice in one file
                             "<call:6>DL1ABC <gridsquare:6>JO62QM <qso_date:8>20260502 <time_on:4>1500 <eor>"
                             "<call:6>HA1XYZ <qso_date:8>20260502 <time_on:4>1501 <band:4>70cm <eor>"
                             "<call:6>S51ABC <gridsquare:6>JN76AB <qso_date:8>20260502 <time_on:4>1400 <eor>"
                             // a repeat of an earlier QSO: added, and told
                             "<call:6>OK1XYZ <gridsquare:6>JN79US <qso_date:8>20260502 <time_on:4>1600 <eor>";
    std::vector<std::string> added;
    const vardex::AdifImportReport report =
        vardex::import_adif(file, log, iaru_from("JN97LM"), "145 MHZ", 2026, [&](const std::string& line) {
            // The accepted line enters the log here, before the next record is looked at. The
            // second DL1ABC record then has a QSO to be the same as, and the serials can move on.
            added.push_back(line);
            log.add(line);
        });
    // The six records divide into three added (DL1ABC, S51ABC, OK1XYZ), two kept out (OE3ABC and
    // the second DL1ABC) and one refused for its band.
    EXPECT_EQ(report.added, 3);
    EXPECT_EQ(report.kept_out, 2);
    EXPECT_EQ(report.refused, 1);
    ASSERT_EQ(report.reasons.size(), 1U);
    EXPECT_NE(vardex::message_text(report.reasons[0]).find("HA1XYZ"), std::string::npos);
    // OK1XYZ at 16:00 is far more than two minutes after 14:20:33, so it is a QSO of its own and
    // is added. The report still points to the earlier line, by its time and entry number.
    ASSERT_EQ(report.repeats.size(), 1U);
    EXPECT_EQ(report.repeats[0].callsign, "OK1XYZ");
    EXPECT_EQ(report.repeats[0].earlier.time, "2026-05-02/14:20:33");
    EXPECT_EQ(report.repeats[0].earlier.serial, "00002");
    ASSERT_EQ(added.size(), 3U);
    // Serials move on in the order of the file; the list keeps time order.
    EXPECT_EQ(added[0].substr(86), "00003=");
    EXPECT_EQ(added[1].substr(86), "00004=");
    EXPECT_EQ(log.size(), 5U);
    // S51ABC was worked at 14:00:00, before the first line of the log at 14:05:10, so it moves to
    // the front. Its entry number 00004 stays as given: position and number need not agree.
    EXPECT_EQ(log.at(0).substr(20, 6), "S51ABC");
    // The text is in a one-byte encoding, with E1 and ED for the accented letters. The literal is
    // broken after the first E1 because a hex escape takes in every hex digit that follows, and
    // "ad" would be read as part of it.
    EXPECT_EQ(vardex::message_text(vardex::adif_import_summary(report)),
              "3 QSO hozz\xE1"
              "adva, 2 kihagyva (m\xE1r a LOG-ban), 1 elutas\xEDtva");
}

// A value the log could hold only altered (a byte dropped, a text cut) refuses the QSO, and so
// does a date no contest log holds; what the log holds as it is passes.
TEST(ExternalQso, CheckRefusesWhatTheLogWouldAlter) {
    using R = vardex::ExternalRefusal;
    // This QSO passes unchanged, as the first case shows, so a refusal further down can only come
    // from the one value the case changes.
    const ExternalQso good{"2026-05-02/15:00:00", "DL1ABC", "55", "0007", "JO62QM", "57", "0003", "FT8"};
    struct Case {
        std::string name;
        std::function<void(ExternalQso&)> change;
        // Empty means that the check lets the QSO through.
        std::optional<R> refusal;
    };
    // Serials are judged by what the four-character column can hold: "00012" passes because its
    // value is 12, while "10000" and the text "ABCDE" do not fit. Callsigns have two reasons, one
    // for a byte that can not stand in them and one for a wrong form, such as 21 characters for a
    // 20-wide column. A missing locator is accepted, but a four-character one is refused with a
    // reason of its own.
    const std::vector<Case> cases = {
        {"as it is", [](ExternalQso&) {}, std::nullopt},
        {"portable", [](ExternalQso& q) { q.callsign = "OE3ABC/P"; }, std::nullopt},
        {"accented letter (UTF-8)",
         [](ExternalQso& q) {
             // Broken in two because the 5 is a hex digit and would be read into the escape before
             // it. The letter takes two bytes here and one in the next case, and both forms are
             // refused: neither is converted or dropped.
             q.callsign = "H\xC3\x81"
                          "5ABC";
         },
         R::callsign_byte},
        {"accented letter (1250)",
         [](ExternalQso& q) {
             q.callsign = "H\xC1"
                          "5ABC";
         },
         R::callsign_byte},
        {"NUL", [](ExternalQso& q) { q.callsign = std::string("OK1\0ABC", 7); }, R::callsign_byte},
        {"line end", [](ExternalQso& q) { q.callsign = "OK1NL\r\nX"; }, R::callsign_byte},
        {"blank inside", [](ExternalQso& q) { q.callsign = "OK1 NL"; }, R::callsign_byte},
        {"no digit", [](ExternalQso& q) { q.callsign = "TEST"; }, R::callsign_shape},
        {"no letter", [](ExternalQso& q) { q.callsign = "12345"; }, R::callsign_shape},
        {"slash first", [](ExternalQso& q) { q.callsign = "/OK1NL"; }, R::callsign_shape},
        {"slash doubled", [](ExternalQso& q) { q.callsign = "OK1NL//P"; }, R::callsign_shape},
        {"21 characters", [](ExternalQso& q) { q.callsign = "OK1ABCDEFGHIJKLMNOPQR"; }, R::callsign_shape},
        {"no locator", [](ExternalQso& q) { q.locator = ""; }, std::nullopt},
        {"four-character grid", [](ExternalQso& q) { q.locator = "JN86"; }, R::grid_only},
        {"200-character locator", [](ExternalQso& q) { q.locator = "JN79XX" + std::string(194, 'A'); },
         R::locator_shape},
        {"locator with a control byte",
         [](ExternalQso& q) {
             // A bad byte in a locator gets the same reason as a wrong length, unlike in a
             // callsign. The break keeps the 9 out of the escape.
             q.locator = "JN7\x01"
                         "9XX";
         },
         R::locator_shape},
        {"\"RR73\"", [](ExternalQso& q) { q.locator = "RR7"; }, R::locator_shape},
        {"sent 9999", [](ExternalQso& q) { q.sent_serial = "9999"; }, std::nullopt},
        {"sent 00012", [](ExternalQso& q) { q.sent_serial = "00012"; }, std::nullopt},
        {"sent 10000", [](ExternalQso& q) { q.sent_serial = "10000"; }, R::sent_serial},
        {"received 12345", [](ExternalQso& q) { q.received_serial = "12345"; }, R::received_serial},
        {"received text of five", [](ExternalQso& q) { q.received_serial = "ABCDE"; }, R::received_serial},
        {"first day", [](ExternalQso& q) { q.time = "1945-01-01/00:00:00"; }, std::nullopt},
        {"last day of next year", [](ExternalQso& q) { q.time = "2027-12-31/23:59:59"; }, std::nullopt},
        {"1944", [](ExternalQso& q) { q.time = "1944-12-31/23:59:59"; }, R::date_outside},
        {"1900", [](ExternalQso& q) { q.time = "1900-05-02/15:00:00"; }, R::date_outside},
        {"the year after next", [](ExternalQso& q) { q.time = "2028-01-01/00:00:00"; }, R::date_outside},
        {"9999", [](ExternalQso& q) { q.time = "9999-05-02/15:00:00"; }, R::date_outside},
        {"dB reports", [](ExternalQso& q) { q.sent_report = "-05", q.received_report = "+12"; },
         std::nullopt},
        {"sent report with a NUL",
         [](ExternalQso& q) {
             // The length is given because a string made from the bare literal would end at the
             // NUL and hold just "5", a different case.
             q.sent_report = std::string("5\0"
                                         "9",
                                         3);
         },
         R::sent_report},
        {"sent report of four", [](ExternalQso& q) { q.sent_report = "5999"; }, R::sent_report},
        {"received report with an accent", [](ExternalQso& q) { q.received_report = "5\xC3\x81"; },
         R::received_report},
        {"received report with a line end", [](ExternalQso& q) { q.received_report = "5\n9"; },
         R::received_report},
        {"mode with a control byte",
         [](ExternalQso& q) {
             // The 8 stands in a literal of its own, or the escape would take it in and the mode
             // would hold other bytes.
             q.mode = "FT\x01"
                      "8";
         },
         R::mode_byte},
        {"mode in UTF-8", [](ExternalQso& q) { q.mode = "FT\xC3\x98"; }, R::mode_byte},
        {"long mode", [](ExternalQso& q) { q.mode = "MSK144"; }, std::nullopt},
    };
    for (const Case& c : cases) {
        ExternalQso qso = good;
        c.change(qso);
        // The year is passed in instead of being read from the clock, so the result does not
        // change with the day the test runs. With 2026 the accepted dates go from 1945-01-01 to
        // the last second of 2027.
        EXPECT_EQ(vardex::check_external_qso(qso, 2026), c.refusal) << c.name;
    }
}

// An ADIF file's values reach the check as the file has them: nothing is dropped or cut on the
// way, and each refused record is counted in the summary with its reason.
TEST(AdifImport, RefusesRecordsTheLogWouldAlter) {
    // Carries a valid date and time for the cases that test something else. The cases about the
    // date write out their whole record instead.
    const std::string tail = " <qso_date:8>20260502 <time_on:4>1500 <eor>";
    auto record = [&](const std::string& call, const std::string& more = "") {
        // ADIF lengths count bytes, and so does size(): the accented call is announced as 6, and a
        // NUL or a line end inside the value is covered by the length rather than ending it.
        return "<call:" + std::to_string(call.size()) + ">" + call + " " + more + tail;
    };
    // 6 + 194 = 200 characters, the length that the GRIDSQUARE field below announces. The two
    // numbers have to be changed together.
    const std::string locator_200 = "JN79XX" + std::string(194, 'A');
    struct Case {
        std::string name;
        std::string record;
        std::optional<vardex::ExternalRefusal> refusal;
    };
    using R = vardex::ExternalRefusal;
    // The last two cases are accepted. An eight-character square is fine because its first six
    // characters are what the log keeps, and a four-character grid is fine when the exchange
    // brings the full locator, here JN79XX.
    const Case cases[] = {
        {"accented",
         record("H\xC3\x81"
                "5ABC"),
         R::callsign_byte},
        {"NUL", record(std::string("OK1\0ABC", 7)), R::callsign_byte},
        {"line end", record("OK1NL\r\nX"), R::callsign_byte},
        {"long locator", record("OK1NL", "<gridsquare:200>" + locator_200), R::locator_shape},
        {"STX 10000", record("OK1NL", "<stx:5>10000"), R::sent_serial},
        {"SRX 12345", record("OK1NL", "<srx:5>12345"), R::received_serial},
        {"1900", "<call:5>OK1NL <qso_date:8>19000502 <time_on:4>1500 <eor>", R::date_outside},
        {"2100", "<call:5>OK1NL <qso_date:8>21000502 <time_on:4>1500 <eor>", R::date_outside},
        {"9999", "<call:5>OK1NL <qso_date:8>99990502 <time_on:4>1500 <eor>", R::date_outside},
        {"four-character grid", record("OK1NL", "<gridsquare:4>JN86"), R::grid_only},
        {"report in UTF-8", record("OK1NL", "<rst_rcvd:3>5\xC3\x81"), R::received_report},
        {"report with a control byte",
         record("OK1NL", "<rst_sent:3>-\x01"
                         "5"),
         R::sent_report},
        {"submode with a control byte",
         record("OK1NL", "<mode:4>MFSK <submode:4>FT\x1B"
                         "4"),
         R::mode_byte},
        {"small letters and an extended square", record("ok1nl", "<gridsquare:8>jn79xx12"), std::nullopt},
        {"grid completed by the exchange", record("OK1NL", "<gridsquare:4>JN79 <srx_string:11>0007 JN79XX"),
         std::nullopt},
    };
    for (const Case& c : cases) {
        // A new log for every case, since most of the records share callsign and time and would
        // otherwise risk being taken for repeats.
        ContestLog log;
        std::vector<std::string> added;
        const vardex::AdifImportReport report =
            vardex::import_adif(c.record, log, iaru_from("JN97LM"), "", 2026,
                                [&](const std::string& line) { added.push_back(line); });
        if (c.refusal) {
            // A refused record has to show up in three ways: in the count, in the missing call of
            // the callback, and in checked_out with the reason the check itself gave.
            EXPECT_EQ(report.refused, 1) << c.name;
            EXPECT_TRUE(added.empty()) << c.name << ": " << (added.empty() ? "" : added[0]);
            ASSERT_EQ(report.checked_out.size(), 1U) << c.name;
            EXPECT_EQ(report.checked_out[0].why, *c.refusal) << c.name;
        } else {
            ASSERT_EQ(added.size(), 1U) << c.name;
            // Both accepted cases end in the same columns: small letters are raised, and the blank
            // after OK1NL is the padding of the callsign column.
            EXPECT_EQ(added[0].substr(20, 6), "OK1NL ");
            EXPECT_EQ(added[0].substr(50, 6), "JN79XX");
        }
    }
}

TEST(WsjtxHighlight, StandingsFollowTheLog) {
    namespace wsjtx = vardex::wsjtx;
    ContestLog log = two_qso_log();
    // No DXCC list is given to this index, so a new country plays no part in the standings below.
    wsjtx::WorkedIndex index;
    index.rebuild(log);
    using S = wsjtx::Standing;
    struct Case {
        wsjtx::DecodedStation station;
        S standing;
    };
    // The callsign decides first: OK1XYZ is a duplicate even from JO70, a square nobody in the log
    // has. Only an unworked call is judged by its square, and without a locator it is plain.
    const Case cases[] = {
        {{"OE3ABC", "JN88"}, S::duplicate},  {{"OK1XYZ", "JO70"}, S::duplicate},
        {{"DL1ABC", "JO62"}, S::new_square}, {{"DL1ABC", "JN88"}, S::plain},
        {{"DL1ABC", ""}, S::plain},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(index.standing(log, c.station), c.standing)
            << c.station.callsign << " " << c.station.locator;
    }

    // Only changes go out; a change of the log judges every station of the book again.
    wsjtx::HighlightBook book;
    // Captures by reference, so each call judges by the log and index as they are at that moment.
    const auto judge = [&](const wsjtx::DecodedStation& station) { return index.standing(log, station); };
    const auto first = book.decoded({"DL1ABC", "JO62"}, judge);
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].background, wsjtx::colours_of(S::new_square).background);
    // The same station with the same standing gives no second message, because the book remembers
    // what was sent last.
    EXPECT_TRUE(book.decoded({"DL1ABC", "JO62"}, judge).empty());
    // A plain station met for the first time is cleared once: an earlier run may have coloured it.
    const auto plain = book.decoded({"S51ABC", "JN88"}, judge);
    ASSERT_EQ(plain.size(), 1U);
    // A message whose colour is not valid is the order to clear the highlight.
    EXPECT_FALSE(plain[0].background.valid());
    EXPECT_TRUE(book.decoded({"S51ABC", "JN88"}, judge).empty());
    ASSERT_EQ(book.decoded({"OE3ABC", "JN88"}, judge).size(), 1U);

    const std::string dl1abc =
        "2026-05-02/15:00:00=DL1ABC              =055/0007/JO62QM/.=057/0003=FT8=.=00684/00684=00003=";
    log.add(dl1abc);
    // The index does not follow the log by itself. Each change has to be made in both before the
    // book is refreshed, or the stations are judged by old squares.
    index.add(dl1abc);
    const auto changed = book.refresh(index, log);
    // Of the three stations in the book only DL1ABC changes, from new square to duplicate. The
    // other two get no message.
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0].callsign, "DL1ABC");
    EXPECT_EQ(changed[0].background, wsjtx::colours_of(S::duplicate).background);

    // Deleting OE3ABC from the log takes its grey away and leaves JN88 unworked: OE3ABC and the
    // plain S51ABC, which the book kept, are new squares now.
    log.remove(*log.find_serial("00001"));
    // Counts the remaining lines afresh after the removal. Without this, JN88 would still pass for
    // worked, and no square would be regained.
    index.rebuild(log);
    auto regained = book.refresh(index, log);
    ASSERT_EQ(regained.size(), 2U);
    // Sorted by callsign so that the checks do not depend on the order in which the book hands out
    // its messages.
    std::sort(regained.begin(), regained.end(),
              [](const auto& a, const auto& b) { return a.callsign < b.callsign; });
    EXPECT_EQ(regained[0].callsign, "OE3ABC");
    EXPECT_EQ(regained[1].callsign, "S51ABC");
    EXPECT_EQ(regained[1].background, wsjtx::colours_of(S::new_square).background);

    // Working the square with another station leaves both plain: their highlights are cleared.
    const std::string oe5 =
        "2026-05-02/15:10:00=OE5XYZ              =055/0008/JN88AA/.=057/0004=FT8=.=00200/00200=00004=";
    // OE5XYZ is in JN88, so the square is worked again, while OE3ABC itself is no longer in the
    // log and ends as plain, not as a duplicate.
    log.add(oe5);
    index.add(oe5);
    const auto cleared = book.refresh(index, log);
    ASSERT_EQ(cleared.size(), 2U);
    for (const auto& message : cleared) {
        EXPECT_FALSE(message.background.valid());
        EXPECT_FALSE(message.foreground.valid());
    }
    // Clearing a highlight does not drop the station from the book. Three are kept and only DL1ABC
    // still has a colour, so clear_all sends one message and then leaves the book empty.
    EXPECT_EQ(book.size(), 3U);
    EXPECT_EQ(book.coloured(), 1U);
    EXPECT_EQ(book.clear_all().size(), 1U);
    EXPECT_EQ(book.size(), 0U);
}

// A decoded message without a locator ("OK1KIM DL2XYZ -05", "HG5XYZ DK5EW RR73") names the
// station, not its square: the standing stays the one its last locator gave.
TEST(WsjtxHighlight, StandingComesFromTheLocatorGivenLast) {
    namespace wsjtx = vardex::wsjtx;
    using S = wsjtx::Standing;
    ContestLog log = two_qso_log();
    wsjtx::WorkedIndex index;
    index.rebuild(log);
    const auto judge = [&](const wsjtx::DecodedStation& station) { return index.standing(log, station); };
    wsjtx::HighlightBook book;
    struct Step {
        const char* message;
        std::vector<S> sent; // the standings sent back, in order
    };
    // The station judged is the sender, the second callsign, or the one after CQ. RR73 has the
    // form of a four-character locator but must not be taken for one: DK5EW would turn into a new
    // square.
    const Step steps[] = {
        {"CQ DL2XYZ JO62", {S::new_square}},
        {"OK1KIM DL2XYZ -05", {}},
        {"OK1KIM DL2XYZ R-07", {}},
        {"CQ DK5EW JN88", {S::plain}}, // worked square: the first sight clears
        {"HG5XYZ DK5EW RR73", {}},
        {"DK5EW DL2XYZ 73", {}},
        {"CQ DL2XYZ JN88", {S::plain}}, // a new locator is judged
        {"HG5XYZ DL2XYZ JO62", {S::new_square}},
    };
    for (const Step& step : steps) {
        // Must hold before the pointer-like access below, as a message may yield no station.
        const auto station = wsjtx::decoded_station(step.message);
        ASSERT_TRUE(station) << step.message;
        std::vector<S> sent;
        for (const auto& message : book.decoded(*station, judge)) {
            // Reads the standing back from the colour sent: the new-square background first, any
            // other valid colour as duplicate, no colour as plain. This is enough because the
            // index has no DXCC list and a fourth standing can not occur.
            sent.push_back(message.background == wsjtx::colours_of(S::new_square).background ? S::new_square
                           : message.background.valid()                                      ? S::duplicate
                                                                                             : S::plain);
        }
        EXPECT_EQ(sent, step.sent) << step.message;
    }
}

// A full book lets go of the plain station heard least lately, then of the coloured one heard
// least lately (with a clear): a new station is always judged and coloured.
TEST(WsjtxHighlight, FullBookNeverStopsColouring) {
    namespace wsjtx = vardex::wsjtx;
    using S = wsjtx::Standing;
    // Gives a judge with a fixed answer, so the test controls the standings without a log. The
    // inner lambda copies the standing because the parameter is gone once the outer one returns.
    const auto fixed = [](S standing) {
        return [standing](const wsjtx::DecodedStation&) { return standing; };
    };
    // Room for three stations only, so the fourth one already forces a choice.
    wsjtx::HighlightBook book(3);
    book.decoded({"PLAIN1", ""}, fixed(S::plain));
    book.decoded({"NEW1", "JO62"}, fixed(S::new_square));
    book.decoded({"PLAIN2", ""}, fixed(S::plain));
    book.decoded({"PLAIN1", ""}, fixed(S::plain)); // heard again: PLAIN2 is now the oldest plain one

    const auto third = book.decoded({"NEW2", "JO63"}, fixed(S::new_square));
    // PLAIN2 makes room without a message, since it has no colour to take away. The only message
    // is the one that colours NEW2.
    ASSERT_EQ(third.size(), 1U);
    EXPECT_EQ(third[0].callsign, "NEW2");
    EXPECT_EQ(book.size(), 3U);
    // PLAIN2 left, PLAIN1 stayed: meeting PLAIN2 again clears it once more, PLAIN1 gets nothing.
    EXPECT_TRUE(book.decoded({"PLAIN1", ""}, fixed(S::plain)).empty());
    // PLAIN1 was heard just now and NEW1 long before it, yet PLAIN1 goes: a plain station is given
    // up before any coloured one. The book then holds NEW1, NEW2 and NEW3.
    book.decoded({"NEW3", "JO64"}, fixed(S::new_square)); // PLAIN1 leaves
    EXPECT_EQ(book.coloured(), 3U);

    // Every station coloured: the one heard least lately goes, and its colour is cleared.
    const auto fourth = book.decoded({"NEW4", "JO65"}, fixed(S::new_square));
    // The clear for NEW1 comes before the colour for NEW4. Without it, the colour would stay on a
    // station the book no longer knows and could not clear later.
    ASSERT_EQ(fourth.size(), 2U);
    EXPECT_EQ(fourth[0].callsign, "NEW1");
    EXPECT_FALSE(fourth[0].background.valid());
    EXPECT_EQ(fourth[1].callsign, "NEW4");
    EXPECT_EQ(fourth[1].background, wsjtx::colours_of(S::new_square).background);
    EXPECT_EQ(book.size(), 3U);
}

TEST(WsjtxHighlight, NewDxccEntityComesFromTheDxccList) {
    namespace wsjtx = vardex::wsjtx;
    const vardex::DxccLookup dxcc(std::vector<std::string>{"2  239  HA     Hungary", "2  206  OE     Austria",
                                                           "1  227  F      France"});
    const ContestLog log = two_qso_log(); // OE3ABC: Austria worked
    wsjtx::WorkedIndex index(&dxcc);
    // OK1XYZ has no entry in this short list. Its line still has to be counted without upsetting
    // the country of the other one.
    index.rebuild(log);
    // Both the country and the square are new here, and the country wins. With Austria already
    // worked, the next two calls are judged by the square alone.
    EXPECT_EQ(index.standing(log, {"F6ABC", "JN18"}), wsjtx::Standing::new_dxcc);
    EXPECT_EQ(index.standing(log, {"OE5XYZ", "JN78"}), wsjtx::Standing::new_square);
    EXPECT_EQ(index.standing(log, {"OE5XYZ", "JN88"}), wsjtx::Standing::plain);
}

TEST(WsjtxHighlight, ARemovedLineIsCountedOutWithoutARebuild) {
    namespace wsjtx = vardex::wsjtx;
    using S = wsjtx::Standing;
    const vardex::DxccLookup dxcc(
        std::vector<std::string>{"2  239  HA     Hungary", "2  206  OE     Austria"});
    ContestLog log = two_qso_log(); // OE3ABC in JN88, OK1XYZ in JN79
    wsjtx::WorkedIndex index(&dxcc);
    index.rebuild(log);
    const std::string oe5 =
        "2026-05-02/15:10:00=OE5XYZ              =055/0008/JN88AA/.=057/0004=FT8=.=00200/00200=00004=";
    log.add(oe5);
    index.add(oe5);

    // JN88 and Austria stay worked while another line still has them.
    const std::size_t oe3 = *log.find_serial("00001");
    // Has to come before the line leaves the log: the index needs its text to know which square
    // and country to count down, and afterwards the position belongs to another line or to none.
    index.remove(log.at(oe3));
    log.remove(oe3);
    // OE5XYZ still holds JN88, so a count must have gone from two to one here. A mere worked mark
    // would have been wiped out with the first line.
    EXPECT_EQ(index.standing(log, {"DL1ABC", "JN88"}), S::plain);
    EXPECT_EQ(index.standing(log, {"OE1ABC", "JN79"}), S::plain);

    // Looked up only now, because removing the first line moved this one from position 2 to 1.
    const std::size_t last = *log.find_serial("00004");
    index.remove(log.at(last));
    log.remove(last);
    EXPECT_EQ(index.standing(log, {"DL1ABC", "JN88"}), S::new_square);
    // JN79 is still worked through OK1XYZ, so the standing can only come from Austria, whose last
    // line has gone.
    EXPECT_EQ(index.standing(log, {"OE1ABC", "JN79"}), S::new_dxcc);
    EXPECT_EQ(index.standing(log, {"OK1XYZ", "JN79"}), S::duplicate);
}

TEST(WsjtxSettings, KeptInTheStationFileBesideTheDevices) {
    vardex::StationSettings settings;
    // The defaults leave the link off until the user turns it on, but with a usable address and
    // port already filled in.
    EXPECT_FALSE(settings.wsjtx.enabled);
    EXPECT_EQ(settings.wsjtx.address, "127.0.0.1");
    EXPECT_EQ(settings.wsjtx.port, 2237);
    settings.wsjtx = vardex::WsjtxSettings{true, "239.255.0.1", 2238};
    const std::string bytes = vardex::format_station_settings(settings);
    EXPECT_NE(bytes.find("wsjtx.address=239.255.0.1\r\n"), std::string::npos);
    // Compares the whole settings, so a value written but not read back, or read into the wrong
    // field, is caught as well.
    EXPECT_EQ(vardex::parse_station_settings(bytes), settings);

    // "localhost" is loopback and kept; a port or address that can not be used is refused, and the
    // link left off, rather than replaced (the station settings tests hold the whole table).
    const vardex::StationSettingsRead bad = vardex::check_station_settings(
        "wsjtx.enabled=1\nwsjtx.address=localhost\nwsjtx.port=70000\nwsjtx.address=1.2.3\n");
    // 70000 is above 65535, the highest port number, so the port stays at its default of 2237. The
    // malformed second address does not displace the good one before it, and the link is off
    // although the text asked for it.
    EXPECT_EQ(bad.settings.wsjtx, (vardex::WsjtxSettings{false, "localhost", 2237}));
    // One problem for the port and one for the address. Turning the link off is their result and
    // is not counted as a third.
    EXPECT_EQ(bad.problems.size(), 2U);
}
