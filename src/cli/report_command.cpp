#include "cli/commands.hpp"

#include "core/datasheet/header_file.hpp"
#include "core/dxcc/dxcc.hpp"
#include "core/edi/edi_report.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/entry_rules.hpp"
#include "core/log/log_file.hpp"
#include "core/results/claimed_results.hpp"
#include "core/results/result_sheet.hpp"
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
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::find(std::begin(kKnown), std::end(kKnown), args[i]) == std::end(kKnown)) {
            return std::nullopt;
        }
        if (i + 1 >= args.size() || args[i + 1].empty() || options.values.count(args[i]) != 0) {
            return std::nullopt;
        }
        options.values[args[i]] = args[i + 1];
        ++i;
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

    // Loading the log file ("Lista beolvasás"): the list box keeps its lines sorted.
    const std::string log_path = *options->get("--log");
    const auto log_bytes = read_input(log_path, err);
    if (!log_bytes) {
        return 1;
    }
    LogFileRead log_read = parse_log_file(*log_bytes);
    if (log_read.outcome == LogFileRead::Outcome::not_log_file) {
        return refuse(log_path, "Nem LOG file!", err);
    }
    if (log_read.outcome == LogFileRead::Outcome::no_end) {
        return refuse(log_path, "File v\xE9g hiba!", err);
    }
    const OwnStation station = log_read.station;
    const ContestLog log(std::move(log_read.lines));

    // The data sheet holds the band of the top strip; opening it copies the own callsign and locator.
    DataSheet sheet = start_data_sheet();
    sheet.tx_PBand = station.tx_PBand;
    const OwnStationCheck check =
        sajat_adat_vizsgalat(station.hivojel_text, station.QRA_text, station.kezelo_text, station.sex_index);
    if (!check.complete()) {
        return refuse(log_path, check.message(), err);
    }
    sheet.tx_PCall = station.hivojel_text;
    sheet.tx_PWWLo = station.QRA_text;

    if (const auto header_path = options->get("--header")) {
        const auto bytes = read_input(*header_path, err);
        if (!bytes) {
            return 1;
        }
        HeaderFileRead header = parse_header_file(*bytes);
        if (header.outcome != HeaderFileRead::Outcome::ok) {
            return refuse(*header_path, "Wrong format!", err);
        }
        sheet = std::move(header.sheet);
    }

    ResultSheet results = edi_erase_values();
    if (const auto results_path = options->get("--results")) {
        const auto bytes = read_input(*results_path, err);
        if (!bytes) {
            return 1;
        }
        ResultFileRead read = parse_result_file(*bytes);
        if (read.outcome == ResultFileRead::Outcome::bad_format) {
            return refuse(*results_path, "Bad format!", err);
        }
        if (read.outcome == ResultFileRead::Outcome::end_not_found) {
            return refuse(*results_path, "End not found!", err);
        }
        results = std::move(read.sheet);
    }

    // Opening the EDI panel needs a log.
    if (log.empty()) {
        return refuse(log_path,
                      "El\xF5"
                      "bb \xEDrja be a LOG-ot!",
                      err);
    }

    // The DXCC table: the given list, else the user's, else the bundled one.
    const auto dxcc_option = options->get("--dxcc");
    const std::filesystem::path dxcc_path = dxcc_list_path(dxcc_option.value_or(""));
    DxccTable table;
    if (dxcc_path.empty()) {
        err << "vardex-cli report: no DXCC list found; every callsign is without a DXCC entry\n";
    } else {
        DxccLoad load = dxcc_beolvasas(dxcc_path);
        if (!load.found || !load.read_ok) {
            err << "vardex-cli report: " << for_people(load.status);
            if (dxcc_option) {
                return 1;
            }
        } else {
            table = std::move(load.parse.table);
        }
    }
    const DxccLookup lookup(edi_dxcc_lista_toltes(table));

    // "Eredm. kiszámolás" with the total score of the log panel.
    const ClaimedResults claimed =
        calculate_claimed_results(log.lines(), lookup, ossz_pontszam_szamolas(log));
    if (claimed.dupe_check.found) {
        err << for_people(dupe_message(claimed.dupe_check));
        return 2;
    }
    apply_claimed_results(claimed, results);
    if (!claimed.unknown_dxcc.empty()) {
        err << for_people(unknown_dxcc_message(claimed.unknown_dxcc));
    }

    const std::string report = edi_riport_osszeallitas(sheet, results, claimed.qso_lista);
    if (const auto output = options->get("--output")) {
        const IoStatus saved = save_file_atomic(*output, report);
        if (!saved.ok) {
            err << "vardex-cli report: " << saved.message << "\n";
            return 1;
        }
        return 0;
    }
    out.write(report.data(), static_cast<std::streamsize>(report.size()));
    out.flush();
    return out ? 0 : 1;
}

} // namespace vardex::cli
