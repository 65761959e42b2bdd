// Keeping a store aside moves it whole, its write-ahead log included, and never deletes a store.

#include "session/keep_aside.hpp"
#include "session/session_store.hpp"
#include "support/child_process.hpp"
#include "support/session_model.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace vardex::testing;

constexpr std::int64_t kUtc = 1797453420; // 2026-12-16 20:37:00 UTC

std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        found.insert(entry.path().filename().string());
    }
    return found;
}

// A store whose last changes are only in its write-ahead log, as a killed program leaves it.
SessionModel crashed_store(const fs::path& path, unsigned seed) {
    SessionModel model;
    std::mt19937 random(seed);
    for (int i = 0; i < 10; ++i) {
        replay(model, make_change(ChangeKind::add, pooled_line(random)), kUtc);
    }
    vardex::testing::TiedChild writer([&]() -> int {
        auto opened = vardex::SessionStore::open(path, [] { return kUtc; });
        SessionModel replay;
        std::mt19937 again(seed);
        for (int i = 0; i < 10 && opened.store; ++i) {
            if (!apply(replay, make_change(ChangeKind::add, pooled_line(again)), opened.store.get(), kUtc)
                     .ok()) {
                ::_exit(1);
            }
        }
        ::_exit(opened.store ? 0 : 1); // no close: the write-ahead log stays
    });
    EXPECT_EQ(writer.wait(), 0);
    return model;
}

TEST(KeepAside, DatedNameTakesTheWriteAheadLogAlong) {
    TempFolder folder;
    const fs::path store = folder.path / "session.db";
    const SessionModel model = crashed_store(store, 3u);
    ASSERT_TRUE(fs::exists(store.string() + "-wal"));

    const auto kept = vardex::keep_aside_dated(store, kUtc);
    ASSERT_TRUE(kept.ok) << kept.message;
    EXPECT_EQ(kept.path, folder.path / "session-20261216-203700.db");
    EXPECT_FALSE(fs::exists(store));
    EXPECT_FALSE(fs::exists(store.string() + "-wal"));
    auto opened = vardex::SessionStore::open(kept.path);
    ASSERT_TRUE(opened.store) << opened.message;
    EXPECT_EQ(opened.store->read().session.lines, model.log.lines());
    opened.store.reset();

    // The same second again: a name of its own.
    crashed_store(store, 4u);
    const auto second = vardex::keep_aside_dated(store, kUtc);
    ASSERT_TRUE(second.ok) << second.message;
    EXPECT_EQ(second.path, folder.path / "session-20261216-203700-2.db");
    EXPECT_TRUE(fs::exists(kept.path));
}

TEST(KeepAside, PreviousGenerationMovesTheOlderOneToADatedName) {
    TempFolder folder;
    const fs::path store = folder.path / "session.db";
    const SessionModel first = crashed_store(store, 5u);
    const auto kept = vardex::keep_aside_previous(store, kUtc);
    ASSERT_TRUE(kept.ok) << kept.message;
    EXPECT_EQ(kept.path, folder.path / "session-previous.db");

    const SessionModel second = crashed_store(store, 6u);
    ASSERT_TRUE(vardex::keep_aside_previous(store, kUtc + 60).ok);
    // Each store keeps its write-ahead log beside it under its new name (a store held exclusively
    // keeps its index in memory, so there is no -shm file).
    std::set<std::string> expected;
    for (const char* name : {"session-previous.db", "session-previous-20261216-203800.db"}) {
        for (const char* suffix : {"", "-wal"}) {
            expected.insert(std::string(name) + suffix);
        }
    }
    EXPECT_EQ(names(folder.path), expected);
    for (const auto& [file, model] :
         {std::pair{folder.path / "session-previous.db", &second},
          std::pair{folder.path / "session-previous-20261216-203800.db", &first}}) {
        auto opened = vardex::SessionStore::open(file);
        ASSERT_TRUE(opened.store) << opened.message;
        EXPECT_EQ(opened.store->read().session.lines, model->log.lines()) << file;
    }
}

// The store's folder is made ready: a folder stays as it is, a missing one is made, and whatever
// else stands at its name is kept aside whole under a dated name before a folder is made there.
TEST(KeepAside, StoreFolderIsARealFolder) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make; // what stands at TEMP's name
        bool made;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const fs::path& temp) { fs::create_directory(temp); }, false, false},
        {"nothing", [](const fs::path&) {}, true, false},
        {"a link to a folder",
         [](const fs::path& temp) {
             fs::create_directory(temp.parent_path() / "elsewhere");
             fs::create_directory_symlink(temp.parent_path() / "elsewhere", temp);
         },
         true, true},
        {"a dangling link", [](const fs::path& temp) { fs::create_symlink("nowhere", temp); }, true, true},
        {"a file", [](const fs::path& temp) { std::ofstream(temp) << "x"; }, true, true},
        {"a FIFO", [](const fs::path& temp) { ::mkfifo(temp.c_str(), 0600); }, true, true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path temp = folder.path / "TEMP";
        c.make(temp);
        const auto type = fs::symlink_status(temp).type();
        const auto ready = vardex::ready_store_folder(temp, kUtc);
        ASSERT_TRUE(ready.ok) << c.name << ": " << ready.message;
        EXPECT_EQ(ready.made, c.made) << c.name;
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(temp))) << c.name;
        if (c.kept) {
            EXPECT_EQ(ready.kept_aside, folder.path / "TEMP-20261216-203700") << c.name;
            EXPECT_EQ(fs::symlink_status(ready.kept_aside).type(), type) << c.name;
        } else {
            EXPECT_TRUE(ready.kept_aside.empty()) << c.name;
        }
    }
    // Its parent is never made.
    TempFolder folder;
    const auto refused = vardex::ready_store_folder(folder.path / "gone" / "TEMP", kUtc);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("gone/TEMP"), std::string::npos) << refused.message;
    EXPECT_FALSE(fs::exists(folder.path / "gone"));
}

TEST(KeepAside, MissingStoreIsReported) {
    TempFolder folder;
    const auto kept = vardex::keep_aside_dated(folder.path / "session.db", kUtc);
    EXPECT_FALSE(kept.ok);
    EXPECT_NE(kept.message.find("session.db"), std::string::npos) << kept.message;
}

} // namespace
