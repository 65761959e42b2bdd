/*
 * Holds an exclusive flock on a file for as long as the lock object keeps its descriptor open. A
 * caller that finds the file locked reports the process id stored in it; a caller that wins the
 * lock replaces that id with its own.
 */
#include "core/session/instance_lock.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace vardex {

namespace {

// Gives 0 unless the first line is wholly a positive number: "1234\n" yields 1234, while an empty
// file or "12x" yields 0.
pid_t read_holder(int fd) {
    char text[32];
    const ssize_t n = ::pread(fd, text, sizeof text, 0);
    if (n <= 0) {
        return 0;
    }
    std::string_view digits(text, static_cast<std::size_t>(n));
    digits = digits.substr(0, digits.find('\n'));
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return error == std::errc() && end == digits.data() + digits.size() && pid > 0 ? pid : 0;
}

} // namespace

InstanceLockResult InstanceLock::acquire(const std::filesystem::path& lock_file) {
    InstanceLockResult result;
    const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.message = lock_file.string() + ": " + std::strerror(errno);
        return result;
    }
    int rc = 0;
    // Repeats only an interrupted call; with LOCK_NB a lock held elsewhere fails at once with
    // EWOULDBLOCK.
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            result.outcome = InstanceLockResult::Outcome::held_elsewhere;
            result.holder = read_holder(fd);
            result.message = lock_file.string() + ": held by process " +
                             (result.holder != 0 ? std::to_string(result.holder) : std::string("(unknown)"));
        } else {
            result.message = lock_file.string() + ": " + std::strerror(error);
        }
        ::close(fd);
        return result;
    }
    // The holder's id; a failure to write it leaves the lock held all the same.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Truncating comes after the lock is won, so a losing caller leaves the holder's id intact.
    // Without it, a shorter id would keep the tail of a longer old one.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    result.outcome = InstanceLockResult::Outcome::acquired;
    result.lock.reset(new InstanceLock(fd));
    return result;
}

InstanceLock::~InstanceLock() {
    ::close(m_fd);
}

} // namespace vardex
