#pragma once

// The log file: "Log records:", the own-station line, the LogLines, "End"; CR LF after each.

#include "core/text/fixed_columns.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vardex {

// The own-station values of the top strip (Windows-1250 texts).
struct OwnStation {
    std::string hivojel_text; // own callsign
    std::string QRA_text;     // own locator
    std::string kezelo_text;  // operator name
    int sex_index = 0;        // position in ".....", "Nő", "Férfi"; -1 for none
    std::string tx_PBand = "145 MHZ";

    bool operator==(const OwnStation&) const = default;
};

// The own-station line: the values in fixed columns, each but the band followed by ",".
namespace own_station_columns {
inline constexpr Column callsign{1, 20, ','};
inline constexpr Column locator{22, 6, ','};
inline constexpr Column operator_name{29, 15, ','};
inline constexpr Column sex{45, 1, ','};
inline constexpr Column band{47, 15}; // read back to the end of the line
inline constexpr std::array<Column, 5> line{callsign, locator, operator_name, sex, band};
} // namespace own_station_columns

inline constexpr std::size_t kOwnStationLineLength = 61;
static_assert(columns_fill(own_station_columns::line, kOwnStationLineLength));

// The own-station line (61 characters). A sex index outside 0..2 is written as "0".
std::string own_station_line(const OwnStation& station);

// No line of a log file is longer than a QSO line with the duplicate mark (93) and the received
// exchange (94-99) that a file prepared outside the program may carry.
inline constexpr std::size_t kLongestLogFileLine = 99;

// The whole file text. A control byte in a value is written as a blank.
std::string compose_log_file(const OwnStation& station, const std::vector<std::string>& lines);

struct LogFileRead {
    enum class Outcome {
        ok,           // "End" found
        not_log_file, // first line not exactly "Log records:" ("Nem LOG file!"); nothing read
        no_end,       // the file ended before "End" ("File vég hiba!"); what was read is kept
        junk_line,    // a line longer than kLongestLogFileLine or holding a control byte; nothing read
    };
    Outcome outcome = Outcome::ok;
    std::size_t bad_line = 0; // 1-based, for junk_line
    bool has_station = false; // false when the file ended before its own-station line
    OwnStation station;
    std::vector<std::string> lines; // in file order
};

// Checks and splits a log file text; changes nothing anywhere.
LogFileRead parse_log_file(std::string_view bytes);

} // namespace vardex
