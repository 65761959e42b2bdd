#pragma once

// The files of the program as the operating system keeps them: everything that differs between
// POSIX and Windows is behind these functions (platform_posix.cpp, platform_windows.cpp), so the
// rest of the tree uses the standard library and this header only. A failure comes back as a
// `std::error_code` whose message() is the system's own words.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vardex::platform {

// What stands at a path. `device` is a character device (a terminal, /dev/null); a block device, a
// socket and the like are `other`. On Windows a junction or any other reparse point is a `link`.
enum class FileKind { missing, regular, folder, link, fifo, device, other };

// The kind of what is at `path`, the last link followed when `follow`. `missing` when nothing can
// be looked at there; `error` is then set unless the path plainly names nothing.
FileKind file_kind(const std::filesystem::path& path, bool follow, std::error_code& error);
FileKind file_kind(const std::filesystem::path& path, bool follow = false);

// Reading a whole file up to a limit. The file is opened without blocking, so a FIFO with no writer
// or a device waiting for a carrier never stops the reader; a stream (taken only with
// `streams_too`) is then read as any program reads it, until its end or the limit.
struct ReadBytes {
    enum class Status { ok, failed, folder, not_regular, too_large };
    Status status = Status::ok;
    std::error_code error; // when failed
    std::string bytes;     // when ok
};
ReadBytes read_up_to(const std::filesystem::path& file, std::uint64_t limit, bool streams_too);

// The first `count` bytes (fewer when the file is shorter) of the regular file at `path`, never
// following a link: a link there fails to open; a folder or any other kind of node is
// `not_regular`.
ReadBytes read_start_no_follow(const std::filesystem::path& path, std::size_t count);

// Replaces the regular file at `path` (or makes it) with `bytes`, durably: written to a temporary
// file beside it, flushed to the disk and put in its place, so the path holds either the old or the
// new bytes whatever happens. The replaced file's permissions, owner and group stay as far as the
// process may keep them. On failure the temporary file is removed and the file stays as it was.
std::error_code durable_replace(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` directly to a FIFO or a device. A FIFO that nobody reads fails at once with
// `nobody_reads` instead of waiting for a reader.
struct SpecialWrite {
    enum class Status { ok, failed, nobody_reads };
    Status status = Status::ok;
    std::error_code error; // when failed
};
SpecialWrite write_to_special(const std::filesystem::path& path, std::string_view bytes);

// Makes a new, empty regular file at `path`; fails when anything, a link included, stands there.
std::error_code create_new_file(const std::filesystem::path& path);

// Makes the folder `path` (its parent must exist), readable by everyone and writable by its owner.
std::error_code make_folder(const std::filesystem::path& path);

// Renames `from` to `to`, replacing a file at `to`.
std::error_code rename_replacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the renames and creations in `folder` durable; a folder that cannot be synced is left so.
void sync_folder(const std::filesystem::path& folder);

// Whether this process may write to the file at `path`.
bool writable(const std::filesystem::path& path);

// Which file stands at a path, never following a link: a file replaced under the same name gets
// another identity, and a write changes its size or time.
struct FileIdentity {
    std::uint64_t device = 0, index = 0, size = 0;
    std::int64_t modified_ns = 0;
};
std::optional<FileIdentity> file_identity(const std::filesystem::path& path);

// A file held open by this process; the handle is the system's own (a descriptor, a HANDLE).
class OpenFile {
public:
    OpenFile() = default;
    explicit OpenFile(std::intptr_t handle) : m_handle(handle) {}
    ~OpenFile();
    OpenFile(OpenFile&& other) noexcept : m_handle(other.release()) {}
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool is_open() const { return m_handle != kNone; }
    std::intptr_t native() const { return m_handle; }
    std::intptr_t release();

private:
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t m_handle = kNone;
};

// Opens the regular file at `path` for reading and writing, making it when missing, never
// following a link: `link` when a link (or a junction) stands at its name, `not_regular` for a
// folder, a FIFO or a device.
struct OpenedFile {
    enum class Status { ok, failed, link, not_regular };
    Status status = Status::ok;
    std::error_code error; // when failed
    OpenFile file;         // when ok
};
OpenedFile open_no_follow(const std::filesystem::path& path);

// An exclusive lock on an open file, taken without waiting. The system releases it when the
// process ends in any way, so a lock never outlives its holder. Other processes may still read
// and write the file's bytes.
enum class LockStatus { locked, held_elsewhere, failed };
LockStatus lock_file(const OpenFile& file, std::error_code& error);
// Releases the lock and closes the file.
void unlock_file(OpenFile& file);

// The first `count` bytes of an open file (fewer when it is shorter; empty on failure).
std::string read_start(const OpenFile& file, std::size_t count);

// Makes the open file hold exactly `bytes`.
bool replace_contents(const OpenFile& file, std::string_view bytes);

// Whether `path` (a link there not followed) names the open file.
bool names_file(const std::filesystem::path& path, const OpenFile& file);

} // namespace vardex::platform
