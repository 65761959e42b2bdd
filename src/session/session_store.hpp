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
// The store is held in SQLite's exclusive locking mode for the program's life: no other process
// reads or writes a live store, whatever happened to the lock file. Every commit is copied into
// the database file at once (a checkpoint after each change), so the file alone holds every change
// even when its write-ahead log is removed or damaged. The store notices when its files were
// removed, replaced or written by someone else (`files_intact`) and `renew` then writes the whole
// state into a fresh store.
//
// Errors are values. A change that could not be committed (disk full, no right, file removed)
// leaves the database as it was before the change; from then on the store is out of step with the
// program's list and refuses position changes until `rewrite_all` has written the whole state
// again. The program keeps working in memory and calls `rewrite_all` on its next change.

#include "core/log/log_file.hpp"
#include "session/entry_state.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vardex {

enum class StoreStatus {
    ok,
    cannot_open,    // the file or its folder could not be opened or created
    not_a_database, // the file's bytes are not a database; left untouched
    not_a_file,     // a folder, a pipe or a device stands at the store's name; left untouched
    foreign,        // a database of some other program; left untouched
    newer_version,  // a store written by a newer version of the program; left untouched
    in_use,         // a running program holds the store; left untouched
    link,           // the store or one of its files is a symbolic link; never followed
    read_only,      // the store cannot be written; StoreOpen::salvaged holds what it kept
    damaged,        // a store whose content does not read back whole
    write_failed,   // the change was not stored; the database holds the state before it
    out_of_step,    // an earlier change failed: the store waits for rewrite_all
    bad_position,   // a position outside the list; nothing changed
};

struct [[nodiscard]] StoreResult {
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
    EntryState entry;
    bool map_open = false; // the map window was open

    bool operator==(const StoredSession&) const = default;
};

struct [[nodiscard]] StoreRead {
    StoreResult result;
    StoredSession session;
};

class SessionStore;

struct [[nodiscard]] StoreOpen {
    std::unique_ptr<SessionStore> store; // null unless status is ok
    StoreStatus status = StoreStatus::ok;
    std::string message;
    StoredSession salvaged;              // read_only: what the store held
    std::filesystem::path upgraded_from; // a store of an older schema was upgraded; the old file
                                         // is kept aside here
};

// The whole state of a session, for a store written anew.
struct WholeSession {
    const std::vector<std::string>& lines;
    const OwnStation& station;
    std::string_view log_file;
    bool unsaved_changes = false;
    const EntryState& entry;
    bool map_open = false;
};

// A line added to the list at the position the log gave it then.
struct AddedLine {
    std::size_t position = 0;
    std::string line;
};

// Seconds since 1970-01-01 UTC; tests give their own.
using UtcClock = std::function<std::int64_t()>;

class SessionStore {
public:
    // Opens the store at `path`, creating it when the file is missing or empty. A file that is not
    // a database, a database of another program, a store of a newer version, a damaged store, a
    // store a running program holds, a link and a store that cannot be written are refused with
    // their own status and never written to. A store of an older schema is upgraded, its old
    // file kept aside first. Creating a store either completes or leaves no file.
    static StoreOpen open(const std::filesystem::path& path, UtcClock clock = {});

    // The schema this program writes.
    static int schema_version();

    ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::size_t size() const { return m_order.size(); }
    // False after a failed change until rewrite_all succeeds.
    bool in_step() const { return m_in_step; }
    // False when renew could not make a fresh store: the next rewrite_all tries again.
    bool is_open() const { return m_db != nullptr; }

    // The list changes, positions as the log sees them. Each marks the list as having unsaved
    // changes and stamps the time.
    StoreResult add(std::size_t position, std::string_view line); // the position ContestLog::add returned
    StoreResult remove(std::size_t position);
    // Many adds in the order they were made (an import), in one transaction: all or none.
    StoreResult add_all(const std::vector<AddedLine>& lines);
    // One transaction: remove at `removed_position`, then add at `added_position` of the shorter list.
    StoreResult overwrite(std::size_t removed_position, std::size_t added_position, std::string_view line);
    // A new list: the whole list in one transaction.
    StoreResult replace_all(const std::vector<std::string>& lines);

    // A log file was loaded: its lines, its own-station values and its path in one transaction;
    // no unsaved changes.
    StoreResult load(const std::vector<std::string>& lines, const OwnStation& station,
                     std::string_view log_file);

    // A big change (an import, a load) spread over many calls, so that no one call holds the
    // program long, in one transaction all the same: open_spread, then the lines in as many calls
    // as suit, then one of the close calls commits the whole of it, or after any failure none of
    // it. A kill before the close leaves the store as it was before open_spread. No other change
    // is taken while it is open; the window's other changes wait until it is closed. The spread
    // calls may run on another thread than the store's other calls, one thread at a time.
    // `change_utc` is the time the close stamps: the change's time, read where it was made, as
    // the store's clock may belong to another thread; the store's clock at the close when not given.
    StoreResult open_spread(std::optional<std::int64_t> change_utc = std::nullopt);
    bool spreading() const { return m_spreading; }
    // Inside an open spread: the list emptied; one line added at the position the log gave it.
    // False when the write failed or the position lies beyond the list: the close then rolls back.
    bool spread_clear_list();
    bool spread_add(std::size_t position, std::string_view line);
    // The adds of an import: the list marked as having unsaved changes. `steps_ok` false rolls
    // back.
    StoreResult close_spread_adds(bool steps_ok);
    // A loaded log file: its own-station values and its path with the lines; no unsaved changes.
    StoreResult close_spread_load(bool steps_ok, const OwnStation& station, std::string_view log_file);

    // The own-station values and the band; stamps the time, leaves the unsaved mark as it is.
    StoreResult set_station(const OwnStation& station);

    // What the entry line holds; leaves the time stamp and the unsaved mark as they are.
    StoreResult set_entry(const EntryState& entry);

    // Whether the map window is open; leaves the time stamp and the unsaved mark as they are.
    StoreResult set_map_open(bool open);

    // The list was saved to / loaded from `log_file`: no unsaved changes, the file remembered.
    StoreResult mark_saved(std::string_view log_file);
    StoreResult mark_loaded(std::string_view log_file);

    // The program runs: an unclean end until mark_clean_end.
    StoreResult begin_session();
    StoreResult mark_clean_end();

    // Writes the whole state, the session marked running, in one transaction and brings the store
    // back in step. Call it on the next change after a failure. When the store file was removed or
    // moved away, a new one is made at the store's path.
    StoreResult rewrite_all(const WholeSession& whole);

    // Whether the store's file and its write-ahead log are still the ones this store wrote last:
    // not removed, replaced or written by anyone else. An empty text when they are, else what
    // happened.
    std::string files_changed() const;
    // The store's files were changed under it: whatever is at the store's path is kept aside
    // (never deleted) and the whole state goes into a fresh store at once.
    StoreResult renew(const WholeSession& whole);

    // Reads the whole state back from the database (not from memory).
    StoreRead read() const;

private:
    struct Statements;
    SessionStore(std::filesystem::path path, sqlite3* db, UtcClock clock);

    StoreResult change(const std::function<bool()>& steps);
    StoreResult begin_change();
    // Commits when the steps went well; else rolls back and waits for rewrite_all.
    StoreResult end_change(bool steps_ok);
    bool write_log_file_row(std::string_view log_file);
    StoreResult reload_order();
    bool insert_at(std::size_t position, std::string_view line);
    bool remove_at(std::size_t position);
    bool write_list(const std::vector<std::string>& lines);
    bool write_station(const OwnStation& station);
    bool stamp(bool unsaved);
    StoreResult failure(StoreStatus status, std::string_view what) const;
    StoreResult reopen();
    bool write_entry(const EntryState& entry);
    bool write_whole(const WholeSession& whole);
    void note_files();

    struct FileMark {
        bool present = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified_ns = 0;
        bool operator==(const FileMark&) const = default;
    };
    static FileMark mark_of(const std::filesystem::path& file);
    static StoreOpen read_only(const std::filesystem::path& path, int version);

    std::filesystem::path m_path;
    sqlite3* m_db = nullptr;
    std::unique_ptr<Statements> m_statements;
    UtcClock m_clock;
    std::vector<std::int64_t> m_order; // sequence numbers in list order
    std::int64_t m_next_sequence = 1;
    bool m_in_step = true;
    bool m_spreading = false;                 // a spread change is open
    std::optional<std::int64_t> m_spread_utc; // the time the open spread change stamps
    FileMark m_store_mark, m_wal_mark;        // the files as this store left them
};

// For people: what a status means.
std::string_view describe(StoreStatus status);

} // namespace vardex
