// Changes the store cannot write: a disk that runs out of space (a file size limit, which holds
// even for root) and a store file removed under the program. The failure comes back with its
// reason, the database keeps the state before the change, and once writing works again the
// whole state is written and later changes go on by position.

#include "session/session_store.hpp"
#include "support/child_process.hpp"
#include "support/session_model.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vardex::SessionStore;
using vardex::StoreStatus;
using namespace vardex::testing;

// Runs `body` in a child process and returns what it reports: empty when all went as expected.
std::string in_child(const std::function<std::string()>& body) {
    return run_in_child(body).text;
}

void limit_file_size(rlim_t limit) {
    rlimit fsize{};
    ::getrlimit(RLIMIT_FSIZE, &fsize);
    fsize.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &fsize);
}

std::uintmax_t largest_store_file(const fs::path& path) {
    std::uintmax_t largest = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        const auto size = fs::file_size(path.string() + suffix, ignored);
        largest = ignored ? largest : std::max(largest, size);
    }
    return largest;
}

struct Case {
    const char* name;
    bool big_change;            // a new list of 3000 lines instead of one QSO
    std::uintmax_t room_beyond; // the limit: 0 for no writing at all, else the largest file + this
};

// Fills the store, makes the disk full, makes one change, and checks what follows.
std::string disk_full(const fs::path& path, const Case& c) {
    std::ostringstream problems;
    std::int64_t now = 1797453420;
    auto opened = SessionStore::open(path, [&now] { return now; });
    if (!opened.store) {
        return "cannot open: " + opened.message;
    }
    SessionStore& store = *opened.store;
    SessionModel model;
    std::mt19937 random(7u);
    if (!apply(model, make_change(ChangeKind::begin_session), &store, now).ok()) {
        return "cannot begin the session";
    }
    for (int i = 0; i < 50; ++i) {
        if (!apply(model, make_change(ChangeKind::add, pooled_line(random)), &store, ++now).ok()) {
            return "cannot fill the store";
        }
    }
    const auto before = model.expected();

    limit_file_size(c.room_beyond == 0 ? 0 : largest_store_file(path) + c.room_beyond);
    Change change = make_change(ChangeKind::add, pooled_line(random));
    if (c.big_change) {
        change = make_change(ChangeKind::replace_all);
        for (int i = 0; i < 3000; ++i) {
            change.lines.push_back(pooled_line(random));
        }
    }
    const auto failed = apply(model, change, &store, ++now);
    if (failed.status != StoreStatus::write_failed || failed.message.find(path.string()) != 0 ||
        failed.message.size() <= path.string().size() + 2) {
        problems << "the failed change gave status " << static_cast<int>(failed.status) << ": "
                 << failed.message << "\n";
    }
    if (store.in_step()) {
        problems << "in step after a failed change\n";
    }
    if (const auto held = store.read(); !held.result.ok() || !(held.session == before)) {
        problems << "the database does not hold the state before the failed change: " << held.result.message
                 << "\n";
    }
    const auto refused = apply(model, make_change(ChangeKind::remove, {}, 0), &store, ++now);
    if (refused.status != StoreStatus::out_of_step) {
        problems << "a change by position while out of step gave " << static_cast<int>(refused.status)
                 << "\n";
    }

    limit_file_size(RLIM_INFINITY);
    ++now;
    model.session.last_change_utc = now;
    const auto rewritten = rewrite_all(store, model);
    if (!rewritten.ok() || !store.in_step()) {
        problems << "rewrite_all failed: " << rewritten.message << "\n";
    }
    for (int i = 0; i < 20; ++i) {
        const auto result = apply(model, make_change(ChangeKind::add, pooled_line(random)), &store, ++now);
        if (!result.ok()) {
            problems << "a change after rewrite_all failed: " << result.message << "\n";
            break;
        }
    }
    opened.store.reset();
    auto again = SessionStore::open(path);
    if (!again.store || !(again.store->read().session == model.expected())) {
        problems << "the reopened store differs from the program's state\n";
    }
    return problems.str();
}

TEST(SessionStoreFailure, DiskFullIsReportedAndTheStoreCatchesUpAfterwards) {
    const Case cases[] = {
        {"no room for one QSO", false, 0},
        {"no room for a new list", true, 0},
        {"a new list that runs out of room half-way", true, 64 * 1024},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        EXPECT_EQ(in_child([&] { return disk_full(folder.path / "session.db", c); }), "") << c.name;
    }
}

TEST(SessionStoreFailure, RemovedStoreFileIsReportedAndMadeAgain) {
    TempFolder folder;
    const fs::path path = folder.path / "session.db";
    auto opened = SessionStore::open(path, [] { return std::int64_t{1797453420}; });
    ASSERT_TRUE(opened.store) << opened.message;
    SessionStore& store = *opened.store;
    SessionModel model;
    model.session.last_change_utc = 1797453420;
    std::mt19937 random(11u);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(apply(model, make_change(ChangeKind::add, pooled_line(random)), &store, 1797453420).ok());
    }
    for (const auto& file : {path, fs::path(path.string() + "-wal"), fs::path(path.string() + "-shm")}) {
        fs::remove(file);
    }

    const auto failed = apply(model, make_change(ChangeKind::add, pooled_line(random)), &store, 1797453420);
    EXPECT_EQ(failed.status, StoreStatus::write_failed);
    EXPECT_NE(failed.message.find("removed"), std::string::npos) << failed.message;
    EXPECT_FALSE(fs::exists(path)) << "the failed change must not make a half store";

    ASSERT_TRUE(rewrite_all(store, model).ok());
    model.session.clean_end = false;
    ASSERT_TRUE(apply(model, make_change(ChangeKind::remove, {}, 3), &store, 1797453420).ok());
    opened.store.reset();
    auto again = SessionStore::open(path);
    ASSERT_TRUE(again.store) << again.message;
    EXPECT_EQ(again.store->read().session, model.expected());
}

} // namespace
