#pragma once

// The band names of the EDI format (the PBand key) and the ADIF band each one lies in.

#include <optional>
#include <string_view>

namespace vardex {

struct EdiBand {
    std::string_view name; // as the format writes it ("144 MHz", "1,3 GHz")
    std::string_view adif; // the ADIF band enumeration ("2m", "23cm")
};

// The band of a PBand text, or nothing when it names none. Letter case, blanks and a decimal
// point for the comma do not matter ("145 MHZ", "1.3 GHz"); besides the format's names the
// frequencies in MHz that stations write for the microwave bands ("1296 MHz") are known.
std::optional<EdiBand> find_edi_band(std::string_view pband);

} // namespace vardex
