#pragma once

// How fast the station is working: QSOs in the last hour and, for the pace right now, the last ten
// minutes scaled to an hour. The QSO times are the log lines' time stamps (UTC).

#include <optional>
#include <string_view>

namespace vardex {

class ContestLog;

struct QsoRate {
    int last_hour = 0;        // QSOs with now - 60 min < time <= now
    int last_ten_minutes = 0; // QSOs with now - 10 min < time <= now
    int per_hour_now() const { return last_ten_minutes * 6; }
    bool operator==(const QsoRate&) const = default;
};

// `now` is a stamp in the log's form, "yyyy-mm-dd/hh:mm:ss" (UTC). Lines whose time is not a full
// date and time, and lines stamped after `now`, are not counted; duplicates are (they took air
// time all the same). Nothing when `now` is not a stamp. Two binary searches on the sorted log.
std::optional<QsoRate> qso_rate(const ContestLog& log, std::string_view now);

} // namespace vardex
