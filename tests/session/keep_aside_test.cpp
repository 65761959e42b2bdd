// Keeping a store aside moves it whole, its write-ahead log included, and never deletes a store.

#include "session/keep_aside.hpp"
#include "session/session_store.hpp"
#include "support/child_process.hpp"
#include "support/session_model.hpp"

#include <gtest/gtest.h>

#include <set>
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

TEST(KeepAside, MissingStoreIsReported) {
    TempFolder folder;
    const auto kept = vardex::keep_aside_dated(folder.path / "session.db", kUtc);
    EXPECT_FALSE(kept.ok);
    EXPECT_NE(kept.message.find("session.db"), std::string::npos) << kept.message;
}

} // namespace
