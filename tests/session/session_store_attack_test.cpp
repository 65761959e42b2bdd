// Attacks on the files around the session store while a program logs: files removed, damaged
// or replaced, a second program, links, a kill during a load, a store that cannot be created, and
// stores of another schema or that cannot be written. Each row runs the program as a child
// process the way the desktop program runs the store (lock, open, a check of the files before
// each change and on its timer), kills it with SIGKILL and starts again; the row asserts what the
// operator gets back.

#include "session/instance_lock.hpp"
#include "session/keep_aside.hpp"
#include "session/session_store.hpp"
#include "support/child_process.hpp"
#include "support/session_model.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vardex::ContestLog;
using vardex::InstanceLock;
using vardex::InstanceLockResult;
using vardex::OwnStation;
using vardex::SessionStore;
using vardex::StoreStatus;
using namespace vardex::testing;

constexpr std::int64_t kUtc = 1797453420; // 2026-12-16 20:37:00 UTC

fs::path store_of(const fs::path& temp) {
    return temp / "vardex-session.db";
}
fs::path lock_of(const fs::path& temp) {
    return temp / "vardex.lock";
}

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The QSO lines the program logs, in the order it logs them.
std::string qso(int index) {
    Qso entry;
    entry.time = "2026-12-16/12:" + std::string(index < 10 ? "0" : "") + std::to_string(index) + ":00";
    entry.callsign = "HA" + std::to_string(index % 10) + "ABC";
    entry.serial = index + 1;
    return log_line(entry);
}

// What the program tells its parent, one byte each.
enum Report : char {
    logged = 'Q',    // one QSO stored
    waiting = 'W',   // waiting for the attack, then for 'G'
    renewed = 'N',   // the store's files changed under it; the whole state went into a new one
    refused = 'R',   // another program holds the folder
    done = 'D',      // all QSOs stored; waiting to be killed
    failed = 'F',    // the store could not be written
    lock_back = 'L', // the lock file was taken back
    loading = 'B',   // a load begins
};

struct ProgramPlan {
    int before = 3;     // QSOs before the attack
    int after = 2;      // QSOs after it
    bool loads = false; // after the attack: loads of two lists, one after the other, until killed
};

void tell_parent(int fd, Report report) {
    const char byte = report;
    if (::write(fd, &byte, 1) != 1) {
        ::_exit(9);
    }
}

// The whole state for a fresh store.
vardex::StoreResult renew(SessionStore& store, const SessionModel& model) {
    const std::vector<std::string>& lines = model.log.lines();
    return store.renew({lines, model.session.station, model.session.log_file, model.session.unsaved_changes,
                        model.session.entry, model.session.map_open});
}

OwnStation station_named(const char* callsign) {
    OwnStation station;
    station.hivojel_text = callsign;
    station.QRA_text = "JN97MM";
    return station;
}

// The program: takes the lock, opens the store, logs, and checks its files as the desktop
// program's timer does.
[[noreturn]] void run_program(const fs::path& temp, ProgramPlan plan, int report, int command) {
    std::signal(SIGXFSZ, SIG_IGN);
    InstanceLockResult lock = InstanceLock::acquire(lock_of(temp));
    if (lock.outcome == InstanceLockResult::Outcome::link) {
        if (!vardex::keep_aside_dated(lock_of(temp), kUtc).ok) {
            ::_exit(3);
        }
        lock = InstanceLock::acquire(lock_of(temp));
    }
    if (lock.outcome == InstanceLockResult::Outcome::held_elsewhere) {
        tell_parent(report, refused);
        ::_exit(0);
    }
    auto opened = SessionStore::open(store_of(temp), [] { return kUtc; });
    if (opened.status == StoreStatus::in_use) {
        tell_parent(report, refused);
        ::_exit(0);
    }
    if (opened.status == StoreStatus::link) {
        if (!vardex::keep_aside_dated(store_of(temp), kUtc).ok) {
            ::_exit(3);
        }
        opened = SessionStore::open(store_of(temp), [] { return kUtc; });
    }
    if (!opened.store) {
        std::fprintf(stderr, "the program cannot open its store: %s\n", opened.message.c_str());
        tell_parent(report, failed);
        ::_exit(0);
    }
    SessionStore& store = *opened.store;
    SessionModel model;
    const auto check_files = [&] {
        if (lock.lock) {
            std::string reason;
            const std::string mine = std::to_string(::getpid()) + "\n";
            const bool had = bytes_of(lock_of(temp)) == mine;
            if (lock.lock->keep_hold(reason) && !had && bytes_of(lock_of(temp)) == mine) {
                tell_parent(report, lock_back);
            }
        }
        if (!store.files_changed().empty()) {
            if (!renew(store, model).ok()) {
                tell_parent(report, failed);
                ::_exit(0);
            }
            tell_parent(report, renewed);
        }
    };
    const auto log_one = [&](int index) {
        check_files();
        if (!apply(model, make_change(ChangeKind::add, qso(index)), &store, kUtc).ok()) {
            tell_parent(report, failed);
            ::pause();
        }
        tell_parent(report, logged);
    };
    if (!apply(model, make_change(ChangeKind::begin_session), &store, kUtc).ok()) {
        ::_exit(4);
    }
    for (int i = 0; i < plan.before; ++i) {
        log_one(i);
    }
    tell_parent(report, waiting);
    char go = 0;
    if (::read(command, &go, 1) != 1) {
        ::_exit(5);
    }
    check_files();
    for (int i = 0; i < plan.after; ++i) {
        log_one(plan.before + i);
    }
    for (int round = 0; plan.loads; ++round) {
        Change load = make_change(ChangeKind::load);
        for (int i = 0; i < 40; ++i) {
            load.lines.push_back(qso(round % 2 == 0 ? 20 + i : 40 + i));
        }
        load.station = station_named(round % 2 == 0 ? "HG0LOAD" : "HG9BACK");
        load.log_file = round % 2 == 0 ? "/log/a.log" : "/log/b.log";
        tell_parent(report, loading);
        if (!apply(model, load, &store, kUtc).ok()) {
            ::_exit(6);
        }
        tell_parent(report, logged);
    }
    tell_parent(report, done);
    for (;;) {
        ::pause();
    }
}

struct Program {
    std::unique_ptr<TiedChild> child;
    pid_t pid = -1;
    int report = -1;
    int command = -1;
    std::string heard; // every report so far

    Program(const fs::path& temp, ProgramPlan plan) {
        int reports[2];
        int commands[2];
        if (::pipe(reports) != 0 || ::pipe(commands) != 0) {
            return;
        }
        child = std::make_unique<TiedChild>(
            [&]() -> int {
                ::close(reports[0]);
                ::close(commands[1]);
                run_program(temp, plan, reports[1], commands[0]);
            },
            std::chrono::seconds(30));
        pid = child->pid();
        ::close(reports[1]);
        ::close(commands[0]);
        report = reports[0];
        command = commands[1];
    }
    ~Program() {
        child.reset();
        ::close(report);
        ::close(command);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Reads reports until `wanted` came; false when the program ended or said nothing for 20 s.
    bool wait_for(Report wanted) {
        for (;;) {
            pollfd wait{report, POLLIN, 0};
            char byte = 0;
            if (::poll(&wait, 1, 20000) != 1 || ::read(report, &byte, 1) != 1) {
                return false;
            }
            heard += byte;
            if (byte == wanted) {
                return true;
            }
        }
    }
    void go() { [[maybe_unused]] const ssize_t sent = ::write(command, "G", 1); }
    // Kills the program and reads what it said before; true when SIGKILL ended it.
    bool kill_now() {
        const bool killed = child && child->kill();
        char buffer[256];
        for (ssize_t n; (n = ::read(report, buffer, sizeof buffer)) > 0;) {
            heard.append(buffer, static_cast<std::size_t>(n));
        }
        return killed;
    }
    long count(Report which) const {
        return std::count(heard.begin(), heard.end(), static_cast<char>(which));
    }
};

// The start after the kill, as the desktop program makes it: what the store offers back.
struct Restart {
    StoreStatus status = StoreStatus::ok;
    std::string message;
    vardex::StoredSession session;
    fs::path upgraded_from;
};

Restart restart(const fs::path& temp) {
    auto opened = SessionStore::open(store_of(temp), [] { return kUtc + 60; });
    Restart result{opened.status, opened.message, std::move(opened.salvaged), opened.upgraded_from};
    if (opened.store) {
        auto read = opened.store->read();
        result.session = std::move(read.session);
        if (!read.result.ok()) {
            result.status = read.result.status;
            result.message = read.result.message;
        }
    }
    return result;
}

std::vector<std::string> qsos(int count) {
    ContestLog log;
    for (int i = 0; i < count; ++i) {
        log.add(qso(i));
    }
    return log.lines();
}

// A store with `count` unsaved QSOs, written by a program that was killed.
void crashed_store(const fs::path& temp, int count) {
    Program program(temp, {count, 0, false});
    ASSERT_TRUE(program.wait_for(waiting));
    ASSERT_TRUE(program.kill_now());
}

// A store as the first schema made it, with two unsaved QSOs of an unclean end.
void first_schema_store(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE qso_line(seq INTEGER PRIMARY KEY, prev INTEGER NOT NULL UNIQUE, text BLOB NOT NULL);
CREATE TABLE session(id INTEGER PRIMARY KEY CHECK (id = 1), callsign BLOB NOT NULL, locator BLOB NOT NULL,
    operator_name BLOB NOT NULL, sex_index INTEGER NOT NULL, band BLOB NOT NULL, log_file BLOB NOT NULL,
    unsaved_changes INTEGER NOT NULL, clean_end INTEGER NOT NULL, last_change_utc INTEGER NOT NULL);
INSERT INTO session VALUES (1, x'4841355859', x'', x'', 0, x'313435204d485a', x'', 1, 0, 1797453000);
PRAGMA application_id = 1450726227;
PRAGMA user_version = 1;
)sql" + std::string("INSERT INTO qso_line VALUES (1, 0, x'") +
                            [] {
                                std::string hex;
                                const std::string line = qsos(2)[0];
                                for (const unsigned char c : line) {
                                    char pair[3];
                                    std::snprintf(pair, sizeof pair, "%02x", c);
                                    hex += pair;
                                }
                                return hex;
                            }() +
                            "');";
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_close(db);
}

struct Row {
    const char* name;
    ProgramPlan plan;
    std::function<void(const fs::path& temp)> before_start; // files in TEMP before the program starts
    std::function<void(const fs::path& temp, Program& program)> attack;
    std::function<void(const fs::path& temp, const Program& program, const Restart& after)> check;
};

void write_into(const fs::path& file, long offset, std::string_view bytes) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every QSO the program reported stored is back, and the store was written anew once.
void every_qso_back(const fs::path&, const Program& program, const Restart& after) {
    EXPECT_EQ(after.status, StoreStatus::ok) << after.message;
    EXPECT_EQ(program.count(renewed), 1) << program.heard;
    EXPECT_EQ(program.count(logged), 5) << program.heard;
    EXPECT_EQ(after.session.lines, qsos(5));
    EXPECT_FALSE(after.session.clean_end);
    EXPECT_TRUE(after.session.unsaved_changes);
}

TEST(SessionStoreAttack, WhatTheOperatorGetsBackAfterAKill) {
    const std::vector<Row> rows = {
        {"the -wal deleted",
         {},
         {},
         [](const fs::path& temp, Program&) { fs::remove(store_of(temp).string() + "-wal"); },
         every_qso_back},
        {"64 stray bytes written into the -wal",
         {},
         {},
         [](const fs::path& temp, Program&) {
             write_into(store_of(temp).string() + "-wal", 0, std::string(64, '\x5A'));
         },
         every_qso_back},
        {"the store deleted",
         {},
         {},
         [](const fs::path& temp, Program&) { fs::remove(store_of(temp)); },
         every_qso_back},
        {"the store replaced by another file",
         {},
         {},
         [](const fs::path& temp, Program&) {
             fs::remove(store_of(temp));
             std::ofstream(store_of(temp)) << "a cleanup tool was here";
         },
         [](const fs::path& temp, const Program& program, const Restart& after) {
             every_qso_back(temp, program, after);
             // The stranger's file is kept aside, not written through or deleted.
             bool kept = false;
             for (const auto& name : names_in(temp)) {
                 kept = kept || bytes_of(temp / name) == "a cleanup tool was here";
             }
             EXPECT_TRUE(kept);
         }},
        {"the lock deleted and a second program started",
         {3, 2, false},
         {},
         [](const fs::path& temp, Program&) {
             fs::remove(lock_of(temp));
             auto files = names_in(temp);
             files.push_back("vardex.lock"); // the second program's lock, all it may make
             std::sort(files.begin(), files.end());
             Program second(temp, {});
             EXPECT_TRUE(second.wait_for(refused)) << "the second program was not refused: " << second.heard;
             EXPECT_EQ(second.count(waiting), 0);
             EXPECT_EQ(names_in(temp), files) << "the second program moved or made a store";
         },
         [](const fs::path&, const Program& program, const Restart& after) {
             EXPECT_EQ(after.status, StoreStatus::ok) << after.message;
             EXPECT_EQ(program.count(lock_back), 1) << program.heard;
             EXPECT_EQ(program.count(renewed), 0) << program.heard;
             EXPECT_EQ(after.session.lines, qsos(5));
         }},
        {"links in TEMP",
         {3, 2, false},
         [](const fs::path& temp) {
             const fs::path elsewhere = temp.parent_path() / "elsewhere";
             fs::create_directory(elsewhere);
             std::ofstream(elsewhere / "precious.txt") << "do not touch";
             std::ofstream(elsewhere / "other.db") << "";
             fs::create_symlink(elsewhere / "precious.txt", lock_of(temp));
             fs::create_symlink(elsewhere / "other.db", store_of(temp));
         },
         {},
         [](const fs::path& temp, const Program& program, const Restart& after) {
             const fs::path elsewhere = temp.parent_path() / "elsewhere";
             EXPECT_EQ(bytes_of(elsewhere / "precious.txt"), "do not touch");
             EXPECT_EQ(bytes_of(elsewhere / "other.db"), "");
             EXPECT_EQ(names_in(elsewhere), (std::vector<std::string>{"other.db", "precious.txt"}));
             EXPECT_FALSE(fs::is_symlink(fs::symlink_status(store_of(temp))));
             EXPECT_FALSE(fs::is_symlink(fs::symlink_status(lock_of(temp))));
             EXPECT_EQ(program.count(logged), 5) << program.heard;
             EXPECT_EQ(after.status, StoreStatus::ok) << after.message;
             EXPECT_EQ(after.session.lines, qsos(5));
         }},
        {"a kill during loads of a log file",
         {3, 0, true},
         {},
         {},
         [](const fs::path&, const Program& program, const Restart& after) {
             EXPECT_EQ(after.status, StoreStatus::ok) << after.message;
             // The kill came right after a load began, at least three loads after the start.
             const std::string since_go = program.heard.substr(program.heard.find(waiting) + 1);
             const auto begun = std::count(since_go.begin(), since_go.end(), static_cast<char>(loading));
             const auto ended = std::count(since_go.begin(), since_go.end(), static_cast<char>(logged));
             ASSERT_GE(ended, 3) << program.heard;
             ASSERT_TRUE(begun == ended || begun == ended + 1) << program.heard;
             // Round r loads the first list when r is even. The store holds the last load that
             // ended, or the one the kill cut when its commit was already through; never a mix.
             const auto& s = after.session;
             const auto is_round = [&](long r) {
                 return r % 2 == 0 ? s.station.hivojel_text == "HG0LOAD" && s.log_file == "/log/a.log" &&
                                         s.lines.size() == 40 && s.lines.front() == qso(20)
                                   : s.station.hivojel_text == "HG9BACK" && s.log_file == "/log/b.log" &&
                                         s.lines.size() == 40 && s.lines.front() == qso(40);
             };
             EXPECT_TRUE(is_round(ended - 1) || (begun > ended && is_round(ended)))
                 << program.heard << " " << s.station.hivojel_text << " " << s.log_file << " "
                 << s.lines.size();
         }},
        {"a store of the previous schema",
         {0, 0, false},
         [](const fs::path& temp) { first_schema_store(store_of(temp)); },
         {},
         [](const fs::path& temp, const Program&, const Restart& after) {
             // Upgraded by the program's own start and offered back; the old file kept aside.
             EXPECT_EQ(after.status, StoreStatus::ok) << after.message;
             EXPECT_EQ(after.session.lines, std::vector<std::string>{qsos(2)[0]});
             EXPECT_EQ(after.session.station.hivojel_text, "HA5XY");
             bool kept = false;
             for (const auto& name : names_in(temp)) {
                 kept = kept || (name.starts_with("vardex-session-2026") && name.ends_with(".db"));
             }
             EXPECT_TRUE(kept) << ::testing::PrintToString(names_in(temp));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const fs::path temp = folder.path / "TEMP";
        fs::create_directory(temp);
        if (row.before_start) {
            row.before_start(temp);
        }
        {
            Program program(temp, row.plan);
            ASSERT_TRUE(program.wait_for(waiting)) << "the program never logged: " << program.heard;
            if (row.attack) {
                row.attack(temp, program);
            }
            program.go();
            if (row.plan.loads) {
                // Some loads, then the kill lands in the one just begun.
                for (int i = 0; i < 3; ++i) {
                    ASSERT_TRUE(program.wait_for(logged)) << program.heard;
                }
                ASSERT_TRUE(program.wait_for(loading)) << program.heard;
            } else {
                ASSERT_TRUE(program.wait_for(done)) << "the program stopped: " << program.heard;
            }
            const pid_t pid = program.pid;
            ASSERT_TRUE(program.kill_now());
            if (std::string(row.name).starts_with("the lock deleted")) {
                EXPECT_EQ(bytes_of(lock_of(temp)), std::to_string(pid) + "\n")
                    << "the lock was not taken back";
            }
            const Restart after = restart(temp);
            row.check(temp, program, after);
        }
    }
}

// A store that cannot be created leaves nothing behind and says why; the next start makes one.
TEST(SessionStoreAttack, CreationUnderAFileSizeLimitLeavesNothing) {
    TempFolder folder;
    const fs::path store = folder.path / "vardex-session.db";
    const auto report = run_in_child([&] {
        ::alarm(30);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 3000; // less than an empty store
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string said;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto opened = SessionStore::open(store, [] { return kUtc; });
            said += opened.store ? std::string("opened\n") : opened.message + "\n";
        }
        return said;
    });
    ASSERT_TRUE(report.finished) << report.text;
    EXPECT_NE(report.text.find("File too large"), std::string::npos) << report.text;
    EXPECT_EQ(report.text.find("opened"), std::string::npos) << report.text;
    EXPECT_EQ(report.text.find("rollback"), std::string::npos) << report.text;
    EXPECT_TRUE(names_in(folder.path).empty()) << ::testing::PrintToString(names_in(folder.path));

    const auto opened = SessionStore::open(store, [] { return kUtc; });
    ASSERT_TRUE(opened.store) << opened.message;
    EXPECT_EQ(names_in(folder.path),
              (std::vector<std::string>{"vardex-session.db", "vardex-session.db-wal"}));
}

// A full disk (a tmpfs of a few pages, in a mount namespace of its own): the same.
TEST(SessionStoreAttack, CreationOnAFullDiskLeavesNothing) {
    TempFolder folder;
    const auto report = run_in_child([&]() -> std::string {
        ::alarm(30);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.path.c_str(), "tmpfs", 0, "size=8k") != 0) {
            return "no mount";
        }
        std::string said;
        {
            std::ofstream fill(folder.path / "fill", std::ios::binary);
            fill << std::string(8192 - 512, 'x');
        }
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto opened = SessionStore::open(folder.path / "vardex-session.db", [] { return kUtc; });
            said += opened.store ? std::string("opened\n") : opened.message + "\n";
        }
        std::vector<std::string> names = names_in(folder.path);
        for (const auto& name : names) {
            said += "file: " + name + "\n";
        }
        return said;
    });
    ASSERT_TRUE(report.finished) << report.text;
    if (report.text == "no mount") {
        GTEST_SKIP() << "no private mount namespace here";
    }
    EXPECT_EQ(report.text.find("opened"), std::string::npos) << report.text;
    EXPECT_EQ(report.text.find("rollback"), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("full"), std::string::npos) << report.text;
    EXPECT_EQ(report.text.find("file: vardex-session"), std::string::npos) << report.text;
}

// A store of a newer program is kept as it is; one that cannot be written is read and offered.
TEST(SessionStoreAttack, NewerAndReadOnlyStores) {
    {
        TempFolder folder;
        const fs::path temp = folder.path;
        crashed_store(temp, 2);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store_of(temp).c_str(), &db), SQLITE_OK);
        const std::string newer =
            "PRAGMA user_version = " + std::to_string(SessionStore::schema_version() + 1);
        ASSERT_EQ(sqlite3_exec(db, newer.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const std::string before = bytes_of(store_of(temp));
        const Restart after = restart(temp);
        EXPECT_EQ(after.status, StoreStatus::newer_version) << after.message;
        EXPECT_EQ(bytes_of(store_of(temp)), before);
    }
    {
        // Read-only for a user who is not root: the store is made by root, handed to "nobody"
        // read-only, and opened by a child that runs as "nobody".
        TempFolder folder;
        const fs::path temp = folder.path;
        crashed_store(temp, 4);
        fs::permissions(temp, fs::perms::all);
        for (const auto& file : vardex::store_files(store_of(temp))) {
            if (fs::exists(file)) {
                fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            }
        }
        const std::string before = bytes_of(store_of(temp));
        const auto report = run_in_child([&]() -> std::string {
            ::alarm(30);
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                return "cannot become nobody";
            }
            const Restart after = restart(temp);
            if (after.status != StoreStatus::read_only) {
                return "status " + std::to_string(static_cast<int>(after.status)) + ": " + after.message;
            }
            if (after.session.lines != qsos(4) || after.session.clean_end || !after.session.unsaved_changes) {
                return "salvaged " + std::to_string(after.session.lines.size()) + " lines";
            }
            return "offered";
        });
        ASSERT_TRUE(report.finished) << report.text;
        EXPECT_EQ(report.text, "offered");
        EXPECT_EQ(bytes_of(store_of(temp)), before);
    }
}

} // namespace
