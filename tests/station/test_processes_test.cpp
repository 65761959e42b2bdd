// The processes tests start die with them and have a time limit.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/child_process.hpp"
#include "support/fake_station.hpp"
#include "support/hamlib_daemons.hpp"

using namespace std::chrono_literals;
using vardex::testing::run_child;
using vardex::testing::wait_until;

namespace {

// Gone, or a zombie nobody reaped yet: either way it runs no more.
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_field, name, state;
    if (!(stat >> pid_field >> name >> state)) {
        return true;
    }
    return state == "Z" || state == "X";
}

// A child that hangs is killed at its limit, together with what it started; the parent is back
// in about the limit, not blocked on the child's pipe.
TEST(TestProcesses, HangingChildIsKilledWithItsGroupAtItsLimit) {
    const auto start = std::chrono::steady_clock::now();
    const auto run = run_child(
        [](int fd) -> int {
            const pid_t grandchild = ::fork();
            if (grandchild == 0) {
                ::pause();
                ::_exit(0);
            }
            const std::string text = std::to_string(grandchild) + "\n";
            (void)::write(fd, text.data(), text.size());
            ::pause();
            return 0;
        },
        1s);
    EXPECT_TRUE(run.timed_out);
    EXPECT_FALSE(run.exited);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    const pid_t grandchild = std::stoi(run.output);
    EXPECT_TRUE(wait_until([&] { return ended(grandchild); })) << grandchild;
}

// A test that dies without stopping its daemon (a crash: no destructor runs) takes the daemon
// with it.
TEST(TestProcesses, DaemonDiesWithTheTestThatStartedIt) {
    const auto run = run_child(
        [](int fd) -> int {
            auto* daemon = new vardex::testing::HamlibDaemon("rigctld");
            if (!daemon->start()) {
                return 2;
            }
            const std::string text = std::to_string(daemon->pid()) + "\n";
            (void)::write(fd, text.data(), text.size());
            ::_exit(0);
        },
        60s);
    ASSERT_TRUE(run.exited) << run.output;
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const pid_t daemon = std::stoi(run.output);
    ASSERT_GT(daemon, 0);
    EXPECT_TRUE(wait_until([&] { return ended(daemon); })) << daemon;
}

} // namespace
