#pragma once

// The session store's prepared statements and its tables, shared by the opening and the changes.

#include "session/session_store.hpp"
#include "session/sqlite_db.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vardex {

// Seconds since 1970-01-01 UTC by the system clock: the stamp when no clock is given.
inline std::int64_t system_utc() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A reason for people, naming the store's file first.
inline std::string with_path(const std::filesystem::path& path, std::string_view reason) {
    return path.string() + ": " + std::string(reason);
}

// One of the files beside the store: "session.db" and "-wal" give "session.db-wal".
inline std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view suffix) {
    return path.string() + std::string(suffix);
}

struct SessionStore::Statements {
    sqlite::Statement begin, commit, rollback;
    sqlite::Statement insert_line, set_prev, delete_line, delete_all;
    sqlite::Statement stamp, station, log_file, clean_end, map_open;
    sqlite::Statement delete_entry, insert_entry;
    sqlite::Statement select_order, select_lines, select_session, select_entry;

    // The statements a store of schema `version` has: a store read before its upgrade has only
    // those that read what its schema holds.
    bool prepare_all(sqlite3* db, int version);
};

} // namespace vardex
