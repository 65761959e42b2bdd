/*
 * Feeds comma-separated country records to import_country_file and checks the list text it writes,
 * then reads that text back with parse_dxcc_list and searches it through DxccLookup. The import
 * and the reader have to agree, because whatever one writes the other must return unchanged.
 * Damaged input is covered too, and the last test runs the same path on an installed country file
 * if there is one.
 */
#include "core/dxcc/country_import.hpp"

#include "core/dxcc/dxcc.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace vardex {
namespace {

// The sample mixes line endings, has a comma inside a quoted name and gives west longitudes as
// positive. Entries starting with '=' are single callsigns, and brackets after a prefix override
// the entity's values for that prefix alone.
constexpr std::string_view kCountries =
    "FG,Guadeloupe,79,NA,8,11,16.13,61.67,4.0,FG TO(8)[11]<16.2/61.5>{SA} =FG/K1;\r\n"
    "F,France,227,EU,14,27,46.00,-2.00,-1.0,F HW TM =F/ON4ABC =TM1X(14)[27] F;\n"
    "1A,\"Order of Malta, Sov Mil\",246,EU,15,28,41.90,-12.43,-1.0,1A;\n";

TEST(CountryImport, OneRecordPerPrefixSortedByPrefix) {
    const CountryImport imported = import_country_file(kCountries);
    ASSERT_EQ(imported.status, CountryImport::Status::ok);
    EXPECT_EQ(imported.entities, 3u);
    // FG and TO, then F, HW and TM, then 1A: the '=' entries give no record, and the second F adds
    // none. TO takes SA and 16.2N 61.5W from its own brackets, while FG keeps the entity's values.
    EXPECT_EQ(imported.records, 6u);
    EXPECT_EQ(imported.skipped_lines, 0u);
    EXPECT_EQ(imported.bytes, "246,1A,\"Order of Malta, Sov Mil\",EU,ITU 28,41.90N 12.43E,CQ 15\r\n"
                              "227,F,France,EU,ITU 27,46.00N 2.00E,CQ 14\r\n"
                              "079,FG,Guadeloupe,NA,ITU 11,16.13N 61.67W,CQ 8\r\n"
                              "227,HW,France,EU,ITU 27,46.00N 2.00E,CQ 14\r\n"
                              "227,TM,France,EU,ITU 27,46.00N 2.00E,CQ 14\r\n"
                              "079,TO,Guadeloupe,SA,ITU 11,16.2N 61.5W,CQ 8\r\n");
}

TEST(CountryImport, TheListReadsBackAndTheLongestPrefixWins) {
    const DxccParse parse = parse_dxcc_list(import_country_file(kCountries).bytes);
    ASSERT_EQ(parse.table.size(), 6u);
    EXPECT_EQ(parse.table[0].name, "Order of Malta, Sov Mil");
    EXPECT_EQ(parse.table[0].tag, "EU");
    EXPECT_EQ(parse.table[0].info_short, "CQ 15");
    const DxccLookup lookup(edi_dxcc_lista_toltes(parse.table));
    // Both F and FG fit this call, and the longer one wins. The answer is the code, two blanks and
    // the prefix padded to seven; a call without a match gives a bare "000".
    EXPECT_EQ(lookup.dxcc_kereses("FG5AB"), "079  FG     ");
    EXPECT_EQ(lookup.dxcc_kereses("F5AB"), "227  F      ");
    EXPECT_EQ(lookup.dxcc_kereses("TM1X"), "227  TM     ");
    EXPECT_EQ(lookup.dxcc_kereses("1A0KM"), "246  1A     ");
    EXPECT_EQ(lookup.dxcc_kereses("DL1ABC"), "000");
}

TEST(CountryImport, LinesThatAreNoCountryRecords) {
    EXPECT_EQ(import_country_file("").status, CountryImport::Status::no_records);
    // The length is passed because the text begins with a zero byte, where a string built from the
    // bare literal would end at once.
    EXPECT_EQ(import_country_file(std::string("\0\xFF\r\n,,,,\n", 8)).status,
              CountryImport::Status::no_records);
    // An exact-call list only gives no record.
    EXPECT_EQ(import_country_file("X,Name,1,EU,1,1,0,0,0,=X1ABC;\n").status,
              CountryImport::Status::no_records);

    const CountryImport mixed =
        import_country_file(std::string(kCountries) + "garbage line\nA,B,no number,,,,,,,A;\n" +
                            std::string(10 * 1024 * 1024, 'Q') + "\n");
    EXPECT_EQ(mixed.status, CountryImport::Status::ok);
    EXPECT_EQ(mixed.records, 6u);
    // The garbage line, the record without a number and the ten-megabyte line are each skipped and
    // counted, and the six good records remain.
    EXPECT_EQ(mixed.skipped_lines, 3u);

    // Marks without their closing character, prefixes longer than a list prefix.
    const CountryImport odd = import_country_file("Z,Zed,5,EU,1,2,3,4,5,Z(1 ZZ[ ABCDEFGH Q~1;\n");
    // A prefix ends at the first character that cannot belong to it, so "Z(1" gives Z and "Q~1"
    // gives Q. The eight-letter entry is dropped, not cut to seven.
    EXPECT_EQ(odd.bytes, "005,Q,Zed,EU,ITU 2,3N 4W,CQ 1\r\n005,Z,Zed,EU,ITU 2,3N 4W,CQ 1\r\n"
                         "005,ZZ,Zed,EU,ITU 2,3N 4W,CQ 1\r\n");

    // Entries holding a stray carriage return or a control byte are no prefixes: the
    // list could not give them back as they stand.
    const CountryImport stray = import_country_file("Z,Zed,5,EU,1,2,3,4,5,Z \r A\rB C\x01 D\x7F \t;\n");
    EXPECT_EQ(stray.bytes, "005,Z,Zed,EU,ITU 2,3N 4W,CQ 1\r\n");
}

TEST(CountryImport, TheInstalledCountryFile) {
    const std::filesystem::path path = "/usr/share/hamradio-files/cty.csv";
    if (!std::filesystem::exists(path)) {
        GTEST_SKIP() << "no country file at " << path;
    }
    const CountryImport imported = import_country_file(read_file(path).bytes);
    ASSERT_EQ(imported.status, CountryImport::Status::ok);
    EXPECT_EQ(imported.skipped_lines, 0u);
    const DxccParse parse = parse_dxcc_list(imported.bytes);
    // Every imported record must survive the reading back, and below, the loading into the lookup;
    // a lower count would mean lines the reader cannot take.
    EXPECT_EQ(parse.table.size(), imported.records);
    EXPECT_EQ(parse.beeps, 0);
    const DxccLookup lookup(edi_dxcc_lista_toltes(parse.table));
    ASSERT_EQ(lookup.lines().size(), imported.records);
    EXPECT_EQ(lookup.dxcc_kereses("DL1ABC").substr(0, 3), "230");
    EXPECT_EQ(lookup.dxcc_kereses("HA5KDR").substr(0, 3), "239");
    EXPECT_EQ(lookup.dxcc_kereses("FG5AB").substr(0, 3), "079");
    EXPECT_EQ(lookup.dxcc_kereses("F5AB").substr(0, 3), "227");
    EXPECT_EQ(lookup.dxcc_kereses("KH6ABC").substr(0, 3), "110");
    for (const auto& entry : parse.table) {
        ASSERT_EQ(entry.code.find_first_not_of("0123456789"), std::string::npos) << entry.prefix;
    }
    // The index agrees with the plain scan on every prefix of the list.
    for (const auto& entry : parse.table) {
        // The table holds prefixes padded with blanks, so they are trimmed before "1AB" is added
        // to make a plausible call.
        const std::string call = std::string(trim_blanks(entry.prefix)) + "1AB";
        ASSERT_EQ(lookup.dxcc_kereses(call), dxcc_kereses_scan(lookup.lines(), call)) << call;
    }
}

} // namespace
} // namespace vardex
