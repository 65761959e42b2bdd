/*
 * Checks that a log and its own-station data survive being composed into file text and parsed
 * back, and that the parser gives a definite outcome for other bytes. The text is a keyword line,
 * a fixed-width station line, the log lines and a closing End. The station line carries the most
 * rules: values are padded or cut to their columns, and the sex column is decoded from its
 * character code.
 */
#include "core/log/log_file.hpp"

#include <gtest/gtest.h>

#include "support/log_lines.hpp"

namespace vardex {
namespace {

using Outcome = LogFileRead::Outcome;

OwnStation station() {
    OwnStation s;
    s.hivojel_text = "HG0VDX";
    s.QRA_text = "JN97LM";
    // The literal is split because c is a hex digit and would be taken into the \xE1 escape.
    s.kezelo_text = "Kov\xE1"
                    "cs P\xE9ter";
    s.sex_index = 2;
    s.tx_PBand = "432 MHZ";
    return s;
}

TEST(LogFile, ComposesTheFileByteForByte) {
    const std::vector<std::string> lines = {testing::log_line({})};
    // The station line has columns of 20, 6, 15, 1 and 15 characters with four commas between
    // them, 61 in all. This puts the sex digit at index 44, which is column 45.
    const std::string expected = "Log records:\r\n"
                                 "HG0VDX              ,JN97LM,Kov\xE1"
                                 "cs P\xE9ter   ,2,432 MHZ        \r\n" +
                                 lines[0] + "\r\nEnd\r\n";
    EXPECT_EQ(compose_log_file(station(), lines), expected);
    EXPECT_EQ(own_station_line(station()).size(), 61u);
}

TEST(LogFile, SaveAndLoadGiveTheSameLogAndStation) {
    OwnStation s = station();
    // The blanks and the short locator show what changes on the way: call and name come back
    // trimmed, while the locator keeps its padding to six characters.
    s.hivojel_text = "  HG0VDX/P";
    s.QRA_text = "JN97";
    s.kezelo_text = " Peter ";
    s.sex_index = 1;
    std::vector<std::string> lines;
    for (int i = 1; i <= 3; ++i) {
        // Different serials make the lines differ, so a lost or swapped line shows in the
        // comparison.
        testing::Qso q;
        q.serial = i;
        lines.push_back(testing::log_line(q));
    }
    lines.push_back(""); // an empty line is a line too
    const LogFileRead read = parse_log_file(compose_log_file(s, lines));
    EXPECT_EQ(read.outcome, Outcome::ok);
    EXPECT_TRUE(read.has_station);
    EXPECT_EQ(read.lines, lines);
    EXPECT_EQ(read.station.hivojel_text, "HG0VDX/P"); // trimmed
    EXPECT_EQ(read.station.QRA_text, "JN97  ");       // six characters as they stand
    EXPECT_EQ(read.station.kezelo_text, "Peter");
    EXPECT_EQ(read.station.sex_index, 1);
    EXPECT_EQ(read.station.tx_PBand, "432 MHZ");
}

// The own-sex column is read as the list index "character code AND 7"; the codes whose low three
// bits give 3 to 7 name no list entry and read as the first one, as does a missing column.
TEST(LogFile, OwnSexColumnReadsTheCodeAndSeven) {
    const std::string before = "HG0VDX              ,JN97LM,Peter          ,";
    struct Case {
        std::string column;
        int index;
    };
    // ':' has code 0x3A, whose low three bits are 2, so it reads as entry 2 just like '2', 'B' and
    // 'r'. '3' gives 3 and \xFF gives 7; neither has an entry, so both read as 0.
    const Case cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"8", 0},    {"9", 1},    {":", 2}, {"A", 1},
        {"B", 2}, {"H", 0}, {"Q", 1}, {"R", 2},    {"a", 1},    {"q", 1}, {"r", 2},
        {" ", 0}, {"3", 0}, {"7", 0}, {"\xFF", 0}, {"\xF9", 1}, {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("column 45: \"" + c.column + "\"");
        // The prefix is exactly 44 characters long, so an empty column here means a line that ends
        // right before column 45.
        const std::string line = c.column.empty() ? before.substr(0, 44) : before + c.column + ",432 MHZ";
        const LogFileRead read = parse_log_file("Log records:\r\n" + line + "\r\nEnd\r\n");
        ASSERT_EQ(read.outcome, Outcome::ok);
        EXPECT_EQ(read.station.sex_index, c.index);
    }
}

TEST(LogFile, LongValuesAreCutWhenSaved) {
    // Each value is longer than its column. Cutting 22 to 20 and 18 to 15 characters keeps the
    // columns behind them in place, where the reader expects them.
    OwnStation s = station();
    s.hivojel_text = std::string(22, 'C');
    s.kezelo_text = std::string(18, 'N');
    s.tx_PBand = "1296 MHZ and more text";
    const LogFileRead read = parse_log_file(compose_log_file(s, {}));
    EXPECT_EQ(read.station.hivojel_text, std::string(20, 'C'));
    EXPECT_EQ(read.station.kezelo_text, std::string(15, 'N'));
    EXPECT_EQ(read.station.tx_PBand, "1296 MHZ and mo");
}

TEST(LogFile, SexIndexWithoutAnEntryIsWrittenAndReadAsZero) {
    OwnStation s = station();
    for (const int index : {-1, 3, 9}) {
        s.sex_index = index;
        // The list has entries 0 to 2, so an index outside it is written as 0 and the column stays
        // one character wide.
        EXPECT_EQ(own_station_line(s)[44], '0') << index;
    }
    const std::string head = "HG0VDX              ,JN97LM,Peter          ,";
    for (const char c : {'3', '7', 'x', ' ', '\0'}) {
        const std::string text = "Log records:\r\n" + head + std::string(1, c) + ",144\r\nEnd\r\n";
        EXPECT_EQ(parse_log_file(text).station.sex_index, 0) << int(c);
    }
    // The counterpart to the zeros above: with the same prefix a valid 2 is read as 2, so 0 is not
    // merely what this line always gives.
    EXPECT_EQ(parse_log_file("Log records:\r\n" + head + "2,144\r\nEnd\r\n").station.sex_index, 2);
    // A line that ends before column 45.
    EXPECT_EQ(parse_log_file("Log records:\r\nHG0VDX\r\nEnd\r\n").station.sex_index, 0);
}

TEST(LogFile, OutcomesOfTheReader) {
    const std::string head = "Log records:\r\n" + own_station_line(station()) + "\r\n";
    const std::string line = testing::log_line({});
    struct Case {
        const char* name;
        std::string bytes;
        Outcome outcome;
        std::size_t lines;
        bool has_station;
    };
    // The keyword and End must match exactly, in case and without trailing blanks, but the line
    // end may be CRLF or LF. The line after the keyword is the station and is not counted in
    // lines. END in capitals is therefore one log line, and without a real End the lines read so
    // far are still returned.
    const Case cases[] = {
        {"empty file", "", Outcome::not_log_file, 0, false},
        {"trailing blank on keyword", "Log records: \r\n" + own_station_line(station()) + "\r\nEnd\r\n",
         Outcome::not_log_file, 0, false},
        {"keyword in other case", "log records:\r\nX\r\nEnd\r\n", Outcome::not_log_file, 0, false},
        {"keyword only", "Log records:\r\n", Outcome::no_end, 0, false},
        {"no lines", head + "End\r\n", Outcome::ok, 0, true},
        {"no End", head + line + "\r\n" + line + "\r\n", Outcome::no_end, 2, true},
        {"End in capitals is a line", head + "END\r\n", Outcome::no_end, 1, true},
        {"lines after End are not read", head + line + "\r\nEnd\r\n" + line + "\r\n", Outcome::ok, 1, true},
        {"LF only", "Log records:\n" + own_station_line(station()) + "\n" + line + "\nEnd\n", Outcome::ok, 1,
         true},
        {"End without line end", head + "End", Outcome::ok, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LogFileRead read = parse_log_file(c.bytes);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.lines.size(), c.lines);
        EXPECT_EQ(read.has_station, c.has_station);
    }
}

TEST(LogFile, AnyBytesGiveAnOutcome) {
    // The length is given because the NUL bytes would otherwise end the text: 14 for the keyword
    // line, 5 for the second and 3 for the third.
    std::string nul_bytes("Log records:\r\n\0\0\0\r\n\0\r\n", 22);
    // NUL bytes and an endless line are no lines of a log file: refused at the first of them.
    const LogFileRead nul = parse_log_file(nul_bytes);
    EXPECT_EQ(nul.outcome, Outcome::junk_line);
    EXPECT_EQ(nul.bad_line, 2u);
    EXPECT_TRUE(nul.lines.empty());

    const std::string huge = "Log records:\r\n" + std::string(10 * 1024 * 1024, '\xFF') + "\r\nEnd\r\n";
    const LogFileRead big = parse_log_file(huge);
    EXPECT_EQ(big.outcome, Outcome::junk_line);
    // Lines count from 1 with the keyword as the first, so the refused line stands where the
    // station belongs and no station is reported.
    EXPECT_EQ(big.bad_line, 2u);
    EXPECT_FALSE(big.has_station);

    EXPECT_EQ(parse_log_file("\r\r\r\n\n\x81\x83").outcome, Outcome::not_log_file);
    // A lone CR is no line end.
    EXPECT_EQ(parse_log_file("Log records:\rX\rEnd\r").outcome, Outcome::not_log_file);
}

} // namespace
} // namespace vardex
