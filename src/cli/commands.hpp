#pragma once

// The subcommands of vardex-cli. Each takes the arguments after its name and returns the exit
// code: 0 success, 1 bad usage or unreadable input, 2 a repeated callsign in the log.

#include <filesystem>
#include <iosfwd>
#include <string>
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

} // namespace vardex::cli
