#include "core/aids/qso_rate.hpp"

#include "core/log/contest_log.hpp"
#include "core/log/external_qso.hpp"
#include "core/log/log_line.hpp"
#include "core/text/fixed_columns.hpp"

#include <algorithm>
#include <string>

namespace vardex {

namespace {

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
        std::count_if(from, to, [&](const std::string& line) { return has_log_stamp_shape(time_of(line)); }));
}

} // namespace

std::optional<QsoRate> qso_rate(const ContestLog& log, std::string_view now) {
    const auto t = log_time_seconds(now);
    if (!t) {
        return std::nullopt;
    }
    const std::string last = log_time_text(*t);
    QsoRate rate;
    rate.last_hour = count_between(log.lines(), log_time_text(*t - 3599), last);
    rate.last_ten_minutes = count_between(log.lines(), log_time_text(*t - 599), last);
    return rate;
}

} // namespace vardex
