/*
 * Checks check_edi, which reads the text of a contest report and returns a list of findings, each
 * with a 1-based line number, a field name, a code and the offending text. Most tests start from
 * good_report, change one thing and compare the complete list, so a missing finding and an extra
 * one both fail. The line numbers in the expectations therefore depend on the exact order of lines
 * in good_report. The last test runs stored logs through report_from_files and feeds the written
 * reports to the same check.
 */
#include "core/edi/ascii_form.hpp"
#include "core/edi/edi_check.hpp"
#include "core/edi/report_run.hpp"

#include "core/datasheet/header_file.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"
#include "texts/edi_finding_text.hpp"
#include "texts/message_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vardex {
namespace {

namespace fs = std::filesystem;
using Code = EdiFindingCode;

} // namespace

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of EdiFinding. Inside the unnamed namespace it would not be found, which is why that namespace
// is closed before it and opened again after it.
void PrintTo(const EdiFinding& finding, std::ostream* out) {
    *out << describe_finding(finding) << " (code " << static_cast<int>(finding.code) << ")";
}

namespace {

// A report the robots take: every key, two records, CR LF throughout.
std::vector<std::string> good_report() {
    return {
        "[REG1TEST;1]",
        "TName=Tavaszi VHF Contest",
        "TDate=20260502;20260503",
        "PCall=HG0VDX/P",
        "PWWLo=JN97LM",
        "PExch=",
        "PAdr1=",
        "PAdr2=",
        "PSect=SINGLE",
        "PBand=432 MHz",
        "PClub=",
        "RName=",
        "RCall=HG0VDX",
        "RAdr1=",
        "RAdr2=",
        "RPoCo=",
        "RCity=",
        "RCoun=",
        "RPhon=",
        "RHBBS=",
        "MOpe1=",
        "MOpe2=",
        "STXEq=",
        "SPowe=100",
        "SRXEq=",
        "SAnte=",
        "SAntH=12;1026",
        "CQSOs=2;1",
        "CQSOP=179",
        "CWWLs=2;0;1",
        "CWWLB=0",
        "CExcs=0;0;1",
        "CExcB=0",
        "CDXCs=2;0;1",
        "CDXCB=0",
        "CToSc=179",
        "CODXC=OE3ABC;JN88NE;155",
        "[Remarks]",
        "[QSORecords;2]",
        "260502;1405;OE3ABC;1;59;0001;59;0012;;JN88NE;155;;N;N;",
        "260503;0745;HA5KDR;2;599;0002;599;0103;;JN97KR;24;;N;N;D",
        "[END;generated with <Vardex by Korlin>]",
    };
}

TEST(EdiCheck, AGoodReportHasNoFinding) {
    EXPECT_EQ(check_edi(join_crlf(good_report())), std::vector<EdiFinding>{});
    // Tone letters, two-figure reports, duplicates left out of CQSOs and the best DX in small
    // letters pass too.
    auto lines = good_report();
    lines[27] = "CQSOs=1;1";
    lines[36] = "CODXC=oe3abc;jn88ne;155";
    lines[39] = "260502;1405;OE3ABC;1;59s;0001;57A;0012;;JN88NE;155;;N;N;";
    lines[40] = "260503;0745;HA5KDR;2;51;0002;599S;0103;;JN97KR;24;;N;N;D";
    EXPECT_EQ(check_edi(join_crlf(lines)), std::vector<EdiFinding>{});
}

// Each edit of the good report gives exactly the one finding it must.
TEST(EdiCheck, EachFaultGivesItsFinding) {
    enum class Edit { replace, remove, insert };
    struct Case {
        const char* name;
        Edit edit;
        std::size_t line; // 1-based; insert puts the text before it
        std::string text;
        EdiFinding expected;
    };
    // A value that can't be read gives its own finding and no follow-up. Points of 15a leave the
    // sum short of 179, yet CQSOP is not reported; reversed contest dates don't make the records
    // fall outside them. The bounds are tried from just beyond: 20260229 because 2026 is no leap
    // year, JZ because locator fields end at R, and reports 509 and 699 because S starts at 1 and
    // R ends at 5. Two accented letters on one line give one finding, with the first of them.
    const Case cases[] = {
        {"first line", Edit::replace, 1, "[REG1TEST;2]", {1, "", Code::first_line, "[REG1TEST;2]"}},
        {"one date", Edit::replace, 3, "TDate=20260502", {3, "TDate", Code::bad_dates, "20260502"}},
        {"dates reversed",
         Edit::replace,
         3,
         "TDate=20260503;20260502",
         {3, "TDate", Code::bad_dates, "20260503;20260502"}},
        {"no such day",
         Edit::replace,
         3,
         "TDate=20260229;20260301",
         {3, "TDate", Code::bad_dates, "20260229;20260301"}},
        {"unfilled dates",
         Edit::replace,
         3,
         "TDate=________;________",
         {3, "TDate", Code::bad_dates, "________;________"}},
        {"callsign", Edit::replace, 4, "PCall=HG0 VDX", {4, "PCall", Code::bad_callsign, "HG0 VDX"}},
        {"empty callsign", Edit::replace, 4, "PCall=", {4, "PCall", Code::bad_callsign, ""}},
        {"short locator", Edit::replace, 5, "PWWLo=JN97", {5, "PWWLo", Code::bad_locator, "JN97"}},
        {"field letter", Edit::replace, 5, "PWWLo=JZ97LM", {5, "PWWLo", Code::bad_locator, "JZ97LM"}},
        {"band", Edit::replace, 10, "PBand=433 MHz", {10, "PBand", Code::unknown_band, "433 MHz"}},
        {"numbers short", Edit::replace, 28, "CQSOs=2", {28, "CQSOs", Code::bad_numbers, "2"}},
        {"numbers text", Edit::replace, 30, "CWWLs=2;x;1", {30, "CWWLs", Code::bad_numbers, "2;x;1"}},
        {"empty score", Edit::replace, 36, "CToSc=", {36, "CToSc", Code::bad_numbers, ""}},
        {"odx", Edit::replace, 37, "CODXC=OE3ABC;JN88NE", {37, "CODXC", Code::bad_odx, "OE3ABC;JN88NE"}},
        {"odx locator",
         Edit::replace,
         37,
         "CODXC=OE3ABC;JN88;155",
         {37, "CODXC", Code::bad_odx, "OE3ABC;JN88;155"}},
        {"no equals", Edit::insert, 11, "PClub HG0CLUB", {11, "", Code::not_a_key_line, "PClub HG0CLUB"}},
        {"repeated key", Edit::insert, 5, "PCall=HG0VDX", {5, "PCall", Code::repeated_key, "PCall"}},
        {"unknown key", Edit::insert, 5, "PCal=HG0VDX", {5, "PCal", Code::unknown_key, "PCal"}},
        {"missing key", Edit::remove, 11, "", {37, "PClub", Code::missing_key, ""}},
        {"missing remarks", Edit::remove, 38, "", {38, "", Code::missing_remarks, ""}},
        {"count", Edit::replace, 39, "[QSORecords;3]", {39, "QSORecords", Code::bad_record_count, "3"}},
        {"count text",
         Edit::replace,
         39,
         "[QSORecords;two]",
         {39, "QSORecords", Code::bad_record_count, "two]"}},
        {"fourteen fields",
         Edit::replace,
         41,
         "260503;0745;HA5KDR;2;599;0002;599;0103;;JN97KR;24;;N;N",
         {41, "", Code::field_count, "260503;0745;HA5KDR;2;599;0002;599;0103;;JN97KR;24;;N;N"}},
        {"date outside TDate",
         Edit::replace,
         40,
         "260504;1405;OE3ABC;1;59;0001;59;0012;;JN88NE;155;;N;N;",
         {40, "date", Code::record_date, "260504"}},
        {"date form",
         Edit::replace,
         40,
         "2605021;1405;OE3ABC;1;59;0001;59;0012;;JN88NE;155;;N;N;",
         {40, "date", Code::record_date, "2605021"}},
        {"time",
         Edit::replace,
         40,
         "260502;2460;OE3ABC;1;59;0001;59;0012;;JN88NE;155;;N;N;",
         {40, "time", Code::record_time, "2460"}},
        {"mode",
         Edit::replace,
         40,
         "260502;1405;OE3ABC;S;59;0001;59;0012;;JN88NE;155;;N;N;",
         {40, "mode", Code::mode_code, "S"}},
        {"record locator",
         Edit::replace,
         40,
         "260502;1405;OE3ABC;1;59;0001;59;0012;;JN88N;155;;N;N;",
         {40, "locator", Code::bad_locator, "JN88N"}},
        {"points",
         Edit::replace,
         40,
         "260502;1405;OE3ABC;1;59;0001;59;0012;;JN88NE;15a;;N;N;",
         {40, "points", Code::points, "15a"}},
        {"new mark",
         Edit::replace,
         40,
         "260502;1405;OE3ABC;1;59;0001;59;0012;;JN88NE;155;;Y;N;",
         {40, "new locator", Code::new_mark, "Y"}},
        {"duplicate mark",
         Edit::replace,
         41,
         "260503;0745;HA5KDR;2;599;0002;599;0103;;JN97KR;24;;N;N;X",
         {41, "duplicate", Code::duplicate_mark, "X"}},
        {"no end", Edit::remove, 42, "", {42, "", Code::missing_end, ""}},
        {"after end", Edit::insert, 43, "73", {43, "", Code::text_after_end, "73"}},
        {"accents once per line",
         Edit::replace,
         2,
         "TName=Tavaszi \xE9s \xF5szi",
         {2, "", Code::non_ascii, "\xE9"}},
        // Reports: RS(T) only, as the robots take them.
        {"dB report sent",
         Edit::replace,
         40,
         "260502;1405;OE3ABC;1;-5;0001;59;0012;;JN88NE;155;;N;N;",
         {40, "sent report", Code::bad_report, "-5"}},
        {"dB report received",
         Edit::replace,
         40,
         "260502;1405;OE3ABC;1;59;0001;-05;0012;;JN88NE;155;;N;N;",
         {40, "received report", Code::bad_report, "-05"}},
        {"report of one digit",
         Edit::replace,
         40,
         "260502;1405;OE3ABC;1;5;0001;59;0012;;JN88NE;155;;N;N;",
         {40, "sent report", Code::bad_report, "5"}},
        {"report zero",
         Edit::replace,
         41,
         "260503;0745;HA5KDR;2;599;0002;0;0103;;JN97KR;24;;N;N;D",
         {41, "received report", Code::bad_report, "0"}},
        {"report S zero",
         Edit::replace,
         41,
         "260503;0745;HA5KDR;2;509;0002;599;0103;;JN97KR;24;;N;N;D",
         {41, "sent report", Code::bad_report, "509"}},
        {"report of R six",
         Edit::replace,
         41,
         "260503;0745;HA5KDR;2;699;0002;599;0103;;JN97KR;24;;N;N;D",
         {41, "sent report", Code::bad_report, "699"}},
        {"report empty",
         Edit::replace,
         41,
         "260503;0745;HA5KDR;2;599;0002;;0103;;JN97KR;24;;N;N;D",
         {41, "received report", Code::bad_report, ""}},
        {"report with a tone letter m",
         Edit::replace,
         41,
         "260503;0745;HA5KDR;2;59m;0002;599;0103;;JN97KR;24;;N;N;D",
         {41, "sent report", Code::bad_report, "59m"}},
        // Claims against the records.
        {"claimed QSOs",
         Edit::replace,
         28,
         "CQSOs=3;1",
         {28, "CQSOs", Code::claim_disagrees, "3;1 (records: 2)"}},
        {"claimed points",
         Edit::replace,
         29,
         "CQSOP=1",
         {29, "CQSOP", Code::claim_disagrees, "1 (records: 179)"}},
        {"one QSO's points changed",
         Edit::replace,
         40,
         "260502;1405;OE3ABC;1;59;0001;59;0012;;JN88NE;1155;;N;N;",
         {29, "CQSOP", Code::claim_disagrees, "179 (records: 1179)"}},
        {"claimed squares",
         Edit::replace,
         30,
         "CWWLs=3;0;1",
         {30, "CWWLs", Code::claim_disagrees, "3;0;1 (records: 2)"}},
        {"claimed exchanges",
         Edit::replace,
         32,
         "CExcs=1;0;1",
         {32, "CExcs", Code::claim_disagrees, "1;0;1 (records: 0)"}},
        {"claimed entities",
         Edit::replace,
         41,
         "260503;0745;HA5KDR;2;599;0002;599;0103;;JN97KR;24;;N;;D",
         {34, "CDXCs", Code::claim_disagrees, "2;0;1 (records: 1)"}},
        {"best DX not in the log",
         Edit::replace,
         37,
         "CODXC=OE3ABC;JN88NF;155",
         {37, "CODXC", Code::claim_disagrees, "OE3ABC;JN88NF;155 (records: no such QSO)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = good_report();
        const auto at = lines.begin() + static_cast<std::ptrdiff_t>(c.line - 1);
        switch (c.edit) {
        case Edit::replace:
            *at = c.text;
            break;
        case Edit::remove:
            lines.erase(at);
            break;
        case Edit::insert:
            lines.insert(at, c.text);
            break;
        }
        // Comparing the whole list, not searching it for the code, is what proves that one fault
        // doesn't set off others.
        EXPECT_EQ(check_edi(join_crlf(lines)), std::vector<EdiFinding>{c.expected});
    }
}

TEST(EdiCheck, LineEndsOtherThanCrLfAreFound) {
    const std::string good = join_crlf(good_report());
    const std::size_t second = good.find("\r\n") + 2;
    struct Case {
        const char* name;
        std::string text;
        std::size_t line;
    };
    // Each case damages its own copy of the good text. Erasing at second - 2 takes the CR and
    // leaves the LF; inserting at second + 7 puts a CR after "TName=T". That lone CR doesn't split
    // the line, or the rest of the contest name would be reported as a line without a key. Cutting
    // the last two characters shows that the [END;...] line needs its CR LF too.
    const Case cases[] = {
        {"LF only", std::string(good).erase(second - 2, 1), 1},
        {"lone CR", std::string(good).insert(second + 7, "\r"), 2},
        {"no end at the last line", good.substr(0, good.size() - 2), 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check_edi(c.text), (std::vector<EdiFinding>{{c.line, "", Code::line_end, ""}}));
    }
}

// Only the first and last findings are compared, because the header keys missing from such texts
// add more between them.
TEST(EdiCheck, TextsThatAreNoReportStillGiveLinedFindings) {
    const auto empty = check_edi("");
    ASSERT_FALSE(empty.empty());
    EXPECT_EQ(empty.front(), (EdiFinding{1, "", Code::first_line, ""}));
    EXPECT_EQ(empty.back(), (EdiFinding{1, "", Code::missing_end, ""}));

    const auto junk = check_edi(std::string_view("\x00\xFF\n\r\r\n[END;x]\r\n[QSORecords;1]\r\n", 31));
    EXPECT_EQ(junk.front(), (EdiFinding{1, "", Code::line_end, ""}));
    EXPECT_EQ(junk.back(), (EdiFinding{4, "", Code::text_after_end, "[QSORecords;1]"}));
}

// A line is built from the number, the field, the wording for the code and the offending text. An
// empty field or text is left out together with its colon, and an unknown key, held in both, is
// printed once.
TEST(EdiCheck, AFindingReadsAsALine) {
    EXPECT_EQ(describe_finding({5, "PWWLo", Code::bad_locator, "JN97"}),
              "line 5: PWWLo: not a 6-character locator: JN97");
    EXPECT_EQ(describe_finding({42, "", Code::missing_end, ""}), "line 42: no [END;...] line at the end");
    EXPECT_EQ(describe_finding({7, "PCal", Code::unknown_key, "PCal"}),
              "line 7: PCal: not a key of the format");
}

// The reports the program writes from the golden files: the sample holds accented letters, so it
// has findings until it is put into its ASCII form; the other case has no data sheet, so its
// unfilled contest dates are the one fault, gone once a header file gives them.
TEST(EdiCheck, ReportsOfTheGoldenFilesPassTheCheck) {
    const fs::path golden = fs::path(VARDEX_TEST_DATA_DIR) / "golden";
    // Builds a report from one folder of stored files. The log and the country list are read for
    // every case, the results file if the folder has one, and the header comes from the caller:
    // nullopt means that no data sheet is given.
    auto report = [&](const std::string& name, std::optional<std::string> header) {
        ReportInputs inputs;
        inputs.log_bytes = read_file(golden / name / "contest.log").bytes;
        inputs.header_bytes = std::move(header);
        if (fs::exists(golden / name / "results.txt")) {
            inputs.results_bytes = read_file(golden / name / "results.txt").bytes;
        }
        inputs.dxcc_table = parse_dxcc_list(read_file(golden / name / "dxcc_list.txt").bytes).table;
        const ReportRun run = report_from_files(inputs);
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and can't be
        // used in a lambda that returns a string. After a failed run the test goes on with
        // whatever report there is.
        EXPECT_EQ(run.status, ReportRun::Status::ok) << message_text(run.message);
        return run.report;
    };

    const std::string sample = report("sample", read_file(golden / "sample" / "contest.hdr").bytes);
    const auto accented = check_edi(sample);
    // Without this the loop below would pass on an empty list and prove nothing about the accented
    // letters.
    ASSERT_FALSE(accented.empty());
    // The one fault that is not a matter of accents. It is expected again after to_ascii with the
    // same line number, so the conversion must neither add nor drop lines ahead of it.
    const EdiFinding cut_report{49, "received report", Code::bad_report, "5"};
    for (const auto& finding : accented) {
        if (finding != cut_report) {
            EXPECT_EQ(finding.code, Code::non_ascii) << describe_finding(finding);
        }
    }
    // Its last QSO's received "5NN" is written as its numeric value 5, which no robot takes.
    EXPECT_EQ(check_edi(to_ascii(sample)), std::vector<EdiFinding>{cut_report});

    const std::string undated = report("results_and_exchanges", std::nullopt);
    // The header gives no dates, so the placeholders reach the report and fail as dates. The
    // records are not reported as outside the contest as well, because there is no valid range to
    // hold them against.
    EXPECT_EQ(check_edi(undated),
              (std::vector<EdiFinding>{{3, "TDate", Code::bad_dates, "________;________"}}));
    DataSheet sheet = start_data_sheet();
    // Both dates name the same day, so the clean result below also requires every record of this
    // log to fall on 2026-06-07. The sheet holds dates with hyphens while TDate takes eight
    // digits, so the conversion on the way through the header file is covered too.
    sheet.tx_TDate_1 = "2026-06-07";
    sheet.tx_TDate_2 = "2026-06-07";
    // The callsign has to be filled in as well, since an empty PCall is a finding of its own.
    sheet.tx_PCall = "HA1ZZZ";
    sheet.tx_PWWLo = "JN87GF";
    sheet.tx_PBand = "1296 MHZ";
    // The same log as before, now with a header composed in memory, so the sheet is written to
    // header bytes and read back before the report is made.
    EXPECT_EQ(check_edi(report("results_and_exchanges", compose_header_file(sheet))),
              std::vector<EdiFinding>{});
}

} // namespace
} // namespace vardex
