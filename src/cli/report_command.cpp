#include "cli/commands.hpp"

#include "core/dxcc/dxcc.hpp"
#include "core/edi/report_run.hpp"
#include "core/results/claimed_results.hpp"
#include "core/text/cp1250.hpp"
#include "core/text/file_io.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

namespace vardex::cli {

namespace {

constexpr std::string_view kUsage =
    "usage: vardex-cli report --log FILE [--header FILE] [--results FILE] [--dxcc FILE] [--output FILE]\n";

// Multi-line messages of the core end their lines with CR LF; people read them with LF.
std::string for_people(std::string_view cp1250_text) {
    std::string text = cp1250_to_utf8(cp1250_text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    if (!out.empty() && out.back() != '\n') {
        out += '\n';
    }
    return out;
}

struct Options {
    std::map<std::string, std::string> values;
    std::optional<std::string> get(const std::string& name) const {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

std::optional<Options> parse_options(const Args& args) {
    static const std::string_view kKnown[] = {"--log", "--header", "--results", "--dxcc", "--output"};
    Options options;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (std::find(std::begin(kKnown), std::end(kKnown), args[i]) == std::end(kKnown)) {
            return std::nullopt;
        }
        if (i + 1 >= args.size() || args[i + 1].empty() || options.values.count(args[i]) != 0) {
            return std::nullopt;
        }
        options.values[args[i]] = args[i + 1];
    }
    if (!options.get("--log")) {
        return std::nullopt;
    }
    return options;
}

// Reads a file; on failure the message names it.
std::optional<std::string> read_input(const std::string& path, std::ostream& err) {
    ReadResult read = read_file(path);
    if (!read.status.ok) {
        err << "vardex-cli report: " << read.status.message << "\n";
        return std::nullopt;
    }
    return std::move(read.bytes);
}

int refuse(const std::string& path, std::string_view cp1250_message, std::ostream& err) {
    err << "vardex-cli report: " << path << ": " << for_people(cp1250_message);
    return 1;
}

} // namespace

int run_report(const Args& args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = parse_options(args);
    if (!options) {
        err << kUsage;
        return 1;
    }

    ReportInputs inputs;
    const std::string log_path = *options->get("--log");
    auto log_bytes = read_input(log_path, err);
    if (!log_bytes) {
        return 1;
    }
    inputs.log_bytes = std::move(*log_bytes);
    const auto header_path = options->get("--header");
    if (header_path) {
        inputs.header_bytes = read_input(*header_path, err);
        if (!inputs.header_bytes) {
            return 1;
        }
    }
    const auto results_path = options->get("--results");
    if (results_path) {
        inputs.results_bytes = read_input(*results_path, err);
        if (!inputs.results_bytes) {
            return 1;
        }
    }

    // The DXCC table: the given list, else the user's, else the bundled one.
    DxccListChoice dxcc = load_dxcc_list(options->get("--dxcc").value_or(""));
    if (dxcc.status == DxccListChoice::Status::none) {
        err << "vardex-cli report: no DXCC list found; every callsign is without a DXCC entry\n";
    } else if (dxcc.status == DxccListChoice::Status::unreadable) {
        err << "vardex-cli report: " << for_people(dxcc.message);
        return 1;
    }
    inputs.dxcc_table = std::move(dxcc.table);

    const ReportRun run = report_from_files(inputs);
    using Status = ReportRun::Status;
    switch (run.status) {
    case Status::ok:
        break;
    case Status::duplicate:
        err << for_people(run.message);
        return 2;
    case Status::wrong_header:
        return refuse(*header_path, run.message, err);
    case Status::bad_results:
    case Status::results_without_end:
        return refuse(*results_path, run.message, err);
    case Status::not_log_file:
    case Status::log_without_end:
    case Status::own_station_incomplete:
    case Status::empty_log:
        return refuse(log_path, run.message, err);
    }
    if (!run.unknown_dxcc.empty()) {
        err << for_people(unknown_dxcc_message(run.unknown_dxcc));
    }

    return write_output(options->get("--output"), run.report, out, err, "report");
}

} // namespace vardex::cli
