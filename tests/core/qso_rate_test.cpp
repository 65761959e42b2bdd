/*
 * Checks the counts of QSOs in the last hour and the last ten minutes before a given time. One log
 * with times on both sides of each limit is built from text lines and then queried at several
 * moments, so the same QSO falls inside one window and outside another.
 */
#include "core/aids/qso_rate.hpp"
#include "core/log/contest_log.hpp"
#include "support/log_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vardex {
namespace {

ContestLog log_at(const std::vector<std::string>& times) {
    std::vector<std::string> lines;
    long long serial = 0;
    for (const auto& time : times) {
        testing::Qso qso;
        qso.time = time;
        // Serials run from 1 in list order, so two QSOs at the same time still give different
        // lines.
        qso.serial = ++serial;
        lines.push_back(testing::log_line(qso));
    }
    return ContestLog(std::move(lines));
}

TEST(QsoRate, CountsTheLastHourAndTheLastTenMinutes) {
    const ContestLog log = log_at({
        "2026-05-02/12:59:59", "2026-05-02/13:00:00", // an hour or more before 14:00:00: out
        "2026-05-02/13:00:01", "2026-05-02/13:30:00", // in the hour
        "2026-05-02/13:50:00",                        // exactly ten minutes: in the hour only
        "2026-05-02/13:50:01", "2026-05-02/13:59:59", "2026-05-02/14:00:00", "2026-05-02/14:00:00",
        "2026-05-02/14:00:01",                        // after now: out
        "2026-05-02/13:5_:__",                        // not a full time: out
        "2026-05-02/23:58:00", "2026-05-03/00:02:00", // across midnight
    });
    // Each window leaves out its start and includes now. At 14:10:00 the ten minutes begin after
    // 14:00:00, so both QSOs of that second drop out and only 14:00:01 counts.
    const struct {
        const char* now;
        int hour;
        int ten;
    } cases[] = {
        {"2026-05-02/14:00:00", 7, 4}, {"2026-05-02/14:00:01", 7, 4}, {"2026-05-02/13:00:00", 2, 2},
        {"2026-05-02/16:00:00", 0, 0}, {"2026-05-03/00:05:00", 2, 2}, {"2026-05-02/12:00:00", 0, 0},
        {"2026-05-02/14:10:00", 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        const auto rate = qso_rate(log, c.now);
        ASSERT_TRUE(rate);
        EXPECT_EQ(rate->last_hour, c.hour);
        EXPECT_EQ(rate->last_ten_minutes, c.ten);
        EXPECT_EQ(rate->per_hour_now(), 6 * c.ten);
    }
    // An empty log gives a rate of zeros, whereas an incomplete time for now gives no rate at all.
    EXPECT_EQ(qso_rate(ContestLog(), "2026-05-02/14:00:00"), QsoRate{});
    EXPECT_EQ(qso_rate(log, "2026-05-02/14:00"), std::nullopt);
    EXPECT_EQ(qso_rate(log, "____-__-__/__:__:__"), std::nullopt);
}

} // namespace
} // namespace vardex
