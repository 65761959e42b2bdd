// The POSIX side of the platform: Linux and every other system with POSIX file calls.

#include "platform/files.hpp"
#include "platform/internal.hpp"
#include "platform/process.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vardex::platform {

namespace {

std::error_code last_error() {
    return {errno, std::generic_category()};
}

int fd_of(const OpenFile& file) {
    return static_cast<int>(file.native());
}

FileKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::regular;
    }
    if (S_ISDIR(mode)) {
        return FileKind::folder;
    }
    if (S_ISLNK(mode)) {
        return FileKind::link;
    }
    if (S_ISFIFO(mode)) {
        return FileKind::fifo;
    }
    if (S_ISCHR(mode)) {
        return FileKind::device;
    }
    return FileKind::other;
}

// Back to blocking reads and writes once a stream is open.
void block(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
}

// Writes all of `bytes` to `fd`; false with errno set on failure.
bool write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The replaced file's permission bits, and its owner and group as far as the process may give
// them away; a new file gets the mode an ordinary new file would get.
void take_over_mode(int fd, const std::filesystem::path& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        return;
    }
    // Owner and group first: a change of owner may clear the set-id bits the mode then restores.
    const bool kept_owner = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    // Not allowed to give the file away: keep at least the group where we belong to it.
    const bool kept_group = kept_owner || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    // Set-id and sticky bits only on a file that kept its owner: never a set-id file of ours.
    mode_t mode = old.st_mode & (kept_owner ? 07777 : 0777);
    if (!kept_group) {
        // The group's bits were given to a group the file no longer has: not to ours instead.
        mode &= ~static_cast<mode_t>(0070);
    }
    ::fchmod(fd, mode);
}

} // namespace

OpenFile::~OpenFile() {
    if (is_open()) {
        ::close(fd_of(*this));
    }
}

FileKind file_kind(const std::filesystem::path& path, bool follow, std::error_code& error) {
    struct stat info {};
    if ((follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) {
        error = errno == ENOENT ? std::error_code() : last_error();
        return FileKind::missing;
    }
    error.clear();
    return kind_of(info.st_mode);
}

ReadBytes read_up_to(const std::filesystem::path& file, std::uint64_t limit, bool streams_too) {
    using Status = ReadBytes::Status;
    ReadBytes result;
    const auto failed = [&](Status status, std::error_code error = {}) {
        result.status = status;
        result.error = error;
        result.bytes.clear();
        result.bytes.shrink_to_fit();
        return std::move(result);
    };
    const OpenFile fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.is_open()) {
        return failed(Status::failed, last_error());
    }
    struct stat info {};
    if (::fstat(fd_of(fd), &info) != 0) {
        return failed(Status::failed, last_error());
    }
    if (S_ISDIR(info.st_mode)) {
        return failed(Status::folder);
    }
    const bool regular = S_ISREG(info.st_mode);
    if (!regular && !streams_too) {
        return failed(Status::not_regular);
    }
    if (regular && static_cast<std::uint64_t>(info.st_size) > limit) {
        return failed(Status::too_large);
    }
    if (!regular) {
        block(fd_of(fd));
    } else if (info.st_size > 0) {
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd_of(fd), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failed(Status::failed, last_error());
        }
        if (n == 0) {
            break;
        }
        // A file that grows while it is read is held to the same limit.
        if (result.bytes.size() + static_cast<std::size_t>(n) > limit) {
            return failed(Status::too_large);
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
}

ReadBytes read_start_no_follow(const std::filesystem::path& path, std::size_t count) {
    ReadBytes result;
    const OpenFile fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.is_open()) {
        result.status = ReadBytes::Status::failed;
        result.error = last_error();
        return result;
    }
    if (struct stat info{}; ::fstat(fd_of(fd), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadBytes::Status::not_regular;
        return result;
    }
    result.bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd_of(fd), result.bytes.data() + got, count - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    result.bytes.resize(got);
    return result;
}

std::error_code durable_replace(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = detail::temporary_prefix(path);
    std::string temp = (folder / (prefix + std::string(detail::kTemporaryTail, 'X'))).string();
    OpenFile fd(::mkstemp(temp.data()));
    if (!fd.is_open()) {
        return last_error();
    }
    const auto fail = [&](std::error_code error) {
        OpenFile closed(fd.release());
        ::unlink(temp.c_str());
        return error;
    };
    take_over_mode(fd_of(fd), path);

    if (!write_all(fd_of(fd), bytes)) {
        return fail(last_error());
    }
    if (::fsync(fd_of(fd)) != 0) {
        return fail(last_error());
    }
    if (::close(static_cast<int>(fd.release())) != 0) {
        const std::error_code error = last_error();
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::error_code error = last_error();
        ::unlink(temp.c_str());
        return error;
    }
    // Make the rename itself durable.
    sync_folder(folder);
    detail::remove_leftover_temporaries(folder, prefix);
    return {};
}

SpecialWrite write_to_special(const std::filesystem::path& path, std::string_view bytes) {
    using Status = SpecialWrite::Status;
    // O_NONBLOCK: a FIFO that nobody reads fails at once (ENXIO) instead of waiting for a reader.
    OpenFile fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.is_open()) {
        return errno == ENXIO ? SpecialWrite{Status::nobody_reads, {}}
                              : SpecialWrite{Status::failed, last_error()};
    }
    // Once a reader is there, write as to any stream.
    block(fd_of(fd));
    if (!write_all(fd_of(fd), bytes)) {
        return {Status::failed, last_error()};
    }
    if (::close(static_cast<int>(fd.release())) != 0) {
        return {Status::failed, last_error()};
    }
    return {};
}

std::error_code create_new_file(const std::filesystem::path& path) {
    const OpenFile fd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    return fd.is_open() ? std::error_code() : last_error();
}

std::error_code make_folder(const std::filesystem::path& path) {
    return ::mkdir(path.c_str(), 0755) == 0 ? std::error_code() : last_error();
}

std::error_code rename_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : last_error();
}

void sync_folder(const std::filesystem::path& folder) {
    const OpenFile fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.is_open()) {
        ::fsync(fd_of(fd));
    }
}

bool writable(const std::filesystem::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

std::optional<FileIdentity> file_identity(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                        static_cast<std::uint64_t>(status.st_size),
                        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 +
                            status.st_mtim.tv_nsec};
}

OpenedFile open_no_follow(const std::filesystem::path& path) {
    using Status = OpenedFile::Status;
    OpenedFile result;
    OpenFile fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
    if (!fd.is_open()) {
        const std::error_code error = last_error();
        struct stat status {};
        if (error.value() == ELOOP || (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))) {
            result.status = Status::link;
        } else {
            result.status = Status::failed;
            result.error = error;
        }
        return result;
    }
    if (struct stat status{}; ::fstat(fd_of(fd), &status) != 0 || !S_ISREG(status.st_mode)) {
        result.status = Status::not_regular;
        return result;
    }
    result.file = std::move(fd);
    return result;
}

LockStatus lock_file(const OpenFile& file, std::error_code& error) {
    int rc = 0;
    while ((rc = ::flock(fd_of(file), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) {
        error.clear();
        return LockStatus::locked;
    }
    if (errno == EWOULDBLOCK) {
        error.clear();
        return LockStatus::held_elsewhere;
    }
    error = last_error();
    return LockStatus::failed;
}

void unlock_file(OpenFile& file) {
    // The lock belongs to the open file: it goes with the file's last descriptor, so a child made
    // by fork that still has the descriptor keeps it.
    OpenFile closed(file.release());
}

std::string read_start(const OpenFile& file, std::size_t count) {
    std::string bytes(count, '\0');
    const ssize_t n = ::pread(fd_of(file), bytes.data(), count, 0);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

bool replace_contents(const OpenFile& file, std::string_view bytes) {
    return ::ftruncate(fd_of(file), 0) == 0 &&
           ::pwrite(fd_of(file), bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

bool names_file(const std::filesystem::path& path, const OpenFile& file) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd_of(file), &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::filesystem::path home_folder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        return std::filesystem::current_path();
    }
    return home;
}

std::int64_t process_id() {
    return ::getpid();
}

void lower_this_thread_priority() {
#ifdef __linux__
    // On Linux each thread has its own nice value; elsewhere this would lower the whole process.
    errno = 0;
    [[maybe_unused]] const int done = ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#endif
}

void tune_allocator() {
#ifdef __GLIBC__
    ::mallopt(M_MXFAST, 0);
#endif
}

std::tm utc_time(std::time_t moment) {
    std::tm parts{};
    ::gmtime_r(&moment, &parts);
    return parts;
}

} // namespace vardex::platform
