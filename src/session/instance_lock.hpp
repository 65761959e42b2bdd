#pragma once

// One program per working folder: an exclusive lock on a file in TEMP. The kernel releases the
// lock when the holding process ends in any way, a crash or a kill included, so a lock file left
// behind never blocks the next start. The holder writes its process id into the file, so a second
// program can say which process runs. The lock file is opened without following a link, and
// `keep_hold` checks that the path still names the locked file and takes it back when not.

#include "platform/files.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vardex {

class InstanceLock;

struct [[nodiscard]] InstanceLockResult {
    enum class Outcome {
        acquired,
        held_elsewhere, // another process holds the lock; `holder` says which when known
        failed,         // the lock file could not be opened or locked; `message` says why
        link,           // a symbolic link stands at the lock file's name; it is not followed
    };
    Outcome outcome = Outcome::failed;
    std::unique_ptr<InstanceLock> lock; // set when acquired
    std::int64_t holder = 0;            // the holder's process id, 0 when unknown
    std::string message;
};

class InstanceLock {
public:
    // Takes the lock without waiting.
    static InstanceLockResult acquire(const std::filesystem::path& lock_file);

    ~InstanceLock(); // releases the lock; the file stays

    // Whether the lock file's path still names the file this lock holds. When it was removed or
    // replaced, a new lock file is made and locked at the path; false when that fails (the reason
    // in `message`).
    [[nodiscard]] bool keep_hold(std::string& message);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    InstanceLock(platform::OpenFile file, std::filesystem::path path)
        : m_file(std::move(file)), m_path(std::move(path)) {}
    platform::OpenFile m_file;
    std::filesystem::path m_path;
};

} // namespace vardex
