/*
 * Converts a country file into a DXCC list and writes it to a file or standard output. No list is
 * written unless the whole input was read and the import succeeded.
 */
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"

#include "core/dxcc/country_import.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"
#include "texts/message_text.hpp"

#include <ostream>

namespace vardex::cli {

int run_dxcc_import(const DxccImportOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& input = options.country_file;
    const ReadResult read = read_file(input, read_limits::country_file, ReadFrom::any_stream);
    if (!read.status.ok) {
        err << "vardex-cli dxcc-import: " << shown_status(read.status) << "\n";
        return 1;
    }
    const CountryImport imported = import_country_file(read.bytes);
    // Has its own branch because it can name the offending line; it must come before the general
    // test below, which would report it as a file without country records.
    if (imported.status == CountryImport::Status::bad_coordinates) {
        err << "vardex-cli dxcc-import: " << shown(input) << ": "
            << message_text(line_problem(imported.bad_line, MessageCode::country_off_globe)) << "\n";
        return 1;
    }
    if (imported.status != CountryImport::Status::ok) {
        err << "vardex-cli dxcc-import: " << shown(input) << ": "
            << say(QT_TRANSLATE_NOOP("Cli", "nincs benne ország rekord")) << "\n";
        return 1;
    }
    // Skipped lines are only a warning: the list made from the rest is still written.
    if (imported.skipped_lines > 0) {
        err << "vardex-cli dxcc-import: " << shown(input) << ": "
            << say(QT_TRANSLATE_NOOP("Cli", "%1 sor nem ország rekord, ezek kimaradtak"),
                   {std::to_string(imported.skipped_lines)})
            << "\n";
    }
    return write_output(options.output, imported.bytes, out, err, "dxcc-import");
}

} // namespace vardex::cli
