#pragma once

// The store's schema, as the opening of a store uses it.

#include <cstdint>
#include <string>

struct sqlite3;

namespace vardex {

// "VxSS" in the database header: this program's stores, told apart from any other SQLite file.
constexpr std::int32_t kStoreApplicationId = 0x56785353;

// Runs the schema steps after version `from` up to the present one, each in its own transaction.
// From 0 it makes the tables of a new store and marks the file as this program's.
bool upgrade_schema(sqlite3* db, int from, std::string& reason);

// A new store holds the program's start values of the own station.
bool write_start_station(sqlite3* db, std::string& reason);

} // namespace vardex
