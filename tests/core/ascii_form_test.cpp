/*
 * Checks how Windows-1250 bytes are turned into plain ASCII, and how the band text of an EDI file
 * is matched to an ADIF band. Chosen texts show the exact result, and a sweep over the 256 byte
 * values shows that none is dropped or left outside ASCII.
 */
#include "core/edi/ascii_form.hpp"
#include "core/edi/bands.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vardex {
namespace {

TEST(AsciiForm, LettersBecomeTheirBaseLetters) {
    struct Case {
        const char* cp1250;
        const char* ascii;
    };
    // A hex escape swallows each hex digit after it, so some literals are split: "\xDF" followed
    // directly by "e" would be read as one escape.
    const Case cases[] = {
        {"\xE1rv\xEDzt\xFBr\xF5 t\xFck\xF6rf\xFar\xF3g\xE9p", "arvizturo tukorfurogep"},
        {"\xC1RV\xCDZT\xDBR\xD5 T\xDCK\xD6RF\xDAR\xD3G\xC9P", "ARVIZTURO TUKORFUROGEP"},
        {"Stra\xDF"
         "e",
         "Strasse"},
        {"\xA3\xF3"
         "d\xBF \x8A\x9A\x8E\x9E\x8C\x9C\x8F\x9F \xA5\xB9\xCA\xEA \xC8\xE8\xD8\xF8\xD9\xF9",
         "Lodz SsZzSsZz AaEe CcRrUu"},
        {"\x84Id\xE9zet\x93 \x96 \x85", "\"Idezet\" - ..."},
        {"a\xA0"
         "b",
         "a b"},
        {"\x81\x83\x88\x90\x98\xA4\xB0\xF7", "????????"},
        {"[REG1TEST;1]\r\nTName=x\r\n\t\x01", "[REG1TEST;1]\r\nTName=x\r\n\t\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ascii);
        EXPECT_EQ(to_ascii(c.cp1250), c.ascii);
    }
}

TEST(AsciiForm, EveryByteHasAnAsciiForm) {
    // The counter is an int because an unsigned char could never reach 256 and end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string form = to_ascii(std::string(1, static_cast<char>(byte)));
        EXPECT_TRUE(is_ascii(form)) << byte;
        EXPECT_FALSE(form.empty()) << byte;
    }
    EXPECT_FALSE(is_ascii("K\xE9kestet\xF5"));
}

TEST(EdiBands, PBandTextsAndTheirAdifBands) {
    struct Case {
        const char* pband;
        std::optional<std::string_view> adif;
    };
    // Case, outer blanks and the decimal mark do not matter, but the unit does. Near values are
    // not rounded: 432 and 435 MHz are known, 433 is not.
    const Case cases[] = {
        {"50 MHz", "6m"},          {"70 MHz", "4m"},     {"144 MHz", "2m"},   {"145 MHZ", "2m"},
        {"432 MHz", "70cm"},       {"435 MHZ", "70cm"},  {"1,3 GHz", "23cm"}, {"1.3 GHz", "23cm"},
        {"1296 MHZ", "23cm"},      {"2,3 GHz", "13cm"},  {"3,4 GHz", "9cm"},  {"5,7 GHz", "6cm"},
        {"10 GHz", "3cm"},         {"24 GHz", "1.25cm"}, {"47 GHz", "6mm"},   {"76 GHz", "4mm"},
        {"122 GHz", "2.5mm"},      {"134 GHz", "2mm"},   {"248 GHz", "1mm"},  {" 144mhz ", "2m"},
        {"433 MHz", std::nullopt}, {"2m", std::nullopt}, {"", std::nullopt},  {"144", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pband);
        const auto band = find_edi_band(c.pband);
        EXPECT_EQ(band ? std::optional(band->adif) : std::nullopt, c.adif);
    }
}

} // namespace
} // namespace vardex
