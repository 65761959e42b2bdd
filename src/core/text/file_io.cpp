#include "core/text/file_io.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vardex {

IoStatus IoStatus::failure(const std::filesystem::path& file, std::string_view reason) {
    return failure(file, MessageCode::file_problem, {std::string(reason)});
}

IoStatus IoStatus::failure(const std::filesystem::path& file, MessageCode code,
                           std::vector<std::string> values) {
    values.insert(values.begin(), file.string());
    IoStatus status;
    status.ok = false;
    status.message = Message(code, std::move(values));
    return status;
}

namespace {

std::string errno_text(int error) {
    return std::strerror(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// A save cut short (a power cut, a killed process) leaves its temporary file behind. Once a later
// save of the same file has gone through, those leftovers are of no use: remove them.
void remove_leftover_temporaries(const std::filesystem::path& folder, const std::string& pattern) {
    const std::string prefix = pattern.substr(0, pattern.size() - 6); // without the XXXXXX
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == pattern.size() && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

} // namespace

ReadResult read_file(const std::filesystem::path& file, std::uint64_t limit, ReadFrom from) {
    ReadResult result;
    // O_NONBLOCK: opening a FIFO with no writer, or a device that waits for a carrier, returns at
    // once instead of waiting for good.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.status = IoStatus::failure(file, errno_text(errno));
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.status = IoStatus::failure(file, errno_text(errno));
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.status = IoStatus::failure(file, MessageCode::file_is_folder);
        return result;
    }
    const bool regular = S_ISREG(info.st_mode);
    if (!regular && from == ReadFrom::regular_file) {
        result.status = IoStatus::failure(file, MessageCode::file_not_regular);
        return result;
    }
    const auto too_large = [&] {
        result.bytes.clear();
        result.bytes.shrink_to_fit();
        result.status = IoStatus::failure(file, MessageCode::file_too_large, {std::to_string(limit)});
        return result;
    };
    if (regular && static_cast<std::uint64_t>(info.st_size) > limit) {
        return too_large();
    }
    if (!regular) {
        // A stream named on the command line is read as any program reads it: waiting for its
        // writer, up to the limit.
        const int flags = ::fcntl(fd.get(), F_GETFL);
        if (flags >= 0) {
            ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
        }
    } else if (info.st_size > 0) {
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = IoStatus::failure(file, errno_text(errno));
            result.bytes.clear();
            return result;
        }
        if (n == 0) {
            break;
        }
        // A file that grows while it is read is held to the same limit.
        if (result.bytes.size() + static_cast<std::size_t>(n) > limit) {
            return too_large();
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
}

namespace {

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

// Where a save really goes. A regular file, or nothing yet, is replaced atomically; symbolic links
// are followed to that file, so the link stays a link. A terminal, a device such as /dev/null or a
// FIFO is written to directly: putting a regular file in its place would take it away from its
// other users. Anything else is refused.
struct SaveTarget {
    enum class Kind { replace, write_directly, refuse };
    Kind kind = Kind::replace;
    std::filesystem::path path;
    std::string reason; // for refuse: the system's words; empty for a kind of node no save takes
};

SaveTarget save_target(const std::filesystem::path& file) {
    using Kind = SaveTarget::Kind;
    std::filesystem::path path = file;
    // As many links as the system itself follows before it gives up with ELOOP.
    for (int links = 0; links <= 40; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            return {Kind::replace, path, {}}; // a new file; a bad folder shows when it is made
        }
        if (S_ISLNK(info.st_mode)) {
            struct stat followed {};
            if (::stat(path.c_str(), &followed) == 0 && !S_ISREG(followed.st_mode)) {
                // Opened through the link itself: /dev/stdout leads through /proc to a pipe
                // or a terminal that has no path of its own.
                info = followed;
            } else {
                std::error_code error;
                const std::filesystem::path next = std::filesystem::read_symlink(path, error);
                if (error) {
                    return {Kind::refuse, path, error.message()};
                }
                path = next.is_absolute() ? next : path.parent_path() / next;
                continue;
            }
        }
        if (S_ISREG(info.st_mode)) {
            return {Kind::replace, path, {}};
        }
        if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
            return {Kind::write_directly, path, {}};
        }
        if (S_ISDIR(info.st_mode)) {
            return {Kind::refuse, path, errno_text(EISDIR)};
        }
        return {Kind::refuse, path, {}};
    }
    return {Kind::refuse, path, errno_text(ELOOP)};
}

IoStatus write_directly(const std::filesystem::path& file, const std::filesystem::path& path,
                        std::string_view bytes) {
    // O_NONBLOCK: a FIFO that nobody reads fails at once (ENXIO) instead of waiting for a reader.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENXIO) {
            return IoStatus::failure(file, MessageCode::file_nobody_reads);
        }
        return IoStatus::failure(file, errno_text(error));
    }
    // Once a reader is there, write as to any stream.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    if (!write_all(fd.get(), bytes)) {
        return IoStatus::failure(file, errno_text(errno));
    }
    if (::close(fd.release()) != 0) {
        return IoStatus::failure(file, errno_text(errno));
    }
    return IoStatus::success();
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

// The temporary file goes into the folder of `path`, the regular file that the save replaces.
IoStatus replace_atomically(const std::filesystem::path& file, const std::filesystem::path& path,
                            std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temp_name(1, '.');
    temp_name += path.filename().string();
    temp_name += ".vardex-XXXXXX";
    std::string temp = (folder / temp_name).string();
    FileDescriptor fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        return IoStatus::failure(file, errno_text(errno));
    }
    auto fail = [&](int error) {
        ::close(fd.release());
        ::unlink(temp.c_str());
        return IoStatus::failure(file, errno_text(error));
    };
    take_over_mode(fd.get(), path);

    if (!write_all(fd.get(), bytes)) {
        return fail(errno);
    }
    if (::fsync(fd.get()) != 0) {
        return fail(errno);
    }
    if (::close(fd.release()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return IoStatus::failure(file, errno_text(error));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return IoStatus::failure(file, errno_text(error));
    }
    // Make the rename itself durable.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
    remove_leftover_temporaries(folder, temp_name);
    return IoStatus::success();
}

} // namespace

IoStatus save_file_atomic(const std::filesystem::path& file, std::string_view bytes) {
    if (file.filename().empty()) {
        return IoStatus::failure(file, MessageCode::file_without_name);
    }
    const SaveTarget target = save_target(file);
    switch (target.kind) {
    case SaveTarget::Kind::replace:
        return replace_atomically(file, target.path, bytes);
    case SaveTarget::Kind::write_directly:
        return write_directly(file, target.path, bytes);
    case SaveTarget::Kind::refuse:
        break;
    }
    return target.reason.empty() ? IoStatus::failure(file, MessageCode::file_not_replaceable)
                                 : IoStatus::failure(file, target.reason);
}

SplitLines split_lines(std::string_view bytes) {
    SplitLines out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            out.lines.push_back(bytes.substr(start));
            break;
        }
        std::size_t end = lf;
        if (end > start && bytes[end - 1] == '\r') {
            --end;
        }
        out.lines.push_back(bytes.substr(start, end - start));
        start = lf + 1;
    }
    return out;
}

} // namespace vardex
