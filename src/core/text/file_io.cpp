#include "core/text/file_io.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vardex {

IoStatus IoStatus::failure(const std::filesystem::path& file, std::string_view reason) {
    IoStatus status;
    status.ok = false;
    status.message = file.string() + ": " + std::string(reason);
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

ReadResult read_file(const std::filesystem::path& file) {
    ReadResult result;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.status = IoStatus::failure(file, errno_text(errno));
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            result.status = IoStatus::failure(file, "is a folder, not a file");
            return result;
        }
        if (info.st_size > 0) {
            result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        }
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
    std::string reason; // for refuse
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
        return {Kind::refuse, path, "is not a regular file, a device or a FIFO"};
    }
    return {Kind::refuse, path, errno_text(ELOOP)};
}

IoStatus write_directly(const std::filesystem::path& file, const std::filesystem::path& path,
                        std::string_view bytes) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return IoStatus::failure(file, errno_text(errno));
    }
    if (!write_all(fd.get(), bytes)) {
        return IoStatus::failure(file, errno_text(errno));
    }
    if (::close(fd.release()) != 0) {
        return IoStatus::failure(file, errno_text(errno));
    }
    return IoStatus::success();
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
    // Keep the mode an ordinary new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd.get(), 0666 & ~mask);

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
        return IoStatus::failure(file, "no file name");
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
    return IoStatus::failure(file, target.reason);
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
