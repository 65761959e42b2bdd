#include "gui/app/session_keeper.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "session/keep_aside.hpp"

namespace vardex::gui {

namespace {

QString people_text(const std::string& message) {
    return QString::fromLocal8Bit(QByteArray::fromStdString(message));
}

QString memory_only() {
    return QStringLiteral("\r\n") +
           QCoreApplication::translate("vardex::gui::SessionKeeper",
                                       "A program a memóriában dolgozik; mentse a LOG-ot gyakran.");
}

// The standing notice while no store can be made.
QString memory_only_notice() {
    return QCoreApplication::translate("vardex::gui::SessionKeeper",
                                       "csak memóriában: a QSO-k nincsenek biztonságban");
}

QString utc_text(std::int64_t seconds) {
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss"); // i18n: as the log's, in every language
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(format);
}

QString running_elsewhere(std::int64_t holder) {
    const QString running =
        holder > 0 ? QCoreApplication::translate("vardex::gui::SessionKeeper",
                                                 "A Vardex már fut ebben a munkamappában (folyamat: %1).")
                         .arg(holder)
                   : QCoreApplication::translate("vardex::gui::SessionKeeper",
                                                 "A Vardex már fut ebben a munkamappában.");
    return running + QStringLiteral("\r\n") +
           QCoreApplication::translate("vardex::gui::SessionKeeper",
                                       "Egy munkamappát egyszerre csak egy program használhat.");
}

// Tells every show and hide of the widget it watches.
class ShownOrHidden : public QObject {
public:
    explicit ShownOrHidden(std::function<void()> changed) : m_changed(std::move(changed)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            m_changed();
        }
        return false;
    }

private:
    std::function<void()> m_changed;
};

// A session worth offering back: it ended without the quit command and holds unsaved QSOs.
bool worth_restoring(const StoredSession& kept) {
    // All three must hold: a log with no unsaved changes is not offered even after a crash, nor is
    // an empty one.
    return !kept.clean_end && kept.unsaved_changes && !kept.lines.empty();
}

// An import or a load of no more lines than this costs the window about what one QSO's change
// costs (its commit): it is written at once, before the handler returns, as one QSO is, and so is
// a change made right after it. A bigger one goes to the store's worker thread.
constexpr std::size_t kLinesWrittenAtOnce = 256;

} // namespace

std::filesystem::path session_store_path(const AppPaths& paths) {
    return paths.temp_dir / "vardex-session.db";
}

std::filesystem::path session_lock_path(const AppPaths& paths) {
    return paths.temp_dir / "vardex.lock";
}

SessionKeeper::SessionKeeper(const AppPaths& paths, OperatorDialogs& dialogs, Sources sources, UtcClock clock)
    : m_paths(paths), m_dialogs(dialogs), m_sources(std::move(sources)), m_clock(std::move(clock)) {
    m_load_timer.setSingleShot(true);
    m_load_timer.setInterval(0);
    QObject::connect(&m_load_timer, &QTimer::timeout, &m_load_timer, [this] { store_pending_load(); });
}

SessionKeeper::~SessionKeeper() = default;

// Seconds since the epoch, from the clock given to the constructor or, if that is empty, from the
// system clock.
std::int64_t SessionKeeper::now() const {
    if (m_clock) {
        return m_clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// m_started picks the channel: a warning while start() is still deciding, a notice with its line
// breaks turned into spaces once the session runs.
void SessionKeeper::tell(const QString& text) {
    if (m_started) {
        m_dialogs.notice(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                         NoticeKind::alert);
    } else {
        warn(m_dialogs, text);
    }
}

bool SessionKeeper::take_lock() {
    const std::filesystem::path path = session_lock_path(m_paths);
    InstanceLockResult lock = InstanceLock::acquire(path);
    if (lock.outcome == InstanceLockResult::Outcome::link) {
        // A link is never written through: it is kept aside and the lock made anew.
        const KeptAside aside = keep_aside_dated(path, now());
        m_dialogs.message(tr("A zárolófájl helyén hivatkozás állt; félretéve: %1")
                              .arg(aside.ok ? from_path(aside.path) : people_text(aside.message)));
        lock = InstanceLock::acquire(path);
    }
    switch (lock.outcome) {
    case InstanceLockResult::Outcome::acquired:
        m_lock = std::move(lock.lock);
        return true;
    case InstanceLockResult::Outcome::held_elsewhere:
        warn(m_dialogs, running_elsewhere(lock.holder));
        return false;
    case InstanceLockResult::Outcome::link:
    case InstanceLockResult::Outcome::failed:
        // Without the lock the store still guards the folder; the operator learns why the lock is off.
        warn(m_dialogs,
             tr("A munkamappa zárolása nem sikerült:") + QStringLiteral("\r\n") + people_text(lock.message));
        return true;
    }
    return true;
}

bool SessionKeeper::ready_folder() {
    const StoreFolder folder = ready_store_folder(m_paths.temp_dir, now());
    if (!folder.kept_aside.empty()) {
        const QString text =
            tr("A TEMP mappa helyén nem mappa állt; félretéve: %1. A TEMP mappa újra létrehozva.")
                .arg(from_path(folder.kept_aside));
        if (m_started) {
            m_dialogs.notice(text, NoticeKind::warning);
        } else {
            warn(m_dialogs, text);
        }
    }
    return folder.ok;
}

SessionKeeper::Start SessionKeeper::start() {
    if (!ready_folder()) {
        // No TEMP can be made: no lock and no store; the timer and each change try again.
        m_started = true;
        m_state = StoreState::memory_only;
        m_memory_only_due = true;
        return Start::fresh;
    }
    if (!take_lock()) {
        return Start::refused;
    }
    const std::filesystem::path path = session_store_path(m_paths);
    StoreOpen opened = SessionStore::open(path, m_clock);
    if (opened.status == StoreStatus::in_use) {
        // The store is held by a running program whatever became of the lock file: never offered,
        // never moved.
        warn(m_dialogs, running_elsewhere(0));
        return Start::refused;
    }
    StoredSession kept;
    bool offer = false;
    if (opened.status == StoreStatus::ok) {
        m_store = std::move(opened.store);
        if (!opened.upgraded_from.empty()) {
            m_dialogs.message(tr("A munkamenet-tár az új változat formájára alakítva; a régi félretéve: %1")
                                  .arg(from_path(opened.upgraded_from)));
        }
        StoreRead read = m_store->read();
        offer = read.result.ok() && worth_restoring(read.session);
        kept = std::move(read.session);
    } else if (opened.status == StoreStatus::read_only) {
        // What it holds is offered all the same; the session goes on in a fresh store.
        offer = worth_restoring(opened.salvaged);
        kept = std::move(opened.salvaged);
        m_rewrite_after_restore = true;
        tell(tr("A munkamenet-tár nem írható:") + QStringLiteral("\r\n") + people_text(opened.message));
    }
    if (offer) {
        const QString question =
            tr("Mentetlen LOG maradt az előző futásból: %1 QSO, utolsó változás %2 UTC. Visszaállítja?")
                .arg(kept.lines.size())
                .arg(utc_text(kept.last_change_utc));
        if (ask(m_dialogs, question)) {
            m_restored = std::move(kept);
            m_log_file = m_restored.log_file;
            m_map_open_stored = m_restored.map_open;
            if (m_store) {
                m_rewrite_after_restore = false;
                if (StoreResult begun = m_store->begin_session(); !begun.ok()) {
                    failed(begun, true);
                }
            }
            m_started = true;
            return Start::restore;
        }
    }
    if (offer || opened.status == StoreStatus::read_only) {
        // Not restored: the old store is kept aside, never deleted.
        m_store.reset();
        const KeptAside aside = keep_aside_dated(path, now());
        if (!aside.ok) {
            // The old store stays where it is, untouched, until it can be kept aside.
            m_aside_pending = true;
            warn(m_dialogs, people_text(aside.message) + memory_only());
        } else {
            m_dialogs.message(tr("A mentetlen LOG félretéve: %1").arg(from_path(aside.path)));
        }
    } else if (opened.status != StoreStatus::ok && opened.status != StoreStatus::cannot_open) {
        // A store that cannot be read is never deleted: it is kept aside and a new one starts.
        const KeptAside aside = keep_aside_dated(path, now());
        if (!aside.ok) {
            m_aside_pending = true;
            warn(m_dialogs, tr("A munkamenet-tár nem olvasható:") + QStringLiteral("\r\n") +
                                people_text(opened.message) + QStringLiteral("\r\n") +
                                people_text(aside.message) + memory_only());
        } else {
            warn(m_dialogs, tr("A munkamenet-tár nem olvasható:") + QStringLiteral("\r\n") +
                                people_text(opened.message) + QStringLiteral("\r\n") +
                                tr("Félretéve: %1").arg(from_path(aside.path)));
        }
    }
    // A fresh session: the store holds the program's start values.
    m_rewrite_after_restore = false;
    write([this](SessionStore& store) { return rewrite_all(store); });
    // The status line is not shown yet: the first watch tells a memory-only session.
    m_memory_only_due = m_state == StoreState::memory_only;
    m_started = true;
    return Start::fresh;
}

QString SessionKeeper::restored_log_file() const {
    return from_path(std::filesystem::path(m_restored.log_file));
}

void SessionKeeper::keep_map_window(QWidget* window) {
    m_map_window = window;
    m_map_watch = std::make_unique<ShownOrHidden>([this] { map_changed(); });
    window->installEventFilter(m_map_watch.get());
}

void SessionKeeper::map_changed() {
    const bool open = map_open();
    if (open == m_map_open_stored) {
        return;
    }
    write([open](SessionStore& store) { return store.set_map_open(open); }, false);
    if (m_state == StoreState::on) {
        m_map_open_stored = open;
    }
}

void SessionKeeper::restore_applied() {
    if (!m_rewrite_after_restore) {
        return;
    }
    m_rewrite_after_restore = false;
    m_aside_pending = true;
    write([this](SessionStore& store) { return rewrite_all(store); });
}

bool SessionKeeper::open_store() {
    const std::filesystem::path path = session_store_path(m_paths);
    if (m_aside_pending) {
        std::error_code error;
        if (const KeptAside aside = keep_aside_dated(path, now());
            !aside.ok && std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
            return false;
        }
        m_aside_pending = false;
    }
    if (!m_lock) {
        // TEMP was not there at the start: the working folder is taken now, quietly.
        if (InstanceLockResult lock = InstanceLock::acquire(session_lock_path(m_paths));
            lock.outcome == InstanceLockResult::Outcome::acquired) {
            m_lock = std::move(lock.lock);
        }
    }
    StoreOpen opened = SessionStore::open(path, m_clock);
    if (opened.status == StoreStatus::ok) {
        m_store = std::move(opened.store);
        return true;
    }
    if (opened.status == StoreStatus::cannot_open || opened.status == StoreStatus::in_use) {
        return false;
    }
    // Whatever stands there now cannot be this session's store: kept aside, and a new one starts.
    const KeptAside aside = keep_aside_dated(path, now());
    if (!aside.ok) {
        return false;
    }
    tell(tr("A munkamenet-tár nem olvasható:") + QStringLiteral("\r\n") + people_text(opened.message) +
         QStringLiteral("\r\n") + tr("Félretéve: %1").arg(from_path(aside.path)));
    opened = SessionStore::open(path, m_clock);
    if (opened.status != StoreStatus::ok) {
        return false;
    }
    m_store = std::move(opened.store);
    return true;
}

StoreResult SessionKeeper::rewrite_all(SessionStore& store) {
    m_pending_import.clear(); // the whole list holds them, and every change still waiting
    m_waiting.clear();
    const ContestLog& log = m_sources.contest_log();
    const OwnStation station = m_sources.station();
    const EntryState entry = m_sources.entry ? m_sources.entry() : EntryState{};
    m_map_open_stored = map_open();
    return store.rewrite_all({log.lines(), station, m_log_file, m_sources.log_changed(), entry, map_open()});
}

StoreResult SessionKeeper::renew(SessionStore& store) {
    m_pending_import.clear();
    m_waiting.clear();
    const ContestLog& log = m_sources.contest_log();
    const OwnStation station = m_sources.station();
    const EntryState entry = m_sources.entry ? m_sources.entry() : EntryState{};
    m_map_open_stored = map_open();
    return store.renew({log.lines(), station, m_log_file, m_sources.log_changed(), entry, map_open()});
}

void SessionKeeper::renew_when_changed() {
    if (!m_store || !m_store->is_open()) {
        return;
    }
    const std::string changed = m_store->files_changed();
    if (changed.empty()) {
        return;
    }
    const StoreResult renewed = renew(*m_store);
    if (!renewed.ok()) {
        failed(renewed, true);
        return;
    }
    const bool was_on = m_state == StoreState::on;
    stored();
    if (was_on) {
        m_dialogs.notice(tr("A munkamenet-tár fájljai megváltoztak (%1); a teljes LOG új tárba írva.")
                             .arg(people_text(changed)),
                         NoticeKind::warning);
    }
}

void SessionKeeper::write(const std::function<StoreResult(SessionStore&)>& change, bool list_change) {
    // A load not yet stored goes first: the change was made on the loaded log; so do the lines of
    // an import before another change of the list.
    store_pending_load();
    if (list_change) {
        store_pending_import();
    }
    if (storing()) {
        m_waiting.push_back([this, change, list_change] { write(change, list_change); });
        return;
    }
    bool whole = false;
    SessionStore* store = store_for_change(list_change, whole);
    if (store == nullptr) {
        return;
    }
    written(whole ? rewrite_all(*store) : change(*store), list_change);
}

SessionStore* SessionKeeper::store_for_change(bool list_change, bool& whole) {
    if (!ready_folder()) {
        failed(StoreResult{StoreStatus::cannot_open, {}}, list_change);
        return nullptr;
    }
    bool made = false;
    if (!m_store) {
        if (!open_store()) {
            failed(StoreResult{StoreStatus::cannot_open, {}}, list_change);
            return nullptr;
        }
        made = true;
    }
    renew_when_changed();
    // A store made now, or one out of step or not open, holds nothing of this session yet.
    whole = made || !m_store->in_step() || !m_store->is_open();
    return m_store.get();
}

void SessionKeeper::written(const StoreResult& result, bool list_change) {
    if (!result.ok()) {
        failed(result, list_change);
        return;
    }
    stored();
}

void SessionKeeper::write_spread(SpreadWrite spread) {
    if (storing()) {
        auto held = std::make_shared<SpreadWrite>(std::move(spread));
        m_waiting.push_back([this, held] { write_spread(std::move(*held)); });
        return;
    }
    bool whole = false;
    SessionStore* store = store_for_change(true, whole);
    if (store == nullptr) {
        return;
    }
    if (whole) {
        written(rewrite_all(*store), true);
        return;
    }
    // The store's clock reads the window's: the time is taken here, on the window's thread.
    spread.change_utc = now();
    if (spread_lines(spread) <= kLinesWrittenAtOnce) {
        written(write_big(*store, spread, {}), true);
        return;
    }
    auto job = std::make_shared<const SpreadWrite>(std::move(spread));
    m_worker.start([store, job, hook = m_before_commit] { return write_big(*store, *job, hook); },
                   [this](const StoreResult& result) { spread_finished(result); });
}

StoreResult SessionKeeper::write_big(SessionStore& store, const SpreadWrite& spread,
                                     const std::function<void()>& before_commit) {
    if (StoreResult opened = store.open_spread(spread.change_utc); !opened.ok()) {
        return opened;
    }
    bool ok = !spread.load || store.spread_clear_list();
    const std::size_t count = spread_lines(spread);
    for (std::size_t i = 0; ok && i < count; ++i) {
        ok = spread.load ? store.spread_add(i, spread.load->lines[i])
                         : store.spread_add(spread.adds[i].position, spread.adds[i].line);
    }
    if (before_commit) {
        before_commit();
    }
    return spread.load ? store.close_spread_load(ok, spread.load->station, spread.load->log_file)
                       : store.close_spread_adds(ok);
}

void SessionKeeper::spread_finished(const StoreResult& result) {
    written(result, true);
    // The changes made meanwhile, in their order, until one of them is a big write again.
    while (!m_waiting.empty() && !storing()) {
        const std::function<void()> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next();
    }
}

void SessionKeeper::failed(const StoreResult& result, bool list_change) {
    if (m_store && m_store->is_open()) {
        if (m_state != StoreState::on) {
            return;
        }
        m_state = StoreState::retrying;
        // Told in the status line: a window here would take the keys the operator is typing.
        m_dialogs.notice(tr("A munkamenet-tár írása nem sikerült: %1 A program a memóriában dolgozik tovább, "
                            "és újra próbálkozik; mentse a LOG-ot.")
                             .arg(people_text(result.message)),
                         NoticeKind::alert);
        return;
    }
    // No store at all. Told when it begins and again at every change of the log while it lasts,
    // so the notice stands whatever was told since.
    const bool begins = m_state != StoreState::memory_only;
    m_state = StoreState::memory_only;
    if (m_started && (begins || list_change)) {
        m_memory_only_notice.tell(m_dialogs, memory_only_notice(), NoticeKind::alert);
    }
}

void SessionKeeper::stored() {
    if (m_state == StoreState::on) {
        return;
    }
    m_state = StoreState::on;
    m_memory_only_due = false;
    m_memory_only_notice.withdraw(m_dialogs);
    m_dialogs.notice(tr("A munkamenet-tár írása újra sikerül."), NoticeKind::info);
}

void SessionKeeper::watch() {
    if (m_state == StoreState::memory_only) {
        // No store since the start or since TEMP went: tried again on each turn of the timer.
        write([this](SessionStore& store) { return rewrite_all(store); },
              std::exchange(m_memory_only_due, false));
        return;
    }
    // TEMP first: the lock file and the store live in it.
    ready_folder();
    const bool spreading = storing();
    if (m_lock) {
        std::string reason;
        if (m_lock->keep_hold(reason)) {
            m_lock_lost_told = false;
        } else if (!m_lock_lost_told) {
            m_lock_lost_told = true;
            m_dialogs.notice(
                tr("A munkamappa zárolófájlja eltűnt, és nem vehető vissza: %1").arg(people_text(reason)),
                NoticeKind::warning);
        }
    }
    // The store is the worker's while it writes a big change, and that write grows the store's
    // files itself: they are looked at when it is done.
    if (!spreading) {
        renew_when_changed();
    }
}

void SessionKeeper::station_changed() {
    const OwnStation station = m_sources.station();
    write([station](SessionStore& store) { return store.set_station(station); }, false);
}

void SessionKeeper::entry_changed() {
    if (!m_sources.entry) {
        return;
    }
    EntryState entry = m_sources.entry();
    if (const auto ticked = entry.values.find("real_time_check");
        ticked != entry.values.end() && ticked->second == "1") {
        // The time follows the clock while "Valós idő" is ticked: nothing to keep of it.
        entry.values["log_ido"].clear();
    }
    if (entry == m_entry_stored) {
        return;
    }
    write([entry](SessionStore& store) { return store.set_entry(entry); }, false);
    if (m_state == StoreState::on) {
        m_entry_stored = std::move(entry);
    }
}

void SessionKeeper::end(bool unsaved_qsos_dropped) {
    store_pending_load();
    store_pending_import();
    // A big write under way is waited for, and every change waiting behind it is written now.
    while (storing()) {
        m_worker.finish_now();
    }
    if (!m_store) {
        return;
    }
    if (StoreResult ended = m_store->mark_clean_end(); !ended.ok()) {
        // The next start offers the session back: nothing is lost by a clean end not written.
        failed(ended, false);
    }
    if (!unsaved_qsos_dropped) {
        return;
    }
    // The operator chose to drop unsaved QSOs; one previous generation keeps them for a change of mind.
    const std::filesystem::path path = m_store->path();
    m_store.reset();
    if (const KeptAside aside = keep_aside_previous(path, now()); !aside.ok) {
        tell(people_text(aside.message));
    }
}

void SessionKeeper::added(std::size_t position, const std::string& line) {
    write([position, line](SessionStore& store) { return store.add(position, line); });
}

void SessionKeeper::imported(std::size_t position, const std::string& line) {
    m_pending_import.push_back(AddedLine{position, line});
}

void SessionKeeper::import_done() {
    store_pending_import();
}

void SessionKeeper::store_pending_import() {
    if (m_pending_import.empty()) {
        return;
    }
    SpreadWrite spread;
    spread.adds = std::exchange(m_pending_import, {});
    // A load not yet stored came first.
    store_pending_load();
    write_spread(std::move(spread));
}

void SessionKeeper::removed(std::size_t position) {
    write([position](SessionStore& store) { return store.remove(position); });
}

void SessionKeeper::overwritten(std::size_t removed_position, std::size_t added_position,
                                const std::string& line) {
    write([removed_position, added_position, line](SessionStore& store) {
        return store.overwrite(removed_position, added_position, line);
    });
}

void SessionKeeper::cleared() {
    // A new list belongs to no file yet: a later save must ask for its name.
    m_log_file.clear();
    write([this](SessionStore& store) { return rewrite_all(store); });
}

void SessionKeeper::loaded(const std::vector<std::string>& lines, const OwnStation& station,
                           const QString& file_path) {
    // An import before the load went into the list the load replaces: it is stored first.
    store_pending_import();
    m_log_file = to_path(file_path).string();
    // The window finishes the load before the store takes it: until then the store holds the state
    // before the load whole, and a kill anywhere in the load gives that back. The new log then goes
    // in whole, in one transaction, when the window is back in its event loop or at the next change.
    m_pending_load = PendingLoad{lines, station, m_log_file};
    m_load_timer.start();
}

void SessionKeeper::store_pending_load() {
    if (!m_pending_load) {
        return;
    }
    SpreadWrite spread;
    spread.load = std::move(m_pending_load);
    m_pending_load.reset();
    m_load_timer.stop();
    write_spread(std::move(spread));
}

void SessionKeeper::saved(const QString& file_path) {
    m_log_file = to_path(file_path).string();
    write([file = m_log_file](SessionStore& store) { return store.mark_saved(file); });
}

} // namespace vardex::gui
