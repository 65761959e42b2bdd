/*
 * Turns a log file, with an optional header file, into ADIF text. Both inputs are read before the
 * conversion starts, and a failure ends with a message and exit code 1.
 */
#include "cli/commands.hpp"

#include "core/export/adif_run.hpp"
#include "texts/message_text.hpp"

#include <ctime>
#include <ostream>

namespace vardex::cli {

int run_adif(const AdifOptions& options, std::ostream& out, std::ostream& err) {
    const auto log_bytes = read_input(options.log, read_limits::log_file, "adif", err);
    if (!log_bytes) {
        return 1;
    }
    // Stays empty when no header was asked for, which differs from a header file of zero bytes.
    std::optional<std::string> header_bytes;
    if (options.header) {
        header_bytes = read_input(*options.header, read_limits::header_file, "adif", err);
        if (!header_bytes) {
            return 1;
        }
    }
    const AdifRun run = adif_from_files(*log_bytes, header_bytes,
                                        options.created.value_or(adif_timestamp(std::time(nullptr))));
    if (run.status != AdifRun::Status::ok) {
        const std::string& file = run.status == AdifRun::Status::wrong_header ? *options.header : options.log;
        err << "vardex-cli adif: " << shown(file) << ": " << for_people(message_text(run.message));
        return 1;
    }
    // Warnings do not stop the export; on the error stream they stay out of the ADIF text.
    for (const auto& warning : run.adif.warnings) {
        err << "vardex-cli adif: " << for_people(message_text(adif_warning_message(warning)));
    }
    return write_output(options.output, run.adif.text, out, err, "adif");
}

} // namespace vardex::cli
