#include "core/datasheet/header_file.hpp"
#include "core/results/result_sheet.hpp"
#include "core/text/text.hpp"

#include <gtest/gtest.h>

namespace vardex {
namespace {

DataSheet filled_sheet() {
    DataSheet sheet;
    int n = 0;
    for (std::string* value : header_file_order(sheet)) {
        *value = " value " + std::to_string(++n) + " ";
    }
    return sheet;
}

ResultSheet filled_results() {
    ResultSheet sheet;
    int n = 0;
    for (std::string* value : result_file_order(sheet)) {
        *value = " r" + std::to_string(++n) + " ";
    }
    return sheet;
}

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
    const std::size_t end = text.rfind("\r\n", text.size() - 3);
    return text.substr(0, end + 2);
}

TEST(HeaderFile, SaveAndLoadRestoreEveryValueWithItsBlanks) {
    const DataSheet sheet = filled_sheet();
    const HeaderFileRead read = parse_header_file(compose_header_file(sheet));
    EXPECT_EQ(read.outcome, HeaderFileRead::Outcome::ok);
    EXPECT_EQ(read.sheet, sheet);
}

TEST(HeaderFile, FileOrderPutsSectionBeforeBandBeforeClub) {
    DataSheet sheet = start_data_sheet();
    sheet.tx_PSect = "SECT";
    sheet.tx_PBand = "BAND";
    sheet.tx_PClub = "CLUB";
    sheet.yl_freki_text = "FRQ";
    const auto lines = file_lines(compose_header_file(sheet));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], "Header records:");
    EXPECT_EQ(lines[2], "____-__-__");
    EXPECT_EQ(lines[3], "____-__-__");
    EXPECT_EQ(lines[9], "SECT");
    EXPECT_EQ(lines[10], "BAND");
    EXPECT_EQ(lines[11], "CLUB");
    EXPECT_EQ(lines[33], "FRQ");
}

TEST(HeaderFile, RefusedFilesChangeNothing) {
    const std::string good = compose_header_file(filled_sheet());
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
        EXPECT_EQ(read.sheet, DataSheet{});
    }
    // Lines after line 34 are not read.
    EXPECT_EQ(parse_header_file(good + "more\r\n").sheet, filled_sheet());
}

TEST(ResultFile, EraseValues) {
    const ResultSheet erased = edi_erase_values();
    const auto values = result_file_order(erased);
    std::string joined;
    for (const std::string* value : values) {
        joined += *value + "|";
    }
    EXPECT_EQ(joined, "0|1|0|0|0|1|0|0|0|1|0|0|0|1|0|0|0|0|0|0||");
}

TEST(ResultFile, SaveAndLoadRestoreEveryValue) {
    const ResultSheet sheet = filled_results();
    const std::string text = compose_result_file(sheet);
    const auto lines = file_lines(text);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines.front(), "EDI data:");
    EXPECT_EQ(lines[1], " r1 ");
    EXPECT_EQ(lines[21], " r21 ");
    EXPECT_EQ(lines.back(), "End");
    const ResultFileRead read = parse_result_file(text);
    EXPECT_EQ(read.outcome, ResultFileRead::Outcome::ok);
    EXPECT_EQ(read.sheet, sheet);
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
    EXPECT_EQ(capitals.outcome, Outcome::end_not_found);
    EXPECT_EQ(capitals.sheet, filled_results());
}

} // namespace
} // namespace vardex
