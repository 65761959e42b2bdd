// A process that changes the log through the session store is killed with SIGKILL at random
// moments. After every kill the store must give back the state after the last change the process
// reported complete, or after the change it was making, and never anything else.
//
// Both sides draw the same changes: the child from the state the store held when it started and
// the round's seed, the parent replaying them on its own model. VARDEX_KILLS sets the number of
// kills (default 250; scripts/kill-long.sh runs many more). The random pause before a kill starts
// when the child reports that the store is open; the counts of changes are printed and asserted.

#include "session/session_store.hpp"
#include "support/child_process.hpp"
#include "support/session_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vardex::SessionStore;
using vardex::StoredSession;
using namespace vardex::testing;

int kill_count() {
    const char* text = std::getenv("VARDEX_KILLS");
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : 250;
}

// The store's clock during change `index` of round `round`: every change leaves its own stamp.
std::int64_t stamp(int round, int index) {
    return 1797453420 + std::int64_t{round} * 1000000 + index;
}

std::uint32_t round_seed(int round) {
    return 20261216u + static_cast<std::uint32_t>(round) * 7919u;
}

// The child: reports 0 once the store is open, then applies the round's changes one after the
// other and reports each completed one.
[[noreturn]] void make_changes(const fs::path& path, SessionModel model, int round, int report_fd) {
    std::int64_t now = 0;
    auto opened = SessionStore::open(path, [&now] { return now; });
    if (!opened.store) {
        ::_exit(3);
    }
    const int open_report = 0;
    if (::write(report_fd, &open_report, sizeof open_report) != static_cast<ssize_t>(sizeof open_report)) {
        ::_exit(5);
    }
    std::mt19937 random(round_seed(round));
    for (int index = 1;; ++index) {
        const Change change = random_change(random, model);
        now = stamp(round, index);
        if (!apply(model, change, opened.store.get(), now).ok()) {
            ::_exit(4);
        }
        if (::write(report_fd, &index, sizeof index) != static_cast<ssize_t>(sizeof index)) {
            ::_exit(5);
        }
    }
}

// Waits until the child says the store is open; false when it never does (it died or hung).
bool wait_for_open(int fd) {
    pollfd wait{fd, POLLIN, 0};
    int index = -1;
    return ::poll(&wait, 1, 20000) == 1 &&
           ::read(fd, &index, sizeof index) == static_cast<ssize_t>(sizeof index) && index == 0;
}

// Reads the child's reports until it says it completed change `target`; `last` is the newest
// report read. False when it never does (it died or hung).
bool wait_for_change(int fd, int target, int& last) {
    pollfd wait{fd, POLLIN, 0};
    while (last < target) {
        int index = 0;
        if (::poll(&wait, 1, 20000) != 1 ||
            ::read(fd, &index, sizeof index) != static_cast<ssize_t>(sizeof index)) {
            return false;
        }
        last = index;
    }
    return true;
}

// The last index the child reported before it died.
int last_reported(int fd) {
    int last = 0;
    int index = 0;
    while (::read(fd, &index, sizeof index) == static_cast<ssize_t>(sizeof index)) {
        last = index;
    }
    return last;
}

TEST(SessionStoreKill, RestoreIsTheLastCompletedChangeOrTheOneInFlight) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const fs::path path = folder.path / "session.db";
    const int kills = kill_count();

    // Each kill lands after a chosen number of completed changes (0 to 20) and a pause of up to two
    // changes: the time a change takes is measured here, as it depends on the disk.
    SessionModel model;
    long long longest_pause_us = 0;
    {
        auto opened = SessionStore::open(path, [] { return stamp(-1, 0); });
        ASSERT_TRUE(opened.store) << opened.message;
        std::mt19937 random(1u);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(apply(model, random_change(random, model), opened.store.get(), stamp(-1, 0)).ok());
        }
        const auto per_change_us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                .count() /
            20;
        ASSERT_EQ(opened.store->read().session, model.expected());
        longest_pause_us = std::clamp<long long>(per_change_us * 2, 100, 10000);
        std::printf("one change takes %lld us; kills land 0 to %lld us after the chosen change\n",
                    static_cast<long long>(per_change_us), longest_pause_us);
    }

    std::mt19937 timing(20240611u);
    std::uniform_int_distribution<long long> pause_us(0, longest_pause_us);
    std::uniform_int_distribution<int> changes_before_kill(0, 20);
    int completed = 0, in_flight = 0, alike = 0, changes = 0, rounds_with_changes = 0, chosen_changes = 0;
    for (int round = 0; round < kills; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        TiedChild changer(
            [&]() -> int {
                ::close(fds[0]);
                make_changes(path, model, round, fds[1]);
            },
            std::chrono::seconds(30));
        ::close(fds[1]);
        ASSERT_TRUE(changer.started());
        // The kill point: the chosen change completed, then a random part of the next one or two.
        // The pause is what spreads the kills over every step of a change.
        const int target = changes_before_kill(timing);
        const long long pause = pause_us(timing);
        chosen_changes += target;
        int last = 0;
        const bool opened_in_time = wait_for_open(fds[0]);
        const bool reached = opened_in_time && wait_for_change(fds[0], target, last);
        if (reached) {
            std::this_thread::sleep_for(std::chrono::microseconds(pause));
        }
        const bool killed = changer.kill();
        last = std::max(last, last_reported(fds[0]));
        ::close(fds[0]);
        ASSERT_TRUE(opened_in_time) << "the changing process did not open the store in round " << round;
        ASSERT_TRUE(reached) << "the changing process did not complete change " << target << " in round "
                             << round;
        ASSERT_GE(last, target);
        ASSERT_TRUE(killed) << "the changing process stopped by itself in round " << round;
        rounds_with_changes += last > 0 ? 1 : 0;

        // The states after the last reported change and after the next one.
        std::mt19937 random(round_seed(round));
        for (int index = 1; index <= last; ++index) {
            replay(model, random_change(random, model), stamp(round, index));
        }
        SessionModel next = model;
        replay(next, random_change(random, next), stamp(round, last + 1));

        auto opened = SessionStore::open(path);
        ASSERT_TRUE(opened.store) << "round " << round << ": " << opened.message;
        const auto read = opened.store->read();
        ASSERT_TRUE(read.result.ok()) << "round " << round << ": " << read.result.message;
        const StoredSession after_last = model.expected();
        const StoredSession after_next = next.expected();
        if (read.session == after_last) {
            (after_last == after_next ? alike : completed) += 1;
        } else if (read.session == after_next) {
            ++in_flight;
            model = std::move(next);
        } else {
            FAIL() << "round " << round << ": the restored state is neither the one after change " << last
                   << " nor after change " << last + 1 << " (" << read.session.lines.size()
                   << " lines, expected " << after_last.lines.size() << " or " << after_next.lines.size()
                   << ")";
        }
        changes += last;
    }
    std::printf(
        "%d kills, %d changes reported complete (%d chosen before the kills), %d kills after at least "
        "one change: restored the last completed change %d times, the change in flight %d times, "
        "either (the change altered nothing) %d times\n",
        kills, changes, chosen_changes, rounds_with_changes, completed, in_flight, alike);
    // Every kill gave one of the two states, and every kill landed after its chosen change.
    EXPECT_EQ(completed + in_flight + alike, kills);
    EXPECT_GE(changes, chosen_changes);
    EXPECT_GT(in_flight + completed, 0);
}

} // namespace
