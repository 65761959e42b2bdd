/*
 * Groups copies of the log lines by callsign, each group in list order, so a lookup touches only
 * the lines of one call. Building, adding, removing and the repeat test take their key from
 * `dupe_check_callsign`, while `find` makes its key from the typed text. An empty key is not
 * stored, which keeps marked lines and lines without a callsign out of the index.
 */
#include "core/log/dupe_index.hpp"

#include "core/log/log_line.hpp"
#include "core/text/text.hpp"

#include <algorithm>

namespace vardex {

std::string_view dupe_check_callsign(std::string_view line) {
    if (has_dupe_mark(line)) {
        return {};
    }
    return trim_blanks(field(line, log_columns::callsign));
}

DupeIndex::DupeIndex(const std::vector<std::string>& lines_in_list_order) {
    for (const auto& line : lines_in_list_order) {
        const std::string_view call = dupe_check_callsign(line);
        if (!call.empty()) {
            // Appends without sorting, so the lines must arrive in list order; the binary search
            // in `add` relies on it.
            m_calls[std::string(call)].push_back(line);
        }
    }
}

void DupeIndex::add(const std::string& line) {
    const std::string_view call = dupe_check_callsign(line);
    if (call.empty()) {
        return;
    }
    auto& lines = m_calls[std::string(call)];
    // The list's own rule: ascending text order with letter case ignored, equal keys in the
    // order they came, so these lines stand in the order the list shows them.
    const auto place = std::upper_bound(lines.begin(), lines.end(), line, [](const auto& a, const auto& b) {
        return compare_ignoring_case(a, b) < 0;
    });
    lines.insert(place, line);
}

void DupeIndex::remove(const std::string& line) {
    const auto entry = m_calls.find(dupe_check_callsign(line));
    if (entry == m_calls.end()) {
        return;
    }
    auto& lines = entry->second;
    // Compares the bytes, since different lines may share a key once case is ignored.
    if (const auto found = std::find(lines.begin(), lines.end(), line); found != lines.end()) {
        lines.erase(found);
    }
    // No empty group may stay behind: `is_repeat` calls `front()` on any group it finds.
    if (lines.empty()) {
        m_calls.erase(entry);
    }
}

bool DupeIndex::is_repeat(const std::string& line) const {
    const auto entry = m_calls.find(dupe_check_callsign(line));
    return entry != m_calls.end() && entry->second.front() != line;
}

std::optional<LoggedCall> DupeIndex::find(std::string_view typed, std::string_view except_serial) const {
    // Cut before trimming, so leading blanks use up part of the 20 characters.
    const std::string_view call = trim_blanks(typed.substr(0, log_columns::callsign.width));
    if (call.empty()) {
        return std::nullopt;
    }
    const auto entry = m_calls.find(call);
    if (entry == m_calls.end()) {
        return std::nullopt;
    }
    std::optional<LoggedCall> hit;
    std::size_t count = 0;
    for (const auto& line : entry->second) {
        const std::string_view serial = field(line, log_columns::log_serial);
        if (!except_serial.empty() && serial == except_serial) {
            continue;
        }
        // The first line not left out gives time and serial, the rest only count. Three lines with
        // one left out give a count of 2.
        if (!hit) {
            hit = LoggedCall{std::string(field(line, log_columns::time)), std::string(serial), 0};
        }
        ++count;
    }
    if (hit) {
        hit->count = count;
    }
    return hit;
}

} // namespace vardex
