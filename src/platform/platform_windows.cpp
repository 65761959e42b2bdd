// The Windows side of the platform, on the Win32 API. Every path goes to the wide-character
// functions (std::filesystem::path holds wchar_t on Windows), so names with any letters work.
// Links and junctions are reparse points: a call that must not follow one opens the reparse point
// itself (FILE_FLAG_OPEN_REPARSE_POINT) and looks at what it opened.

#include "platform/files.hpp"
#include "platform/internal.hpp"
#include "platform/process.hpp"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <random>

namespace vardex::platform {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The byte the instance lock covers: far beyond any data, so that the holder's process id in the
// file stays readable to others (a Windows lock keeps other processes from the bytes it covers).
constexpr DWORD kLockOffsetHigh = 0x40000000;

std::error_code last_error() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

HANDLE handle_of(const OpenFile& file) {
    return reinterpret_cast<HANDLE>(file.native());
}

OpenFile open_file(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
                   DWORD flags) {
    return OpenFile(reinterpret_cast<std::intptr_t>(
        ::CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr)));
}

bool not_found(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A named pipe's path. Opening one to look at it would connect to it, so pipes are known by name.
bool names_pipe(const std::filesystem::path& path) {
    constexpr std::wstring_view prefix = L"\\\\.\\pipe\\";
    const std::wstring& name = path.native();
    return name.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), name.begin(),
                      [](wchar_t a, wchar_t b) { return a == std::towlower(static_cast<wint_t>(b)); });
}

// A link or a junction, as opposed to the reparse points that stand for their own file's data
// (a file kept in the cloud, a deduplicated file): those are read as the file they are.
bool is_link(const FILE_ATTRIBUTE_TAG_INFO& info) {
    return (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           IsReparseTagNameSurrogate(info.ReparseTag);
}

// Whether a link or a junction stands at `path` itself, as its folder's listing says. Asked beside
// the open handle: a reparse point whose tag is not told (Wine's view of a POSIX link) counts as a
// link too, so nothing is followed on a guess.
bool listed_as_link(const std::filesystem::path& path) {
    if (path.native().find_first_of(L"*?") != std::wstring::npos) {
        return false;
    }
    WIN32_FIND_DATAW data{};
    const HANDLE found = ::FindFirstFileW(path.c_str(), &data);
    if (found == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::FindClose(found);
    return (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (data.dwReserved0 == 0 || IsReparseTagNameSurrogate(data.dwReserved0));
}

FileKind kind_of_open(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info)) {
        if (is_link(info)) {
            return FileKind::link;
        }
        if ((info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return FileKind::folder;
        }
    }
    switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return FileKind::regular;
    case FILE_TYPE_CHAR:
        return FileKind::device;
    case FILE_TYPE_PIPE:
        return FileKind::fifo;
    default:
        return FileKind::other;
    }
}

// Writes all of `bytes` to `handle`; false with the last error set on failure.
bool write_all(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool close_file(OpenFile& file) {
    return ::CloseHandle(reinterpret_cast<HANDLE>(file.release())) != 0;
}

// A temporary file beside `path`, made anew with a name no other file has.
OpenFile make_temporary(const std::filesystem::path& folder, const std::wstring& prefix,
                        std::filesystem::path& temp) {
    static constexpr std::wstring_view letters =
        L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring name = prefix;
        for (std::size_t i = 0; i < detail::kTemporaryTail; ++i) {
            name += letters[pick(device)];
        }
        temp = folder / name;
        OpenFile file =
            open_file(temp, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH);
        if (file.is_open() || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return {};
}

FileIdentity identity_of(const BY_HANDLE_FILE_INFORMATION& info) {
    const auto join = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
    // Counted in 100 ns from 1601; from 1970 here, so that nanoseconds fit.
    constexpr std::int64_t k1970 = 116444736000000000;
    const auto written = static_cast<std::int64_t>(
        join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
    return {info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
            join(info.nFileSizeHigh, info.nFileSizeLow), (written - k1970) * 100};
}

OVERLAPPED lock_region() {
    OVERLAPPED region{};
    region.OffsetHigh = kLockOffsetHigh;
    return region;
}

} // namespace

OpenFile::~OpenFile() {
    if (is_open()) {
        ::CloseHandle(handle_of(*this));
    }
}

FileKind file_kind(const std::filesystem::path& path, bool follow, std::error_code& error) {
    error.clear();
    if (names_pipe(path)) {
        // A pipe whose every end is taken is there all the same.
        if (::WaitNamedPipeW(path.c_str(), 1) || ::GetLastError() == ERROR_SEM_TIMEOUT) {
            return FileKind::fifo;
        }
        return FileKind::missing;
    }
    if (!follow && listed_as_link(path)) {
        return FileKind::link;
    }
    const OpenFile file = open_file(path, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.is_open()) {
        if (const DWORD code = ::GetLastError(); !not_found(code)) {
            error = {static_cast<int>(code), std::system_category()};
        }
        return FileKind::missing;
    }
    return kind_of_open(handle_of(file));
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
    // Backup semantics open a folder too, so that it is named as one.
    const OpenFile handle = open_file(file, GENERIC_READ, kShareAll, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS);
    if (!handle.is_open()) {
        return failed(Status::failed, last_error());
    }
    const FileKind kind = kind_of_open(handle_of(handle));
    if (kind == FileKind::folder) {
        return failed(Status::folder);
    }
    const bool regular = kind == FileKind::regular;
    if (!regular && !streams_too) {
        return failed(Status::not_regular);
    }
    if (regular) {
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(handle_of(handle), &size)) {
            return failed(Status::failed, last_error());
        }
        if (static_cast<std::uint64_t>(size.QuadPart) > limit) {
            return failed(Status::too_large);
        }
        result.bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    }
    char buffer[1 << 16];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(handle_of(handle), buffer, sizeof buffer, &n, nullptr)) {
            // The writer of a pipe closed its end: that is the stream's end.
            if (const DWORD code = ::GetLastError(); code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) {
                break;
            }
            return failed(Status::failed, last_error());
        }
        if (n == 0) {
            break;
        }
        // A file that grows while it is read is held to the same limit.
        if (result.bytes.size() + n > limit) {
            return failed(Status::too_large);
        }
        result.bytes.append(buffer, n);
    }
    return result;
}

ReadBytes read_start_no_follow(const std::filesystem::path& path, std::size_t count) {
    ReadBytes result;
    if (listed_as_link(path)) {
        result.status = ReadBytes::Status::not_regular;
        return result;
    }
    const OpenFile file = open_file(path, GENERIC_READ, kShareAll, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    if (!file.is_open()) {
        result.status = ReadBytes::Status::failed;
        result.error = last_error();
        return result;
    }
    if (kind_of_open(handle_of(file)) != FileKind::regular) {
        result.status = ReadBytes::Status::not_regular;
        return result;
    }
    result.bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        DWORD n = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count - got, 1U << 30));
        if (!::ReadFile(handle_of(file), result.bytes.data() + got, wanted, &n, nullptr) || n == 0) {
            break;
        }
        got += n;
    }
    result.bytes.resize(got);
    return result;
}

std::error_code durable_replace(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::wstring prefix = detail::temporary_prefix(path);
    std::filesystem::path temp;
    OpenFile file = make_temporary(folder, prefix, temp);
    if (!file.is_open()) {
        return last_error();
    }
    const auto fail = [&](std::error_code error) {
        if (file.is_open()) {
            close_file(file);
        }
        ::DeleteFileW(temp.c_str());
        return error;
    };
    if (!write_all(handle_of(file), bytes) || !::FlushFileBuffers(handle_of(file))) {
        return fail(last_error());
    }
    if (!close_file(file)) {
        return fail(last_error());
    }
    // An existing file is replaced keeping its attributes, its owner and its access rights; a new
    // one is moved into place, written through to the disk.
    const bool exists = ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    const bool replaced = exists ? ::ReplaceFileW(path.c_str(), temp.c_str(), nullptr,
                                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                                 : ::MoveFileExW(temp.c_str(), path.c_str(),
                                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced) {
        return fail(last_error());
    }
    sync_folder(folder);
    detail::remove_leftover_temporaries(folder, prefix);
    return {};
}

SpecialWrite write_to_special(const std::filesystem::path& path, std::string_view bytes) {
    using Status = SpecialWrite::Status;
    OpenFile file = open_file(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, 0);
    if (!file.is_open()) {
        // A pipe with no free end to connect to is read by nobody now.
        if (const DWORD code = ::GetLastError();
            names_pipe(path) && (code == ERROR_PIPE_BUSY || not_found(code))) {
            return {Status::nobody_reads, {}};
        }
        return {Status::failed, last_error()};
    }
    if (!write_all(handle_of(file), bytes)) {
        return {Status::failed, last_error()};
    }
    if (!close_file(file)) {
        return {Status::failed, last_error()};
    }
    return {};
}

std::error_code create_new_file(const std::filesystem::path& path) {
    const OpenFile file = open_file(path, GENERIC_READ | GENERIC_WRITE, kShareAll, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    return file.is_open() ? std::error_code() : last_error();
}

std::error_code make_folder(const std::filesystem::path& path) {
    return ::CreateDirectoryW(path.c_str(), nullptr) ? std::error_code() : last_error();
}

std::error_code rename_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // A folder (or a link to one) is renamed; only a file may replace another.
    const DWORD attributes = ::GetFileAttributesW(from.c_str());
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (folder ? 0 : MOVEFILE_REPLACE_EXISTING);
    return ::MoveFileExW(from.c_str(), to.c_str(), flags) ? std::error_code() : last_error();
}

void sync_folder(const std::filesystem::path& folder) {
    // Renames written through are on the disk already; flushing the folder is what NTFS offers
    // beyond that. A file system that refuses it is left so.
    const OpenFile handle = open_file(folder.empty() ? std::filesystem::path(".") : folder, GENERIC_WRITE,
                                      kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle.is_open()) {
        ::FlushFileBuffers(handle_of(handle));
    }
}

bool writable(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    const OpenFile file =
        open_file(path, GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    // A program that holds the file without sharing it does not take away the right to write it.
    return file.is_open() || ::GetLastError() == ERROR_SHARING_VIOLATION;
}

std::optional<FileIdentity> file_identity(const std::filesystem::path& path) {
    const OpenFile file = open_file(path, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.is_open() || !::GetFileInformationByHandle(handle_of(file), &info)) {
        return std::nullopt;
    }
    return identity_of(info);
}

OpenedFile open_no_follow(const std::filesystem::path& path) {
    using Status = OpenedFile::Status;
    OpenedFile result;
    if (listed_as_link(path)) {
        result.status = Status::link;
        return result;
    }
    OpenFile file = open_file(path, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    if (!file.is_open()) {
        const std::error_code error = last_error();
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            result.status = Status::link;
        } else {
            result.status = Status::failed;
            result.error = error;
        }
        return result;
    }
    switch (kind_of_open(handle_of(file))) {
    case FileKind::regular:
        result.file = std::move(file);
        break;
    case FileKind::link:
        result.status = Status::link;
        break;
    default:
        result.status = Status::not_regular;
        break;
    }
    return result;
}

LockStatus lock_file(const OpenFile& file, std::error_code& error) {
    OVERLAPPED region = lock_region();
    if (::LockFileEx(handle_of(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &region)) {
        error.clear();
        return LockStatus::locked;
    }
    if (const DWORD code = ::GetLastError(); code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) {
        error.clear();
        return LockStatus::held_elsewhere;
    }
    error = last_error();
    return LockStatus::failed;
}

void unlock_file(OpenFile& file) {
    if (!file.is_open()) {
        return;
    }
    // Released at once: a lock left to the closing of its handle goes only when the system gets to it.
    OVERLAPPED region = lock_region();
    ::UnlockFileEx(handle_of(file), 0, 1, 0, &region);
    close_file(file);
}

std::string read_start(const OpenFile& file, std::size_t count) {
    std::string bytes(count, '\0');
    OVERLAPPED at_start{};
    DWORD n = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count, 1U << 30));
    if (!::ReadFile(handle_of(file), bytes.data(), wanted, &n, &at_start)) {
        n = 0;
    }
    bytes.resize(n);
    return bytes;
}

bool replace_contents(const OpenFile& file, std::string_view bytes) {
    const HANDLE handle = handle_of(file);
    return ::SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle) &&
           write_all(handle, bytes);
}

bool names_file(const std::filesystem::path& path, const OpenFile& file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle_of(file), &info)) {
        return false;
    }
    const FileIdentity held = identity_of(info);
    const std::optional<FileIdentity> named = file_identity(path);
    return named && named->device == held.device && named->index == held.index;
}

std::filesystem::path home_folder() {
    return L"C:\\";
}

std::int64_t process_id() {
    return ::GetCurrentProcessId();
}

void lower_this_thread_priority() {
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
}

void tune_allocator() {
    // The Windows heap has no such merging to wait for.
}

std::tm utc_time(std::time_t moment) {
    std::tm parts{};
    ::gmtime_s(&parts, &moment);
    return parts;
}

} // namespace vardex::platform
