/*
 * Counts the log lines in two windows that end at a given moment, one an hour long and one ten
 * minutes. The moment is checked as a stamp, turned into a time point for the subtraction, and
 * turned back into text, because the log lines are compared as text. Each window becomes a pair of
 * bounds for binary searches, so the lines must already be in ascending time order.
 */
#include "core/aids/qso_rate.hpp"

#include "core/log/contest_log.hpp"
#include "core/log/log_line.hpp"
#include "core/text/fixed_columns.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace vardex {

namespace {

constexpr std::string_view kShape = "0000-00-00/00:00:00";

// Checks the form, not the calendar: a '0' in kShape stands for a digit, the other characters must
// match exactly. The fixed offsets in to_time and the digit arithmetic in `number` rely on it.
bool is_stamp(std::string_view stamp) {
    if (stamp.size() != kShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
        if (kShape[i] == '0' ? !digit : stamp[i] != kShape[i]) {
            return false;
        }
    }
    return true;
}

int number(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

std::chrono::sys_seconds to_time(std::string_view stamp) {
    using namespace std::chrono;
    const year_month_day date{year{number(stamp.substr(0, 4))},
                              month{static_cast<unsigned>(number(stamp.substr(5, 2)))},
                              day{static_cast<unsigned>(number(stamp.substr(8, 2)))}};
    return sys_days{date} + hours{number(stamp.substr(11, 2))} + minutes{number(stamp.substr(14, 2))} +
           seconds{number(stamp.substr(17, 2))};
}

std::string to_stamp(std::chrono::sys_seconds time) {
    using namespace std::chrono;
    // floor rounds to the earlier day even before 1970, so the clock part is never negative.
    const auto day_start = floor<days>(time);
    const year_month_day date{day_start};
    const hh_mm_ss clock{time - day_start};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u/%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// QSOs stamped from `first` to `last`, both included. The log is in ascending text order with
// letter case ignored, and stamps hold digits and separators only, so on the time column that is
// plain text order; a line whose time is not a stamp may still sort inside the range and is
// passed over.
int count_between(const std::vector<std::string>& lines, const std::string& first, const std::string& last) {
    auto time_of = [](const std::string& line) { return field(line, log_columns::time); };
    const auto from =
        std::lower_bound(lines.begin(), lines.end(), first,
                         [&](const std::string& line, const std::string& t) { return time_of(line) < t; });
    const auto to =
        std::upper_bound(from, lines.end(), last,
                         [&](const std::string& t, const std::string& line) { return t < time_of(line); });
    return static_cast<int>(
        std::count_if(from, to, [&](const std::string& line) { return is_stamp(time_of(line)); }));
}

} // namespace

std::optional<QsoRate> qso_rate(const ContestLog& log, std::string_view now) {
    if (!is_stamp(now)) {
        return std::nullopt;
    }
    const auto t = to_time(now);
    const std::string last = to_stamp(t);
    QsoRate rate;
    // Both bounds are counted, so going back 3599 seconds covers exactly 3600 stamps. With `now`
    // at 2024-03-01/00:05:00 the first bound is 2024-02-29/23:05:01; the time arithmetic carries
    // it over midnight and the month's end.
    rate.last_hour = count_between(log.lines(), to_stamp(t - std::chrono::seconds(3599)), last);
    rate.last_ten_minutes = count_between(log.lines(), to_stamp(t - std::chrono::seconds(599)), last);
    return rate;
}

} // namespace vardex
