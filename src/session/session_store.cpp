/*
 * Keeps the list of log lines, the session values and the entry line in an SQLite database, with
 * each change made as one transaction. A public change passes through change(): begin_change
 * checks that memory and files still agree, the steps write rows, and end_change commits or rolls
 * back. Each line's row names its predecessor, while m_order holds the row numbers in list order
 * to turn positions into rows. A failed write leaves the store out of step and later changes are
 * refused; rewrite_all then writes the whole session again. A spread holds one transaction open
 * across several calls until one of its close calls.
 */
#include "session/session_store.hpp"
#include "session/store_statements.hpp"

#include <algorithm>
#include <chrono>
#include <unordered_map>

namespace vardex {

namespace fs = std::filesystem;
using sqlite::bind_bytes;
using sqlite::column_bytes;
using sqlite::run;

namespace {

// Reads the chain of lines: from the line after 0, each next line is the one naming the
// current one as its predecessor. Every row must be reached exactly once.
struct Chain {
    // Stays false until the walk has reached all the rows; the other fields may be partly filled
    // before that.
    bool ok = false;
    std::string problem;
    // Row numbers in list order, not in numeric order.
    std::vector<std::int64_t> order;
    // Runs parallel to the order; empty when the texts were not asked for.
    std::vector<std::string> lines;
    // The greatest row number seen, 0 for an empty table; reload_order counts on from it.
    std::int64_t highest = 0;
};

// Loads the rows into a map keyed by predecessor, then walks it from 0. Rows 1 after 0, 3 after 1
// and 2 after 3 give the order 1, 3, 2. With texts wanted, the statement must deliver them as its
// third column.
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
        chain.problem = sqlite::error_text(db);
        sqlite3_reset(select);
        return chain;
    }
    sqlite3_reset(select);
    chain.order.reserve(after.size());
    std::int64_t current = 0;
    // The count bound ends the walk even when the links run in a circle.
    for (auto next = after.find(current); next != after.end() && chain.order.size() < after.size();
         next = after.find(current)) {
        current = next->second.sequence;
        chain.order.push_back(current);
        if (with_text) {
            chain.lines.push_back(std::move(next->second.text));
        }
    }
    // Rows that cannot be reached from 0 leave the walk short: with 1 after 0, 2 after 1 and 5
    // after 4, it ends at 2 of 3.
    if (chain.order.size() != after.size()) {
        chain.problem = "the list of lines is broken (" + std::to_string(chain.order.size()) + " of " +
                        std::to_string(after.size()) + " lines in order)";
        return chain;
    }
    chain.ok = true;
    return chain;
}

} // namespace

// Statements that need a newer schema than the given version are left null, so a store of version
// 1 can be read before its upgrade. The literal 0 in place of map_open keeps the column numbers in
// read() the same for all versions.
bool SessionStore::Statements::prepare_all(sqlite3* db, int version) {
    // Each statement with the first schema version that has what it names.
    struct Entry {
        sqlite::Statement* statement;
        std::string_view sql;
        int since = 1;
    };
    // The session values; a store read before its upgrade to the map window gives it as closed.
    const std::string select_session_sql =
        std::string("SELECT callsign, locator, operator_name, sex_index, band, log_file, unsaved_changes, "
                    "clean_end, last_change_utc, ") +
        (version >= 3 ? "map_open" : "0") + " FROM session WHERE id = 1";
    // Two of these act on the unsaved mark in different ways: the stamp leaves it alone when its
    // first parameter is null, while the log file statement clears it.
    const Entry entries[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&insert_line, "INSERT INTO qso_line(seq, prev, text) VALUES (?1, ?2, ?3)"},
        {&set_prev, "UPDATE qso_line SET prev = ?2 WHERE seq = ?1"},
        {&delete_line, "DELETE FROM qso_line WHERE seq = ?1"},
        {&delete_all, "DELETE FROM qso_line"},
        {&stamp, "UPDATE session SET unsaved_changes = coalesce(?1, unsaved_changes), last_change_utc = ?2"},
        {&station, "UPDATE session SET callsign = ?1, locator = ?2, operator_name = ?3, sex_index = ?4, "
                   "band = ?5"},
        {&log_file, "UPDATE session SET log_file = ?1, unsaved_changes = 0"},
        {&clean_end, "UPDATE session SET clean_end = ?1"},
        {&map_open, "UPDATE session SET map_open = ?1", 3},
        {&select_order, "SELECT seq, prev FROM qso_line"},
        {&select_lines, "SELECT seq, prev, text FROM qso_line"},
        {&delete_entry, "DELETE FROM entry", 2},
        {&insert_entry, "INSERT INTO entry(name, value) VALUES (?1, ?2)", 2},
        {&select_entry, "SELECT name, value FROM entry", 2},
        {&select_session, select_session_sql},
    };
    for (const auto& entry : entries) {
        if (version < entry.since) {
            continue;
        }
        *entry.statement = sqlite::prepare(db, entry.sql);
        if (!*entry.statement) {
            return false;
        }
    }
    return true;
}

// Takes over the connection, which the destructor closes. An empty clock is replaced by the
// system's.
SessionStore::SessionStore(fs::path path, sqlite3* db, UtcClock clock)
    : m_path(std::move(path)), m_db(db), m_statements(std::make_unique<Statements>()),
      m_clock(clock ? std::move(clock) : UtcClock(system_utc)) {}

SessionStore::~SessionStore() {
    // Statements are finalized first; sqlite3_close_v2 would otherwise keep the connection alive
    // until the last of them is gone.
    m_statements.reset();
    sqlite3_close_v2(m_db);
}

StoreResult SessionStore::failure(StoreStatus status, std::string_view what) const {
    return {status, with_path(m_path, what)};
}

// Rebuilds the order from the database, discarding what the steps of a rolled back change did to
// it in memory. With rows 1, 3 and 7 the next number is 8; with none it is 1. If the chain is
// broken, the old order stays and the store is out of step.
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

// On success a write transaction is open and end_change must follow. On failure none was begun
// here.
StoreResult SessionStore::begin_change() {
    if (!m_in_step || m_db == nullptr) {
        return failure(StoreStatus::out_of_step, describe(StoreStatus::out_of_step));
    }
    // Looked at before anything is written: when the files have changed, m_order can no longer be
    // relied on to match them.
    if (const std::string changed = files_changed(); !changed.empty()) {
        m_in_step = false;
        return failure(StoreStatus::write_failed, changed);
    }
    // Drops a reason left over from earlier work, so that the one end_change reports belongs to
    // this change.
    [[maybe_unused]] const std::string stale = sqlite::take_first_failure();
    if (!run(m_statements->begin.get())) {
        m_in_step = false;
        StoreResult result = failure(StoreStatus::write_failed, sqlite::take_first_failure());
        note_files();
        return result;
    }
    return {};
}

// False from the steps skips the commit and goes straight to the rollback. Either way the
// transaction begun by begin_change is meant to end here.
StoreResult SessionStore::end_change(bool steps_ok) {
    if (steps_ok && run(m_statements->commit.get())) {
        note_files();
        return {};
    }
    // The first failure's reason: the rollback and the reload below replace the database's error.
    std::string reason = sqlite::take_first_failure();
    StoreResult result =
        failure(StoreStatus::write_failed, reason.empty() ? sqlite::error_text(m_db) : reason);
    // Some errors, such as a full disk, make SQLite roll back by itself. Autocommit is then on
    // again and a ROLLBACK would only fail.
    if (sqlite3_get_autocommit(m_db) == 0) {
        [[maybe_unused]] const bool rolled_back = run(m_statements->rollback.get());
    }
    [[maybe_unused]] const StoreResult reloaded = reload_order();
    // Set even after a good reload: the order matches the database again, but the caller's change
    // is missing from it.
    m_in_step = false;
    note_files();
    return result;
}

// The steps run inside the transaction and must return false as soon as one fails. A running
// spread is refused first, as SQLite has no nested BEGIN, and that refusal does not put the store
// out of step.
StoreResult SessionStore::change(const std::function<bool()>& steps) {
    if (m_spreading) {
        return failure(StoreStatus::out_of_step, "a big change is still being written");
    }
    if (StoreResult begun = begin_change(); !begun.ok()) {
        return begun;
    }
    return end_change(steps());
}

// Leaves the transaction open for the spread calls. A time given here is used by the closing stamp
// in place of the clock.
StoreResult SessionStore::open_spread(std::optional<std::int64_t> change_utc) {
    if (m_spreading) {
        return failure(StoreStatus::out_of_step, "a big change is still being written");
    }
    StoreResult begun = begin_change();
    m_spreading = begun.ok();
    m_spread_utc = m_spreading ? change_utc : std::nullopt;
    return begun;
}

// The row numbers go on counting from where they were, although the table is now empty.
bool SessionStore::spread_clear_list() {
    if (!m_spreading || !run(m_statements->delete_all.get())) {
        return false;
    }
    m_order.clear();
    return true;
}

// A position equal to the length appends. False does not end the transaction: the caller hands the
// outcome to a close call as steps_ok, which rolls everything back.
bool SessionStore::spread_add(std::size_t position, std::string_view line) {
    return m_spreading && position <= m_order.size() && insert_at(position, line);
}

StoreResult SessionStore::close_spread_adds(bool steps_ok) {
    if (!m_spreading) {
        return failure(StoreStatus::out_of_step, "no big change is being written");
    }
    m_spreading = false;
    // The stamp reads the time given at the opening, so that time may be cleared only after this.
    StoreResult result = end_change(steps_ok && stamp(true));
    m_spread_utc.reset();
    return result;
}

// Closes a spread that loaded a log: the station and file name join the same transaction as the
// lines, and writing the file name clears the unsaved mark.
StoreResult SessionStore::close_spread_load(bool steps_ok, const OwnStation& station,
                                            std::string_view log_file) {
    if (!m_spreading) {
        return failure(StoreStatus::out_of_step, "no big change is being written");
    }
    m_spreading = false;
    StoreResult result =
        end_change(steps_ok && write_station(station) && stamp(false) && write_log_file_row(log_file));
    m_spread_utc.reset();
    return result;
}

// False means "leave the mark as it is", not "clear it": null is bound and coalesce keeps the old
// value, so a 1 stays 1. The session table holds a single row, so any other count of changed rows
// is a failure.
bool SessionStore::stamp(bool unsaved) {
    sqlite3_stmt* statement = m_statements->stamp.get();
    if (unsaved) {
        sqlite3_bind_int(statement, 1, 1);
    } else {
        sqlite3_bind_null(statement, 1);
    }
    sqlite3_bind_int64(statement, 2, m_spread_utc ? *m_spread_utc : m_clock());
    return run(statement) && sqlite3_changes(m_db) == 1;
}

// With the order 1, 2 and next number 3, an insert at position 1 first makes row 2 follow 3, then
// adds row 3 after 1, giving 1, 3, 2. No other row is touched, however long the list is. The
// position must not exceed the length; callers check that.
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
    // Memory follows only once both rows are written. If a later step of the same change fails,
    // end_change reloads the order.
    m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(position), sequence);
    ++m_next_sequence;
    return true;
}

// The reverse of insert_at: from 1, 3, 2, removing position 1 deletes row 3 and makes row 2 follow
// 1. The delete comes first, since two rows may not name the same predecessor even for a moment.
// The position must exist.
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

// Each line is appended, so no existing row needs a new predecessor. An empty vector leaves an
// empty list.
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

// The statement also sets the unsaved mark to 0, which steps run after it may raise again.
bool write_log_file(sqlite3* db, sqlite3_stmt* statement, std::string_view log_file) {
    bind_bytes(statement, 1, log_file);
    const bool written = run(statement) && sqlite3_changes(db) == 1;
    sqlite3_clear_bindings(statement);
    return written;
}

// One yes-or-no value of the session row: the clean end, the map window.
bool write_flag(sqlite3* db, sqlite3_stmt* statement, bool value) {
    sqlite3_bind_int(statement, 1, value ? 1 : 0);
    return run(statement) && sqlite3_changes(db) == 1;
}

} // namespace

bool SessionStore::write_log_file_row(std::string_view log_file) {
    return write_log_file(m_db, m_statements->log_file.get(), log_file);
}

StoreResult SessionStore::add(std::size_t position, std::string_view line) {
    // The position is judged only while in step, as m_order may be wrong otherwise; change() then
    // refuses with its own status.
    if (m_in_step && position > m_order.size()) {
        return failure(StoreStatus::bad_position,
                       "position " + std::to_string(position) + " beyond the list");
    }
    return change([&] { return insert_at(position, line) && stamp(true); });
}

StoreResult SessionStore::add_all(const std::vector<AddedLine>& lines) {
    if (m_in_step) {
        // Each position is checked against the list as the adds before it leave it.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // With 5 lines in the list, the first add may go to position 5 and the second to 6,
            // but not to 7.
            if (lines[i].position > m_order.size() + i) {
                return failure(StoreStatus::bad_position,
                               "position " + std::to_string(lines[i].position) + " beyond the list");
            }
        }
    }
    // One transaction for the batch: if the third add fails, the first two are rolled back as
    // well.
    return change([&] {
        for (const AddedLine& added : lines) {
            if (!insert_at(added.position, added.line)) {
                return false;
            }
        }
        return stamp(true);
    });
}

StoreResult SessionStore::remove(std::size_t position) {
    if (m_in_step && position >= m_order.size()) {
        return failure(StoreStatus::bad_position, "no line at position " + std::to_string(position));
    }
    return change([&] { return remove_at(position) && stamp(true); });
}

// The added position counts in the list after the removal. With 4 lines, 3 remain, so position 3
// is the greatest allowed and appends.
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

// Ends with the unsaved mark at 0, because the log file statement clears it; the stamp only sets
// the time.
StoreResult SessionStore::load(const std::vector<std::string>& lines, const OwnStation& station,
                               std::string_view log_file) {
    return change([&] {
        return write_list(lines) && write_station(station) && stamp(false) &&
               write_log_file(m_db, m_statements->log_file.get(), log_file);
    });
}

// Moves the time of the last change but leaves the unsaved mark alone.
StoreResult SessionStore::set_station(const OwnStation& station) {
    return change([&] { return write_station(station) && stamp(false); });
}

// The old values are deleted first, so a name missing from the new state does not linger.
bool SessionStore::write_entry(const EntryState& entry) {
    if (!run(m_statements->delete_entry.get())) {
        return false;
    }
    sqlite3_stmt* insert = m_statements->insert_entry.get();
    for (const auto& [name, value] : entry.values) {
        bind_bytes(insert, 1, name);
        bind_bytes(insert, 2, value);
        const bool inserted = run(insert);
        sqlite3_clear_bindings(insert);
        if (!inserted) {
            return false;
        }
    }
    return true;
}

// No stamp here: the entry line counts neither as an unsaved change nor towards the last change
// time.
StoreResult SessionStore::set_entry(const EntryState& entry) {
    return change([&] { return write_entry(entry); });
}

StoreResult SessionStore::set_map_open(bool open) {
    return change([&] { return write_flag(m_db, m_statements->map_open.get(), open); });
}

// The order matters: the log file statement clears the unsaved mark, so the stamp must come after
// it to set the mark again. Reversed, a session with unsaved changes would be stored as saved.
bool SessionStore::write_whole(const WholeSession& whole) {
    return write_list(whole.lines) && write_station(whole.station) &&
           write_log_file(m_db, m_statements->log_file.get(), whole.log_file) &&
           stamp(whole.unsaved_changes) && write_flag(m_db, m_statements->clean_end.get(), false) &&
           write_entry(whole.entry) && write_flag(m_db, m_statements->map_open.get(), whole.map_open);
}

// The way back after a failed write. With no connection, or with changed files, the work goes to
// renew; otherwise the present database is written over.
StoreResult SessionStore::rewrite_all(const WholeSession& whole) {
    if (m_db == nullptr || !files_changed().empty()) {
        return renew(whole);
    }
    // Raised before the write, because begin_change would refuse it otherwise. If the write fails,
    // the flag is lowered again.
    m_in_step = true;
    return change([&] { return write_whole(whole); });
}

StoreResult SessionStore::mark_saved(std::string_view log_file) {
    return change([&] { return write_log_file(m_db, m_statements->log_file.get(), log_file); });
}

StoreResult SessionStore::mark_loaded(std::string_view log_file) {
    return mark_saved(log_file);
}

// Lowers the flag that mark_clean_end raises, so a store found with it still down belongs to a
// session that did not get as far as that call.
StoreResult SessionStore::begin_session() {
    return change([&] { return write_flag(m_db, m_statements->clean_end.get(), false); });
}

StoreResult SessionStore::mark_clean_end() {
    return change([&] { return write_flag(m_db, m_statements->clean_end.get(), true); });
}

// Reads the chain of lines, the session row and the entry values in turn. A failure can leave the
// session partly filled, so the result must be looked at first. It does not ask whether the store
// is in step.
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
    // The row with id 1 must exist; without it the store counts as damaged even when the lines are
    // whole.
    if (sqlite3_step(select) != SQLITE_ROW) {
        read.result = failure(StoreStatus::damaged, sqlite::error_text(m_db));
        sqlite3_reset(select);
        return read;
    }
    StoredSession& session = read.session;
    // The column numbers follow the SELECT built in prepare_all, so the two must change together.
    session.station.hivojel_text = column_bytes(select, 0);
    session.station.QRA_text = column_bytes(select, 1);
    session.station.kezelo_text = column_bytes(select, 2);
    session.station.sex_index = sqlite3_column_int(select, 3);
    session.station.tx_PBand = column_bytes(select, 4);
    session.log_file = column_bytes(select, 5);
    session.unsaved_changes = sqlite3_column_int(select, 6) != 0;
    session.clean_end = sqlite3_column_int(select, 7) != 0;
    session.last_change_utc = sqlite3_column_int64(select, 8);
    session.map_open = sqlite3_column_int(select, 9) != 0;
    sqlite3_reset(select);
    sqlite3_stmt* entry = m_statements->select_entry.get();
    if (entry == nullptr) {
        return read; // a store of the schema before the entry line
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(entry)) == SQLITE_ROW) {
        session.entry.values.emplace(column_bytes(entry, 0), column_bytes(entry, 1));
    }
    if (rc != SQLITE_DONE) {
        read.result = failure(StoreStatus::damaged, sqlite::error_text(m_db));
    }
    sqlite3_reset(entry);
    return read;
}

// The switch has no default, so compilers can warn when a new status is left out. The last return
// serves values outside the enumeration.
std::string_view describe(StoreStatus status) {
    switch (status) {
    case StoreStatus::ok:
        return "stored";
    case StoreStatus::cannot_open:
        return "the store cannot be opened";
    case StoreStatus::not_a_database:
        return "the file is not a session store (not a database)";
    case StoreStatus::not_a_file:
        return "not a plain file (a folder, a pipe or a device) stands where the session store belongs";
    case StoreStatus::foreign:
        return "the file is a database of another program, not a session store";
    case StoreStatus::newer_version:
        return "the session store was written by a newer version of the program";
    case StoreStatus::in_use:
        return "another running program holds the session store";
    case StoreStatus::link:
        return "a symbolic link stands where the session store belongs; it is not followed";
    case StoreStatus::read_only:
        return "the session store cannot be written";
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
