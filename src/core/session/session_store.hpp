#pragma once

// The session store: every change of the log list and the own-station values is committed to a
// SQLite database (WAL journal, synchronous=FULL) before the call returns, so a crash, a kill or a
// power cut loses nothing that was logged, and the list comes back exactly as it was: the lines as
// bytes and the order of lines with equal keys included.
//
// The list is stored as a chain: each line has a sequence number (increasing, never reused) and
// the number of the line before it (0 for the first line). The store keeps the sequence numbers in
// list order in memory, so a change is named by list position, as the log makes it, and costs a
// few row writes whatever the length of the list. The order never depends on a sorting rule.
//
// Errors are values. A change that could not be committed (disk full, no right, file removed)
// leaves the database as it was before the change; from then on the store is out of step with the
// program's list and refuses position changes until `rewrite_all` has written the whole state
// again. The program keeps working in memory and calls `rewrite_all` on its next change.

#include "core/log/log_file.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vardex {

enum class StoreStatus {
    ok,
    cannot_open,    // the file or its folder could not be opened or created
    not_a_database, // the file's bytes are not a database; left untouched
    foreign,        // a database of some other program; left untouched
    newer_version,  // a store written by a newer version of the program; left untouched
    damaged,        // a store whose content does not read back whole
    write_failed,   // the change was not stored; the database holds the state before it
    out_of_step,    // an earlier change failed: the store waits for rewrite_all
    bad_position,   // a position outside the list; nothing changed
};

struct StoreResult {
    StoreStatus status = StoreStatus::ok;
    std::string message; // for people: names the file and the reason when not ok

    bool ok() const { return status == StoreStatus::ok; }
};

// What the store holds.
struct StoredSession {
    std::vector<std::string> lines; // in list order, byte for byte
    OwnStation station;
    std::string log_file;             // the log file the list was last loaded from or saved to
    bool unsaved_changes = false;     // the list changed after the last save or load
    bool clean_end = true;            // false from begin_session until mark_clean_end
    std::int64_t last_change_utc = 0; // seconds since 1970-01-01 UTC; 0 before the first change

    bool operator==(const StoredSession&) const = default;
};

struct StoreRead {
    StoreResult result;
    StoredSession session;
};

class SessionStore;

struct StoreOpen {
    std::unique_ptr<SessionStore> store; // null unless status is ok
    StoreStatus status = StoreStatus::ok;
    std::string message;
};

// Seconds since 1970-01-01 UTC; tests give their own.
using UtcClock = std::function<std::int64_t()>;

class SessionStore {
public:
    // Opens the store at `path`, creating it when the file is missing or empty. A file that is not
    // a database, a database of another program, a store of a newer version and a damaged store
    // are refused with their own status and never written to.
    static StoreOpen open(const std::filesystem::path& path, UtcClock clock = {});

    ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::size_t size() const { return m_order.size(); }
    // False after a failed change until rewrite_all succeeds.
    bool in_step() const { return m_in_step; }

    // The list changes, positions as the log sees them. Each marks the list as having unsaved
    // changes and stamps the time.
    StoreResult add(std::size_t position, std::string_view line); // the position ContestLog::add returned
    StoreResult remove(std::size_t position);
    // One transaction: remove at `removed_position`, then add at `added_position` of the shorter list.
    StoreResult overwrite(std::size_t removed_position, std::size_t added_position, std::string_view line);
    // A new list: the whole list in one transaction.
    StoreResult replace_all(const std::vector<std::string>& lines);

    // A log file was loaded: its lines, its own-station values and its path in one transaction;
    // no unsaved changes.
    StoreResult load(const std::vector<std::string>& lines, const OwnStation& station,
                     std::string_view log_file);

    // The own-station values and the band; stamps the time, leaves the unsaved mark as it is.
    StoreResult set_station(const OwnStation& station);

    // The list was saved to / loaded from `log_file`: no unsaved changes, the file remembered.
    StoreResult mark_saved(std::string_view log_file);
    StoreResult mark_loaded(std::string_view log_file);

    // The program runs: an unclean end until mark_clean_end.
    StoreResult begin_session();
    StoreResult mark_clean_end();

    // Writes the whole state, the session marked running, in one transaction and brings the store
    // back in step. Call it on the next change after a failure. When the store file was removed or
    // moved away, a new one is made at the store's path.
    StoreResult rewrite_all(const std::vector<std::string>& lines, const OwnStation& station,
                            std::string_view log_file, bool unsaved_changes);

    // Reads the whole state back from the database (not from memory).
    StoreRead read() const;

private:
    struct Statements;
    SessionStore(std::filesystem::path path, sqlite3* db, UtcClock clock);

    StoreResult change(const std::function<bool()>& steps);
    StoreResult reload_order();
    bool insert_at(std::size_t position, std::string_view line);
    bool remove_at(std::size_t position);
    bool write_list(const std::vector<std::string>& lines);
    bool write_station(const OwnStation& station);
    bool stamp(bool unsaved);
    StoreResult failure(StoreStatus status, std::string_view what) const;
    StoreResult reopen();

    std::filesystem::path m_path;
    sqlite3* m_db = nullptr;
    std::unique_ptr<Statements> m_statements;
    UtcClock m_clock;
    std::vector<std::int64_t> m_order; // sequence numbers in list order
    std::int64_t m_next_sequence = 1;
    bool m_in_step = true;
};

// For people: what a status means.
std::string_view describe(StoreStatus status);

} // namespace vardex
