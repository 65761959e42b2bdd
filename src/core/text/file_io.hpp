#pragma once

// Whole-file reading and atomic saving. Every file the program writes goes through
// `save_file_atomic`, so a failed save never leaves a half-written or missing file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vardex {

struct IoStatus {
    bool ok = true;
    std::string message; // for people: names the file and the reason when !ok

    static IoStatus success() { return {}; }
    static IoStatus failure(const std::filesystem::path& file, std::string_view reason);
};

struct ReadResult {
    IoStatus status;
    std::string bytes;
};

// Reads the whole file as bytes.
ReadResult read_file(const std::filesystem::path& file);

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
