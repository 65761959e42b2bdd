/*
 * Keeps a log's lines and session values in an SQLite file, storing each change as one
 * transaction. Opening looks at the file's first bytes, then at its header through a read-only
 * connection, and only then opens it for writing and creates or checks the tables. The lines form
 * a linked list in the table; m_order mirrors it in memory and maps list positions to row numbers.
 * Changing methods hand their steps to change(), which commits them together or rolls them back.
 * After a failed transaction m_in_step is false and changes are refused until rewrite_all() stores
 * the whole log again.
 */
#include "core/session/session_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <unordered_map>

namespace vardex {

namespace fs = std::filesystem;

namespace {

// "VxSS" in the database header: this program's stores, told apart from any other SQLite file.
constexpr std::int32_t kApplicationId = 0x56785353;
// The layout of the tables; a store with a higher number was written by a newer program.
constexpr std::int32_t kSchemaVersion = 1;

// The explicit length keeps the closing zero byte, which is part of the 16-byte header; built from
// the literal alone, the view would stop at 15.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

std::int64_t system_utc() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The database's last error with the system's reason behind it, when there is one.
std::string database_error(sqlite3* db) {
    // The handle is null when SQLite could not even allocate the connection. With a system error
    // the text reads like "unable to open database file (Permission denied)".
    std::string text = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    const int system = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (system != 0) {
        text += " (";
        text += std::strerror(system);
        text += ")";
    }
    return text;
}

std::string with_path(const fs::path& path, std::string_view reason) {
    return path.string() + ": " + std::string(reason);
}

// Gives an empty Statement on failure and leaves the reason as the connection's last error, for
// database_error() to read.
Statement prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the bytes must outlive the run.
// Callers clear the bindings afterwards, so that a reused statement holds no pointer to a buffer
// that is gone.
void bind_bytes(sqlite3_stmt* statement, int index, std::string_view bytes) {
    // A null pointer would bind NULL instead of an empty text.
    sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
}

// Copies the bytes out, since SQLite's pointer ends with the next step or reset. NULL and an empty
// blob both give an empty string.
std::string column_bytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    if (data == nullptr || size <= 0) {
        return {};
    }
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Runs a statement that returns no rows and resets it; true when it ran to its end.
bool run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    // Makes the statement ready to be bound and run again. A failed step's error stays the
    // connection's last error, so callers can still report it.
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

// `ok` is separate from `value` because 0 is a valid answer: a failed query and a count of 0 must
// not look alike.
struct IntQuery {
    bool ok = false;
    std::int64_t value = 0;
};

IntQuery query_int(sqlite3* db, std::string_view sql) {
    Statement statement = prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return {};
    }
    return {true, sqlite3_column_int64(statement.get(), 0)};
}

// Switches to the write-ahead log; SQLite answers with the mode it now uses.
bool journal_is_wal(sqlite3* db) {
    Statement statement = prepare(db, "PRAGMA journal_mode = WAL");
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return false;
    }
    const unsigned char* mode = sqlite3_column_text(statement.get(), 0);
    // When SQLite cannot change the mode it may answer with the mode still in force and no error,
    // so the answer itself is compared.
    return mode != nullptr && std::string_view(reinterpret_cast<const char*>(mode)) == "wal";
}

// The first bytes of an existing, non-empty file: a store must start with SQLite's header.
enum class FileLook { missing_or_empty, database, not_database, unreadable };

// `reason` is filled only for `unreadable`; for the other results the caller words the message
// itself.
FileLook look_at(const fs::path& path, std::string& reason) {
    std::error_code error;
    const auto status = fs::status(path, error);
    if (!fs::exists(status)) {
        return FileLook::missing_or_empty;
    }
    // Checked before opening, because a read-only open of a named pipe would wait for a writer.
    if (!fs::is_regular_file(status)) {
        reason = "not a plain file";
        return FileLook::unreadable;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return FileLook::unreadable;
    }
    char header[16];
    std::size_t got = 0;
    // read() may deliver fewer bytes than asked, so it is repeated until the header is full or the
    // file ends.
    while (got < sizeof header) {
        const ssize_t n = ::read(fd, header + got, sizeof header - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // An empty file counts as missing, since SQLite accepts it as a new database.
    if (got == 0) {
        return FileLook::missing_or_empty;
    }
    // A file shorter than 16 bytes compares unequal because the lengths differ, so a 5-byte file
    // is `not_database`.
    return std::string_view(header, got) == kSqliteMagic ? FileLook::database : FileLook::not_database;
}

// Each line names its predecessor in `prev`, with 0 for the first. Rows (1,0), (4,1), (2,4) as
// (seq, prev) therefore read in the order 1, 4, 2, and an insertion touches two rows at most
// instead of renumbering the rest. UNIQUE keeps two lines from claiming the same predecessor. The
// CHECK holds `session` to one row, which lets the updates do without a WHERE.
constexpr const char* kCreateSchema = R"sql(
CREATE TABLE qso_line(
    seq INTEGER PRIMARY KEY,
    prev INTEGER NOT NULL UNIQUE,
    text BLOB NOT NULL);
CREATE TABLE session(
    id INTEGER PRIMARY KEY CHECK (id = 1),
    callsign BLOB NOT NULL,
    locator BLOB NOT NULL,
    operator_name BLOB NOT NULL,
    sex_index INTEGER NOT NULL,
    band BLOB NOT NULL,
    log_file BLOB NOT NULL,
    unsaved_changes INTEGER NOT NULL,
    clean_end INTEGER NOT NULL,
    last_change_utc INTEGER NOT NULL);
INSERT INTO session VALUES (1, x'', x'', x'', 0, x'', x'', 0, 1, 0);
)sql";

// Reads the chain of lines: from the line after 0, each next line is the one naming the
// current one as its predecessor. Every row must be reached exactly once.
struct Chain {
    bool ok = false;
    std::string problem;
    std::vector<std::int64_t> order;
    std::vector<std::string> lines;
    // The largest row number seen, not that of the last line in order: for the order 1, 4, 2 it is
    // 4. The next new line gets one more.
    std::int64_t highest = 0;
};

// `select` must give seq and prev as its first two columns, and the text as the third when
// `with_text` is set. Rows may come in any order, since they are first gathered by predecessor and
// then walked from 0.
Chain read_chain(sqlite3* db, sqlite3_stmt* select, bool with_text) {
    Chain chain;
    struct Row {
        std::int64_t sequence;
        std::string text;
    };
    std::unordered_map<std::int64_t, Row> after;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        Row row{sqlite3_column_int64(select, 0), with_text ? column_bytes(select, 2) : std::string()};
        chain.highest = std::max(chain.highest, row.sequence);
        after.emplace(sqlite3_column_int64(select, 1), std::move(row));
    }
    if (rc != SQLITE_DONE) {
        chain.problem = database_error(db);
        sqlite3_reset(select);
        return chain;
    }
    sqlite3_reset(select);
    chain.order.reserve(after.size());
    std::int64_t current = 0;
    // The walk ends where no row names the current one. The size bound also ends it if the numbers
    // should run in a circle.
    for (auto next = after.find(current); next != after.end() && chain.order.size() < after.size();
         next = after.find(current)) {
        current = next->second.sequence;
        chain.order.push_back(current);
        if (with_text) {
            chain.lines.push_back(std::move(next->second.text));
        }
    }
    // Fewer lines reached than gathered means a gap: with rows (1,0), (2,1), (3,5) the walk stops
    // after 2 and reports "2 of 3 lines in order".
    if (chain.order.size() != after.size()) {
        chain.problem = "the list of lines is broken (" + std::to_string(chain.order.size()) + " of " +
                        std::to_string(after.size()) + " lines in order)";
        return chain;
    }
    chain.ok = true;
    return chain;
}

// Looks at an existing database read-only, so a file of another program is never written to:
// ours, of a version this program reads, or refused. SQLite may make the -wal and -shm files of a
// database in WAL mode even to read it; those it made are taken away again.
StoreOpen inspect(const fs::path& path) {
    const auto refused = [&](StoreStatus status, std::string_view reason) {
        return StoreOpen{nullptr, status, with_path(path, reason)};
    };
    std::vector<fs::path> made;
    // Notes which side files are absent before SQLite opens the database, so that files already
    // there, which may hold another connection's data, are left alone.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        if (fs::path file = path.string() + suffix; !fs::exists(fs::symlink_status(file, error))) {
            made.push_back(std::move(file));
        }
    }
    // Declared before the connection and so destroyed after it: on every return the database is
    // closed first, then the side files are removed.
    struct TakeAway {
        const std::vector<fs::path>& files;
        ~TakeAway() {
            std::error_code ignored;
            for (const auto& file : files) {
                fs::remove(file, ignored);
            }
        }
    } take_away{made};

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const Database db(raw);
    if (rc != SQLITE_OK) {
        return refused(StoreStatus::cannot_open, database_error(raw));
    }
    // Opening alone may not read the file, so damage in the header can first show up in these
    // queries.
    const IntQuery application = query_int(raw, "PRAGMA application_id");
    const IntQuery version = query_int(raw, "PRAGMA user_version");
    if (!application.ok || !version.ok) {
        return refused(StoreStatus::damaged, database_error(raw));
    }
    if (application.value != kApplicationId) {
        return refused(StoreStatus::foreign, describe(StoreStatus::foreign));
    }
    // The higher number is tested first to give it its own message; what fails the next test is a
    // lower one, which is refused as unknown.
    if (version.value > kSchemaVersion) {
        return refused(StoreStatus::newer_version, "store version " + std::to_string(version.value) +
                                                       ", this program reads up to " +
                                                       std::to_string(kSchemaVersion));
    }
    if (version.value != kSchemaVersion) {
        return refused(StoreStatus::foreign, "unknown store version " + std::to_string(version.value));
    }
    // open() goes on only when the returned status is ok; this connection is closed here and not
    // handed on.
    return {};
}

} // namespace

// Statements prepared once per connection and reused by the methods. They must be finalized before
// the connection is closed.
struct SessionStore::Statements {
    Statement begin, commit, rollback;
    Statement insert_line, set_prev, delete_line, delete_all;
    Statement stamp, station, log_file, clean_end;
    Statement select_order, select_lines, select_session;

    // Needs the tables to exist already, as SQLite checks names while preparing; on a new store it
    // therefore runs after the schema. It stops at the first statement that fails.
    bool prepare_all(sqlite3* db) {
        struct Entry {
            Statement* statement;
            std::string_view sql;
        };
        const Entry entries[] = {
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
            {&insert_line, "INSERT INTO qso_line(seq, prev, text) VALUES (?1, ?2, ?3)"},
            {&set_prev, "UPDATE qso_line SET prev = ?2 WHERE seq = ?1"},
            {&delete_line, "DELETE FROM qso_line WHERE seq = ?1"},
            {&delete_all, "DELETE FROM qso_line"},
            {&stamp,
             "UPDATE session SET unsaved_changes = coalesce(?1, unsaved_changes), last_change_utc = ?2"},
            {&station, "UPDATE session SET callsign = ?1, locator = ?2, operator_name = ?3, sex_index = ?4, "
                       "band = ?5"},
            {&log_file, "UPDATE session SET log_file = ?1, unsaved_changes = 0"},
            {&clean_end, "UPDATE session SET clean_end = ?1"},
            {&select_order, "SELECT seq, prev FROM qso_line"},
            {&select_lines, "SELECT seq, prev, text FROM qso_line"},
            {&select_session, "SELECT callsign, locator, operator_name, sex_index, band, log_file, "
                              "unsaved_changes, clean_end, last_change_utc FROM session WHERE id = 1"},
        };
        for (const auto& entry : entries) {
            *entry.statement = prepare(db, entry.sql);
            if (!*entry.statement) {
                return false;
            }
        }
        return true;
    }
};

// Takes over `db`. The statements stay empty until prepare_all() fills them, and an empty clock is
// replaced by the system's.
SessionStore::SessionStore(fs::path path, sqlite3* db, UtcClock clock)
    : m_path(std::move(path)), m_db(db), m_statements(std::make_unique<Statements>()),
      m_clock(clock ? std::move(clock) : UtcClock(system_utc)) {}

SessionStore::~SessionStore() {
    // Finalized first, because sqlite3_close_v2 puts off the real close while statements remain.
    m_statements.reset();
    sqlite3_close_v2(m_db);
}

StoreOpen SessionStore::open(const fs::path& path, UtcClock clock) {
    const auto refused = [&](StoreStatus status, std::string_view reason) {
        return StoreOpen{nullptr, status, with_path(path, reason)};
    };
    std::string reason;
    const FileLook look = look_at(path, reason);
    if (look == FileLook::unreadable) {
        return refused(StoreStatus::cannot_open, reason);
    }
    if (look == FileLook::not_database) {
        return refused(StoreStatus::not_a_database, describe(StoreStatus::not_a_database));
    }

    // An existing database has to pass the read-only look before the connection below, which
    // switches the journal mode and so may write to the file.
    if (look == FileLook::database) {
        if (StoreOpen refusal = inspect(path); refusal.status != StoreStatus::ok) {
            return refusal;
        }
    }

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) {
        return refused(StoreStatus::cannot_open, database_error(raw));
    }
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(raw, 2000);
    char* error = nullptr;
    const auto exec = [&](const char* sql) {
        if (sqlite3_exec(raw, sql, nullptr, nullptr, &error) == SQLITE_OK) {
            return true;
        }
        reason = error != nullptr ? error : database_error(raw);
        sqlite3_free(error);
        error = nullptr;
        return false;
    };
    if (!journal_is_wal(raw)) {
        return refused(StoreStatus::cannot_open, "cannot use a write-ahead log: " + database_error(raw));
    }
    // In write-ahead mode FULL syncs the log at each commit, so that a committed change is meant
    // to survive a power cut as well as a crash.
    if (!exec("PRAGMA synchronous = FULL")) {
        return refused(StoreStatus::cannot_open, reason);
    }

    // `db` keeps the connection until the constructor has returned, so a throw there still closes
    // it. The release that follows leaves the store as the one owner; keeping both would close it
    // twice.
    std::unique_ptr<SessionStore> store(new SessionStore(path, raw, std::move(clock)));
    db.release();
    if (look == FileLook::missing_or_empty) {
        // The script opens a transaction but does not commit it. The tables, the two header
        // numbers and the default station then take effect together with the commit below.
        const std::string create = std::string("BEGIN IMMEDIATE;") + kCreateSchema +
                                   "PRAGMA application_id = " + std::to_string(kApplicationId) +
                                   "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
        if (!exec(create.c_str())) {
            exec("ROLLBACK");
            return refused(StoreStatus::cannot_open, reason);
        }
        if (!store->m_statements->prepare_all(raw) || !store->write_station(OwnStation{}) ||
            !run(store->m_statements->commit.get())) {
            reason = database_error(raw);
            exec("ROLLBACK");
            return refused(StoreStatus::cannot_open, reason);
        }
    } else {
        // The check gives a single "ok" row for a sound file and a row per problem otherwise, so a
        // count of 0 means nothing was found.
        const IntQuery check = query_int(raw, "SELECT count(*) FROM pragma_quick_check WHERE quick_check "
                                              "<> 'ok'");
        if (!check.ok || check.value != 0) {
            return refused(StoreStatus::damaged,
                           check.ok ? "the database check found faults" : database_error(raw));
        }
        const IntQuery rows = query_int(raw, "SELECT count(*) FROM session");
        if (!rows.ok || rows.value != 1) {
            return refused(StoreStatus::damaged,
                           rows.ok ? "the session values are missing" : database_error(raw));
        }
        if (!store->m_statements->prepare_all(raw)) {
            return refused(StoreStatus::damaged, database_error(raw));
        }
    }
    // Also runs for a new store, where the empty chain makes the first row number 1.
    if (const StoreResult loaded = store->reload_order(); !loaded.ok()) {
        // The message already carries the path from failure(), so it does not go through
        // `refused`, which would add it again.
        return {nullptr, loaded.status, loaded.message};
    }
    return {std::move(store), StoreStatus::ok, {}};
}

StoreResult SessionStore::failure(StoreStatus status, std::string_view what) const {
    return {status, with_path(m_path, what)};
}

// Refreshes the in-memory order and the next row number from the table. A broken chain leaves both
// as they were and puts the store out of step.
StoreResult SessionStore::reload_order() {
    Chain chain = read_chain(m_db, m_statements->select_order.get(), false);
    if (!chain.ok) {
        m_in_step = false;
        return failure(StoreStatus::damaged, chain.problem);
    }
    m_order = std::move(chain.order);
    m_next_sequence = chain.highest + 1;
    return {};
}

// Runs `steps` in one transaction. They return false to give up, and may alter m_order as they go,
// since a failure reads it back from the table.
StoreResult SessionStore::change(const std::function<bool()>& steps) {
    if (!m_in_step || m_db == nullptr) {
        return failure(StoreStatus::out_of_step, describe(StoreStatus::out_of_step));
    }
    int moved = 0;
    // On a removed or renamed file, writes through the open descriptor would still succeed but the
    // store's path would no longer lead to them. rewrite_all() makes the same test and opens the
    // path anew.
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0) {
        m_in_step = false;
        return failure(StoreStatus::write_failed, "the store file was removed or moved away");
    }
    if (!run(m_statements->begin.get())) {
        m_in_step = false;
        return failure(StoreStatus::write_failed, database_error(m_db));
    }
    if (steps() && run(m_statements->commit.get())) {
        return {};
    }
    // The reason first: the rollback and the reload below replace the database's last error.
    StoreResult result = failure(StoreStatus::write_failed, database_error(m_db));
    // SQLite ends the transaction by itself after some errors, such as a full disk; a ROLLBACK
    // would then only fail.
    if (sqlite3_get_autocommit(m_db) == 0) {
        run(m_statements->rollback.get());
    }
    // The steps may have changed m_order and m_next_sequence before failing; this brings both back
    // to the table's state. The next line keeps the store out of step even when the reload works,
    // as the caller's list now differs from the stored one.
    reload_order();
    m_in_step = false;
    return result;
}

// With false the flag is bound as NULL, and coalesce in the statement keeps the stored value:
// false means "leave it", not "clear it". The time of change is set in both cases.
bool SessionStore::stamp(bool unsaved) {
    sqlite3_stmt* statement = m_statements->stamp.get();
    if (unsaved) {
        sqlite3_bind_int(statement, 1, 1);
    } else {
        sqlite3_bind_null(statement, 1);
    }
    sqlite3_bind_int64(statement, 2, m_clock());
    // An UPDATE that matches no row still ends without an error, so the row count is what shows
    // that the value was stored.
    return run(statement) && sqlite3_changes(m_db) == 1;
}

// Needs position <= m_order.size() and an open transaction. Inserting at 1 into rows 1, 2, 3 with
// next number 4 sets the predecessor of 2 to 4, then adds row 4 with predecessor 1, giving 1, 4,
// 2, 3.
bool SessionStore::insert_at(std::size_t position, std::string_view line) {
    const std::int64_t sequence = m_next_sequence;
    const std::int64_t before = position == 0 ? 0 : m_order[position - 1];
    // The line now at `position` follows the new one; it moves first, as each predecessor is unique.
    if (position < m_order.size()) {
        sqlite3_stmt* set_prev = m_statements->set_prev.get();
        sqlite3_bind_int64(set_prev, 1, m_order[position]);
        sqlite3_bind_int64(set_prev, 2, sequence);
        if (!run(set_prev) || sqlite3_changes(m_db) != 1) {
            return false;
        }
    }
    sqlite3_stmt* insert = m_statements->insert_line.get();
    sqlite3_bind_int64(insert, 1, sequence);
    sqlite3_bind_int64(insert, 2, before);
    bind_bytes(insert, 3, line);
    const bool inserted = run(insert);
    sqlite3_clear_bindings(insert);
    if (!inserted) {
        return false;
    }
    m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(position), sequence);
    ++m_next_sequence;
    return true;
}

// Needs position < m_order.size(). The row is deleted before its follower is relinked, because the
// follower takes over the same predecessor and `prev` is unique. Removing position 1 from 1, 4, 2,
// 3 deletes 4 and sets the predecessor of 2 to 1.
bool SessionStore::remove_at(std::size_t position) {
    const std::int64_t sequence = m_order[position];
    const std::int64_t before = position == 0 ? 0 : m_order[position - 1];
    sqlite3_stmt* remove_line = m_statements->delete_line.get();
    sqlite3_bind_int64(remove_line, 1, sequence);
    if (!run(remove_line) || sqlite3_changes(m_db) != 1) {
        return false;
    }
    if (position + 1 < m_order.size()) {
        sqlite3_stmt* set_prev = m_statements->set_prev.get();
        sqlite3_bind_int64(set_prev, 1, m_order[position + 1]);
        sqlite3_bind_int64(set_prev, 2, before);
        if (!run(set_prev) || sqlite3_changes(m_db) != 1) {
            return false;
        }
    }
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

// Row numbers are not restarted: after a list that used 1 to 3, the new lines begin at 4.
bool SessionStore::write_list(const std::vector<std::string>& lines) {
    if (!run(m_statements->delete_all.get())) {
        return false;
    }
    m_order.clear();
    for (const auto& line : lines) {
        if (!insert_at(m_order.size(), line)) {
            return false;
        }
    }
    return true;
}

bool SessionStore::write_station(const OwnStation& station) {
    sqlite3_stmt* statement = m_statements->station.get();
    bind_bytes(statement, 1, station.hivojel_text);
    bind_bytes(statement, 2, station.QRA_text);
    bind_bytes(statement, 3, station.kezelo_text);
    sqlite3_bind_int(statement, 4, station.sex_index);
    bind_bytes(statement, 5, station.tx_PBand);
    const bool written = run(statement) && sqlite3_changes(m_db) == 1;
    sqlite3_clear_bindings(statement);
    return written;
}

namespace {

// The statement also clears the unsaved flag, so a caller that wants the flag set must call
// stamp(true) afterwards.
bool write_log_file(sqlite3* db, sqlite3_stmt* statement, std::string_view log_file) {
    bind_bytes(statement, 1, log_file);
    const bool written = run(statement) && sqlite3_changes(db) == 1;
    sqlite3_clear_bindings(statement);
    return written;
}

bool write_clean_end(sqlite3* db, sqlite3_stmt* statement, bool clean) {
    sqlite3_bind_int(statement, 1, clean ? 1 : 0);
    return run(statement) && sqlite3_changes(db) == 1;
}

} // namespace

StoreResult SessionStore::add(std::size_t position, std::string_view line) {
    // The position is judged only while in step; otherwise m_order may not match the caller's
    // list, and change() gives the out-of-step answer instead. A position equal to the size
    // appends.
    if (m_in_step && position > m_order.size()) {
        return failure(StoreStatus::bad_position,
                       "position " + std::to_string(position) + " beyond the list");
    }
    return change([&] { return insert_at(position, line) && stamp(true); });
}

StoreResult SessionStore::remove(std::size_t position) {
    if (m_in_step && position >= m_order.size()) {
        return failure(StoreStatus::bad_position, "no line at position " + std::to_string(position));
    }
    return change([&] { return remove_at(position) && stamp(true); });
}

// `added_position` counts in the list after the removal, which is why it too must be below the old
// size. With A, B, C, removing 0 and adding X at 2 gives B, C, X.
StoreResult SessionStore::overwrite(std::size_t removed_position, std::size_t added_position,
                                    std::string_view line) {
    if (m_in_step && (removed_position >= m_order.size() || added_position >= m_order.size())) {
        return failure(StoreStatus::bad_position, "positions " + std::to_string(removed_position) + ", " +
                                                      std::to_string(added_position) + " beyond the list");
    }
    return change(
        [&] { return remove_at(removed_position) && insert_at(added_position, line) && stamp(true); });
}

StoreResult SessionStore::replace_all(const std::vector<std::string>& lines) {
    return change([&] { return write_list(lines) && stamp(true); });
}

StoreResult SessionStore::load(const std::vector<std::string>& lines, const OwnStation& station,
                               std::string_view log_file) {
    // stamp(false) sets only the time; the log file statement then clears the unsaved flag, so a
    // loaded log starts as saved.
    return change([&] {
        return write_list(lines) && write_station(station) && stamp(false) &&
               write_log_file(m_db, m_statements->log_file.get(), log_file);
    });
}

// Records the time of change but leaves the unsaved flag alone.
StoreResult SessionStore::set_station(const OwnStation& station) {
    return change([&] { return write_station(station) && stamp(false); });
}

// Does not stamp, so the time of the last change stays as it was.
StoreResult SessionStore::mark_saved(std::string_view log_file) {
    return change([&] { return write_log_file(m_db, m_statements->log_file.get(), log_file); });
}

StoreResult SessionStore::mark_loaded(std::string_view log_file) {
    return mark_saved(log_file);
}

// Clears the clean-end mark until mark_clean_end() sets it, so a session that ends in a crash is
// found with the mark still unset.
StoreResult SessionStore::begin_session() {
    return change([&] { return write_clean_end(m_db, m_statements->clean_end.get(), false); });
}

StoreResult SessionStore::mark_clean_end() {
    return change([&] { return write_clean_end(m_db, m_statements->clean_end.get(), true); });
}

// On failure the store is left without connection or statements; change() and read() test m_db for
// that before using either.
StoreResult SessionStore::reopen() {
    // The old connection goes first: its write-ahead log has the store's name, and a new store
    // must never meet it.
    m_statements.reset();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_order.clear();
    StoreOpen fresh = open(m_path, m_clock);
    if (!fresh.store) {
        return {fresh.status, fresh.message};
    }
    // m_db is null here, so the temporary store receives null and its destructor closes nothing.
    std::swap(m_db, fresh.store->m_db);
    m_statements = std::move(fresh.store->m_statements);
    m_order = std::move(fresh.store->m_order);
    m_next_sequence = fresh.store->m_next_sequence;
    return {};
}

// The way back after a failed change: it opens the path again if the file has moved or the
// connection is gone, then stores everything in one transaction.
StoreResult SessionStore::rewrite_all(const std::vector<std::string>& lines, const OwnStation& station,
                                      std::string_view log_file, bool unsaved_changes) {
    int moved = 0;
    if (m_db == nullptr ||
        (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0)) {
        if (StoreResult reopened = reopen(); !reopened.ok()) {
            m_in_step = false;
            return reopened;
        }
    }
    // Set before the write because change() refuses an out-of-step store; if the write fails,
    // change() sets it to false again.
    m_in_step = true;
    return change([&] {
        // The log file step clears the unsaved flag, so the stamp has to follow it; in the reverse
        // order `unsaved_changes` = true would be lost.
        return write_list(lines) && write_station(station) &&
               write_log_file(m_db, m_statements->log_file.get(), log_file) && stamp(unsaved_changes) &&
               write_clean_end(m_db, m_statements->clean_end.get(), false);
    });
}

// Does not test m_in_step, so it also works after a failed change and then gives what was last
// committed.
StoreRead SessionStore::read() const {
    StoreRead read;
    if (m_db == nullptr) {
        read.result = failure(StoreStatus::cannot_open, "the store could not be opened again");
        return read;
    }
    Chain chain = read_chain(m_db, m_statements->select_lines.get(), true);
    if (!chain.ok) {
        read.result = failure(StoreStatus::damaged, chain.problem);
        return read;
    }
    read.session.lines = std::move(chain.lines);
    sqlite3_stmt* select = m_statements->select_session.get();
    if (sqlite3_step(select) != SQLITE_ROW) {
        read.result = failure(StoreStatus::damaged, database_error(m_db));
        sqlite3_reset(select);
        return read;
    }
    StoredSession& session = read.session;
    session.station.hivojel_text = column_bytes(select, 0);
    session.station.QRA_text = column_bytes(select, 1);
    session.station.kezelo_text = column_bytes(select, 2);
    session.station.sex_index = sqlite3_column_int(select, 3);
    session.station.tx_PBand = column_bytes(select, 4);
    session.log_file = column_bytes(select, 5);
    session.unsaved_changes = sqlite3_column_int(select, 6) != 0;
    session.clean_end = sqlite3_column_int(select, 7) != 0;
    session.last_change_utc = sqlite3_column_int64(select, 8);
    // Comes after the columns are copied, since a reset ends their values; left open, the select
    // would keep its read transaction.
    sqlite3_reset(select);
    return read;
}

// The texts are literals, so the view stays valid without an owner. The return after the switch
// covers a value outside the enumerators.
std::string_view describe(StoreStatus status) {
    switch (status) {
    case StoreStatus::ok:
        return "stored";
    case StoreStatus::cannot_open:
        return "the store cannot be opened";
    case StoreStatus::not_a_database:
        return "the file is not a session store (not a database)";
    case StoreStatus::foreign:
        return "the file is a database of another program, not a session store";
    case StoreStatus::newer_version:
        return "the session store was written by a newer version of the program";
    case StoreStatus::damaged:
        return "the session store is damaged";
    case StoreStatus::write_failed:
        return "the change could not be stored";
    case StoreStatus::out_of_step:
        return "an earlier change could not be stored; the whole log must be written again";
    case StoreStatus::bad_position:
        return "no such position in the list";
    }
    return "unknown store status";
}

} // namespace vardex
