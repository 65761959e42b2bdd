#include "core/log/contest_log.hpp"
#include "core/log/log_line.hpp"
#include "core/text/text.hpp"
#include "support/log_lines.hpp"

#include <gtest/gtest.h>

#include <map>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vardex {
namespace {

// What the duplicate check sees, by a plain scan of the list: the first line (in list order)
// without the mark "D" whose callsign, blanks trimmed, equals the typed text as a line would
// hold it; and how many there are.
std::optional<LoggedCall> scan(const std::vector<std::string>& lines, const std::string& typed,
                               const std::string& except_serial) {
    const std::string wanted(trim_blanks(fit(typed, 20)));
    std::optional<LoggedCall> hit;
    std::size_t count = 0;
    for (const auto& line : lines) {
        if (line.size() >= 93 && line[92] == 'D') {
            continue;
        }
        const std::string serial = line.substr(86, 5);
        if (wanted.empty() || trim_blanks(line.substr(20, 20)) != wanted ||
            (!except_serial.empty() && serial == except_serial)) {
            continue;
        }
        if (!hit) {
            hit = LoggedCall{line.substr(0, 19), serial, 0};
        }
        ++count;
    }
    if (hit) {
        hit->count = count;
    }
    return hit;
}

std::string line(const std::string& time, const std::string& call, long long serial,
                 const std::string& tail = "") {
    testing::Qso qso;
    qso.time = "2026-05-02/" + time;
    qso.callsign = call;
    qso.serial = serial;
    qso.tail = tail;
    return testing::log_line(qso);
}

TEST(DupeIndex, FindsTheFirstLoggedQsoAsTheDuplicateCheckComparesCallsigns) {
    ContestLog log({
        line("14:20:00", "OK1XYZ", 2),
        line("14:05:00", "OE3ABC", 1),
        line("14:30:00", "OE3ABC", 3),
        line("14:40:00", "HA5KDR", 4, "D"),
        line("14:50:00", "ok1abc", 5),
        line("14:55:00", "  S51A", 6),
        line("15:00:00", "", 7),
    });
    const struct {
        const char* typed;
        const char* except_serial;
        std::optional<LoggedCall> expected;
    } cases[] = {
        {"OE3ABC", "", LoggedCall{"2026-05-02/14:05:00", "00001", 2}}, // the earlier of the two
        {"  OE3ABC  ", "", LoggedCall{"2026-05-02/14:05:00", "00001", 2}},
        {"OE3ABC", "00001", LoggedCall{"2026-05-02/14:30:00", "00003", 1}}, // editing the first
        {"OK1XYZ", "00002", std::nullopt},                                  // only itself
        {"OK1XYZ", "", LoggedCall{"2026-05-02/14:20:00", "00002", 1}},
        {"OE3AB", "", std::nullopt},  // a prefix is not a match
        {"HA5KDR", "", std::nullopt}, // marked "D": passed over
        {"OK1ABC", "", std::nullopt}, // letter case counts
        {"ok1abc", "", LoggedCall{"2026-05-02/14:50:00", "00005", 1}},
        {"S51A", "", LoggedCall{"2026-05-02/14:55:00", "00006", 1}}, // logged with leading blanks
        {"", "", std::nullopt},                                      // the empty callsign never matches
        {"   ", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "' except '" + c.except_serial + "'");
        EXPECT_EQ(log.find_callsign(c.typed, c.except_serial), c.expected);
        EXPECT_EQ(scan(log.lines(), c.typed, c.except_serial), c.expected); // the scan is right too
    }
}

TEST(DupeIndex, ATypedCallsignLongerThanTheColumnMatchesWhatTheLineKeeps) {
    ContestLog log({line("12:00:00", "ABCDEFGHIJKLMNOPQRSTUV", 1)}); // 22 characters: 20 kept
    EXPECT_TRUE(log.find_callsign("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_TRUE(log.find_callsign("ABCDEFGHIJKLMNOPQRSTXY"));
    EXPECT_FALSE(log.find_callsign("ABCDEFGHIJKLMNOPQRS"));
}

// Random changes of every kind on a small pool of callsigns, times and serials, so that equal
// lines, lines equal but for letter case, marked lines, leading blanks and cut callsigns all
// meet. After each change the index must give what a plain scan gives, for every callsign.
TEST(DupeIndex, StaysEqualToAPlainScanThroughEveryKindOfChange) {
    const std::vector<std::string> calls = {
        "OE3ABC", "OK1XYZ", "ok1xyz", "HA5KDR", " HA5KDR", "S51A", "", "ABCDEFGHIJKLMNOPQRSTUV", "9A2AB"};
    const std::vector<std::string> locators = {"JN97KR", "jn97kr", "JN88NE"};
    std::mt19937 rng(11);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    auto random_line = [&] {
        testing::Qso qso;
        qso.time = "2026-05-02/14:0" + std::to_string(pick(4)) + ":00";
        qso.callsign = calls[pick(calls.size())];
        qso.locator = locators[pick(locators.size())];
        qso.serial = static_cast<long long>(pick(6)) + 1;
        qso.tail = pick(6) == 0 ? "D" : "";
        return testing::log_line(qso);
    };
    const std::vector<std::string> typed = {
        "OE3ABC", "OK1XYZ", "ok1xyz", "HA5KDR", "S51A", "", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTUV",
        "9A2AB",  "DL1X"};

    ContestLog log;
    for (int step = 0; step < 3000; ++step) {
        const std::size_t kind = pick(100);
        std::string what;
        if (kind < 50 || log.empty()) {
            what = "add";
            log.add(random_line());
        } else if (kind < 75) {
            what = "remove";
            log.remove(pick(log.size()));
        } else if (kind < 93) {
            what = "overwrite";
            const std::string serial(field(log.at(pick(log.size())), log_columns::log_serial));
            const auto position = log.find_serial(serial);
            ASSERT_TRUE(position);
            log.remove(*position);
            log.add(random_line());
        } else if (kind < 96) {
            what = "replace all";
            std::vector<std::string> lines;
            for (std::size_t n = pick(30); n > 0; --n) {
                lines.push_back(random_line());
            }
            log = ContestLog(std::move(lines));
        } else if (kind < 98) {
            what = "copy";
            const ContestLog copy = log;
            log = copy;
        } else {
            what = "clear";
            log.clear();
        }
        // The repeats drawn red, the total and the next serial follow the same changes.
        std::map<std::string, std::size_t, std::less<>> first_of;
        long long total = 0;
        long long highest = 0;
        for (std::size_t i = 0; i < log.size(); ++i) {
            const std::string_view call = dupe_check_callsign(log.at(i));
            const auto [first, inserted] = first_of.emplace(call, i);
            // A line equal byte for byte to the first of its callsign counts as that first one.
            const bool repeat = !call.empty() && !inserted && log.at(first->second) != log.at(i);
            ASSERT_EQ(log.is_repeat(i), repeat) << "step " << step << " (" << what << "), line " << i;
            total += line_points(log.at(i));
            highest = std::max(highest, line_serial(log.at(i)).value_or(0));
        }
        ASSERT_EQ(log.total_points(), total) << "step " << step << " (" << what << ")";
        ASSERT_EQ(log.highest_serial(), highest) << "step " << step << " (" << what << ")";
        for (const auto& t : typed) {
            for (const std::string except : {"", "00003"}) {
                ASSERT_EQ(log.find_callsign(t, except), scan(log.lines(), t, except))
                    << "step " << step << " (" << what << "), '" << t << "' except '" << except << "'";
            }
        }
    }
}

} // namespace
} // namespace vardex
