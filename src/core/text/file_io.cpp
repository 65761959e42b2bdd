#include "core/text/file_io.hpp"

#include "platform/files.hpp"

#include <system_error>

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

ReadResult read_file(const std::filesystem::path& file, std::uint64_t limit, ReadFrom from) {
    using Status = platform::ReadBytes::Status;
    platform::ReadBytes read = platform::read_up_to(file, limit, from == ReadFrom::any_stream);
    ReadResult result;
    switch (read.status) {
    case Status::ok:
        result.bytes = std::move(read.bytes);
        break;
    case Status::failed:
        result.status = IoStatus::failure(file, read.error.message());
        break;
    case Status::folder:
        result.status = IoStatus::failure(file, MessageCode::file_is_folder);
        break;
    case Status::not_regular:
        result.status = IoStatus::failure(file, MessageCode::file_not_regular);
        break;
    case Status::too_large:
        result.status = IoStatus::failure(file, MessageCode::file_too_large, {std::to_string(limit)});
        break;
    }
    return result;
}

namespace {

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
    using platform::FileKind;
    std::filesystem::path path = file;
    // As many links as the system itself follows before it gives up with ELOOP.
    for (int links = 0; links <= 40; ++links) {
        FileKind kind = platform::file_kind(path);
        if (kind == FileKind::missing) {
            return {Kind::replace, path, {}}; // a new file; a bad folder shows when it is made
        }
        if (kind == FileKind::link) {
            if (const FileKind followed = platform::file_kind(path, true);
                followed != FileKind::missing && followed != FileKind::regular) {
                // Opened through the link itself: /dev/stdout leads through /proc to a pipe
                // or a terminal that has no path of its own.
                kind = followed;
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
        switch (kind) {
        case FileKind::regular:
            return {Kind::replace, path, {}};
        case FileKind::device:
        case FileKind::fifo:
            return {Kind::write_directly, path, {}};
        case FileKind::folder:
            return {Kind::refuse, path, std::make_error_code(std::errc::is_a_directory).message()};
        default:
            return {Kind::refuse, path, {}};
        }
    }
    return {Kind::refuse, path, std::make_error_code(std::errc::too_many_symbolic_link_levels).message()};
}

IoStatus write_directly(const std::filesystem::path& file, const std::filesystem::path& path,
                        std::string_view bytes) {
    using Status = platform::SpecialWrite::Status;
    const platform::SpecialWrite written = platform::write_to_special(path, bytes);
    switch (written.status) {
    case Status::ok:
        break;
    case Status::nobody_reads:
        return IoStatus::failure(file, MessageCode::file_nobody_reads);
    case Status::failed:
        return IoStatus::failure(file, written.error.message());
    }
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
        if (const std::error_code error = platform::durable_replace(target.path, bytes)) {
            return IoStatus::failure(file, error.message());
        }
        return IoStatus::success();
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
