/*
 * Finds the band that a written band name stands for and tells whether a frequency lies in it. The
 * name is first brought to one form, then compared with a fixed table in which several spellings
 * share one band. Both functions return an empty optional for an unknown name, so callers can tell
 * that from a frequency outside the band.
 */
#include "core/edi/bands.hpp"

#include "core/text/text.hpp"

#include <array>
#include <string>

namespace vardex {

namespace {

struct BandSpelling {
    std::string_view spelling; // upper case, no blanks, "." for the decimal comma
    EdiBand band;
};

// The last two values are the lowest and highest frequency in Hz. From 9 cm or so upwards they
// approach and then pass what 32 bits hold, so they need a 64-bit type.
constexpr EdiBand k6m{"50 MHz", "6m", 50'000'000, 52'000'000};
constexpr EdiBand k4m{"70 MHz", "4m", 70'000'000, 70'500'000};
constexpr EdiBand k2m{"144 MHz", "2m", 144'000'000, 146'000'000};
constexpr EdiBand k70cm{"432 MHz", "70cm", 430'000'000, 440'000'000};
constexpr EdiBand k23cm{"1,3 GHz", "23cm", 1'240'000'000, 1'300'000'000};
constexpr EdiBand k13cm{"2,3 GHz", "13cm", 2'300'000'000, 2'450'000'000};
constexpr EdiBand k9cm{"3,4 GHz", "9cm", 3'400'000'000, 3'475'000'000};
constexpr EdiBand k6cm{"5,7 GHz", "6cm", 5'650'000'000, 5'850'000'000};
constexpr EdiBand k3cm{"10 GHz", "3cm", 10'000'000'000, 10'500'000'000};
constexpr EdiBand k1_25cm{"24 GHz", "1.25cm", 24'000'000'000, 24'250'000'000};
constexpr EdiBand k6mm{"47 GHz", "6mm", 47'000'000'000, 47'200'000'000};
constexpr EdiBand k4mm{"76 GHz", "4mm", 75'500'000'000, 81'500'000'000};
constexpr EdiBand k2_5mm{"122 GHz", "2.5mm", 122'250'000'000, 123'000'000'000};
constexpr EdiBand k2mm{"134 GHz", "2mm", 134'000'000'000, 141'000'000'000};
constexpr EdiBand k1mm{"248 GHz", "1mm", 241'000'000'000, 250'000'000'000};

// A new spelling must already be in the form find_edi_band builds, since it is compared exactly;
// "1,3 GHz" as an entry would never match.
constexpr std::array kSpellings{
    BandSpelling{"50MHZ", k6m},     BandSpelling{"70MHZ", k4m},     BandSpelling{"144MHZ", k2m},
    BandSpelling{"145MHZ", k2m},    BandSpelling{"432MHZ", k70cm},  BandSpelling{"435MHZ", k70cm},
    BandSpelling{"1.3GHZ", k23cm},  BandSpelling{"1.2GHZ", k23cm},  BandSpelling{"1296MHZ", k23cm},
    BandSpelling{"2.3GHZ", k13cm},  BandSpelling{"2.4GHZ", k13cm},  BandSpelling{"2320MHZ", k13cm},
    BandSpelling{"3.4GHZ", k9cm},   BandSpelling{"3400MHZ", k9cm},  BandSpelling{"5.7GHZ", k6cm},
    BandSpelling{"5760MHZ", k6cm},  BandSpelling{"10GHZ", k3cm},    BandSpelling{"10368MHZ", k3cm},
    BandSpelling{"24GHZ", k1_25cm}, BandSpelling{"47GHZ", k6mm},    BandSpelling{"76GHZ", k4mm},
    BandSpelling{"120GHZ", k2_5mm}, BandSpelling{"122GHZ", k2_5mm}, BandSpelling{"134GHZ", k2mm},
    BandSpelling{"144GHZ", k2mm},   BandSpelling{"241GHZ", k1mm},   BandSpelling{"248GHZ", k1mm},
};

} // namespace

std::optional<EdiBand> find_edi_band(std::string_view pband) {
    std::string key;
    // "1,3 GHz" becomes "1.3GHZ" and finds the 23 cm band. Only the blank character is dropped; a
    // tab stays and prevents a match.
    for (const char c : to_upper(pband)) {
        if (c == ' ') {
            continue;
        }
        key += c == ',' ? '.' : c;
    }
    for (const auto& entry : kSpellings) {
        if (entry.spelling == key) {
            return entry.band;
        }
    }
    return std::nullopt;
}

std::optional<bool> frequency_in_band(std::string_view pband, std::uint64_t hz) {
    const std::optional<EdiBand> band = find_edi_band(pband);
    if (!band) {
        return std::nullopt;
    }
    // Both edges belong to the band: for "145 MHZ", 146000000 is inside and 146000001 is not.
    return hz >= band->low_hz && hz <= band->high_hz;
}

} // namespace vardex
