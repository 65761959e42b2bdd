#pragma once

// Keeps the session on disk: every change of the log and of the own-station fields goes to the
// session store before the handler returns, a crash is found at the next start and the operator
// is asked whether to restore, a second program on the same working folder is refused, and a
// store that cannot be written is told once in the status line and tried again on every later
// change. The store's files and the lock file are watched: when one is removed, replaced or
// written by someone else, the whole state goes into a fresh store at once and the operator is
// told once.

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/app_paths.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "session/instance_lock.hpp"
#include "session/session_store.hpp"
#include "gui/log/log_panel.hpp"

namespace vardex::gui {

class OperatorDialogs;

// The store's files in TEMP.
std::filesystem::path session_store_path(const AppPaths& paths);
std::filesystem::path session_lock_path(const AppPaths& paths);

class SessionKeeper : public LogJournal {
public:
    // What the keeper reads of the program when it must write the whole state again.
    struct Sources {
        std::function<const ContestLog&()> contest_log;
        std::function<OwnStation()> station;
        std::function<bool()> log_changed;
        std::function<EntryState()> entry; // the entry line; none when not given
    };

    // What the start found.
    enum class Start {
        fresh,   // nothing to restore; the store starts from the program's start values
        restore, // the operator chose to restore: restored() holds what the store kept
        refused, // another program runs on this working folder; this one must not start
    };

    SessionKeeper(const AppPaths& paths, OperatorDialogs& dialogs, Sources sources, UtcClock clock = {});
    ~SessionKeeper() override;

    // Takes the working folder, opens the store and asks about an unclean end with unsaved QSOs.
    Start start();
    const StoredSession& restored() const { return m_restored; }

    // The own-station fields changed.
    void station_changed();
    // The entry line changed (the caller gathers a burst of typing into one call).
    void entry_changed();
    // From the program's timer: the lock file and the store's files are still the ones held;
    // when not, the lock is taken back and the whole state written into a fresh store.
    void watch();
    // After a restore was put into the window: a store that could not be written (read-only) is
    // replaced by a fresh one holding the restored state.
    void restore_applied();
    // The program ends through the quit command or the window frame. With unsaved QSOs (the
    // operator chose to drop them) the store is kept aside as the previous generation.
    void end(bool unsaved_qsos_dropped);

    // LogJournal
    void added(std::size_t position, const std::string& line) override;
    void removed(std::size_t position) override;
    void overwritten(std::size_t removed, std::size_t added, const std::string& line) override;
    void cleared() override;
    void loaded(const std::vector<std::string>& lines, const OwnStation& station,
                const QString& file_path) override;
    void saved(const QString& file_path) override;

private:
    bool open_store();
    // Runs one change; while the store is out of step the whole state is written instead.
    void write(const std::function<StoreResult(SessionStore&)>& change);
    StoreResult rewrite_all(SessionStore& store);
    StoreResult renew(SessionStore& store);
    // The store's files changed under it: the whole state into a fresh store, told once.
    void renew_when_changed();
    void tell_failure(const StoreResult& result);
    // At the start a refusal is told in a window; later, while the operator types, in the
    // status line.
    void tell(const QString& text);
    bool take_lock();
    std::int64_t now() const;

    AppPaths m_paths;
    OperatorDialogs& m_dialogs;
    Sources m_sources;
    UtcClock m_clock;
    std::unique_ptr<InstanceLock> m_lock;
    std::unique_ptr<SessionStore> m_store;
    StoredSession m_restored;
    std::string m_log_file;
    bool m_failing = false;
    bool m_started = false;
    bool m_lock_lost_told = false;
    bool m_rewrite_after_restore = false;
    EntryState m_entry_stored; // the entry line as last stored
    // Set when a store could not be kept aside: it stays untouched and this session is not kept.
    bool m_off = false;
};

} // namespace vardex::gui
