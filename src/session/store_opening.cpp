// Opening the session store: what is at its path is looked at before anything is written, a new
// store is made whole under a passing name and only then given the store's name, an older store is
// copied aside before its upgrade, and the open store is held exclusively.

#include "platform/files.hpp"
#include "session/keep_aside.hpp"
#include "session/session_store.hpp"
#include "session/store_schema.hpp"
#include "session/store_statements.hpp"

#include <algorithm>
#include <chrono>

namespace vardex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};

StoreOpen refused(const fs::path& path, StoreStatus status, std::string_view reason) {
    return StoreOpen{nullptr, status, with_path(path, reason), {}, {}};
}

void remove_store_files(const fs::path& path) {
    for (const auto& file : store_files(path)) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

// The first bytes of an existing, non-empty file: a store must start with SQLite's header.
enum class FileLook { missing_or_empty, database, not_database, not_file, unreadable };

FileLook look_at(const fs::path& path, std::string& reason) {
    std::error_code error;
    const platform::FileKind kind = platform::file_kind(path, false, error);
    if (kind == platform::FileKind::missing) {
        if (!error) {
            return FileLook::missing_or_empty;
        }
        reason = error.message();
        return FileLook::unreadable;
    }
    if (kind != platform::FileKind::regular) {
        return FileLook::not_file;
    }
    const platform::ReadBytes header = platform::read_start_no_follow(path, kSqliteMagic.size());
    switch (header.status) {
    case platform::ReadBytes::Status::ok:
        break;
    case platform::ReadBytes::Status::failed:
        reason = header.error.message();
        return FileLook::unreadable;
    default:
        return FileLook::not_file;
    }
    if (header.bytes.empty()) {
        return FileLook::missing_or_empty;
    }
    return header.bytes == kSqliteMagic ? FileLook::database : FileLook::not_database;
}

// A symbolic link among the store's files, or an empty path.
fs::path link_among(const fs::path& path) {
    for (const auto& file : store_files(path)) {
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(file, ignored))) {
            return file;
        }
    }
    return {};
}

// SQLite may make the -wal and -shm files of a database in WAL mode even to read it; those it made
// while this guard lives are taken away again.
class TakeAwayMade {
public:
    explicit TakeAwayMade(const fs::path& path) {
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code error;
            if (fs::path file = with_suffix(path, suffix); !fs::exists(fs::symlink_status(file, error))) {
                m_made.push_back(std::move(file));
            }
        }
    }
    ~TakeAwayMade() {
        std::error_code ignored;
        for (const auto& file : m_made) {
            fs::remove(file, ignored);
        }
    }
    TakeAwayMade(const TakeAwayMade&) = delete;
    TakeAwayMade& operator=(const TakeAwayMade&) = delete;

private:
    std::vector<fs::path> m_made;
};

struct Inspection {
    StoreOpen refusal; // status ok when the store may be opened
    int version = 0;
};

// Looks at an existing database read-only, so a file of another program is never written to:
// ours, of a version this program reads, or refused. SQLite may make the -wal and -shm files of a
// database in WAL mode even to read it; those it made are taken away again.
Inspection inspect(const fs::path& path) {
    const TakeAwayMade take_away(path);
    Inspection result;
    std::string reason;
    const sqlite::Database db = sqlite::open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, reason);
    if (!db) {
        result.refusal = refused(path, StoreStatus::cannot_open, reason);
        return result;
    }
    sqlite3_busy_timeout(db.get(), 300);
    const sqlite::IntQuery application = sqlite::query_int(db.get(), "PRAGMA application_id");
    const sqlite::IntQuery version = sqlite::query_int(db.get(), "PRAGMA user_version");
    if (!application.ok || !version.ok) {
        const int code = (application.ok ? version.code : application.code) & 0xff;
        result.refusal = code == SQLITE_BUSY || code == SQLITE_LOCKED
                             ? refused(path, StoreStatus::in_use, describe(StoreStatus::in_use))
                             : refused(path, StoreStatus::damaged, sqlite::error_text(db.get()));
        return result;
    }
    if (application.value != kStoreApplicationId) {
        result.refusal = refused(path, StoreStatus::foreign, describe(StoreStatus::foreign));
        return result;
    }
    const int latest = SessionStore::schema_version();
    if (version.value > latest) {
        result.refusal = refused(path, StoreStatus::newer_version,
                                 "store version " + std::to_string(version.value) +
                                     ", this program reads up to " + std::to_string(latest));
        return result;
    }
    if (version.value < 1) {
        result.refusal =
            refused(path, StoreStatus::foreign, "unknown store version " + std::to_string(version.value));
        return result;
    }
    result.version = static_cast<int>(version.value);
    return result;
}

// The pragmas of a connection that writes a store. In exclusive locking mode the write-ahead log's
// index lives in this process's memory (no -shm file) and no other connection can read or write
// the store; a checkpoint after every commit copies each change into the database file.
bool hold_exclusively(sqlite3* db, std::string& reason) {
    sqlite3_busy_timeout(db, 300);
    if (!sqlite::exec(db, "PRAGMA locking_mode = EXCLUSIVE", reason)) {
        return false;
    }
    if (sqlite::query_text(db, "PRAGMA journal_mode = WAL") != "wal") {
        reason = "cannot use a write-ahead log: " + sqlite::error_text(db);
        return false;
    }
    return sqlite::exec(db, "PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 1", reason);
}

// Makes a whole, empty store under a passing name and renames it into place, so a failure or a
// power cut leaves either no store or a whole one, never a part that the next start would refuse.
bool create_store(const fs::path& path, std::string& reason) {
    const fs::path passing = with_suffix(path, ".new");
    remove_store_files(passing);
    // The file is made here first, so a refusal of the folder names its real reason.
    if (const std::error_code error = platform::create_new_file(passing)) {
        reason = error.message();
        return false;
    }
    bool made = false;
    {
        sqlite::Database db = sqlite::open(passing,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW |
                                               SQLITE_OPEN_EXCLUSIVE,
                                           reason);
        made = db && sqlite::exec(db.get(), "PRAGMA synchronous = FULL", reason) &&
               upgrade_schema(db.get(), 0, reason) && write_start_station(db.get(), reason);
        if (made && sqlite::query_text(db.get(), "PRAGMA journal_mode = WAL") != "wal") {
            reason = "cannot use a write-ahead log: " + sqlite::error_text(db.get());
            made = false;
        }
        if (made && sqlite3_close(db.get()) != SQLITE_OK) {
            reason = sqlite::error_text(db.get());
            made = false;
        } else if (made) {
            [[maybe_unused]] sqlite3* closed = db.release();
        }
    }
    if (made) {
        if (const std::error_code error = platform::rename_replacing(passing, path)) {
            reason = error.message();
            made = false;
        }
    }
    if (!made) {
        remove_store_files(passing);
    }
    sync_folder(path.parent_path());
    return made;
}

// Keeps a copy of an older store aside before it is upgraded: the store moves to a dated name
// and is copied back, so the upgrade works on the copy and the original stays as it was.
KeptAside keep_copy_aside(const fs::path& path, std::int64_t utc) {
    KeptAside aside = keep_aside_dated(path, utc);
    if (!aside.ok) {
        return aside;
    }
    const auto from = store_files(aside.path);
    const auto to = store_files(path);
    for (std::size_t i = 0; i < from.size(); ++i) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(from[i], error)) || to[i].string().ends_with("-shm")) {
            continue;
        }
        if (!fs::copy_file(from[i], to[i], error)) {
            // The copy failed: the store goes back to its name untouched.
            remove_store_files(path);
            for (std::size_t j = 0; j < from.size(); ++j) {
                platform::rename_replacing(from[j], to[j]);
            }
            return {false, {}, to[i].string() + ": " + error.message()};
        }
    }
    sync_folder(path.parent_path());
    return aside;
}

} // namespace

StoreOpen SessionStore::open(const fs::path& path, UtcClock clock) {
    if (const fs::path link = link_among(path); !link.empty()) {
        return refused(link, StoreStatus::link, describe(StoreStatus::link));
    }
    std::string reason;
    FileLook look = look_at(path, reason);
    if (look == FileLook::unreadable) {
        return refused(path, StoreStatus::cannot_open, reason);
    }
    if (look == FileLook::not_file) {
        return refused(path, StoreStatus::not_a_file, describe(StoreStatus::not_a_file));
    }
    if (look == FileLook::not_database) {
        return refused(path, StoreStatus::not_a_database, describe(StoreStatus::not_a_database));
    }
    if (look == FileLook::missing_or_empty) {
        // Companions of a store that is gone (or empty) are kept aside, never met by a new store.
        const auto files = store_files(path);
        if (std::any_of(files.begin(), files.end(), [](const fs::path& file) {
                std::error_code ignored;
                return fs::exists(fs::symlink_status(file, ignored));
            })) {
            if (const KeptAside aside = keep_aside_dated(path, clock ? clock() : system_utc()); !aside.ok) {
                return refused(path, StoreStatus::cannot_open, aside.message);
            }
        }
        if (!create_store(path, reason)) {
            return refused(path, StoreStatus::cannot_open, reason);
        }
    }

    Inspection inspection = inspect(path);
    if (inspection.refusal.status != StoreStatus::ok) {
        return std::move(inspection.refusal);
    }
    if (!platform::writable(path) ||
        (fs::exists(with_suffix(path, "-wal")) && !platform::writable(with_suffix(path, "-wal")))) {
        return read_only(path, inspection.version);
    }
    fs::path upgraded_from;
    if (inspection.version < SessionStore::schema_version()) {
        const KeptAside aside = keep_copy_aside(path, clock ? clock() : system_utc());
        if (!aside.ok) {
            return refused(path, StoreStatus::cannot_open,
                           "cannot keep the older store aside: " + aside.message);
        }
        upgraded_from = aside.path;
    }

    sqlite::Database db = sqlite::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, reason);
    if (!db) {
        return refused(path, StoreStatus::cannot_open, reason);
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        db.reset();
        return read_only(path, inspection.version);
    }
    if (!hold_exclusively(db.get(), reason)) {
        return refused(path, StoreStatus::cannot_open, reason);
    }
    // The first write transaction takes the lock, held from now on.
    {
        sqlite::Transaction hold(db.get(), "EXCLUSIVE");
        if (!hold.began()) {
            const int code = sqlite3_extended_errcode(db.get()) & 0xff;
            return code == SQLITE_BUSY ? refused(path, StoreStatus::in_use, describe(StoreStatus::in_use))
                                       : refused(path, StoreStatus::cannot_open, hold.reason());
        }
        if (!hold.commit()) {
            return refused(path, StoreStatus::cannot_open, hold.reason());
        }
    }
    if (inspection.version < SessionStore::schema_version() &&
        !upgrade_schema(db.get(), inspection.version, reason)) {
        return refused(path, StoreStatus::cannot_open, "cannot upgrade the store: " + reason);
    }
    const sqlite::IntQuery check =
        sqlite::query_int(db.get(), "SELECT count(*) FROM pragma_quick_check WHERE "
                                    "quick_check <> 'ok'");
    if (!check.ok || check.value != 0) {
        return refused(path, StoreStatus::damaged,
                       check.ok ? "the database check found faults" : sqlite::error_text(db.get()));
    }
    const sqlite::IntQuery rows = sqlite::query_int(db.get(), "SELECT count(*) FROM session");
    if (!rows.ok || rows.value != 1) {
        return refused(path, StoreStatus::damaged,
                       rows.ok ? "the session values are missing" : sqlite::error_text(db.get()));
    }
    std::unique_ptr<SessionStore> store(new SessionStore(path, db.release(), std::move(clock)));
    if (!store->m_statements->prepare_all(store->m_db, SessionStore::schema_version())) {
        return refused(path, StoreStatus::damaged, sqlite::error_text(store->m_db));
    }
    if (const StoreResult loaded = store->reload_order(); !loaded.ok()) {
        return {nullptr, loaded.status, loaded.message, {}, {}};
    }
    store->note_files();
    StoreOpen opened;
    opened.store = std::move(store);
    opened.upgraded_from = std::move(upgraded_from);
    return opened;
}

StoreOpen SessionStore::read_only(const fs::path& path, int version) {
    const TakeAwayMade take_away(path);
    std::string reason;
    sqlite::Database db = sqlite::open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, reason);
    if (!db) {
        return refused(path, StoreStatus::cannot_open, reason);
    }
    SessionStore store(path, db.release(), {});
    if (!store.m_statements->prepare_all(store.m_db, version)) {
        return refused(path, StoreStatus::damaged, sqlite::error_text(store.m_db));
    }
    if (const StoreResult loaded = store.reload_order(); !loaded.ok()) {
        return {nullptr, loaded.status, loaded.message, {}, {}};
    }
    StoreRead read = store.read();
    if (!read.result.ok()) {
        return {nullptr, read.result.status, read.result.message, {}, {}};
    }
    StoreOpen result = refused(path, StoreStatus::read_only, describe(StoreStatus::read_only));
    result.salvaged = std::move(read.session);
    return result;
}

} // namespace vardex
