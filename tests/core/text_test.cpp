/*
 * Pins down the text, number, date, encoding and file helpers by exact inputs and results, above
 * all at the edges: empty text, bytes above 0x7F, the lowest integer, leap days, UTF-8 cut short.
 * Case folding works on Windows-1250 bytes, one byte to a letter, so accented letters stand there
 * as escapes such as \xE1. The file tests share the AtomicSave fixture: a file is saved or planted
 * in its folder, a save is run, and then both the bytes and what else is left in the folder are
 * checked.
 */
#include "core/text/cp1250.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"
#include "support/files.hpp"
#include "texts/message_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vardex;

namespace {

TEST(Text, FitPadsOrCuts) {
    EXPECT_EQ(fit("AB", 4), "AB  ");
    EXPECT_EQ(fit("ABCDEF", 4), "ABCD");
    EXPECT_EQ(fit("", 3), "   ");
    EXPECT_EQ(fit("ABC", 0), "");
}

// Columns count from 1, then comes the number of characters: (2, 3) of "ABCDEF" is "BCD". A start
// of 0 or past the end gives empty text instead of being moved to the nearest column.
TEST(Text, ColumnsNeverReadOutsideTheText) {
    EXPECT_EQ(columns("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(columns("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(columns("ABC", 4, 1), "");
    EXPECT_EQ(columns("ABC", 0, 2), "");
    EXPECT_EQ(columns("", 93, 1), "");
}

TEST(Text, TrimRemovesBlanksOnly) {
    EXPECT_EQ(trim_blanks("  A B  "), "A B");
    EXPECT_EQ(trim_blanks("   "), "");
    EXPECT_EQ(trim_blanks("\tA "), "\tA");
}

// The width counts digits and not the sign, so -5 at width 4 takes five characters. A number wider
// than the width keeps all its digits.
TEST(Text, ZeroPadded) {
    EXPECT_EQ(zero_padded(0, 5), "00000");
    EXPECT_EQ(zero_padded(1448, 5), "01448");
    EXPECT_EQ(zero_padded(123456, 5), "123456");
    EXPECT_EQ(zero_padded(-5, 4), "-0005");
    EXPECT_EQ(zero_padded(7, 6), "000007");
    // The lowest value has no positive counterpart in long long, so making the digits by plain
    // negation would overflow.
    EXPECT_EQ(zero_padded(std::numeric_limits<long long>::min(), 1), "-9223372036854775808");
}

TEST(Text, NumbersAsTheEntryRulesReadThem) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {{"59", 59},
                          {" 12 ", 12},
                          {"-3", -3},
                          {"2.5", 2.5},
                          {"5NN", std::nullopt},
                          {"", std::nullopt},
                          {".", std::nullopt},
                          {"1.2.3", std::nullopt},
                          {"+7", 7},
                          {"00012", 12},
                          {"1e3", std::nullopt},
                          {"\xE1", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(parse_number(c.text), c.value) << c.text;
    }
    // A tie goes to the even neighbour: 2.5 down to 2 but 3.5 up to 4, where rounding half up
    // would give 3 for the first.
    EXPECT_EQ(round_half_even(2.5), 2);
    EXPECT_EQ(round_half_even(3.5), 4);
    EXPECT_EQ(round_half_even(-2.5), -2);
    // Blanks are passed over even between digits, and the first other character ends the number: "
    // 5 9x" gives 59.
    EXPECT_EQ(leading_value(" 5 9x"), 59);
    EXPECT_EQ(leading_value("abc"), 0);
    EXPECT_EQ(leading_value("00120"), 120);
    // 401 nines are already past the largest double, about 1.8e308, so more digits must not change
    // the result.
    EXPECT_EQ(leading_value(std::string(100000, '9')), leading_value(std::string(401, '9')));
}

TEST(Text, CaseInsensitiveOrderFoldsAccentedLetters) {
    EXPECT_EQ(compare_ignoring_case("abc", "ABC"), 0);
    EXPECT_LT(compare_ignoring_case("ABC", "abd"), 0);
    EXPECT_EQ(compare_ignoring_case("\xC1", "\xE1"), 0); // Á á
    EXPECT_LT(compare_ignoring_case("AB", "ABC"), 0);
    // In Windows-1250 these three capitals lie 0x20 below their small letters: 0xF5 becomes 0xD5.
    EXPECT_EQ(to_upper("jn97kr \xF5\xFB\xE9"), "JN97KR \xD5\xDB\xC9");
}

TEST(Text, CapitalsOfAnotherProgramsTextAreAsciiOnly) {
    EXPECT_EQ(ascii_capitals("  ha5kdr/p "), "HA5KDR/P");
    EXPECT_EQ(ascii_capitals("jn97\tkr"), "JN97KR"); // a control byte is left out
    // The literal is split because a hex escape takes every hex digit that follows: the b and c
    // would become part of \xA1.
    EXPECT_EQ(ascii_capitals("\xC3\xA1"
                             "bc\x7F~"),
              "BC~");                      // UTF-8 and DEL too
    EXPECT_EQ(ascii_capitals("\xE1"), ""); // no Windows-1250 capital either
    EXPECT_EQ(ascii_upper('z'), 'Z');
    EXPECT_EQ(ascii_upper('{'), '{');
    EXPECT_EQ(ascii_upper('\xE1'), '\xE1');
}

TEST(Text, CivilDatesCountDaysFromTheEpoch) {
    struct Case {
        int year, month, day;
        std::int64_t days;
    };
    // The calendar is carried back before 1970 with a year 0: 31 December of year -1 is day
    // -719529, the day before 1 January of year 0. 1900 has no 29 February, which the count for
    // its 1 March depends on.
    const Case cases[] = {{1970, 1, 1, 0},      {1969, 12, 31, -1},   {2000, 2, 29, 11016},
                          {2000, 3, 1, 11017},  {2024, 2, 29, 19782}, {2023, 3, 1, 19417},
                          {1900, 3, 1, -25508}, {1, 1, 1, -719162},   {9999, 12, 31, 2932896},
                          {-1, 12, 31, -719529}};
    for (const auto& c : cases) {
        EXPECT_EQ(days_from_civil(c.year, c.month, c.day), c.days)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(civil_from_days(c.days), (CivilDate{c.year, c.month, c.day})) << c.days;
    }
    // A day past the end of its month counts on into the next.
    EXPECT_EQ(days_from_civil(2023, 2, 29), days_from_civil(2023, 3, 1));
    EXPECT_EQ(days_from_civil(2023, 13, 1), days_from_civil(2024, 1, 1));
}

TEST(Text, RealDatesKnowTheLeapYears) {
    struct Case {
        int year, month, day;
        bool real;
    };
    // Year 0 is accepted but 40000 is not, so the range of years has an upper end as well.
    const Case cases[] = {{2024, 2, 29, true},  {2023, 2, 29, false}, {1900, 2, 29, false},
                          {2000, 2, 29, true},  {2023, 4, 31, false}, {2023, 12, 31, true},
                          {2023, 0, 1, false},  {2023, 13, 1, false}, {2023, 1, 0, false},
                          {2023, 1, 32, false}, {0, 1, 1, true},      {40000, 1, 1, false},
                          {2023, 1, 255, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(is_real_date(c.year, c.month, c.day), c.real) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(Cp1250, RoundTripsEveryAssignedByte) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end. The five bytes left out have no character in Windows-1250, which leaves 250 to go
    // there and back.
    for (int b = 1; b < 256; ++b) {
        if (b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98) {
            all.push_back(static_cast<char>(b));
        }
    }
    EXPECT_EQ(utf8_to_cp1250(cp1250_to_utf8(all)), all);
    EXPECT_EQ(utf8_to_cp1250("Férfi Nő Kezelő"), "F\xE9rfi N\xF5 Kezel\xF5");
    EXPECT_EQ(cp1250_to_utf8("Id\xF5pont"), "Időpont");
}

TEST(Cp1250, MalformedOrForeignTextBecomesQuestionMarks) {
    // Broken UTF-8 gives one question mark for each bad byte, a sound but foreign character one
    // for the whole: the six bytes of the Japanese text give two.
    EXPECT_EQ(utf8_to_cp1250("\xFF"), "?");
    EXPECT_EQ(utf8_to_cp1250("\xE2\x82"), "??"); // cut in the middle of a character
    EXPECT_EQ(utf8_to_cp1250("日本"), "??");
    // The length is given because a string built from the bare literal would end at the zero byte.
    EXPECT_EQ(utf8_to_cp1250(std::string("A\0B", 3)), std::string("A\0B", 3));
}

TEST(SplitLines, CrLfAndLfEndLines) {
    const auto split = split_lines("a\r\nb\nc\r\n\r\nlast");
    const std::vector<std::string_view> expected{"a", "b", "c", "", "last"};
    EXPECT_EQ(split.lines, expected);
    EXPECT_TRUE(split_lines("").lines.empty());
    EXPECT_EQ(split_lines("x\r\n").lines.size(), 1u);
    EXPECT_EQ(split_lines("lone\rcr\r\n").lines.front(), "lone\rcr");
}

// m_dir refers to the path inside m_folder, so m_folder must stay declared first: members are
// initialised in the order of declaration.
class AtomicSave : public ::testing::Test {
protected:
    vardex::testing::TempFolder m_folder;
    const std::filesystem::path& m_dir = m_folder.path();
};

TEST_F(AtomicSave, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const auto file = m_dir / "x.log";
    // The long file comes first so that writing over it in place would show: 4993 letters would
    // remain behind the 7 new bytes.
    ASSERT_TRUE(save_file_atomic(file, std::string(5000, 'a')).ok);
    ASSERT_TRUE(save_file_atomic(file, "short\r\n").ok);
    EXPECT_EQ(read_file(file).bytes, "short\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 1);
}

TEST_F(AtomicSave, LeftoversOfAnInterruptedSaveAreRemovedByTheNextOne) {
    vardex::testing::write_bytes(m_dir / ".x.log.vardex-Ab12Cd", "half a log");
    vardex::testing::write_bytes(m_dir / ".y.log.vardex-Ab12Cd", "another file's");
    // This name differs from the one removed just in its ending, which has seven characters
    // instead of six.
    vardex::testing::write_bytes(m_dir / ".x.log.vardex-notmine", "not a temporary file of ours");
    ASSERT_TRUE(save_file_atomic(m_dir / "x.log", "whole\r\n").ok);
    EXPECT_FALSE(std::filesystem::exists(m_dir / ".x.log.vardex-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / ".y.log.vardex-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / ".x.log.vardex-notmine"));
    EXPECT_EQ(read_file(m_dir / "x.log").bytes, "whole\r\n");
}

TEST_F(AtomicSave, FailureNamesTheFileAndKeepsTheOldOne) {
    const auto blocker = m_dir / "plain";
    vardex::testing::write_bytes(blocker, "x");
    const auto impossible = blocker / "x.log"; // its folder is a plain file
    const IoStatus status = save_file_atomic(impossible, "data");
    EXPECT_FALSE(status.ok);
    EXPECT_NE(vardex::message_text(status.message).find(impossible.string()), std::string::npos);

    const auto folder_target = m_dir / "sub";
    // The folder is empty, so a plain remove of the target would delete it; the failed save must
    // leave it standing.
    std::filesystem::create_directory(folder_target);
    EXPECT_FALSE(save_file_atomic(folder_target, "data").ok); // a folder stands at the name
    EXPECT_TRUE(std::filesystem::is_directory(folder_target));
}

TEST_F(AtomicSave, ReadingAMissingFileOrAFolderSaysSo) {
    const ReadResult missing = read_file(m_dir / "none.log");
    EXPECT_FALSE(missing.status.ok);
    EXPECT_NE(vardex::message_text(missing.status.message).find("none.log"), std::string::npos);
    // On Linux a folder can be opened for reading and the error comes with the first read, so
    // checking the opening alone would miss it.
    EXPECT_FALSE(read_file(m_dir).status.ok);
}

} // namespace
