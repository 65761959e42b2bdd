#include "gui/app/session_keeper.hpp"

#include <QDateTime>

#include <chrono>
#include <utility>

#include "core/session/keep_aside.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

namespace {

QString people_text(const std::string& message) {
    return QString::fromLocal8Bit(QByteArray::fromStdString(message));
}

const QString kMemoryOnly = QStringLiteral("\r\nA program a memóriában dolgozik; mentse a LOG-ot gyakran.");

QString utc_text(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

std::filesystem::path session_store_path(const AppPaths& paths) {
    return paths.temp_dir / "vardex-session.db";
}

std::filesystem::path session_lock_path(const AppPaths& paths) {
    return paths.temp_dir / "vardex.lock";
}

SessionKeeper::SessionKeeper(const AppPaths& paths, OperatorDialogs& dialogs, Sources sources, UtcClock clock)
    : m_paths(paths), m_dialogs(dialogs), m_sources(std::move(sources)), m_clock(std::move(clock)) {}

SessionKeeper::~SessionKeeper() = default;

std::int64_t SessionKeeper::now() const {
    if (m_clock) {
        return m_clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

SessionKeeper::Start SessionKeeper::start() {
    InstanceLockResult lock = InstanceLock::acquire(session_lock_path(m_paths));
    switch (lock.outcome) {
    case InstanceLockResult::Outcome::acquired:
        m_lock = std::move(lock.lock);
        break;
    case InstanceLockResult::Outcome::held_elsewhere: {
        QString text = QStringLiteral("A Vardex már fut ebben a munkamappában");
        if (lock.holder > 0) {
            text += QStringLiteral(" (folyamat: %1)").arg(lock.holder);
        }
        warn(m_dialogs, text + QStringLiteral(".\r\nEgy munkamappát egyszerre csak egy program használhat."));
        return Start::refused;
    }
    case InstanceLockResult::Outcome::failed:
        // Without the lock the store still works; the operator learns why the guard is off.
        warn(m_dialogs,
             QStringLiteral("A munkamappa zárolása nem sikerült:\r\n") + people_text(lock.message));
        break;
    }

    if (!open_store()) {
        return Start::fresh;
    }
    StoreRead read = m_store->read();
    const StoredSession& kept = read.session;
    if (read.result.ok() && !kept.clean_end && kept.unsaved_changes && !kept.lines.empty()) {
        const QString question =
            QStringLiteral("Mentetlen LOG maradt az előző futásból: %1 QSO, utolsó változás %2 UTC. "
                           "Visszaállítja?")
                .arg(kept.lines.size())
                .arg(utc_text(kept.last_change_utc));
        if (ask(m_dialogs, question)) {
            m_restored = std::move(read.session);
            m_log_file = m_restored.log_file;
            m_store->begin_session();
            return Start::restore;
        }
        const std::filesystem::path path = m_store->path();
        m_store.reset();
        const KeptAside aside = keep_aside_dated(path, now());
        if (!aside.ok) {
            // The old store stays where it is, untouched; this session is not kept.
            m_off = true;
            warn(m_dialogs, people_text(aside.message) + kMemoryOnly);
            return Start::fresh;
        }
        const bool opened = open_store();
        m_dialogs.message(QStringLiteral("A mentetlen LOG félretéve: ") + from_path(aside.path));
        if (!opened) {
            return Start::fresh;
        }
    }
    // A fresh session: the store holds the program's start values.
    write([this](SessionStore& store) { return rewrite_all(store); });
    if (m_store) {
        m_store->begin_session();
    }
    return Start::fresh;
}

bool SessionKeeper::open_store() {
    const std::filesystem::path path = session_store_path(m_paths);
    StoreOpen opened = SessionStore::open(path, m_clock);
    if (opened.status == StoreStatus::ok) {
        m_store = std::move(opened.store);
        return true;
    }
    if (opened.status == StoreStatus::cannot_open) {
        tell_failure(StoreResult{opened.status, opened.message});
        return false;
    }
    // A store that cannot be read is never deleted: it is kept aside and a new one starts.
    const KeptAside aside = keep_aside_dated(path, now());
    if (!aside.ok) {
        m_off = true;
        warn(m_dialogs, QStringLiteral("A munkamenet-tár nem olvasható:\r\n") + people_text(opened.message) +
                            QStringLiteral("\r\n") + people_text(aside.message) + kMemoryOnly);
        return false;
    }
    warn(m_dialogs, QStringLiteral("A munkamenet-tár nem olvasható:\r\n") + people_text(opened.message) +
                        QStringLiteral("\r\nFélretéve: ") + from_path(aside.path));
    opened = SessionStore::open(path, m_clock);
    if (opened.status != StoreStatus::ok) {
        tell_failure(StoreResult{opened.status, opened.message});
        return false;
    }
    m_store = std::move(opened.store);
    return true;
}

StoreResult SessionKeeper::rewrite_all(SessionStore& store) {
    return store.rewrite_all(m_sources.contest_log().lines(), m_sources.station(), m_log_file,
                             m_sources.log_changed());
}

void SessionKeeper::write(const std::function<StoreResult(SessionStore&)>& change) {
    if (m_off || (!m_store && !open_store())) {
        return;
    }
    StoreResult result = m_store->in_step() ? change(*m_store) : rewrite_all(*m_store);
    if (!result.ok()) {
        tell_failure(result);
        return;
    }
    if (m_failing) {
        m_failing = false;
        m_dialogs.message(QStringLiteral("A munkamenet-tár írása újra sikerül."));
    }
}

void SessionKeeper::tell_failure(const StoreResult& result) {
    if (m_failing) {
        return;
    }
    m_failing = true;
    warn(m_dialogs, QStringLiteral("A munkamenet-tár írása nem sikerült:\r\n") + people_text(result.message) +
                        QStringLiteral("\r\nA program a memóriában dolgozik tovább, és újra próbálkozik; "
                                       "mentse a LOG-ot."));
}

void SessionKeeper::station_changed() {
    const OwnStation station = m_sources.station();
    write([&station](SessionStore& store) { return store.set_station(station); });
}

void SessionKeeper::end(bool unsaved_qsos_dropped) {
    if (!m_store) {
        return;
    }
    m_store->mark_clean_end();
    if (!unsaved_qsos_dropped) {
        return;
    }
    // The operator chose to drop unsaved QSOs; one previous generation keeps them for a change of mind.
    const std::filesystem::path path = m_store->path();
    m_store.reset();
    keep_aside_previous(path, now());
}

void SessionKeeper::added(std::size_t position, const std::string& line) {
    write([&](SessionStore& store) { return store.add(position, line); });
}

void SessionKeeper::removed(std::size_t position) {
    write([&](SessionStore& store) { return store.remove(position); });
}

void SessionKeeper::overwritten(std::size_t removed_position, std::size_t added_position,
                                const std::string& line) {
    write([&](SessionStore& store) { return store.overwrite(removed_position, added_position, line); });
}

void SessionKeeper::cleared() {
    write([this](SessionStore& store) { return rewrite_all(store); });
}

void SessionKeeper::loaded(const std::vector<std::string>& lines, const OwnStation& station,
                           const QString& file_path) {
    m_log_file = to_path(file_path).string();
    write([&](SessionStore& store) { return store.load(lines, station, m_log_file); });
}

void SessionKeeper::saved(const QString& file_path) {
    m_log_file = to_path(file_path).string();
    write([this](SessionStore& store) { return store.mark_saved(m_log_file); });
}

} // namespace vardex::gui
