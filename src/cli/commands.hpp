#pragma once

// The subcommands of vardex-cli. main.cpp parses the command line into each one's options; each
// returns the exit code: 0 success, 1 bad usage or unreadable input, 2 a repeated callsign in the
// log, 3 findings in a checked report.

#include "core/dxcc/dxcc.hpp"
#include "core/text/file_io.hpp"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardex::cli {

struct QrbOptions {
    bool batch = false;
    std::optional<std::string> multiplier; // UTF-8 as typed
    std::vector<std::string> locators;     // OWN RECEIVED, UTF-8 as typed
};
int run_qrb(const QrbOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

struct DxccOptions {
    std::string dxcc;               // empty: the user's list, else the bundled one
    std::vector<std::string> calls; // UTF-8 as typed
};
int run_dxcc(const DxccOptions& options, std::ostream& out, std::ostream& err);

struct ReportOptions {
    std::string log;
    std::optional<std::string> header, results, dxcc, output;
    bool ascii = false; // the report in its 7-bit ASCII form
};
int run_report(const ReportOptions& options, std::ostream& out, std::ostream& err);

struct DxccImportOptions {
    std::string country_file;
    std::optional<std::string> output;
};
int run_dxcc_import(const DxccImportOptions& options, std::ostream& out, std::ostream& err);

struct CheckEdiOptions {
    std::string file;
};
int run_check_edi(const CheckEdiOptions& options, std::ostream& out, std::ostream& err);

struct AdifOptions {
    std::string log;
    std::optional<std::string> header, output;
    std::optional<std::string> created; // "yyyymmdd hhmmss"; none: now, in UTC
};
int run_adif(const AdifOptions& options, std::ostream& out, std::ostream& err);

struct AdifImportOptions {
    std::string log;
    std::optional<std::string> multiplier; // points multiplier 1-9, "1" when not given
    std::vector<std::string> adif_files;
};
// Adds the QSOs of ADIF files to a log file and writes it back (atomically) when any was added.
int run_adif_import(const AdifImportOptions& options, std::ostream& out, std::ostream& err);

// The folder of the running executable (for the bundled DXCC list).
std::filesystem::path executable_dir();

// Standard input, output and error carry bytes as they are on every system: no CR is added
// before LF, none is taken away (a report on standard output keeps its CR LF, and nothing else).
// A console shows the UTF-8 texts for people as UTF-8.
void use_binary_standard_streams();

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

// A Windows-1250 text of the core as UTF-8 for people, its CR LF line ends as LF, ending in LF;
// any other control byte shown as "\xNN".
std::string for_people(std::string_view cp1250_text);

// A Windows-1250 text from a file or the command line as UTF-8 for a terminal: its control bytes
// as "\xNN", never raw, and cut to `max_bytes` (then ending in "...").
std::string shown(std::string_view cp1250_text, std::size_t max_bytes = std::string::npos);

// A file status (the path as given and the reason) with its control bytes escaped.
std::string shown_status(const IoStatus& status);

// Reads a whole input file (a pipe or /dev/stdin too) up to `limit` bytes (see
// vardex::read_limits); on failure, a larger input included, says so on `err`, naming the
// command and the file.
std::optional<std::string> read_input(const std::string& path, std::uint64_t limit, std::string_view command,
                                      std::ostream& err);

// Flushes what a command printed on `out`: 0, or 1 with a message when it could not be written.
int finish_output(std::ostream& out, std::ostream& err, std::string_view command);

// Writes a command's result to `output_file` (saved atomically) when given, else to `out`, and
// returns the exit code: 1 with a message when it could not be written.
int write_output(const std::optional<std::string>& output_file, std::string_view bytes, std::ostream& out,
                 std::ostream& err, std::string_view command);

} // namespace vardex::cli
