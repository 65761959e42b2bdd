/*
 * Checks that the header file and the result file survive a save and a load, and that damaged
 * files are refused. Both formats are a heading line followed by one value per line, in the order
 * of a field table (kHeaderFileFields, kResultFileFields); the result file also closes with End.
 * Sheets filled through the table prove the round trip, while sheets filled member by member prove
 * the table itself, since a wrong table could write and read the same mistake. The refusal tests
 * damage a composed file and expect an untouched sheet back.
 */
#include "core/datasheet/header_file.hpp"
#include "core/results/result_sheet.hpp"
#include "core/text/text.hpp"

#include <gtest/gtest.h>

namespace vardex {
namespace {

// Numbers the values in table order, " value 1 " first, so that two swapped fields would show. The
// blanks at both ends are there to catch a reader or writer that trims.
DataSheet filled_sheet() {
    DataSheet sheet;
    int n = 0;
    for (const auto& field : kHeaderFileFields) {
        field.of(sheet) = " value " + std::to_string(++n) + " ";
    }
    return sheet;
}

ResultSheet filled_results() {
    ResultSheet sheet;
    int n = 0;
    for (const auto& field : kResultFileFields) {
        field.of(sheet) = " r" + std::to_string(++n) + " ";
    }
    return sheet;
}

// Splits at CRLF and drops the line ends. The text must end with CRLF, because the next start is
// counted from the line end just found; empty text gives no lines.
std::vector<std::string> file_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string without_last_line(const std::string& text) {
    // Searching from size - 3 passes over the CRLF that closes the text and finds the one before
    // it. For "a\r\nb\r\n" (6 bytes) the search starts at 3, finds 1, and the first 3 bytes,
    // "a\r\n", are kept. The text needs at least two lines.
    const std::size_t end = text.rfind("\r\n", text.size() - 3);
    return text.substr(0, end + 2);
}

TEST(HeaderFile, SaveAndLoadRestoreEveryValueWithItsBlanks) {
    const DataSheet sheet = filled_sheet();
    const HeaderFileRead read = parse_header_file(compose_header_file(sheet));
    EXPECT_EQ(read.outcome, HeaderFileRead::Outcome::ok);
    EXPECT_EQ(read.sheet, sheet);
}

// Every field gets its own name as its value, set member by member here and not through the
// order table, so a field doubled or left out of the table shows: the file would not list each
// name once on its line, and the loaded sheet would lose a value.
DataSheet sheet_of_names() {
    DataSheet s;
    s.tx_TName = "tx_TName";
    s.tx_TDate_1 = "tx_TDate_1";
    s.tx_TDate_2 = "tx_TDate_2";
    s.tx_PCall = "tx_PCall";
    s.tx_PWWLo = "tx_PWWLo";
    s.tx_PExch = "tx_PExch";
    s.tx_PAdr1 = "tx_PAdr1";
    s.tx_PAdr2 = "tx_PAdr2";
    s.tx_PSect = "tx_PSect";
    s.tx_PBand = "tx_PBand";
    s.tx_PClub = "tx_PClub";
    s.tx_RName = "tx_RName";
    s.tx_RCall = "tx_RCall";
    s.tx_RAdr1 = "tx_RAdr1";
    s.tx_RAdr2 = "tx_RAdr2";
    s.tx_RPoCo = "tx_RPoCo";
    s.tx_RCity = "tx_RCity";
    s.tx_RCoun = "tx_RCoun";
    s.tx_RPhon = "tx_RPhon";
    s.tx_RHBBS = "tx_RHBBS";
    s.tx_MOpe1 = "tx_MOpe1";
    s.tx_MOpe2 = "tx_MOpe2";
    s.tx_STXEq = "tx_STXEq";
    s.tx_SPowe = "tx_SPowe";
    s.tx_SRXEq = "tx_SRXEq";
    s.tx_SAnte = "tx_SAnte";
    s.tx_SAntH_ground = "tx_SAntH_ground";
    s.tx_SAntH_see = "tx_SAntH_see";
    s.header_text = {"header_text_0", "header_text_1", "header_text_2", "header_text_3"};
    s.yl_freki_text = "yl_freki_text";
    return s;
}

TEST(HeaderFile, EveryFieldLandsOnItsOwnLineAndBackInItsOwnField) {
    const DataSheet sheet = sheet_of_names();
    const std::string text = compose_header_file(sheet);
    EXPECT_EQ(text, "Header records:\r\n"
                    "tx_TName\r\ntx_TDate_1\r\ntx_TDate_2\r\ntx_PCall\r\ntx_PWWLo\r\ntx_PExch\r\ntx_PAdr1\r\n"
                    "tx_PAdr2\r\ntx_PSect\r\ntx_PBand\r\ntx_PClub\r\ntx_RName\r\ntx_RCall\r\ntx_RAdr1\r\n"
                    "tx_RAdr2\r\ntx_RPoCo\r\ntx_RCity\r\ntx_RCoun\r\ntx_RPhon\r\ntx_RHBBS\r\ntx_MOpe1\r\n"
                    "tx_MOpe2\r\ntx_STXEq\r\ntx_SPowe\r\ntx_SRXEq\r\ntx_SAnte\r\ntx_SAntH_ground\r\n"
                    "tx_SAntH_see\r\nheader_text_0\r\nheader_text_1\r\nheader_text_2\r\nheader_text_3\r\n"
                    "yl_freki_text\r\n");
    const HeaderFileRead read = parse_header_file(text);
    ASSERT_EQ(read.outcome, HeaderFileRead::Outcome::ok);
    EXPECT_EQ(read.sheet, sheet);
    // The table names each field by the control that shows it, and points at that field.
    for (const HeaderFileField& field : kHeaderFileFields) {
        SCOPED_TRACE(std::string(field.control));
        EXPECT_EQ(field.of(read.sheet), field.control);
        // Only the controls whose name begins with tx_ carry a key; the four header texts and
        // yl_freki_text have none.
        EXPECT_EQ(field.key.empty(), field.control.substr(0, 3) != "tx_");
        if (!field.key.empty()) {
            // Compares just as many characters as the key has, so a control may go on after it:
            // tx_TDate_1 and tx_TDate_2 can both belong to the key TDate.
            EXPECT_EQ(field.control.substr(3, field.key.size()), field.key);
        }
    }
}

TEST(HeaderFile, FileOrderPutsSectionBeforeBandBeforeClub) {
    DataSheet sheet = start_data_sheet();
    sheet.tx_PSect = "SECT";
    sheet.tx_PBand = "BAND";
    sheet.tx_PClub = "CLUB";
    sheet.yl_freki_text = "FRQ";
    const auto lines = file_lines(compose_header_file(sheet));
    // The heading and 33 values. With the heading at index 0, a value's index is its place in the
    // field table, which is how 9, 10 and 11 pin section, band and club.
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], "Header records:");
    // Both dates come from start_data_sheet, whose blank date is a mask of underscores and not an
    // empty string.
    EXPECT_EQ(lines[2], "____-__-__");
    EXPECT_EQ(lines[3], "____-__-__");
    EXPECT_EQ(lines[9], "SECT");
    EXPECT_EQ(lines[10], "BAND");
    EXPECT_EQ(lines[11], "CLUB");
    EXPECT_EQ(lines[33], "FRQ");
}

TEST(HeaderFile, RefusedFilesChangeNothing) {
    const std::string good = compose_header_file(filled_sheet());
    // The heading with its CRLF is 17 bytes, so substr(17) is the intact body and the first two
    // rows differ from a good file in the heading alone. The row of zero bytes gives its length,
    // as a plain literal would end at the first zero.
    const std::string cases[] = {
        "Header records\r\n" + good.substr(17), // no colon
        "Header records: \r\n" + good.substr(17),
        without_last_line(good), // 33 lines
        "Header records:\r\n",
        "",
        std::string("\0\0\0", 3),
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const HeaderFileRead read = parse_header_file(cases[row]);
        EXPECT_EQ(read.outcome, HeaderFileRead::Outcome::wrong_format);
        // A refused file must leave no partly filled sheet, even when 32 of its values could have
        // been read.
        EXPECT_EQ(read.sheet, DataSheet{});
    }
    // Lines after line 34 are not read.
    EXPECT_EQ(parse_header_file(good + "more\r\n").sheet, filled_sheet());
}

TEST(ResultFile, EraseValues) {
    const ResultSheet erased = edi_erase_values();
    std::string joined;
    for (const auto& field : kResultFileFields) {
        joined += field.of(erased) + "|";
    }
    // In table order the four values of "1" are the fields ending in Mul, at places 2, 6, 10 and
    // 14: an erased multiplier is one, not zero. The last field, tx_Remark, is empty, hence the
    // two bars at the end.
    EXPECT_EQ(joined, "0|1|0|0|0|1|0|0|0|1|0|0|0|1|0|0|0|0|0|0||");
}

// Sets the members directly, for the same reason as sheet_of_names: the table under test must not
// be used to build what it is tested with.
ResultSheet results_of_names() {
    ResultSheet s;
    s.tx_CQSOs = "tx_CQSOs";
    s.tx_CQSOMul = "tx_CQSOMul";
    s.tx_CQSOP = "tx_CQSOP";
    s.tx_CWWLs = "tx_CWWLs";
    s.tx_CWWLBo = "tx_CWWLBo";
    s.tx_CWWLMul = "tx_CWWLMul";
    s.tx_CWWLB = "tx_CWWLB";
    s.tx_CExcs = "tx_CExcs";
    s.tx_CExcsBo = "tx_CExcsBo";
    s.tx_CExcsMul = "tx_CExcsMul";
    s.tx_CExcB = "tx_CExcB";
    s.tx_CDXCs = "tx_CDXCs";
    s.tx_CDXCBo = "tx_CDXCBo";
    s.tx_CDXCMul = "tx_CDXCMul";
    s.tx_CDXCB = "tx_CDXCB";
    s.tx_CToSc = "tx_CToSc";
    s.tx_CODXC = "tx_CODXC";
    s.tx_CODXWWL = "tx_CODXWWL";
    s.tx_CODXDis = "tx_CODXDis";
    s.tx_QSORecords = "tx_QSORecords";
    s.tx_Remark = "tx_Remark";
    return s;
}

TEST(ResultFile, EveryFieldLandsOnItsOwnLineAndBackInItsOwnField) {
    const ResultSheet sheet = results_of_names();
    const std::string text = compose_result_file(sheet);
    EXPECT_EQ(text,
              "EDI data:\r\n"
              "tx_CQSOs\r\ntx_CQSOMul\r\ntx_CQSOP\r\ntx_CWWLs\r\ntx_CWWLBo\r\ntx_CWWLMul\r\ntx_CWWLB\r\n"
              "tx_CExcs\r\ntx_CExcsBo\r\ntx_CExcsMul\r\ntx_CExcB\r\ntx_CDXCs\r\ntx_CDXCBo\r\n"
              "tx_CDXCMul\r\ntx_CDXCB\r\ntx_CToSc\r\ntx_CODXC\r\ntx_CODXWWL\r\ntx_CODXDis\r\n"
              "tx_QSORecords\r\ntx_Remark\r\nEnd\r\n");
    const ResultFileRead read = parse_result_file(text);
    ASSERT_EQ(read.outcome, ResultFileRead::Outcome::ok);
    EXPECT_EQ(read.sheet, sheet);
    for (const ResultFileField& field : kResultFileFields) {
        SCOPED_TRACE(std::string(field.control));
        EXPECT_EQ(field.of(read.sheet), field.control);
        // Stricter than for the header file: here the control is exactly tx_ and the key, with
        // nothing after it.
        EXPECT_EQ(std::string("tx_").append(field.key), field.control);
    }
}

TEST(ResultFile, SaveAndLoadRestoreEveryValue) {
    const ResultSheet sheet = filled_results();
    const std::string text = compose_result_file(sheet);
    const auto lines = file_lines(text);
    // The heading, 21 values and End.
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines.front(), "EDI data:");
    EXPECT_EQ(lines[1], " r1 ");
    EXPECT_EQ(lines[21], " r21 ");
    EXPECT_EQ(lines.back(), "End");
    const ResultFileRead read = parse_result_file(text);
    EXPECT_EQ(read.outcome, ResultFileRead::Outcome::ok);
    EXPECT_EQ(read.sheet, sheet);
    // Reading stops at End, so what follows it neither fails the file nor changes the outcome.
    EXPECT_EQ(parse_result_file(text + "extra\r\n").outcome, ResultFileRead::Outcome::ok);
}

TEST(ResultFile, OutcomesOfTheReader) {
    using Outcome = ResultFileRead::Outcome;
    const std::string good = compose_result_file(filled_results());
    const std::string body = good.substr(11);
    const std::string cases[] = {"edi data:\r\n" + body, "EDI data: \r\n" + body, without_last_line(good),
                                 std::string("EDI data:\r\n"), std::string()};
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const ResultFileRead read = parse_result_file(cases[row]);
        EXPECT_EQ(read.outcome, Outcome::bad_format);
        EXPECT_EQ(read.sheet, ResultSheet{});
    }
    // Line 23 not "End": the values are read all the same.
    const ResultFileRead capitals = parse_result_file(without_last_line(good) + "END\r\n");
    // End is matched with its case. This outcome, unlike bad_format, comes with a filled sheet, so
    // a caller can still use the values.
    EXPECT_EQ(capitals.outcome, Outcome::end_not_found);
    EXPECT_EQ(capitals.sheet, filled_results());
}

} // namespace
} // namespace vardex
