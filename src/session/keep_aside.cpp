/*
 * Moves a store out of the way by renaming its main file and companions as one set, and makes the
 * folder a store lives in. The functions that keep a store aside choose a new name and hand over
 * to `move_store`, which pairs old and new names by their position in `store_files`.
 */
#include "session/keep_aside.hpp"

#include "platform/files.hpp"
#include "platform/process.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace vardex {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

// The suffix goes before the extension: "log.db" with "-previous" becomes "log-previous.db".
fs::path with_suffix(const fs::path& store, const std::string& suffix) {
    fs::path renamed = store;
    renamed.replace_filename(store.stem().string() + suffix + store.extension().string());
    return renamed;
}

std::string utc_stamp(std::int64_t utc) {
    const std::tm parts = platform::utc_time(static_cast<std::time_t>(utc));
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

bool any_exists(const fs::path& store) {
    std::error_code ignored;
    for (const auto& file : store_files(store)) {
        // The status is that of a link itself, so a dangling link also counts as present.
        if (fs::exists(fs::symlink_status(file, ignored))) {
            return true;
        }
    }
    return false;
}

// Renames the store and each companion present to `target`'s names; on a failure the files moved
// so far go back, so the store stays whole under one name.
KeptAside move_store(const fs::path& store, const fs::path& target) {
    KeptAside result;
    const auto from = store_files(store);
    const auto to = store_files(target);
    std::error_code error;
    if (!any_exists(store)) {
        result.message = store.string() + ": " + std::strerror(ENOENT);
        return result;
    }
    // Checked for the whole set before the first rename, since `rename_replacing` can overwrite a
    // file that has the new name.
    if (any_exists(target)) {
        result.message = target.string() + ": " + std::strerror(EEXIST);
        return result;
    }
    std::vector<std::size_t> moved;
    // The main file last: a companion left behind must never meet a new store of the old name.
    for (std::size_t i = from.size(); i-- > 0;) {
        if (!fs::exists(fs::symlink_status(from[i], error))) {
            continue;
        }
        if (const std::error_code failed = platform::rename_replacing(from[i], to[i])) {
            result.message = from[i].string() + ": " + failed.message();
            // If "-shm" and "-wal" were moved and the main file then fails, `moved` holds 2 and 1,
            // and those two get their old names back.
            for (const std::size_t back : moved) {
                platform::rename_replacing(to[back], from[back]);
            }
            sync_folder(store.parent_path());
            return result;
        }
        moved.push_back(i);
    }
    sync_folder(store.parent_path());
    result.ok = true;
    result.path = target;
    return result;
}

} // namespace

void sync_folder(const fs::path& folder) {
    platform::sync_folder(folder);
}

std::vector<fs::path> store_files(const fs::path& store) {
    // The main file must stay at index 0, because `move_store` counts down to move it last.
    std::vector<fs::path> files{store};
    for (const char* companion : kCompanions) {
        files.push_back(store.string() + companion);
    }
    return files;
}

fs::path previous_generation_path(const fs::path& store) {
    return with_suffix(store, "-previous");
}

KeptAside keep_aside_dated(const fs::path& store, std::int64_t utc) {
    const std::string stamp = "-" + utc_stamp(utc);
    fs::path target = with_suffix(store, stamp);
    // A name is taken even if just a companion has it. The second store kept in the same second
    // ends in "-2", the third in "-3".
    for (int n = 2; any_exists(target); ++n) {
        target = with_suffix(store, stamp + "-" + std::to_string(n));
    }
    return move_store(store, target);
}

KeptAside keep_aside_previous(const fs::path& store, std::int64_t utc) {
    const fs::path previous = previous_generation_path(store);
    if (any_exists(previous)) {
        // The older generation makes room first, under a dated name such as
        // "log-previous-19700101-000000.db"; if that fails, the current store has not been
        // touched.
        if (const KeptAside older = keep_aside_dated(previous, utc); !older.ok) {
            return older;
        }
    }
    return move_store(store, previous);
}

StoreFolder ready_store_folder(const fs::path& folder, std::int64_t utc) {
    StoreFolder result;
    std::error_code error;
    // Links are not followed, so even a link to a folder is moved aside. `missing` with an error
    // set means the path could not be looked at, and nothing is made then.
    if (const platform::FileKind kind = platform::file_kind(folder, false, error);
        kind != platform::FileKind::missing) {
        if (kind == platform::FileKind::folder) {
            result.ok = true;
            return result;
        }
        const KeptAside aside = keep_aside_dated(folder, utc);
        if (!aside.ok) {
            result.message = aside.message;
            return result;
        }
        result.kept_aside = aside.path;
    } else if (error) {
        result.message = folder.string() + ": " + error.message();
        return result;
    }
    if (const std::error_code failed = platform::make_folder(folder)) {
        // `kept_aside` is already set if something was moved, so the caller can learn of it even
        // when making the folder fails.
        result.message = folder.string() + ": " + failed.message();
        return result;
    }
    sync_folder(folder.parent_path());
    result.ok = true;
    result.made = true;
    return result;
}

} // namespace vardex
