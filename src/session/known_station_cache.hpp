#pragma once

// A cache of what each log file and EDI report says about the stations in it, so a start reads
// only the files that are new or changed since the last one. It lives in SYSTEM as an SQLite
// database of its own, keyed by each file's path, size and modification time.
//
// The cache is never the only copy of anything: every claim in it can be read again from its file.
// A cache that is damaged, written by another program or by another layout is thrown away and
// built again; one that cannot be written leaves the index built from the files alone.

#include "core/aids/known_locators.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace vardex {

class KnownStationCache {
public:
    // Opens the cache at `file`, creating it when missing and building it again when it is not
    // one of this program's caches of this layout. Nothing when it cannot be opened or created.
    static std::unique_ptr<KnownStationCache> open(const std::filesystem::path& file);
    ~KnownStationCache();
    KnownStationCache(const KnownStationCache&) = delete;
    KnownStationCache& operator=(const KnownStationCache&) = delete;

    struct Stamp {
        std::uint64_t size = 0;
        std::int64_t modified = 0; // nanoseconds of the file clock
        bool operator==(const Stamp&) const = default;
    };
    // The claims kept for `path` when its size and time are still `stamp`; nothing when missing,
    // stale or damaged.
    std::optional<std::vector<StationClaim>> find(const std::string& path, const Stamp& stamp);
    // As `find`, the kept bytes (for `decode_claim_views`) copied into `bytes`; false when missing
    // or stale.
    bool find_encoded(const std::string& path, const Stamp& stamp, std::string& bytes);
    // Keeps the claims of `path`; `claims` empty with `readable` false marks a file that is not a
    // log or report, so it is not read again until it changes.
    bool store(const std::string& path, const Stamp& stamp, const std::vector<StationClaim>& claims,
               bool readable = true);
    // True when `path` was found unreadable at `stamp` and has not changed since.
    bool known_unreadable(const std::string& path, const Stamp& stamp);
    // Drops every path not in `kept`.
    bool keep_only(const std::vector<std::string>& kept);
    // Groups the writes of one start into one transaction.
    bool begin();
    bool commit();
    // False after a write failed: the rest of the start goes without the cache.
    bool healthy() const { return m_healthy; }

private:
    struct Handle;
    explicit KnownStationCache(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> m_handle;
    bool m_healthy = true;
};

// The size and modification time of a regular file; nothing when it cannot be told.
std::optional<KnownStationCache::Stamp> file_stamp(const std::filesystem::path& file);

struct KnownStationBuild {
    KnownLocatorBuild build;
    std::size_t read = 0;    // files read from the disk (new or changed)
    std::size_t cached = 0;  // files taken from the cache
    bool cache_used = false; // false when the cache could not be opened or written
};

// As `build_known_locators`, with the files that have not changed taken from the cache at
// `cache_file`, and the cache brought up to date: read files stored, vanished files dropped.
KnownStationBuild build_known_stations(const std::vector<std::filesystem::path>& files,
                                       const std::filesystem::path& cache_file, std::stop_token stop = {});

} // namespace vardex
