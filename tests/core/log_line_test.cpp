/*
 * Checks how the texts of a QSO entry become one log line of fixed width, and how such a line is
 * read back by column. log_sor_osszeallitas pads, cuts or refuses each text so that the columns
 * keep their places; field and has_dupe_mark rely on those places. The tests start from one valid
 * entry and change a single thing at a time, so that a failure points to its cause.
 */
#include "core/log/log_line.hpp"
#include "texts/message_text.hpp"

#include <gtest/gtest.h>

using namespace vardex;

namespace {

// A valid entry with short values in several fields, so the composed line shows the padding:
// serial 12 becomes 0012 and CW gets a blank behind it.
QsoEntry example_entry() {
    QsoEntry e;
    e.log_ido = "2011-03-15/12:34:56";
    e.kapott_hivojel_text = "QQ1ABC";
    e.kapott_riport_text = "599";
    e.kapott_sorszam_text = "12";
    e.kapott_QRA_text = "JN97KR";
    e.kapott_sex_combo = ".....";
    e.kuldott_riport_text = "599";
    e.kuldott_sorszam_text = "5";
    e.mod_combo = "CW";
    e.tavolsag_text = "123";
    e.pontszam_text = "123";
    e.log_sorszam_text = "00005";
    return e;
}

TEST(LogLine, ComposesEveryColumnWithItsSeparator) {
    const ComposedLine composed = log_sor_osszeallitas(example_entry());
    ASSERT_EQ(composed.status, ComposedLine::Status::ok);
    // The sex text "....." is cut to one dot and stands twice, after the received locator and
    // again after the mode. The whole line is 92 characters and ends with a separator.
    EXPECT_EQ(composed.line,
              "2011-03-15/12:34:56=QQ1ABC              =599/0012/JN97KR/.=599/0005=CW =.=00123/00123=00005=");
    EXPECT_EQ(composed.line.size(), kLogLineLength);
}

TEST(LogLine, FieldRules) {
    struct Case {
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*change)(QsoEntry&);
        Column column;
        const char* expected;
    };
    // A numeric report is filled with zeros to three digits, while 5NN stays as typed and an empty
    // one becomes blanks. Texts that are too long lose their right end: serial 12345 is stored as
    // 1234. The callsign is not trimmed, so " QQ1A " keeps its leading blank.
    const Case cases[] = {
        {[](QsoEntry& e) { e.kapott_riport_text = "59"; }, log_columns::received_report, "059"},
        {[](QsoEntry& e) { e.kapott_riport_text = ""; }, log_columns::received_report, "   "},
        {[](QsoEntry& e) { e.kapott_riport_text = "5NN"; }, log_columns::received_report, "5NN"},
        {[](QsoEntry& e) { e.kapott_riport_text = " 57 "; }, log_columns::received_report, "057"},
        {[](QsoEntry& e) { e.kapott_riport_text = "2.5"; }, log_columns::received_report, "002"},
        {[](QsoEntry& e) { e.kapott_sorszam_text = "7"; }, log_columns::received_serial, "0007"},
        {[](QsoEntry& e) { e.kapott_sorszam_text = "12345"; }, log_columns::received_serial, "1234"},
        {[](QsoEntry& e) { e.kuldott_sorszam_text = "99999"; }, log_columns::sent_serial, "9999"},
        {[](QsoEntry& e) { e.mod_combo = "RTTY"; }, log_columns::mode, "RTT"},
        {[](QsoEntry& e) { e.mod_combo = ""; }, log_columns::mode, "   "},
        {[](QsoEntry& e) { e.kapott_QRA_text = "JN97"; }, log_columns::received_locator, "JN97  "},
        {[](QsoEntry& e) { e.kapott_QRA_text = ""; }, log_columns::received_locator, "      "},
        {[](QsoEntry& e) { e.kapott_hivojel_text = "ABCDEFGHIJKLMNOPQRSTUV"; }, log_columns::callsign,
         "ABCDEFGHIJKLMNOPQRST"},
        {[](QsoEntry& e) { e.kapott_hivojel_text = " QQ1A "; }, log_columns::callsign,
         " QQ1A               "},
        {[](QsoEntry& e) { e.kapott_sex_combo = "F\xE9rfi"; }, log_columns::received_sex, "F"},
        {[](QsoEntry& e) { e.kapott_sex_combo = "F\xE9rfi"; }, log_columns::received_sex_again, "F"},
        {[](QsoEntry& e) { e.kapott_sex_combo = ""; }, log_columns::received_sex, " "},
        {[](QsoEntry& e) { e.tavolsag_text = "0"; }, log_columns::distance, "00000"},
        {[](QsoEntry& e) { e.pontszam_text = "99999"; }, log_columns::points, "99999"},
        {[](QsoEntry& e) { e.log_ido = "2011-03-15/__:__:__"; }, log_columns::time, "2011-03-15/__:__:__"},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE("row " + std::to_string(row) + ", expected \"" + c.expected + "\"");
        // A fresh entry for each row, so that no change carries over to the next.
        QsoEntry entry = example_entry();
        c.change(entry);
        const ComposedLine composed = log_sor_osszeallitas(entry);
        ASSERT_EQ(composed.status, ComposedLine::Status::ok);
        EXPECT_EQ(field(composed.line, c.column), c.expected);
        EXPECT_EQ(composed.line.size(), kLogLineLength);
        EXPECT_EQ(composed.line.back(), '=');
        // The separators stay in place whatever the field texts: the points start at 81.
        EXPECT_EQ(composed.line.substr(79, 1), "/");
        EXPECT_EQ(composed.line.substr(85, 1), "=");
    }
}

// Unlike serials sent or received, these numbers are not cut to fit: 100000 would lose a digit and
// read as a different value. The refusal leaves the line empty, so there is no partial record to
// write.
TEST(LogLine, ValuesThatDoNotFitFiveDigitsAreRefused) {
    QsoEntry entry = example_entry();
    entry.pontszam_text = "100000";
    EXPECT_EQ(log_sor_osszeallitas(entry).status, ComposedLine::Status::points_too_large);
    EXPECT_TRUE(log_sor_osszeallitas(entry).line.empty());
    entry = example_entry();
    // The distance fits in five digits, but 19990 * 9 = 179910 points do not, so a valid distance
    // can still lead to a refusal.
    entry.tavolsag_text = "19990";
    entry.pontszam_text = "179910";
    EXPECT_EQ(log_sor_osszeallitas(entry).status, ComposedLine::Status::points_too_large);
    entry = example_entry();
    // The points stay at 123 from the example, so the distance alone causes this refusal.
    entry.tavolsag_text = "100001";
    EXPECT_EQ(log_sor_osszeallitas(entry).status, ComposedLine::Status::distance_too_large);
    entry = example_entry();
    entry.log_sorszam_text = "100000";
    EXPECT_EQ(log_sor_osszeallitas(entry).status, ComposedLine::Status::bad_log_serial);
    for (auto status : {ComposedLine::Status::points_too_large, ComposedLine::Status::distance_too_large,
                        ComposedLine::Status::bad_log_serial}) {
        EXPECT_FALSE(message_text(compose_refusal(status)).empty());
    }
}

TEST(LogLine, HeadingWordsStandAtTheirColumns) {
    const std::string heading = log_heading();
    ASSERT_EQ(heading.size(), kLogLineLength);
    // Positions count from 1, hence the index position - 1 for the first letter of a word and
    // position - 2 for the blank before it. The first word has nothing before it.
    for (std::size_t position : {1u, 22u, 42u, 60u, 75u, 81u, 87u}) {
        EXPECT_NE(heading[position - 1], ' ') << position;
        if (position > 1) {
            EXPECT_EQ(heading[position - 2], ' ') << position;
        }
    }
    // Offset 86 is position 87, where the log serial starts; the six characters of the word end
    // the heading at 92.
    EXPECT_EQ(heading.substr(86), "Sorsz.");
}

TEST(LogLine, ReadersOfShortLinesGetWhatIsThere) {
    EXPECT_EQ(field("2011", log_columns::callsign), "");
    // The mark stands right behind the 92 characters of the line, at offset 92. A line without
    // that character has no mark, and text after the D does not hide it.
    EXPECT_FALSE(has_dupe_mark(std::string(92, 'x')));
    EXPECT_TRUE(has_dupe_mark(std::string(92, 'x') + "D"));
    EXPECT_TRUE(has_dupe_mark(std::string(92, 'x') + "DX"));
}

} // namespace
