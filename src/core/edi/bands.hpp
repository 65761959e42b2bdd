#pragma once

// The band names of the EDI format (the PBand key) and the ADIF band each one lies in.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vardex {

struct EdiBand {
    std::string_view name; // as the format writes it ("144 MHz", "1,3 GHz")
    std::string_view adif; // the ADIF band enumeration ("2m", "23cm")
    // The amateur allocation of the band in IARU Region 1, in Hz, both ends included.
    std::uint64_t low_hz = 0;
    std::uint64_t high_hz = 0;
};

// The band of a PBand text, or nothing when it names none. Letter case, blanks and a decimal
// point for the comma do not matter ("145 MHZ", "1.3 GHz"); besides the format's names the
// frequencies in MHz that stations write for the microwave bands ("1296 MHz") are known.
std::optional<EdiBand> find_edi_band(std::string_view pband);

// Whether a radio's frequency lies in the band a PBand text names; nothing when the text names
// no band (then no frequency is out of it).
std::optional<bool> frequency_in_band(std::string_view pband, std::uint64_t hz);

} // namespace vardex
