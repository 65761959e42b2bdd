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

constexpr EdiBand k6m{"50 MHz", "6m"};
constexpr EdiBand k4m{"70 MHz", "4m"};
constexpr EdiBand k2m{"144 MHz", "2m"};
constexpr EdiBand k70cm{"432 MHz", "70cm"};
constexpr EdiBand k23cm{"1,3 GHz", "23cm"};
constexpr EdiBand k13cm{"2,3 GHz", "13cm"};
constexpr EdiBand k9cm{"3,4 GHz", "9cm"};
constexpr EdiBand k6cm{"5,7 GHz", "6cm"};
constexpr EdiBand k3cm{"10 GHz", "3cm"};
constexpr EdiBand k1_25cm{"24 GHz", "1.25cm"};
constexpr EdiBand k6mm{"47 GHz", "6mm"};
constexpr EdiBand k4mm{"76 GHz", "4mm"};
constexpr EdiBand k2_5mm{"122 GHz", "2.5mm"};
constexpr EdiBand k2mm{"134 GHz", "2mm"};
constexpr EdiBand k1mm{"248 GHz", "1mm"};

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

} // namespace vardex
