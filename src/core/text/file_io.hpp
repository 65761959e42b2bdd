#pragma once

// Whole-file reading and atomic saving. Every file the program writes goes through
// `save_file_atomic`, so a failed save never leaves a half-written or missing file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.hpp"

namespace vardex {

struct IoStatus {
    bool ok = true;
    Message message; // when !ok: a `file_*` code, the file its first value

    static IoStatus success() { return {}; }
    // `file_problem` with the system's reason (strerror's words), or `code` with its values after
    // the file.
    static IoStatus failure(const std::filesystem::path& file, std::string_view reason);
    static IoStatus failure(const std::filesystem::path& file, MessageCode code,
                            std::vector<std::string> values = {});
};

struct ReadResult {
    IoStatus status;
    std::string bytes;
};

// How many bytes a reader takes of each kind of file before it refuses the file as too large.
// Each leaves ample room above the largest real file of its kind.
namespace read_limits {
inline constexpr std::uint64_t kKiB = 1024;
inline constexpr std::uint64_t kMiB = 1024 * kKiB;
// A log of 99,999 QSOs: its first two lines, each QSO line at its longest (99 characters with
// the duplicate mark and the received exchange), "End"; every line with CR LF; and ample room.
inline constexpr std::uint64_t log_file = 2 * kMiB + 99'999 * (99 + 2) + 200;
inline constexpr std::uint64_t edi_report = 32 * kMiB;   // 99,999 QSO records and the header
inline constexpr std::uint64_t dxcc_list = 8 * kMiB;     // the bundled list is about 0.4 MiB
inline constexpr std::uint64_t country_file = 8 * kMiB;  // cty.csv is about 0.3 MiB
inline constexpr std::uint64_t header_file = 256 * kKiB; // 33 values
inline constexpr std::uint64_t result_file = 64 * kKiB;  // 21 values
inline constexpr std::uint64_t settings_file = 64 * kKiB;
inline constexpr std::uint64_t any_file = 64 * kMiB; // whatever has no limit of its own
} // namespace read_limits

// Which kinds of file a reader takes.
enum class ReadFrom {
    regular_file, // only a regular file (links to one are followed); the program's own reading
    any_stream,   // also a pipe, a FIFO, a terminal or a device: the command line's input
};

// Reads the whole file as bytes, at most `limit` bytes: a larger file is refused as too large,
// its bytes dropped. The file is opened without blocking, so a FIFO or a device never stops the
// reader: with `ReadFrom::regular_file` anything but a regular file is refused before a byte is
// read; with `ReadFrom::any_stream` a stream is read until its end or the limit.
ReadResult read_file(const std::filesystem::path& file, std::uint64_t limit = read_limits::any_file,
                     ReadFrom from = ReadFrom::regular_file);

// Writes `bytes` to a temporary file in the target's folder, flushes it to the disk and
// renames it over `file`. On any failure the temporary file is removed, an existing `file`
// is left as it was, and the status names the file and the reason.
// Only a regular file is ever replaced: a symbolic link has the file it points to saved this way
// (the link stays), a device or a FIFO is written to directly (a failed write, such as ENOSPC
// from /dev/full, is a failure), and a folder or any other kind of node is refused.
IoStatus save_file_atomic(const std::filesystem::path& file, std::string_view bytes);

// Splits file bytes into lines. A line ends at LF; a CR right before the LF is dropped,
// so CR LF files and LF files read alike. A last line without an ending counts when it is
// not empty.
struct SplitLines {
    std::vector<std::string_view> lines;
};
SplitLines split_lines(std::string_view bytes);

} // namespace vardex
