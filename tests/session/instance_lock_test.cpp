// One program per working folder: a second program finds the lock held and learns by whom; the
// lock of a killed program is free again without anyone clearing it.

#include "session/instance_lock.hpp"
#include "support/child_process.hpp"
#include "support/session_model.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

using vardex::InstanceLock;
using Outcome = vardex::InstanceLockResult::Outcome;

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    vardex::testing::TempFolder folder;
    const auto file = folder.path / "vardex.lock";
    auto first = InstanceLock::acquire(file);
    ASSERT_EQ(first.outcome, Outcome::acquired) << first.message;
    const auto second = InstanceLock::acquire(file);
    EXPECT_EQ(second.outcome, Outcome::held_elsewhere);
    EXPECT_EQ(second.holder, ::getpid());
    EXPECT_EQ(second.lock, nullptr);
    first.lock.reset();
    EXPECT_EQ(InstanceLock::acquire(file).outcome, Outcome::acquired);

    const auto nowhere = InstanceLock::acquire(folder.path / "missing" / "vardex.lock");
    EXPECT_EQ(nowhere.outcome, Outcome::failed);
    EXPECT_NE(nowhere.message.find("missing"), std::string::npos) << nowhere.message;
}

TEST(InstanceLock, LockOfAKilledProcessIsFree) {
    vardex::testing::TempFolder folder;
    const auto file = folder.path / "vardex.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    vardex::testing::TiedChild holder([&] {
        ::close(ready[0]);
        const auto held = InstanceLock::acquire(file);
        const char answer = held.outcome == Outcome::acquired ? '1' : '0';
        if (::write(ready[1], &answer, 1) != 1) {
            return 1;
        }
        for (;;) {
            ::pause();
        }
    });
    ::close(ready[1]);
    ASSERT_TRUE(holder.started());
    const pid_t child = holder.pid();
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(answer, '1');

    const auto refused = InstanceLock::acquire(file);
    EXPECT_EQ(refused.outcome, Outcome::held_elsewhere);
    EXPECT_EQ(refused.holder, child);
    EXPECT_NE(refused.message.find(std::to_string(child)), std::string::npos) << refused.message;

    ASSERT_TRUE(holder.kill());
    // The file and the dead holder's id are still there; the lock is not.
    const auto taken = InstanceLock::acquire(file);
    EXPECT_EQ(taken.outcome, Outcome::acquired) << taken.message;
}

std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A link at the lock's name is never followed: the file it names keeps its bytes.
TEST(InstanceLock, LinkIsRefusedAndNotWrittenThrough) {
    vardex::testing::TempFolder folder;
    const auto target = folder.path / "precious.txt";
    std::ofstream(target) << "keep me";
    const auto file = folder.path / "vardex.lock";
    std::filesystem::create_symlink(target, file);
    const auto refused = InstanceLock::acquire(file);
    EXPECT_EQ(refused.outcome, Outcome::link) << refused.message;
    EXPECT_EQ(refused.lock, nullptr);
    EXPECT_EQ(bytes_of(target), "keep me");
}

// The lock file removed or replaced while held: the holder notices and takes the name back.
TEST(InstanceLock, HolderTakesTheFileBackWhenItIsRemovedOrReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> attack;
    };
    const Case cases[] = {
        {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"replaced",
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             std::ofstream(file) << "99999\n";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vardex::testing::TempFolder folder;
        const auto file = folder.path / "vardex.lock";
        auto held = InstanceLock::acquire(file);
        ASSERT_EQ(held.outcome, Outcome::acquired) << held.message;
        std::string reason;
        EXPECT_TRUE(held.lock->keep_hold(reason));
        c.attack(file);
        // Before it is taken back another program could take the name: that is what is mended.
        EXPECT_TRUE(held.lock->keep_hold(reason)) << reason;
        EXPECT_EQ(bytes_of(file), std::to_string(::getpid()) + "\n");
        const auto second = InstanceLock::acquire(file);
        EXPECT_EQ(second.outcome, Outcome::held_elsewhere);
        EXPECT_EQ(second.holder, ::getpid());
    }
}

} // namespace
