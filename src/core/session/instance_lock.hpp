#pragma once

// One program per working folder: an exclusive lock on a file in TEMP. The kernel releases the
// lock when the holding process ends in any way, a crash or a kill included, so a lock file left
// behind never blocks the next start. The holder writes its process id into the file, so a second
// program can say which process runs.

#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>

namespace vardex {

class InstanceLock;

struct InstanceLockResult {
    enum class Outcome {
        acquired,
        held_elsewhere, // another process holds the lock; `holder` says which when known
        failed,         // the lock file could not be opened or locked; `message` says why
    };
    Outcome outcome = Outcome::failed;
    std::unique_ptr<InstanceLock> lock; // set when acquired
    pid_t holder = 0;                   // the holder's process id, 0 when unknown
    std::string message;
};

class InstanceLock {
public:
    // Takes the lock without waiting.
    static InstanceLockResult acquire(const std::filesystem::path& lock_file);

    ~InstanceLock(); // releases the lock; the file stays
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace vardex
