/*
 * Keeps the log lines sorted together with figures derived from them: the points total, two serial
 * counts and the callsign index. Each change to the list updates these in the same call, so most
 * questions are answered without a scan. The free functions read points and serials from a line,
 * derive the next serial and search a plain list of lines for duplicates.
 */
#include "core/log/contest_log.hpp"

#include "core/log/log_line.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace vardex {

namespace {

// Texts that differ only in case are equal here, so stable_sort keeps their order and upper_bound
// puts a new one after them. Sorting and inserting must use this same comparison.
bool less_ignoring_case(const std::string& a, const std::string& b) {
    return compare_ignoring_case(a, b) < 0;
}

} // namespace

ContestLog::ContestLog(std::vector<std::string> lines) : m_lines(std::move(lines)) {
    // A log file holds its lines in order already: one pass finds that.
    if (!std::is_sorted(m_lines.begin(), m_lines.end(), less_ignoring_case)) {
        std::stable_sort(m_lines.begin(), m_lines.end(), less_ignoring_case);
    }
    // Built after the sort, because the index takes its lines in list order.
    m_dupes = DupeIndex(m_lines);
    for (const auto& line : m_lines) {
        count_in(line);
    }
}

// Serial texts that differ but read as the same number share one entry in m_serials and have
// separate ones in m_serial_texts.
void ContestLog::count_in(const std::string& line) {
    m_total += line_points(line);
    if (const auto serial = line_serial(line)) {
        ++m_serials[*serial];
    }
    ++m_serial_texts[std::string(field(line, log_columns::log_serial))];
}

// The exact reverse of count_in, to be called once for a line that was counted.
void ContestLog::count_out(const std::string& line) {
    m_total -= line_points(line);
    if (const auto serial = line_serial(line)) {
        // Entries that reach 0 must go, since highest_serial and has_serial look at keys, not
        // counts. With serial 12 on two lines, the first removal leaves 12 the highest and the
        // second erases it.
        if (const auto found = m_serials.find(*serial); found != m_serials.end() && --found->second == 0) {
            m_serials.erase(found);
        }
    }
    if (const auto found = m_serial_texts.find(field(line, log_columns::log_serial));
        found != m_serial_texts.end() && --found->second == 0) {
        m_serial_texts.erase(found);
    }
}

void ContestLog::reserve(std::size_t count) {
    m_lines.reserve(count);
    m_serial_texts.reserve(count);
    m_dupes.reserve(count);
}

std::size_t ContestLog::add(std::string line) {
    const auto place = std::upper_bound(m_lines.begin(), m_lines.end(), line, less_ignoring_case);
    // Counted and indexed before the insert, which moves the text out of line.
    count_in(line);
    m_dupes.add(line);
    // Taken before the insert, which may reallocate and leave place invalid.
    const auto position = static_cast<std::size_t>(place - m_lines.begin());
    m_lines.insert(place, std::move(line));
    return position;
}

void ContestLog::remove(std::size_t position) {
    if (position >= m_lines.size()) {
        return;
    }
    // The indexes need the line's text, so they are updated before the erase. A position past the
    // end changes nothing.
    count_out(m_lines[position]);
    m_dupes.remove(m_lines[position]);
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(position));
}

void ContestLog::clear() {
    m_lines.clear();
    m_dupes.clear();
    m_total = 0;
    m_serials.clear();
    m_serial_texts.clear();
}

std::optional<std::size_t> ContestLog::find_serial(std::string_view serial) const {
    if (!has_serial(serial)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (field(m_lines[i], log_columns::log_serial) == serial) {
            return i;
        }
    }
    return std::nullopt;
}

long long ContestLog::highest_serial() const {
    // Highest starts at 0, so serials at or below 0 never raise it.
    return m_serials.empty() ? 0 : std::max(0LL, m_serials.rbegin()->first);
}

long long ContestLog::total_points() const {
    return m_total;
}

long long line_points(std::string_view line) {
    const auto value = parse_number(field(line, log_columns::points));
    return value ? round_half_even(*value) : 0;
}

std::optional<long long> line_serial(std::string_view line) {
    // A fraction is cut off, not rounded: 12.7 gives serial 12.
    const auto value = parse_number(field(line, log_columns::log_serial));
    if (!value) {
        return std::nullopt;
    }
    return static_cast<long long>(std::trunc(*value));
}

NextSerial kovetkezo_sorszam_rutin(const ContestLog& log) {
    // Gaps are not refilled: serials 1, 2 and 5 give 6, and an empty log gives 1.
    const long long next = log.highest_serial() + 1;
    return {zero_padded(next, 5), plain_number(next)};
}

std::string ossz_pontszam_szamolas(const ContestLog& log) {
    // The total is a 32-bit sum; five-digit points on a list of any length stay far below 2^63.
    return zero_padded(log.total_points(), 6);
}

DupeCheck dupla_ellenorzes(const std::vector<std::string>& lines) {
    DupeCheck check;
    // Holds views into lines, which stays unchanged for the whole call.
    std::unordered_set<std::string_view> met;
    met.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Marked lines are neither reported nor remembered. Once a reported line is marked, the
        // next call goes on to the next repeat.
        if (has_dupe_mark(line)) {
            continue;
        }
        const std::string_view call = trim_blanks(field(line, log_columns::callsign));
        if (call.empty()) {
            continue;
        }
        if (!met.insert(call).second) {
            check.found = true;
            check.position = i;
            check.serial = std::string(field(line, log_columns::log_serial));
            return check;
        }
    }
    return check;
}

Message dupe_message(const DupeCheck& check) {
    if (check.found) {
        return {MessageCode::duplicate_found, {check.serial}};
    }
    return {MessageCode::duplicate_not_found};
}

} // namespace vardex
