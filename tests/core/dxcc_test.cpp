/*
 * Checks the path from a comma-separated country list to the answer for a callsign.
 * parse_dxcc_list cuts the text into records, edi_dxcc_lista_toltes turns them into fixed-column
 * lines, and DxccLookup finds the line whose prefix begins the callsign. List order decides
 * between several matches, so the tests pin it down with hand-made lists and by comparing the
 * index with a plain scan over random ones. The last test reads the list from disk.
 */
#include "core/dxcc/dxcc.hpp"
#include "support/files.hpp"
#include "texts/message_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace vardex;

namespace {

DxccLookup lookup_of(std::string_view file) {
    return DxccLookup(edi_dxcc_lista_toltes(parse_dxcc_list(file).table));
}

TEST(DxccList, ReadsSevenFieldsARecordWithQuotes) {
    const auto parse = parse_dxcc_list("101,F,France,EU,\"long, with comma\",end,short\r\n"
                                       "  \"102\" , FG ,\"Guadeloupe\",NA,a,b,c\r\n"
                                       "\r\n"
                                       "300,ABCDEFGHI,Nine,XYZ,,,\n"
                                       "300,ABCDEFGHIJKL,Twelve,AA,1,2,3");
    // Five lines give four records: the blank one is skipped, and the last counts although no line
    // end follows it.
    ASSERT_EQ(parse.table.size(), 4u);
    EXPECT_EQ(parse.beeps, 2);
    const DxccEntry& f = parse.table[0];
    EXPECT_EQ(f.code, "101");
    EXPECT_EQ(f.prefix, "F      ");
    EXPECT_EQ(f.prefix_length, "1");
    EXPECT_EQ(f.name, "France");
    EXPECT_EQ(f.tag, "EU");
    EXPECT_EQ(f.info_long, "long, with comma");
    EXPECT_EQ(f.info_end, "end");
    EXPECT_EQ(f.info_short, "short");
    EXPECT_EQ(parse.table[1].code, "102");
    EXPECT_EQ(parse.table[1].prefix, "FG     ");
    EXPECT_EQ(parse.table[2].prefix, "ABCDEFG");
    // The prefix is cut to seven columns, but its length is taken before the cut and keeps one
    // digit: nine letters give 9, twelve give the 1 of 12.
    EXPECT_EQ(parse.table[2].prefix_length, "9");
    EXPECT_EQ(parse.table[2].tag, "XY");
    EXPECT_EQ(parse.table[3].prefix_length, "1");
}

TEST(DxccList, MalformedInputNeverCrashes) {
    EXPECT_TRUE(parse_dxcc_list("").table.empty());
    EXPECT_TRUE(parse_dxcc_list("\r\n\r\n  \n").table.empty());
    const auto short_record = parse_dxcc_list("1,A,Name");
    ASSERT_EQ(short_record.table.size(), 1u);
    EXPECT_EQ(short_record.table[0].info_short, "");
    EXPECT_EQ(parse_dxcc_list("\"unterminated,A,B").table.size(), 1u);
    // The explicit length keeps the zero bytes inside the text; built from the bare literal, the
    // string would end after the 1.
    EXPECT_EQ(parse_dxcc_list(std::string("1\0,A\0,N,T,a,b,c", 16)).table.size(), 1u);
}

TEST(DxccLookupList, LineColumns) {
    DxccEntry e{"230", "DL     ", "2", "Germany", "EU", "long info", "the end", "short"};
    const std::string line = dxcc_lookup_line(e);
    // The five slices cover the whole line. The short text stands before the long one, unlike in
    // the struct, and the tag EU is not written at all.
    EXPECT_EQ(line.substr(0, 15), "2  230  DL     ");
    EXPECT_EQ(line.substr(15, 32), "Germany" + std::string(25, ' '));
    EXPECT_EQ(line.substr(47, 12), "short       ");
    EXPECT_EQ(line.substr(59, 48), "long info" + std::string(39, ' '));
    EXPECT_EQ(line.substr(107), "the end  ");
}

TEST(DxccLookupList, StopsAtTheFirstEntryWithoutAName) {
    const auto parse = parse_dxcc_list("1,A,One,,,,\n2,B,Two,,,,\n3,C,,,,,\n4,D,Four,,,,\n");
    // The third record has no name, so filling ends there and the named D record after it stays
    // out of reach: D1X gets 000, the answer for no match.
    EXPECT_EQ(edi_dxcc_lista_toltes(parse.table).size(), 2u);
    const DxccLookup lookup(edi_dxcc_lista_toltes(parse.table));
    EXPECT_EQ(lookup.dxcc_kereses("D1X"), "000");
    EXPECT_EQ(lookup.dxcc_kereses("B1X"), "2    B      ");
}

TEST(DxccKereses, TheLastMatchingLineWins) {
    const auto ordered = lookup_of("101,F,France,EU,,,\n102,FG,Guadeloupe,NA,,,\n");
    EXPECT_EQ(ordered.dxcc_kereses("FG5AB"), "102  FG     ");
    EXPECT_EQ(ordered.dxcc_kereses("F5AB"), "101  F      ");
    EXPECT_EQ(ordered.dxcc_kereses("fg5ab"), "000");
    EXPECT_EQ(ordered.dxcc_kereses(""), "000");

    const auto reversed = lookup_of("102,FG,Guadeloupe,NA,,,\n101,F,France,EU,,,\n");
    EXPECT_EQ(reversed.dxcc_kereses("FG5AB"), "101  F      ");

    // An empty prefix begins every callsign, so as the last line it wins even over F. Such an
    // entry has to come first in a list to serve as a fallback.
    const auto catch_all = lookup_of("101,F,France,EU,,,\n999,,Anything,,,,\n");
    EXPECT_EQ(catch_all.dxcc_kereses("ZZ9ZZ"), "999         ");
    EXPECT_EQ(catch_all.dxcc_kereses("F5AB"), "999         ");

    EXPECT_EQ(DxccLookup().dxcc_kereses("F5AB"), "000");
}

TEST(DxccKereses, IndexAgreesWithTheBackwardsScan) {
    // Random prefixes over a small alphabet so that many prefixes extend one another.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> letter(0, 3), length(0, 9);
    auto word = [&](int n) {
        std::string w;
        for (int i = 0; i < n; ++i) {
            w.push_back(static_cast<char>('A' + letter(rng)));
        }
        return w;
    };
    std::string file;
    for (int i = 0; i < 300; ++i) {
        // Codes run from 100 to 399 without a repeat, so an answer tells which line it came from.
        // Six records have blanks around the prefix; the others have zero to four letters.
        file += std::to_string(100 + i) + "," + (i % 50 == 7 ? " " + word(2) + " " : word(length(rng) % 5)) +
                ",Name" + std::to_string(i) + ",EU,,,\n";
    }
    const auto lines = edi_dxcc_lista_toltes(parse_dxcc_list(file).table);
    const DxccLookup lookup(lines);
    for (int n = 0; n < 5000; ++n) {
        const std::string call = word(length(rng));
        ASSERT_EQ(lookup.dxcc_kereses(call), dxcc_kereses_scan(lines, call)) << call;
    }
}

TEST(DxccBeolvasas, MissingFileAndStatusTexts) {
    const vardex::testing::TempFolder folder;
    const std::filesystem::path& dir = folder.path();
    const auto missing = dxcc_beolvasas(dir / "none.txt");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(vardex::message_text(missing.status),
              "DXCC (" + (dir / "none.txt").string() + ") nem tal\xE1lhat\xF3!");
    EXPECT_TRUE(missing.parse.table.empty());

    vardex::testing::write_bytes(dir / "list.txt", "230,DL,Germany,EU,a,b,c\r\n");
    const auto found = dxcc_beolvasas(dir / "list.txt");
    EXPECT_TRUE(found.found);
    EXPECT_EQ(vardex::message_text(found.status), "DXCC beolvasva!");
    EXPECT_EQ(found.parse.table.size(), 1u);
}

} // namespace
