#pragma once

// Small SQLite helpers for the program's databases: an owning handle, prepared statements, a
// transaction guard and error text that keeps the first failure's reason (a ROLLBACK or a later
// statement overwrites the connection's last error).

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vardex::sqlite {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// The connection's last error with the system's reason behind it, when there is one.
std::string error_text(sqlite3* db);

// Opens `path` with `flags` (SQLITE_OPEN_*), extended result codes on. `reason` gets the error
// text when the open fails; the handle is null then.
Database open(const std::filesystem::path& path, int flags, std::string& reason);

// A statement kept for the connection's life; null when it does not prepare.
Statement prepare(sqlite3* db, std::string_view sql);

// Binds bytes as a blob; an empty text stays an empty blob, never NULL.
void bind_bytes(sqlite3_stmt* statement, int index, std::string_view bytes);
std::string column_bytes(sqlite3_stmt* statement, int column);

// Runs a statement that returns no rows and resets it; true when it ran to its end. The reason of
// the first failure is kept for take_first_failure().
[[nodiscard]] bool run(sqlite3_stmt* statement);

// The reason of the first run() that failed since the last call (empty when none failed), and
// a fresh start.
std::string take_first_failure();

// Runs SQL text of one or more statements; on failure `reason` gets the error text.
[[nodiscard]] bool exec(sqlite3* db, const std::string& sql, std::string& reason);

struct IntQuery {
    bool ok = false;
    std::int64_t value = 0;
    int code = SQLITE_OK; // the result code when !ok
};
IntQuery query_int(sqlite3* db, std::string_view sql);

// A pragma that answers with a text, for example "PRAGMA journal_mode = WAL"; empty on failure.
std::string query_text(sqlite3* db, std::string_view sql);

// One write transaction. The first failure's reason is kept: `fail()` records it (when none is
// recorded yet) and the destructor rolls back whatever is not committed.
class Transaction {
public:
    // `how` is "IMMEDIATE" or "EXCLUSIVE".
    explicit Transaction(sqlite3* db, std::string_view how = "IMMEDIATE");
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool began() const { return m_began; }
    // Records the connection's present error as the reason, unless one is recorded already.
    void fail();
    [[nodiscard]] bool commit();
    const std::string& reason() const { return m_reason; }

private:
    sqlite3* m_db;
    bool m_began = false;
    bool m_done = false;
    std::string m_reason;
};

} // namespace vardex::sqlite
