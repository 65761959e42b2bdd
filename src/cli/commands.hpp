#pragma once

// The subcommands of vardex-cli. Each takes the arguments after its name and returns the exit
// code: 0 success, 1 bad usage or unreadable input, 2 a repeated callsign in the log.

#include "core/dxcc/dxcc.hpp"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardex::cli {

using Args = std::vector<std::string>;

int run_qrb(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int run_dxcc(const Args& args, std::ostream& out, std::ostream& err);
int run_report(const Args& args, std::ostream& out, std::ostream& err);
int run_dxcc_import(const Args& args, std::ostream& out, std::ostream& err);

// The folder of the running executable (for the bundled DXCC list).
std::filesystem::path executable_dir();

// The DXCC list to use: `explicit_path` when given, else the user's list, else the bundled one.
std::filesystem::path dxcc_list_path(const std::string& explicit_path);

// The DXCC list read for a command. A list that is there but cannot be read (a folder at its
// name, no right to read it) is never passed over for another one: the command stops with the
// message, since a report without the user's DXCC entries would claim a wrong score.
struct DxccListChoice {
    enum class Status { loaded, none, unreadable };
    Status status = Status::loaded;
    std::filesystem::path path; // empty for none
    DxccTable table;
    std::string message; // Windows-1250, for unreadable
};
DxccListChoice load_dxcc_list(const std::string& explicit_path);

// Flushes what a command printed on `out`: 0, or 1 with a message when it could not be written.
int finish_output(std::ostream& out, std::ostream& err, std::string_view command);

// Writes a command's result to `output_file` (saved atomically) when given, else to `out`, and
// returns the exit code: 1 with a message when it could not be written.
int write_output(const std::optional<std::string>& output_file, std::string_view bytes, std::ostream& out,
                 std::ostream& err, std::string_view command);

} // namespace vardex::cli
