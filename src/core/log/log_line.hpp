#pragma once

// The LogLine: one QSO as a 92-character line of fixed columns. The columns are described once
// here; composing a line and every reader of a field use this one description.

#include "core/text/fixed_columns.hpp"
#include "core/text/message.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vardex {

namespace log_columns {
inline constexpr Column time{1, 19, '='};
inline constexpr Column callsign{21, 20, '='};
inline constexpr Column received_report{42, 3, '/'};
inline constexpr Column received_serial{46, 4, '/'};
inline constexpr Column received_locator{51, 6, '/'};
inline constexpr Column received_sex{58, 1, '='};
inline constexpr Column sent_report{60, 3, '/'};
inline constexpr Column sent_serial{64, 4, '='};
inline constexpr Column mode{69, 3, '='};
inline constexpr Column received_sex_again{73, 1, '='};
inline constexpr Column distance{75, 5, '/'};
inline constexpr Column points{81, 5, '='};
inline constexpr Column log_serial{87, 5, '='};
// The whole line, in order: every column with the separator after it.
inline constexpr std::array<Column, 13> line{
    time,        callsign, received_report,    received_serial, received_locator, received_sex, sent_report,
    sent_serial, mode,     received_sex_again, distance,        points,           log_serial};
// Beyond the line: a duplicate mark a log file may carry.
inline constexpr Column dupe_mark{93, 1};
// Parts of the time stamp.
inline constexpr Column year{1, 4};
inline constexpr Column year_short{3, 2};
inline constexpr Column month{6, 2};
inline constexpr Column day{9, 2};
inline constexpr Column hour{12, 2};
inline constexpr Column minute{15, 2};
inline constexpr Column second{18, 2};
} // namespace log_columns

inline constexpr std::size_t kLogLineLength = 92;
static_assert(columns_fill(log_columns::line, kLogLineLength));
inline constexpr std::size_t kFiveDigitLimit = 99999;

// A moment as the time column writes it: "yyyy-mm-dd/hh:mm:ss".
struct LogStamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const LogStamp&) const = default;
};

// True for "yyyy-mm-dd/hh:mm:ss" with digits where digits belong (the day and time unchecked).
bool has_log_stamp_shape(std::string_view stamp);

// The one reader of the time column's stamp: exactly "yyyy-mm-dd/hh:mm:ss" of a real day and a
// time 00:00:00-23:59:59, or nothing.
std::optional<LogStamp> parse_log_stamp(std::string_view stamp);

// True when position 93 holds the duplicate mark "D".
bool has_dupe_mark(std::string_view line);

// The column heading shown above the log list (92 characters).
std::string log_heading();

// The values of the entry fields, as their texts stand (Windows-1250 bytes).
struct QsoEntry {
    std::string log_ido;              // "yyyy-mm-dd/hh:mm:ss", untyped places as "_"
    std::string kapott_hivojel_text;  // received callsign
    std::string kapott_riport_text;   // received report
    std::string kapott_sorszam_text;  // received serial
    std::string kapott_QRA_text;      // received locator
    std::string kapott_sex_combo;     // received sex list text
    std::string kuldott_riport_text;  // sent report
    std::string kuldott_sorszam_text; // sent serial
    std::string mod_combo;            // mode list text
    std::string tavolsag_text;        // distance
    std::string pontszam_text;        // points
    std::string log_sorszam_text;     // log serial, five digits
};

struct ComposedLine {
    enum class Status { ok, distance_too_large, points_too_large, bad_log_serial };
    Status status = Status::ok;
    std::string line;
};

// Composes the LogLine of the entry. A distance or points value above 99999, which its
// five-digit column cannot hold, and a log serial that is not five characters are refused;
// the line is then empty.
ComposedLine log_sor_osszeallitas(const QsoEntry& entry);

// What the operator is told of a refused line.
Message compose_refusal(ComposedLine::Status status);

// The numeric rule of reports and serials: a number is rounded (halves to even) and written
// with at least `digits` digits; anything else stays as trimmed; then fitted to `width`.
std::string numeric_rule(std::string_view text, int digits, std::size_t width);

} // namespace vardex
