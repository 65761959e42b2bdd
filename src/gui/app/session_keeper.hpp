#pragma once

// Keeps the session on disk: every change of the log and of the own-station fields goes to the
// session store before the handler returns, but for a big one (the lines of an import, a loaded
// log), which the store writes in one transaction on a worker thread, so that the window never
// waits on it; a change made meanwhile goes in right after it, in its order. A crash is found at
// the next start and the operator is asked whether to restore, a second program on the same
// working folder is refused, and a store that cannot be written is told once in the status line
// and tried again on every later change. TEMP, the store's files and the lock file are watched:
// when one is removed, replaced or written by someone else, TEMP is made again and the whole state
// goes into a fresh store at once, and the operator is told once. When no store can be made at
// all, a standing notice says so until one can.

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/app_paths.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "gui/app/store_worker.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/log_panel.hpp"
#include "session/instance_lock.hpp"
#include "session/session_store.hpp"

namespace vardex::gui {

// The store's files in TEMP.
std::filesystem::path session_store_path(const AppPaths& paths);
std::filesystem::path session_lock_path(const AppPaths& paths);

class SessionKeeper : public LogJournal {
    Q_DECLARE_TR_FUNCTIONS(vardex::gui::SessionKeeper)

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

    // Where the session is kept.
    enum class StoreState {
        on,          // every change is in the store
        retrying,    // a change could not be stored; the next change writes the whole state again
        memory_only, // no store can be made: a standing notice says so, every change tries again
    };
    StoreState store_state() const { return m_state; }

    // Takes the working folder, opens the store and asks about an unclean end with unsaved QSOs.
    Start start();
    const StoredSession& restored() const { return m_restored; }
    // The file the restored log was last loaded from or saved to; empty when none.
    QString restored_log_file() const;

    // Keeps whether `window` (the map) is open: each time it is shown or hidden, whatever showed
    // or hid it, and in every whole state written.
    void keep_map_window(QWidget* window);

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
    void imported(std::size_t position, const std::string& line) override;
    void import_done() override;
    void removed(std::size_t position) override;
    void overwritten(std::size_t removed, std::size_t added, const std::string& line) override;
    void cleared() override;
    void loaded(const std::vector<std::string>& lines, const OwnStation& station,
                const QString& file_path) override;
    void saved(const QString& file_path) override;

    // The store is writing a big change (an import's lines, a loaded log) on its worker thread;
    // every change made meanwhile waits behind it. A kill now gives back the state before it.
    bool storing() const { return m_worker.running(); }
    // A load or an import the store has not taken whole yet: waiting for the event loop, or being
    // written.
    bool big_write_due() const { return storing() || m_pending_load || !m_pending_import.empty(); }
    // The longest time the window's thread spent on a big write at once: starting it, or taking
    // its result with the changes that waited behind it.
    std::chrono::nanoseconds store_longest_hold() const { return m_worker.longest_hold(); }
    // For tests: runs on the worker thread inside each big write, after its lines and before its
    // commit, so that a test can hold the write open there.
    void set_big_write_hook(std::function<void()> before_commit) {
        m_before_commit = std::move(before_commit);
    }

private:
    // TEMP is a real folder: whatever else stood at its name is kept aside and told.
    bool ready_folder();
    bool open_store();
    // Runs one change; while the store is out of step, or just made, the whole state is written
    // instead. `list_change` says the list of QSOs changed: a failure then tells again
    // that the QSOs are in memory only.
    void write(const std::function<StoreResult(SessionStore&)>& change, bool list_change = true);
    // The store a change goes into, made first when there is none; null when none can be had.
    // `whole` says the store holds nothing of this session yet or is out of step: the whole state
    // goes in instead of the change.
    SessionStore* store_for_change(bool list_change, bool& whole);
    void written(const StoreResult& result, bool list_change);
    StoreResult rewrite_all(SessionStore& store);
    StoreResult renew(SessionStore& store);
    // The store's files changed under it: the whole state into a fresh store, told once.
    void renew_when_changed();
    // A change was not stored: retrying while a store stands, memory only when none does.
    void failed(const StoreResult& result, bool list_change);
    // A change was stored: back on, and told when it was not before.
    void stored();
    // The load the window has finished, in one transaction.
    void store_pending_load();
    // The lines of an import so far, in one transaction.
    void store_pending_import();
    // At the start a refusal is told in a window; later, while the operator types, in the
    // status line.
    void tell(const QString& text);
    bool take_lock();
    std::int64_t now() const;
    bool map_open() const { return m_map_window && m_map_window->isVisible(); }
    // The map window was shown or hidden.
    void map_changed();

    AppPaths m_paths;
    OperatorDialogs& m_dialogs;
    Sources m_sources;
    UtcClock m_clock;
    std::unique_ptr<InstanceLock> m_lock;
    std::unique_ptr<SessionStore> m_store;
    StoredSession m_restored;
    std::string m_log_file;
    StoreState m_state = StoreState::on;
    StandingNotice m_memory_only_notice;
    bool m_memory_only_due = false; // memory only since the start: told on the first watch
    bool m_started = false;
    bool m_lock_lost_told = false;
    bool m_rewrite_after_restore = false;
    EntryState m_entry_stored; // the entry line as last stored
    // A store that could not be kept aside stays untouched: it goes aside before any store opens.
    bool m_aside_pending = false;
    // A log file loaded into the window, stored once the window has finished the load.
    struct PendingLoad {
        std::vector<std::string> lines;
        OwnStation station;
        std::string log_file;
    };
    std::optional<PendingLoad> m_pending_load;
    // A big write (an import's lines, a loaded log) in one transaction on the worker thread, so
    // that the window is never held by it (a small one is written at once); every change made meanwhile waits
    // behind it, in its order. While it runs the store is the worker's: the window's thread does not touch
    // it.
    struct SpreadWrite {
        std::vector<AddedLine> adds;     // an import's lines
        std::optional<PendingLoad> load; // a load: the list replaced by its lines
        std::int64_t change_utc = 0;     // when the window made the change
    };
    void write_spread(SpreadWrite spread);
    static std::size_t spread_lines(const SpreadWrite& spread) {
        return spread.load ? spread.load->lines.size() : spread.adds.size();
    }
    // On the worker thread (or at once on the window's for a small one): the whole big write, its begin,
    // lines and commit.
    static StoreResult write_big(SessionStore& store, const SpreadWrite& spread,
                                 const std::function<void()>& before_commit);
    // Back on the window's thread: the result, then the changes that waited, in their order.
    void spread_finished(const StoreResult& result);
    std::deque<std::function<void()>> m_waiting;
    std::function<void()> m_before_commit;
    // The lines of an import not stored yet; a whole state written holds them.
    std::vector<AddedLine> m_pending_import;
    QTimer m_load_timer;
    QPointer<QWidget> m_map_window;
    std::unique_ptr<QObject> m_map_watch; // goes with the keeper, so no event reaches a keeper gone
    bool m_map_open_stored = false;
    // Last, so that it goes first: a big write still running ends before the store it writes.
    StoreWorker m_worker;
};

} // namespace vardex::gui
