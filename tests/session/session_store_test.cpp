// The session store gives back exactly what the program had: every kind of change replayed, the
// order of lines with equal keys, a full-size log; files that are not its stores are refused and
// left as they were.

#include "session/session_store.hpp"
#include "support/child_process.hpp"
#include "support/session_model.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using vardex::SessionStore;
using vardex::StoredSession;
using vardex::StoreStatus;
using namespace vardex::testing;

// The program with its store and a clock the test sets.
struct Session {
    fs::path path;
    // The clock lambda holds its own copy of this pointer, so a step of the counter reaches the
    // store already open as well as those opened later.
    std::shared_ptr<std::int64_t> now = std::make_shared<std::int64_t>(1797453420);
    SessionModel model;
    std::unique_ptr<SessionStore> store;

    explicit Session(fs::path file) : path(std::move(file)) { reopen(); }

    // The old store is destroyed before the path is opened again, so the two never have the file
    // at once and a spread change left open ends with the old one.
    void reopen() {
        store.reset();
        auto opened = SessionStore::open(path, [clock = now] { return *clock; });
        ASSERT_EQ(opened.status, StoreStatus::ok) << opened.message;
        store = std::move(opened.store);
    }

    // Gives the model and the store the same time: the counter is stepped first, apply() gets its
    // value, and the store's clock returns it too. Each change has a time of its own, so a stale
    // last_change_utc shows in the comparison.
    void change(const Change& c) {
        ++*now;
        const auto result = apply(model, c, store.get(), *now);
        ASSERT_TRUE(result.ok()) << result.message;
    }

    // Gives what the file holds, not what the open store remembers, since it closes and reopens
    // before reading. Later changes go through the new store, so a call midway also checks that
    // work can go on after a restart.
    StoredSession restored() {
        reopen();
        const auto read = store->read();
        EXPECT_TRUE(read.result.ok()) << read.result.message;
        return read.session;
    }
};

std::string qso_line(const char* time, const char* call, std::string tail = {}) {
    Qso qso;
    qso.time = time;
    qso.callsign = call;
    qso.tail = std::move(tail);
    return log_line(qso);
}

TEST(SessionStore, NewStoreIsEmptyWithACleanEnd) {
    TempFolder folder;
    Session session(folder.path / "session.db");
    const StoredSession read = session.restored();
    EXPECT_EQ(read, StoredSession{});
    // The comparison above would still hold if the default band changed, since both sides would
    // change with it; the literal pins the value.
    EXPECT_EQ(read.station.tx_PBand, "145 MHZ");
}

TEST(SessionStore, EveryKindOfChangeIsRestored) {
    TempFolder folder;
    Session session(folder.path / "session.db");
    vardex::OwnStation station;
    station.hivojel_text = "HG0VDX/P";
    station.QRA_text = "JN97MM";
    // The literal is split because a hex escape takes every hex digit that follows, so "\xE1cs"
    // would swallow the c. The r after the same escape in the file name below is no hex digit and
    // needs no split.
    station.kezelo_text = "Kov\xE1"
                          "cs \xC1gnes";
    station.sex_index = 1;
    station.tx_PBand = "432 MHZ";

    Change load = make_change(ChangeKind::load);
    load.lines = {qso_line("2026-12-16/12:00:00", "OK1XYZ"), qso_line("2026-12-16/11:00:00", "HA5ABC")};
    load.station = station;
    load.log_file = "/home/op/Vardex/LOG/\xE1rp\xE1.log";
    Change replace = make_change(ChangeKind::replace_all);
    // The length is given because the tail begins with a NUL, at which a plain C string would end;
    // all four bytes must come back.
    replace.lines = {qso_line("2026-12-16/10:00:00", "S51A", std::string("\x00\xFF\r\n", 4)),
                     qso_line("2026-12-16/10:00:00", "s51a"), qso_line("2026-12-16/09:00:00", "9A1A")};
    Change saved = make_change(ChangeKind::mark_saved);
    saved.log_file = "/home/op/Vardex/LOG/contest.log";
    Change loaded = make_change(ChangeKind::mark_loaded);
    loaded.log_file = "/home/op/Vardex/LOG/other.log";
    Change new_station = make_change(ChangeKind::set_station);
    new_station.station = station;
    new_station.station.tx_PBand = "1296 MHZ";
    new_station.station.sex_index = -1;
    Change empty_list = make_change(ChangeKind::replace_all);
    Change map_opened = make_change(ChangeKind::set_map_open);
    map_opened.map_open = true;

    const std::vector<std::pair<const char*, Change>> steps = {
        {"session begins", make_change(ChangeKind::begin_session)},
        {"add to an empty list", make_change(ChangeKind::add, qso_line("2026-12-16/12:00:00", "HA5ABC"))},
        {"add before", make_change(ChangeKind::add, qso_line("2026-12-16/11:59:00", "OK1XYZ"))},
        {"add after an equal key", make_change(ChangeKind::add, qso_line("2026-12-16/12:00:00", "ha5abc"))},
        {"add at the end", make_change(ChangeKind::add, qso_line("2026-12-16/12:30:00", "S51A", "\xFE\x01"))},
        {"remove the first", make_change(ChangeKind::remove, {}, 0)},
        {"remove the last", make_change(ChangeKind::remove, {}, 2)},
        {"overwrite moving down",
         make_change(ChangeKind::overwrite, qso_line("2026-12-16/23:00:00", "HA5ABC"), 0)},
        {"overwrite moving up",
         make_change(ChangeKind::overwrite, qso_line("2026-12-16/01:00:00", "9A1A"), 1)},
        {"overwrite in place",
         make_change(ChangeKind::overwrite, qso_line("2026-12-16/01:00:00", "9a1a"), 0)},
        {"the map window opened", map_opened},
        {"load a log file", load},
        {"own station and band", new_station},
        {"new list", replace},
        {"saved", saved},
        {"loaded", loaded},
        {"remove the only line of a key", make_change(ChangeKind::remove, {}, 0)},
        {"empty list", empty_list},
        {"the map window closed", make_change(ChangeKind::set_map_open)},
        {"add after emptying", make_change(ChangeKind::add, qso_line("2026-12-16/12:00:00", "HA5ABC"))},
        {"clean end", make_change(ChangeKind::mark_clean_end)},
    };
    // Reopening after each step means the next change meets a store freshly read from disk. The
    // whole session is compared, so a step that disturbs a field it should not touch is caught.
    for (const auto& [name, step] : steps) {
        session.change(step);
        EXPECT_EQ(session.restored(), session.model.expected()) << "after: " << name;
    }
}

TEST(SessionStore, EqualKeyOrderFollowsTheLogThroughRandomChanges) {
    TempFolder folder;
    Session session(folder.path / "session.db");
    std::mt19937 random(20261216u);
    int equal_neighbours = 0;
    for (int step = 1; step <= 600; ++step) {
        Change c = random_change(random, session.model);
        // Only list changes here: the order of the lines is the point.
        if (c.kind > ChangeKind::load) {
            // This relies on the order of the enumerators: kinds declared after load become an
            // add, those up to and including load pass through. A new kind declared before load
            // would therefore reach this test.
            c = make_change(ChangeKind::add, pooled_line(random));
        }
        session.change(c);
        if (step % 50 == 0) {
            const auto& lines = session.model.log.lines();
            for (std::size_t i = 1; i < lines.size(); ++i) {
                // Byte-identical neighbours are left out, because swapping them could not be seen.
                // The total runs over the 12 checks (steps 50 to 600), so a pair that stays in the
                // list is counted again at each.
                equal_neighbours +=
                    vardex::compare_ignoring_case(lines[i - 1], lines[i]) == 0 && lines[i - 1] != lines[i];
            }
            ASSERT_EQ(session.restored().lines, lines) << "after step " << step;
        }
    }
    // The list really held lines that sort alike but differ in their bytes.
    EXPECT_GT(equal_neighbours, 50);
}

TEST(SessionStore, FullSizeLogRestoresIdentically) {
    TempFolder folder;
    Session session(folder.path / "session.db");
    Change load = make_change(ChangeKind::load);
    // Treats i as a count of seconds but writes the seconds as 00, so up to 60 lines share a time.
    // For i = 3661 the time is 01:01:00 and, as 3661 is odd and 3661 % 97 is 72, the callsign is
    // HA72ABC. Mixing HA and ha makes an order that ignores case differ from a byte order.
    for (int i = 1; i <= 32766; ++i) {
        Qso qso;
        qso.serial = i;
        qso.time = "2026-12-16/" + vardex::zero_padded(i / 3600 % 24, 2) + ":" +
                   vardex::zero_padded(i / 60 % 60, 2) + ":00";
        qso.callsign = (i % 2 ? "HA" : "ha") + std::to_string(i % 97) + "ABC";
        load.lines.push_back(log_line(qso));
    }
    load.log_file = "/home/op/Vardex/LOG/big.log";
    session.change(load);
    // Takes the list from 32766 lines to 32767. Line i = 18045 has the same time and, but for
    // case, the same callsign: 18045 / 3600 is 5, the minutes are 0, and 18045 % 97 is 3.
    session.change(make_change(ChangeKind::add, qso_line("2026-12-16/05:00:00", "ha3abc")));
    const StoredSession read = session.restored();
    ASSERT_EQ(read.lines.size(), 32767u);
    EXPECT_EQ(read, session.model.expected());
}

// Writes a database of the given shape with SQLite itself, as another program would.
void write_database(const fs::path& path, const std::vector<std::string>& statements) {
    // sqlite3_open creates a missing file, so this helper both makes new databases and alters
    // existing stores. Callers close the store first, as this is a connection of its own.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const auto& sql : statements) {
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
}

// Maps each entry name to its content, so comparing two maps finds changed bytes as well as
// entries added or removed, such as a journal left beside the database.
std::map<std::string, std::string> folder_bytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto type = fs::symlink_status(entry.path()).type();
        if (type != fs::file_type::regular) {
            // Never opened: a FIFO would wait for a writer.
            files[entry.path().filename().string()] = "type " + std::to_string(static_cast<int>(type));
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

std::string file_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A store as the program of the schema before the map window left it when it was killed, with a
// loaded log, a typed QSO and a half-typed one; and what it held.
fs::path previous_schema_store(const fs::path& folder) {
    const fs::path path = folder / "session.db";
    write_database(path, {file_text(fs::path(VARDEX_TEST_DATA_DIR) / "session" / "store_v2.sql")});
    return path;
}

StoredSession previous_schema_session() {
    StoredSession held;
    Qso first, second, typed;
    first.time = "2026-12-16/11:00:00", first.callsign = "HA5ABC", first.serial = 2;
    second.time = "2026-12-16/12:00:00", second.callsign = "OK1XYZ", second.serial = 1;
    typed.time = "2026-12-16/12:30:00", typed.callsign = "S51A", typed.serial = 3;
    // The list is in time order while the serials run 2, 1, 3, so an upgrade that ordered lines by
    // serial would be caught.
    held.lines = {log_line(first), log_line(second), log_line(typed)};
    held.station.hivojel_text = "HG0VDX/P";
    held.station.QRA_text = "JN97MM";
    held.station.kezelo_text = "Kov\xE1"
                               "cs \xC1gnes";
    held.station.sex_index = 1;
    held.station.tx_PBand = "432 MHZ";
    held.log_file = "/home/op/Vardex/LOG/\xE1rp\xE1.log";
    held.unsaved_changes = true;
    held.clean_end = false;
    held.last_change_utc = 1797453002;
    held.entry.values = {{"kapott_hivojel_text", "DL1AB"}, {"mod_combo", "2"}, {"repeat_rule", "1"}};
    return held;
}

// Upgraded, a store of the previous schema gives all it held back, the map window closed, and
// keeps the map window from then on; the old file is kept aside as it was. One that cannot be
// written is read as it stands and offered.
TEST(SessionStore, AStoreOfThePreviousSchemaGivesAllItHeldBack) {
    StoredSession expected = previous_schema_session();
    {
        TempFolder folder;
        const fs::path path = previous_schema_store(folder.path);
        // Read before the open, which upgrades the file under this path; upgraded_from must then
        // name a copy with these bytes.
        const std::string before = file_text(path);
        auto opened = SessionStore::open(path);
        ASSERT_EQ(opened.status, StoreStatus::ok) << opened.message;
        ASSERT_FALSE(opened.upgraded_from.empty());
        EXPECT_EQ(file_text(opened.upgraded_from), before);
        const auto read = opened.store->read();
        ASSERT_TRUE(read.result.ok()) << read.result.message;
        EXPECT_EQ(read.session, expected);

        ASSERT_TRUE(opened.store->set_map_open(true).ok());
        opened.store.reset();
        Session session(path);
        expected.map_open = true;
        EXPECT_EQ(session.store->read().session, expected);
        expected.map_open = false;
    }
    {
        // Read-only for a user who is not root: opened by a child that runs as "nobody".
        TempFolder folder;
        const fs::path path = previous_schema_store(folder.path);
        // Lets the child reach the file under another user id, which leaves the mode of the file
        // itself as what stops the writing.
        fs::permissions(folder.path, fs::perms::all);
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const std::string before = file_text(path);
        // Giving up root cannot be undone in the process that runs the tests, hence the child. A
        // gtest failure inside it would not reach the parent, so the outcome comes back as text.
        const auto report = run_in_child([&]() -> std::string {
            // File modes do not hold root back, so a child started as root drops to 65534; under
            // another user the missing write bits are enough. The group goes first, because after
            // setuid the process has no right to change it.
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                return "cannot become nobody";
            }
            const auto opened = SessionStore::open(path);
            if (opened.status != StoreStatus::read_only) {
                return "status " + std::to_string(static_cast<int>(opened.status)) + ": " + opened.message;
            }
            return opened.salvaged == expected ? "offered" : "salvaged other values";
        });
        ASSERT_TRUE(report.finished) << report.text;
        EXPECT_EQ(report.text, "offered");
        EXPECT_EQ(file_text(path), before);
    }
}

TEST(SessionStore, FilesThatAreNotItsStoresAreRefusedAndLeftUntouched) {
    struct Case {
        const char* name;
        StoreStatus status;
        std::function<void(const fs::path&)> make_file;
    };
    // Returns a maker that builds a real store with two lines and then alters it with the given
    // statements. The inner block ends the Session, so its store is closed before SQLite opens the
    // file.
    const auto store_then = [](std::vector<std::string> statements) {
        return [statements](const fs::path& path) {
            {
                Session session(path);
                session.change(make_change(ChangeKind::add, qso_line("2026-12-16/12:00:00", "HA5ABC")));
                session.change(make_change(ChangeKind::add, qso_line("2026-12-16/12:01:00", "OK1XYZ")));
            }
            write_database(path, statements);
        };
    };
    const auto bytes = [](std::string content) {
        return [content](const fs::path& path) { std::ofstream(path, std::ios::binary) << content; };
    };
    // Each row pairs a way to make the file with the status open() must give. The 13 bytes of
    // "SQLite format" begin the 16-byte header string of a real database, so a matching start is
    // not enough. The broken list comes from changing prev where it is 0, after which no row has
    // that value. The newer version is counted from schema_version(), so it follows the schema.
    const std::vector<Case> cases = {
        {"garbage", StoreStatus::not_a_database, bytes(std::string(5000, '\xA5'))},
        {"a short text", StoreStatus::not_a_database, bytes("Log records:\r\n")},
        {"a cut database header", StoreStatus::not_a_database, bytes(std::string("SQLite format", 13))},
        {"another program's database", StoreStatus::foreign,
         [](const fs::path& path) {
             write_database(path, {"CREATE TABLE qso(call TEXT)", "INSERT INTO qso VALUES('x')"});
         }},
        {"another application id", StoreStatus::foreign,
         [](const fs::path& path) {
             write_database(path, {"PRAGMA application_id = 42", "CREATE TABLE t(x)"});
         }},
        {"a store of a newer version", StoreStatus::newer_version,
         store_then({"PRAGMA user_version = " + std::to_string(SessionStore::schema_version() + 1)})},
        {"a store whose list is broken", StoreStatus::damaged,
         store_then({"UPDATE qso_line SET prev = 99 WHERE prev = 0"})},
        {"a store without its state row", StoreStatus::damaged, store_then({"DELETE FROM session"})},
        {"a folder", StoreStatus::not_a_file, [](const fs::path& path) { fs::create_directory(path); }},
        {"a FIFO", StoreStatus::not_a_file, [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); }},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path path = folder.path / "session.db";
        c.make_file(path);
        // Taken after make_file and before open(), in a folder of the case's own, so a difference
        // at the end comes from open(). A file left beside the refused one counts as a change too.
        const auto before = folder_bytes(folder.path);
        const auto opened = SessionStore::open(path);
        EXPECT_EQ(opened.status, c.status) << c.name << ": " << opened.message;
        EXPECT_EQ(opened.store, nullptr) << c.name;
        EXPECT_NE(opened.message.find(path.string()), std::string::npos) << c.name << ": " << opened.message;
        EXPECT_EQ(folder_bytes(folder.path), before) << c.name << ": the folder changed";
    }
}

TEST(SessionStore, PositionsOutsideTheListChangeNothing) {
    TempFolder folder;
    Session session(folder.path / "session.db");
    session.change(make_change(ChangeKind::add, qso_line("2026-12-16/12:00:00", "HA5ABC")));
    // With one line in the list an add fits at 0 or 1 and a remove or overwrite at 0; each call
    // here names a position one past that.
    EXPECT_EQ(session.store->add(2, "x").status, StoreStatus::bad_position);
    EXPECT_EQ(session.store->remove(1).status, StoreStatus::bad_position);
    EXPECT_EQ(session.store->overwrite(0, 1, "x").status, StoreStatus::bad_position);
    // A refused position is not a failed write: the store stays in step, unlike after the failed
    // spread step further down.
    EXPECT_TRUE(session.store->in_step());
    EXPECT_EQ(session.restored(), session.model.expected());
}

} // namespace

namespace {

// Many adds in one transaction: each at the position it took as the adds before it left the list,
// and a position beyond the list refuses them all, leaving the store as it was.
TEST(SessionStore, ManyAddsGoInTogetherOrNotAtAll) {
    TempFolder folder;
    Session s(folder.path / "session.db");
    ASSERT_TRUE(s.store->add(0, qso_line("2011-03-15/12:00:00", "HA1AA")).ok());
    // Positions count the adds before them. From HA1AA, the add at 1 gives HA1AA, HA3CC; the next
    // at 1 slips HA2BB between them; the one at 0 puts HA0ZZ in front. Taken against the first
    // list alone, the two adds at 1 would be ambiguous.
    const std::vector<vardex::AddedLine> adds{{1, qso_line("2011-03-15/12:05:00", "HA3CC")},
                                              {1, qso_line("2011-03-15/12:01:00", "HA2BB")},
                                              {0, qso_line("2011-03-15/11:00:00", "HA0ZZ")}};
    ASSERT_TRUE(s.store->add_all(adds).ok());
    const std::vector<std::string> expected{
        qso_line("2011-03-15/11:00:00", "HA0ZZ"), qso_line("2011-03-15/12:00:00", "HA1AA"),
        qso_line("2011-03-15/12:01:00", "HA2BB"), qso_line("2011-03-15/12:05:00", "HA3CC")};
    EXPECT_EQ(s.restored().lines, expected);

    // Position 4 fits the list of four and makes it five, then 6 is beyond the end. The first add
    // is valid by itself, so the unchanged list shows it was taken back.
    const std::vector<vardex::AddedLine> refused{{4, qso_line("2011-03-15/13:00:00", "HA4DD")},
                                                 {6, qso_line("2011-03-15/13:01:00", "HA5EE")}};
    EXPECT_EQ(s.store->add_all(refused).status, StoreStatus::bad_position);
    EXPECT_EQ(s.restored().lines, expected);
    EXPECT_TRUE(s.store->in_step());
}

} // namespace

namespace {

// A big change spread over many calls: the whole of it once closed, none of it when the store is
// closed before (as a kill leaves it) or a step fails; no other change is taken meanwhile.
TEST(SessionStore, ASpreadChangeGoesInWholeOrNotAtAll) {
    TempFolder folder;
    Session s(folder.path / "session.db");
    const std::string before = qso_line("2011-03-15/12:00:00", "HA1AA");
    ASSERT_TRUE(s.store->add(0, before).ok());
    const std::vector<std::string> loaded{qso_line("2011-03-15/13:00:00", "OK1AA"),
                                          qso_line("2011-03-15/13:01:00", "OK2BB")};
    vardex::OwnStation station;
    station.hivojel_text = "HG0LOAD";

    // Left open, then the store closed: the state before it.
    ASSERT_TRUE(s.store->open_spread().ok());
    ASSERT_TRUE(s.store->spread_clear_list());
    ASSERT_TRUE(s.store->spread_add(0, loaded[0]));
    EXPECT_EQ(s.store->add(1, "x").status, StoreStatus::out_of_step);
    // restored() destroys the store while the change is still open, which is what drops it.
    EXPECT_EQ(s.restored().lines, std::vector<std::string>{before});

    // A step beyond the list: the close rolls all of it back.
    ASSERT_TRUE(s.store->open_spread().ok());
    // The list has one line, so 1 fits and makes it two, while 3 is beyond. The failed step is
    // remembered until the close, which reports it and takes back the add that went in.
    ASSERT_TRUE(s.store->spread_add(1, loaded[0]));
    EXPECT_FALSE(s.store->spread_add(3, loaded[1]));
    EXPECT_EQ(s.store->close_spread_adds(false).status, StoreStatus::write_failed);
    EXPECT_FALSE(s.store->in_step());
    EXPECT_EQ(s.restored().lines, std::vector<std::string>{before});

    // Closed: the whole load with its station and file, no unsaved changes, stamped with the time
    // the change was made, not the clock's at the close.
    ASSERT_TRUE(s.store->open_spread(1797453000).ok());
    ASSERT_TRUE(s.store->spread_clear_list());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        ASSERT_TRUE(s.store->spread_add(i, loaded[i]));
    }
    ASSERT_TRUE(s.store->close_spread_load(true, station, "LOG/big.log").ok());
    const StoredSession read = s.restored();
    EXPECT_EQ(read.lines, loaded);
    EXPECT_EQ(read.station.hivojel_text, "HG0LOAD");
    EXPECT_EQ(read.log_file, "LOG/big.log");
    EXPECT_FALSE(read.unsaved_changes);
    EXPECT_EQ(read.last_change_utc, 1797453000);

    // The next change stamps the clock's time again.
    ASSERT_TRUE(s.store->add(0, before).ok());
    EXPECT_EQ(s.restored().last_change_utc, *s.now);
}

} // namespace
