/*
 * Gathers the station claims of a list of log and report files, reading a file from disk only when
 * an SQLite table has no row with its present size and modification time. The build function at
 * the end drives the rest: it opens or rebuilds the cache, begins one transaction, looks up or
 * reads the files in turn, drops rows of unlisted paths and commits. Lookups and writes share two
 * prepared statements and a health flag that only falls. Once it has fallen, the remaining files
 * come straight from disk and the cache file is removed at the end.
 */
#include "session/known_station_cache.hpp"

#include "core/text/file_io.hpp"
#include "session/sqlite_db.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <system_error>
#include <unordered_set>

namespace vardex {

namespace fs = std::filesystem;

namespace {

// "VxKS" in the database header: this program's known-station caches, told apart from any other
// SQLite file (the session store among them).
constexpr int kApplicationId = 0x56784B53;
// The layout of the table and of the claims in it; any other number is built again.
constexpr int kLayout = 2;

using sqlite::Database;
using sqlite::prepare;
using sqlite::Statement;

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A failed query gives nullopt, which compares unequal to any number, so a caller can test the
// answer against a constant directly.
std::optional<long long> query_int(sqlite3* db, std::string_view sql) {
    const sqlite::IntQuery answer = sqlite::query_int(db, sql);
    if (!answer.ok) {
        return std::nullopt;
    }
    return answer.value;
}

// A symbolic link is refused through SQLITE_OPEN_NOFOLLOW. Null means the open failed.
Database open_database(const fs::path& file, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(reinterpret_cast<const char*>(file.u8string().c_str()), &db,
                                   flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    // The handle takes ownership before the result is checked, because SQLite usually hands out a
    // connection even when opening fails, and that one must be closed too.
    Database handle(db);
    if (rc != SQLITE_OK) {
        return nullptr;
    }
    // A lock held by another connection is waited for up to two seconds before a statement fails
    // as busy.
    sqlite3_busy_timeout(db, 2000);
    return handle;
}

// The path is the primary key, so a second row for the same file replaces the first. It is a BLOB,
// compared byte for byte.
constexpr const char* kTable =
    "CREATE TABLE IF NOT EXISTS files(path BLOB PRIMARY KEY, size INTEGER NOT NULL, "
    "modified INTEGER NOT NULL, readable INTEGER NOT NULL, claims BLOB NOT NULL)";

// One of ours, of this layout, with its table: nothing else is trusted.
bool is_our_cache(sqlite3* db) {
    // The SELECT is only prepared, not run: that fails when the table or a column is missing,
    // while an empty table still passes.
    return query_int(db, "PRAGMA application_id") == kApplicationId &&
           query_int(db, "PRAGMA user_version") == kLayout &&
           prepare(db, "SELECT path, size, modified, readable, claims FROM files LIMIT 1") != nullptr;
}

// Whatever stands at the name is removed first, so no connection to it may still be open here.
Database create_cache(const fs::path& file) {
    std::error_code ignored;
    // The companions go as well: a journal left from the old database could otherwise be applied
    // to the new one.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::path part = file;
        part += suffix;
        fs::remove(part, ignored);
    }
    Database db = open_database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db || !execute(db.get(), "PRAGMA application_id = 1450724179") ||
        !execute(db.get(), "PRAGMA user_version = 2") || !execute(db.get(), kTable)) {
        fs::remove(file, ignored);
        return nullptr;
    }
    return db;
}

} // namespace

static_assert(kApplicationId == 1450724179 && kLayout == 2, "the PRAGMA texts in create_cache");

// Members are destroyed in reverse order, so both statements are finalized before the connection
// closes. Keep the database first.
struct KnownStationCache::Handle {
    Database db;
    Statement find;
    Statement store;
};

KnownStationCache::KnownStationCache(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
KnownStationCache::~KnownStationCache() = default;

std::unique_ptr<KnownStationCache> KnownStationCache::open(const fs::path& file) {
    std::error_code error;
    Database db;
    // The link itself is examined, not its target, so a dangling link counts as present too.
    if (fs::exists(fs::symlink_status(file, error))) {
        db = open_database(file, SQLITE_OPEN_READWRITE);
        if (db && !is_our_cache(db.get())) {
            // Closed before create_cache removes the file under it.
            db.reset();
        }
    }
    if (!db) {
        db = create_cache(file);
    }
    if (!db) {
        return nullptr;
    }
    // Fewer waits for the disk. Losing the last writes costs only another reading of the log
    // files, so the result is not checked either.
    execute(db.get(), "PRAGMA synchronous = NORMAL");
    auto handle = std::make_unique<Handle>();
    handle->find = prepare(db.get(), "SELECT size, modified, readable, claims FROM files WHERE path = ?1");
    handle->store = prepare(db.get(), "INSERT OR REPLACE INTO files(path, size, modified, readable, claims) "
                                      "VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!handle->find || !handle->store) {
        return nullptr;
    }
    handle->db = std::move(db);
    return std::unique_ptr<KnownStationCache>(new KnownStationCache(std::move(handle)));
}

// A row counts only when size, time and the readable mark all fit: a row kept at 5000 bytes is a
// miss for a file now 5120 long. No row at all is a plain miss; any other result code also lowers
// the health flag. On false, the caller's bytes are left as they were.
bool KnownStationCache::find_encoded(const std::string& path, const Stamp& stamp, std::string& bytes) {
    sqlite3_stmt* statement = m_handle->find.get();
    sqlite::bind_bytes(statement, 1, path);
    bool found = false;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW && static_cast<std::uint64_t>(sqlite3_column_int64(statement, 0)) == stamp.size &&
        sqlite3_column_int64(statement, 1) == stamp.modified && sqlite3_column_int(statement, 2) == 1) {
        const void* data = sqlite3_column_blob(statement, 3);
        const int size = sqlite3_column_bytes(statement, 3);
        // SQLite gives a null pointer for a zero-length blob, hence the length of 0. The copy must
        // come before the reset, which ends the life of that pointer.
        bytes.assign(static_cast<const char*>(data), data ? static_cast<std::size_t>(size) : 0);
        found = true;
    } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        m_healthy = false;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return found;
}

// A miss, a stale stamp and a failed lookup all look alike here; healthy() tells the last one
// apart.
std::optional<std::vector<StationClaim>> KnownStationCache::find(const std::string& path,
                                                                 const Stamp& stamp) {
    std::string bytes;
    if (!find_encoded(path, stamp, bytes)) {
        return std::nullopt;
    }
    return decode_claims(bytes);
}

// Runs the same statement as find_encoded but wants the readable mark to be 0, so a path without a
// row gives false, not true.
bool KnownStationCache::known_unreadable(const std::string& path, const Stamp& stamp) {
    sqlite3_stmt* statement = m_handle->find.get();
    sqlite::bind_bytes(statement, 1, path);
    const int rc = sqlite3_step(statement);
    const bool unreadable =
        rc == SQLITE_ROW && static_cast<std::uint64_t>(sqlite3_column_int64(statement, 0)) == stamp.size &&
        sqlite3_column_int64(statement, 1) == stamp.modified && sqlite3_column_int(statement, 2) == 0;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        m_healthy = false;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return unreadable;
}

bool KnownStationCache::store(const std::string& path, const Stamp& stamp,
                              const std::vector<StationClaim>& claims, bool readable) {
    // For an unreadable file the claims are ignored and an empty blob is kept, as the column may
    // not be NULL.
    const std::string bytes = readable ? encode_claims(claims) : std::string();
    sqlite3_stmt* statement = m_handle->store.get();
    sqlite::bind_bytes(statement, 1, path);
    sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(stamp.size));
    sqlite3_bind_int64(statement, 3, stamp.modified);
    sqlite3_bind_int(statement, 4, readable ? 1 : 0);
    sqlite::bind_bytes(statement, 5, bytes);
    const bool ok = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_healthy = m_healthy && ok;
    return ok;
}

// Works in two passes, collecting first and deleting afterwards, because changing a table while a
// SELECT walks it leaves open which rows are still visited. With rows a, b, c and a, b kept, only
// c is deleted. An empty list drops every row.
bool KnownStationCache::keep_only(const std::vector<std::string>& kept) {
    // The views point into the caller's strings, which outlive this call.
    const std::unordered_set<std::string_view> wanted(kept.begin(), kept.end());
    std::vector<std::string> gone;
    {
        const Statement all = prepare(m_handle->db.get(), "SELECT path FROM files");
        if (!all) {
            m_healthy = false;
            return false;
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
            const void* data = sqlite3_column_blob(all.get(), 0);
            const std::string path(static_cast<const char*>(data),
                                   data ? static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 0)) : 0);
            if (!wanted.contains(path)) {
                gone.push_back(path);
            }
        }
        if (rc != SQLITE_DONE) {
            m_healthy = false;
            return false;
        }
    }
    const Statement remove = prepare(m_handle->db.get(), "DELETE FROM files WHERE path = ?1");
    bool ok = remove != nullptr;
    for (const auto& path : gone) {
        if (!ok) {
            break;
        }
        sqlite::bind_bytes(remove.get(), 1, path);
        ok = sqlite3_step(remove.get()) == SQLITE_DONE;
        sqlite3_reset(remove.get());
    }
    m_healthy = m_healthy && ok;
    return ok;
}

// IMMEDIATE takes the write lock at once, so a competing writer shows up here and not halfway
// through the files.
bool KnownStationCache::begin() {
    const bool ok = execute(m_handle->db.get(), "BEGIN IMMEDIATE");
    m_healthy = m_healthy && ok;
    return ok;
}

bool KnownStationCache::commit() {
    const bool ok = execute(m_handle->db.get(), "COMMIT");
    if (!ok) {
        // A COMMIT that fails, as when busy, can leave the transaction open; this ends it.
        execute(m_handle->db.get(), "ROLLBACK");
    }
    m_healthy = m_healthy && ok;
    return ok;
}

std::optional<KnownStationCache::Stamp> file_stamp(const fs::path& file) {
    std::error_code error;
    // Links are followed, so the stamp is that of the target.
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) {
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    const fs::file_time_type modified = fs::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    return KnownStationCache::Stamp{
        static_cast<std::uint64_t>(size),
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

KnownStationBuild build_known_stations(const std::vector<fs::path>& files, const fs::path& cache_file,
                                       std::stop_token stop) {
    KnownStationBuild result;
    KnownLocatorBuild& build = result.build;
    std::unique_ptr<KnownStationCache> cache = KnownStationCache::open(cache_file);
    // Without a transaction the cache is given up and all files are read from disk.
    if (cache && !cache->begin()) {
        cache.reset();
    }
    std::vector<std::string> seen;
    seen.reserve(files.size());
    // Room for a thousand callsigns a file, up to a million: an archive of contest logs is read
    // without the table growing; a larger one grows past that.
    build.index.reserve(std::min<std::size_t>(files.size() * 1024, std::size_t{1} << 20));
    std::string encoded;
    std::vector<StationClaimView> views;
    for (const auto& file : files) {
        if (stop.stop_requested()) {
            build.stopped = true;
            break;
        }
        const std::string path = file.string();
        seen.push_back(path);
        const std::optional<KnownStationCache::Stamp> stamp = file_stamp(file);
        if (cache && cache->healthy() && stamp) {
            // Decoded in place: a large archive's claims are taken without a text of their own.
            if (cache->find_encoded(path, *stamp, encoded) && decode_claim_views(encoded, views)) {
                build.index.replace_source(path, views);
                ++result.cached;
                continue;
            }
            // Kept bytes that do not decode also arrive here. Their row is marked readable, so the
            // answer is false and the file is read again, which replaces the row.
            if (cache->known_unreadable(path, *stamp)) {
                build.skipped.push_back(file);
                ++result.cached;
                continue;
            }
        }
        // Told before the read: a file changed while it is read is read again next time.
        const ReadResult read = read_file(file, read_limits::edi_report);
        ++result.read;
        std::optional<std::vector<StationClaim>> claims;
        if (read.status.ok) {
            claims = read_station_claims(read.bytes);
        }
        // A file that could not be read is not stored, since the cause may pass. One that was read
        // but not recognised is stored as unreadable.
        if (cache && cache->healthy() && stamp && read.status.ok) {
            cache->store(path, *stamp, claims ? *claims : std::vector<StationClaim>{}, claims.has_value());
        }
        if (!claims) {
            build.skipped.push_back(file);
            continue;
        }
        build.index.replace_source(path, std::move(*claims));
    }
    if (cache) {
        // After a stop the list of seen paths is incomplete, and pruning by it would drop good
        // rows. Files stored up to then are still committed.
        if (!build.stopped && cache->healthy()) {
            cache->keep_only(seen);
        }
        const bool committed = cache->commit();
        result.cache_used = committed && cache->healthy();
        if (!result.cache_used) {
            // Whatever went wrong, the next start builds the cache again from the files.
            cache.reset();
            std::error_code ignored;
            fs::remove(cache_file, ignored);
        }
    }
    build.index.prepare_completion();
    return result;
}

} // namespace vardex
