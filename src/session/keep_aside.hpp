#pragma once

// Keeping a session store aside: a store is never deleted. One that is refused, one the operator
// chose not to restore and one of a session whose unsaved QSOs were discarded are moved beside
// themselves under another name, with the files SQLite keeps beside them, so they can still be
// looked at or restored by hand.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vardex {

// The store and the files SQLite keeps beside it: its write-ahead log, its shared-memory index
// and a rollback journal.
std::vector<std::filesystem::path> store_files(const std::filesystem::path& store);

struct KeptAside {
    bool ok = false;
    std::filesystem::path path; // where the store is now
    std::string message;        // names the file and the reason when !ok
};

// Moves a closed store (and its companions) to a dated name beside it, "session.db" to
// "session-20261216-203700.db" (UTC; "-2", "-3" added when that name is taken).
KeptAside keep_aside_dated(const std::filesystem::path& store, std::int64_t utc);

// Moves a closed store to its previous-generation name, "session.db" to "session-previous.db".
// A previous generation already there is first kept aside under its own dated name.
KeptAside keep_aside_previous(const std::filesystem::path& store, std::int64_t utc);

// Makes the renames and creations in `folder` durable.
void sync_folder(const std::filesystem::path& folder);

std::filesystem::path previous_generation_path(const std::filesystem::path& store);

// The folder the store lives in, made ready for it. A link, a file or anything else that stands at
// the folder's name is kept aside under a dated name ("TEMP" to "TEMP-20261216-203700") and a real
// folder is made there; a missing folder is made. The folder's parent is never made.
struct StoreFolder {
    bool ok = false;
    bool made = false;                // the folder was made anew
    std::filesystem::path kept_aside; // where what stood at its name is now; empty when nothing
    std::string message;              // names the folder and the reason when !ok
};
StoreFolder ready_store_folder(const std::filesystem::path& folder, std::int64_t utc);

} // namespace vardex
