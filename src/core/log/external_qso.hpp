#pragma once

// A QSO made in another program (WSJT-X, or any logger's ADIF file) becomes a LogLine through the
// same composition as a typed one: its values take the places of the entry fields, the distance
// and points come from the rule in force, the log serial is the log's next.

#include <optional>
#include <string>
#include <string_view>

#include "core/log/contest_log.hpp"
#include "core/log/log_line.hpp"

namespace vardex {

// The QSO's values as plain texts (ASCII, which is Windows-1250 as well).
struct ExternalQso {
    std::string time;     // UTC, "yyyy-mm-dd/hh:mm:ss"
    std::string callsign; // capitals
    std::string received_report;
    std::string received_serial;
    std::string locator;
    std::string sent_report;
    std::string sent_serial; // empty: the log's next serial, as the entry form would offer it
    std::string mode;        // as the other program names it ("FT8", "MSK144"); the line keeps three
    bool operator==(const ExternalQso&) const = default;
};

// The scoring choices of the log panel as they stand when the QSO comes in.
struct ScoringChoice {
    std::string own_locator;
    std::string own_sex; // the own sex list's text
    int rule_index = 0;  // position in the rule list, -1 for a typed text
    std::string multiplier = "1";
};

struct ExternalLine {
    enum class Status {
        ok,
        bad_callsign,   // empty, or not letters, digits and "/"
        bad_time,       // not a "yyyy-mm-dd/hh:mm:ss" time that exists
        bad_multiplier, // the multiplier list holds no whole number 1..9
        refused,        // the composition refused it (`compose_status` says why)
    };
    Status status = Status::ok;
    ComposedLine::Status compose_status = ComposedLine::Status::ok;
    std::string line;
    // The sent serial the log expected next (highest + 1), to tell the operator when the other
    // program sent another one.
    long long expected_serial = 0;
    // The sent serial in the line as a number, when it is one.
    std::optional<long long> sent_serial;
};

ExternalLine compose_external_qso(const ExternalQso& qso, const ScoringChoice& scoring,
                                  const ContestLog& log);

// Why a QSO was refused (not asked for an accepted one).
Message external_refusal(const ExternalLine& result);

// Seconds since 1970-01-01 of a "yyyy-mm-dd/hh:mm:ss" text, when it is a real time.
std::optional<long long> log_time_seconds(std::string_view time);
// "yyyy-mm-dd/hh:mm:ss" of seconds since 1970-01-01.
std::string log_time_text(long long seconds);

// How close in time two records of one QSO lie at most.
inline constexpr long long kSameQsoSeconds = 120;

// The position of a logged line with the same callsign (blanks trimmed, letter case ignored)
// whose time lies within two minutes of `time`: the same QSO again. Lines are found by their
// time through the log's order, so the look-up never scans the log.
std::optional<std::size_t> find_same_qso(const ContestLog& log, std::string_view callsign,
                                         std::string_view time);

// A callsign as the log takes it: capitals, digits and "/"; nothing else.
bool plausible_callsign(std::string_view callsign);

// Why a QSO from another program is refused before it is composed: a value the log could only
// take altered (a byte dropped, a text cut), or a date no contest log holds.
enum class ExternalRefusal {
    callsign_byte,   // a byte that is not a capital, a digit or "/" (a control byte, an accent)
    callsign_shape,  // no letter or no digit, "/" at an end or doubled, longer than its column
    locator_shape,   // not a four-character grid or a six-character locator
    grid_only,       // a four-character grid: the distance needs the subsquare, the operator types it
    sent_serial,     // more than the serial column holds (four digits)
    received_serial, // likewise
    date_outside,    // before 1945-01-01 or after the end of the year after this one
    sent_report,     // a byte other than printable ASCII, or more than the report column holds
    received_report, // likewise
    mode_byte,       // a byte other than printable ASCII (the line keeps the first three)
};

// The value a refusal is about (the callsign, the locator, a serial, a report, the mode or the
// time), as the other program gave it: show it escaped.
const std::string& refused_value(const ExternalQso& qso, ExternalRefusal why);

// The first year a QSO may be dated in; the last is the year after the clock's.
inline constexpr int kFirstQsoYear = 1945;

// The values of a QSO as another program gave them (callsign and locator trimmed and in
// capitals, nothing dropped), checked before the composition would cut or pad them. `this_year`
// is the clock's UTC year. Nothing when the log can take the QSO as it is.
std::optional<ExternalRefusal> check_external_qso(const ExternalQso& qso, int this_year);

} // namespace vardex
