// The store's schema: the numbered steps that make a store of this program or bring an older one
// to the present version, each in its own transaction, and the values a new store starts with.

#include "session/store_schema.hpp"
#include "session/store_statements.hpp"

#include <iterator>
#include <string>

namespace vardex {

namespace {

// The first schema, as a new store starts; the steps below bring it to the present one.
constexpr const char* kCreateSchema = R"sql(
CREATE TABLE qso_line(
    seq INTEGER PRIMARY KEY,
    prev INTEGER NOT NULL UNIQUE,
    text BLOB NOT NULL);
CREATE TABLE session(
    id INTEGER PRIMARY KEY CHECK (id = 1),
    callsign BLOB NOT NULL,
    locator BLOB NOT NULL,
    operator_name BLOB NOT NULL,
    sex_index INTEGER NOT NULL,
    band BLOB NOT NULL,
    log_file BLOB NOT NULL,
    unsaved_changes INTEGER NOT NULL,
    clean_end INTEGER NOT NULL,
    last_change_utc INTEGER NOT NULL);
INSERT INTO session VALUES (1, x'', x'', x'', 0, x'', x'', 0, 1, 0);
)sql";

// The numbered schema steps: step n brings a store of version n - 1 to version n, in one
// transaction. Steps are only ever added at the end.
struct SchemaStep {
    int version;
    const char* sql;
};
constexpr SchemaStep kSchemaSteps[] = {
    {1, kCreateSchema},
    // The entry line: mode, multiplier, rule, the fields of a QSO being typed...
    {2, "CREATE TABLE entry(name BLOB PRIMARY KEY, value BLOB NOT NULL);"},
    // What the operator saw: whether the map window was open.
    {3, "ALTER TABLE session ADD COLUMN map_open INTEGER NOT NULL DEFAULT 0;"},
};
constexpr int kSchemaVersion = kSchemaSteps[std::size(kSchemaSteps) - 1].version;

} // namespace

int SessionStore::schema_version() {
    return kSchemaVersion;
}

// Runs the schema steps after `from` up to the present version, each in its own transaction.
bool upgrade_schema(sqlite3* db, int from, std::string& reason) {
    for (const SchemaStep& step : kSchemaSteps) {
        if (step.version <= from) {
            continue;
        }
        sqlite::Transaction transaction(db);
        std::string sql = step.sql;
        if (step.version == 1) {
            sql += "PRAGMA application_id = " + std::to_string(kStoreApplicationId) + ";";
        }
        sql += "PRAGMA user_version = " + std::to_string(step.version) + ";";
        if (!transaction.began() || !sqlite::exec(db, sql, reason) || !transaction.commit()) {
            if (reason.empty()) {
                reason = transaction.reason();
            }
            return false;
        }
    }
    return true;
}

// A new store holds the program's start values of the own station.
bool write_start_station(sqlite3* db, std::string& reason) {
    const sqlite::Statement statement = sqlite::prepare(db, "UPDATE session SET sex_index = ?1, band = ?2");
    const OwnStation start;
    if (statement) {
        sqlite3_bind_int(statement.get(), 1, start.sex_index);
        sqlite::bind_bytes(statement.get(), 2, start.tx_PBand);
    }
    if (!statement || !sqlite::run(statement.get())) {
        reason = sqlite::error_text(db);
        return false;
    }
    return true;
}

} // namespace vardex
