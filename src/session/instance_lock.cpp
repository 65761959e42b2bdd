#include "session/instance_lock.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vardex {

namespace {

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
    const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int error = errno;
        struct stat status {};
        if (error == ELOOP || (::lstat(lock_file.c_str(), &status) == 0 && S_ISLNK(status.st_mode))) {
            result.outcome = InstanceLockResult::Outcome::link;
            result.message = lock_file.string() + ": a symbolic link; it is not followed";
            return result;
        }
        result.message = lock_file.string() + ": " + std::strerror(error);
        return result;
    }
    if (struct stat status{}; ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        result.message = lock_file.string() + ": not a plain file";
        return result;
    }
    int rc = 0;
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
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    result.outcome = InstanceLockResult::Outcome::acquired;
    result.lock.reset(new InstanceLock(fd, lock_file));
    return result;
}

bool InstanceLock::keep_hold(std::string& message) {
    struct stat held {};
    struct stat named {};
    if (::fstat(m_fd, &held) == 0 && ::lstat(m_path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
        return true;
    }
    // Removed or replaced: a file of someone else at the name stays as it is unless it can be
    // locked, that is unless no program holds it.
    InstanceLockResult again = acquire(m_path);
    if (again.outcome != InstanceLockResult::Outcome::acquired) {
        message = again.message;
        return false;
    }
    ::close(m_fd);
    m_fd = again.lock->m_fd;
    again.lock->m_fd = -1;
    return true;
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace vardex
