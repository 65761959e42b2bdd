/*
 * Composes a report from a log file and, where given, a header, a results file and a DXCC list.
 * The inputs are read in that order and the first one that cannot be read ends the run with 1.
 * Then report_from_files does the work on the bytes, and its status decides between writing the
 * report and refusing it with a message on `err`. A duplicate gives 2, the other refusals give 1.
 */
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"

#include "texts/message_text.hpp"

#include "core/dxcc/dxcc.hpp"
#include "core/edi/ascii_form.hpp"
#include "core/edi/report_run.hpp"
#include "core/results/claimed_results.hpp"

#include <ostream>

namespace vardex::cli {

namespace {

// The path names the input at fault, so the caller has to pass the one that the status is about.
int refuse(const std::string& path, std::string_view cp1250_message, std::ostream& err) {
    err << "vardex-cli report: " << shown(path) << ": " << for_people(cp1250_message);
    return 1;
}

} // namespace

int run_report(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    ReportInputs inputs;
    const std::string& log_path = options.log;
    auto log_bytes = read_input(log_path, read_limits::log_file, "report", err);
    if (!log_bytes) {
        return 1;
    }
    inputs.log_bytes = std::move(*log_bytes);
    const auto& header_path = options.header;
    if (header_path) {
        inputs.header_bytes = read_input(*header_path, read_limits::header_file, "report", err);
        if (!inputs.header_bytes) {
            return 1;
        }
    }
    const auto& results_path = options.results;
    if (results_path) {
        inputs.results_bytes = read_input(*results_path, read_limits::result_file, "report", err);
        if (!inputs.results_bytes) {
            return 1;
        }
    }

    // The DXCC table: the given list, else the user's, else the bundled one.
    DxccListChoice dxcc = load_dxcc_list(options.dxcc.value_or(""));
    // A missing list is only told and the run goes on; a list that cannot be read ends it.
    if (dxcc.status == DxccListChoice::Status::none) {
        err << "vardex-cli report: "
            << say(QT_TRANSLATE_NOOP("Cli", "nincs DXCC lista; egy hívójelnek sincs DXCC bejegyzése"))
            << "\n";
    } else if (dxcc.status == DxccListChoice::Status::unreadable) {
        err << "vardex-cli report: " << for_people(dxcc.message);
        return 1;
    }
    inputs.dxcc_table = std::move(dxcc.table);

    const ReportRun run = report_from_files(inputs);
    using Status = ReportRun::Status;
    // Only `ok` gets past this switch.
    switch (run.status) {
    case Status::ok:
        break;
    case Status::duplicate:
        err << for_people(message_text(run.message));
        return 2;
    case Status::wrong_header:
    case Status::junk_header:
        // The dereference relies on header statuses coming only when a header was given; the same
        // holds for the results path below.
        return refuse(*header_path, message_text(run.message), err);
    case Status::bad_results:
    case Status::results_without_end:
    case Status::junk_results:
        return refuse(*results_path, message_text(run.message), err);
    case Status::not_log_file:
    case Status::log_without_end:
    case Status::junk_log_line:
    case Status::own_station_incomplete:
    case Status::empty_log:
        return refuse(log_path, message_text(run.message), err);
    }
    // Unknown DXCC entries are only a warning: the report is written all the same.
    if (!run.unknown_dxcc.empty()) {
        err << for_people(message_text(unknown_dxcc_message(run.unknown_dxcc)));
    }

    // The ASCII form for robots that read nothing else; without --ascii the bytes as composed.
    return write_output(options.output, options.ascii ? to_ascii(run.report) : run.report, out, err,
                        "report");
}

} // namespace vardex::cli
