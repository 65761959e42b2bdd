#include "cli/commands.hpp"

#include "core/dxcc/country_import.hpp"
#include "core/text/file_io.hpp"

#include <ostream>

namespace vardex::cli {

int run_dxcc_import(const DxccImportOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& input = options.country_file;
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
    return write_output(options.output, imported.bytes, out, err, "dxcc-import");
}

} // namespace vardex::cli
