#pragma once

// The session store's prepared statements and its tables, shared by the opening and the changes.

#include "core/session/session_store.hpp"
#include "core/session/sqlite_db.hpp"

namespace vardex {

struct SessionStore::Statements {
    sqlite::Statement begin, commit, rollback;
    sqlite::Statement insert_line, set_prev, delete_line, delete_all;
    sqlite::Statement stamp, station, log_file, clean_end;
    sqlite::Statement delete_entry, insert_entry;
    sqlite::Statement select_order, select_lines, select_session, select_entry;

    // The statements a store of schema `version` has; a store read before its upgrade has no entry.
    bool prepare_all(sqlite3* db, int version);
};

} // namespace vardex
