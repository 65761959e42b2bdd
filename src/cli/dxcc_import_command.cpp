#include "cli/commands.hpp"

#include "core/dxcc/country_import.hpp"
#include "core/text/file_io.hpp"

#include <algorithm>
#include <ostream>

namespace vardex::cli {

int run_dxcc_import(const Args& args, std::ostream& out, std::ostream& err) {
    const std::string_view usage = "usage: vardex-cli dxcc-import COUNTRY_FILE [--output FILE]\n";
    std::string input;
    std::string output;
    bool has_input = false;
    bool has_output = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--output") {
            if (i + 1 >= args.size() || has_output || args[i + 1].empty()) {
                err << usage;
                return 1;
            }
            output = args[++i];
            has_output = true;
        } else if ((args[i].rfind("--", 0) == 0 && args[i].size() > 2) || has_input) {
            err << usage;
            return 1;
        } else {
            input = args[i];
            has_input = true;
        }
    }
    if (input.empty()) {
        err << usage;
        return 1;
    }
    const ReadResult read = read_file(input);
    if (!read.status.ok) {
        err << "vardex-cli dxcc-import: " << read.status.message << "\n";
        return 1;
    }
    const CountryImport imported = import_country_file(read.bytes);
    if (imported.status != CountryImport::Status::ok) {
        err << "vardex-cli dxcc-import: " << input << ": no country records found\n";
        return 1;
    }
    if (imported.skipped_lines > 0) {
        err << "vardex-cli dxcc-import: " << input << ": " << imported.skipped_lines
            << " lines are not country records and were left out\n";
    }
    return write_output(has_output ? std::optional<std::string>(output) : std::nullopt, imported.bytes, out,
                        err, "dxcc-import");
}

} // namespace vardex::cli
