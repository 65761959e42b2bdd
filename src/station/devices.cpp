/*
 * Turns what a radio reports into values fit for the log: mode names by a fixed match, and
 * frequencies by range checks done on the double before it becomes an integer.
 */
#include "station/devices.hpp"

#include <cmath>

namespace vardex::station {

std::optional<std::string_view> log_mode_of(std::string_view hamlib_mode) {
    if (hamlib_mode == "USB" || hamlib_mode == "LSB") {
        return "SSB";
    }
    if (hamlib_mode == "CW" || hamlib_mode == "CWR") {
        return "CW";
    }
    if (hamlib_mode == "FM" || hamlib_mode == "FMN") {
        return "FM";
    }
    return std::nullopt;
}

std::optional<std::uint64_t> checked_frequency(double hz, const std::vector<FrequencyRange>& ranges) {
    // NaN fails every comparison, so only isfinite catches it; the ceiling holds even when ranges
    // are given.
    if (!std::isfinite(hz) || hz <= 0 || hz >= kHighestFrequencyHz) {
        return std::nullopt;
    }
    if (!ranges.empty()) {
        bool inside = false;
        for (const FrequencyRange& range : ranges) {
            inside = inside || (hz >= range.low_hz && hz <= range.high_hz);
        }
        if (!inside) {
            return std::nullopt;
        }
    }
    // The value is below 1e12 here, so it fits; 14074000.4 becomes 14074000.
    return static_cast<std::uint64_t>(std::llround(hz));
}

} // namespace vardex::station
