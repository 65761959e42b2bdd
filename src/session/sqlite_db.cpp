/*
 * Wraps SQLite's C calls so that handles free themselves and a failure's text is copied before
 * later calls can replace it. Statements come from prepare, get their bytes through bind_bytes and
 * are stepped by run, which keeps the first failure's text per thread until take_first_failure
 * collects it. Transaction keeps its own reason instead, and once it holds one, commit refuses and
 * the destructor rolls back.
 */
#include "session/sqlite_db.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

namespace vardex::sqlite {

namespace {

// The connection's error with the system's reason: the one SQLite recorded, else `system`, the
// errno read right after the failed call.
std::string failure_text(sqlite3* db, int system) {
    std::string text = sqlite3_errmsg(db);
    if (const int recorded = sqlite3_system_errno(db); recorded != 0 || system != 0) {
        text += " (";
        text += std::strerror(recorded != 0 ? recorded : system);
        text += ")";
    }
    return text;
}

} // namespace

std::string error_text(sqlite3* db) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    const int system = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (system != 0) {
        text += " (";
        text += std::strerror(system);
        text += ")";
    }
    return text;
}

Database open(const std::filesystem::path& path, int flags, std::string& reason) {
    sqlite3* raw = nullptr;
    // SQLite takes every file name in UTF-8, on Windows too.
    const int rc =
        sqlite3_open_v2(reinterpret_cast<const char*>(path.u8string().c_str()), &raw, flags, nullptr);
    Database db(raw);
    // A failed open usually still yields a handle, so it is owned before this check: the error
    // text is read from it, then it is closed on return.
    if (rc != SQLITE_OK) {
        reason = error_text(raw);
        return nullptr;
    }
    // Codes now carry detail in their higher bits: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff
    // gives SQLITE_BUSY, 5.
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

Statement prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

void bind_bytes(sqlite3_stmt* statement, int index, std::string_view bytes) {
    // A null pointer would bind NULL instead of an empty text.
    sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
}

std::string column_bytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    if (data == nullptr || size <= 0) {
        return {};
    }
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

namespace {

// The reason of the first failed step since the last take_first_failure(): read at once, before
// the reset and the rollback that follow replace the connection's error and the system's errno.
thread_local std::string t_first_failure;

} // namespace

bool run(sqlite3_stmt* statement) {
    errno = 0;
    const int rc = sqlite3_step(statement);
    // A returned row counts as a failure too, since only SQLITE_DONE passes.
    if (rc != SQLITE_DONE && t_first_failure.empty()) {
        t_first_failure = failure_text(sqlite3_db_handle(statement), errno);
    }
    // Needed after success as well: SQLite refuses new bindings on a statement that was stepped
    // and not reset. The old bindings stay.
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

// Call it on the thread whose run() failed; other threads have their own text.
std::string take_first_failure() {
    return std::exchange(t_first_failure, std::string());
}

bool exec(sqlite3* db, const std::string& sql, std::string& reason) {
    errno = 0;
    // Stops at the first failing statement; earlier ones keep their effect unless a surrounding
    // transaction is rolled back.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    reason = failure_text(db, errno);
    return false;
}

IntQuery query_int(sqlite3* db, std::string_view sql) {
    Statement statement = prepare(db, sql);
    if (!statement) {
        return {false, 0, sqlite3_extended_errcode(db)};
    }
    const int rc = sqlite3_step(statement.get());
    // No row is a failure as well, with code SQLITE_DONE.
    if (rc != SQLITE_ROW) {
        return {false, 0, rc};
    }
    return {true, sqlite3_column_int64(statement.get(), 0), SQLITE_OK};
}

std::string query_text(sqlite3* db, std::string_view sql) {
    Statement statement = prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return {};
    }
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

Transaction::Transaction(sqlite3* db, std::string_view how) : m_db(db) {
    const std::string begin = "BEGIN " + std::string(how);
    errno = 0;
    m_began = sqlite3_exec(m_db, begin.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!m_began) {
        m_reason = failure_text(m_db, errno);
    }
}

Transaction::~Transaction() {
    // Some errors make SQLite roll back by itself; autocommit is then on again and a ROLLBACK
    // would only fail. A COMMIT refused as busy leaves the transaction open, and it is ended here.
    if (m_began && !m_done && sqlite3_get_autocommit(m_db) == 0) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::fail() {
    if (m_reason.empty()) {
        m_reason = error_text(m_db);
    }
}

bool Transaction::commit() {
    if (!m_began || !m_reason.empty()) {
        return false;
    }
    errno = 0;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_reason = failure_text(m_db, errno);
        return false;
    }
    m_done = true;
    return true;
}

} // namespace vardex::sqlite
