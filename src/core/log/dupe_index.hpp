#pragma once

// The callsigns of a contest log, ready for a lookup on every key stroke: for each callsign as the
// duplicate check sees it (positions 21-40 with blanks trimmed, exact, lines marked "D" passed
// over, empty callsigns never), its lines in list order. `ContestLog` keeps one up to date with
// every change, so a lookup never scans the log.

#include "core/text/text_map.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vardex {

// A logged QSO with the callsign looked up.
struct LoggedCall {
    std::string time;      // positions 1-19 of the first such line in list order
    std::string serial;    // its log serial, positions 87-91
    std::size_t count = 0; // how many lines hold the callsign
    bool operator==(const LoggedCall&) const = default;
};

class DupeIndex {
public:
    DupeIndex() = default;
    explicit DupeIndex(const std::vector<std::string>& lines_in_list_order);

    void add(const std::string& line);
    // Forgets one line equal to `line`; lines equal byte for byte are interchangeable.
    void remove(const std::string& line);
    void clear() { m_calls.clear(); }
    // Room for `count` callsigns, so that adding up to that many rehashes nothing.
    void reserve(std::size_t count) { m_calls.reserve(count); }

    // The callsign as a log line would hold the typed text (its first 20 characters, blanks
    // trimmed). Lines whose log serial equals `except_serial` are left out, so the QSO being
    // edited does not find itself; an empty `except_serial` leaves none out. Nothing for an
    // empty callsign or one not logged.
    std::optional<LoggedCall> find(std::string_view typed, std::string_view except_serial = {}) const;

    // True when the line's callsign stands on an earlier line of the list; a line equal byte for
    // byte to the first one counts as that first one.
    bool is_repeat(const std::string& line) const;

private:
    // Callsign -> its lines, in the order of the log list.
    TextMap<std::vector<std::string>> m_calls;
};

// The callsign of a line as the duplicate check compares it; empty when the line takes no part.
std::string_view dupe_check_callsign(std::string_view line);

} // namespace vardex
