#pragma once

// The whole road from the saved files to the EDI report, as the operator walks it: load the log,
// open the data sheet (own callsign and locator into PCall and PWWLo), load the header file, load
// the result file, open the EDI panel, calculate the claimed results with the log panel's total
// score, and compose the report.

#include <optional>
#include <string>
#include <vector>

#include "core/dxcc/dxcc.hpp"
#include "core/log/contest_log.hpp"

namespace vardex {

struct ReportInputs {
    std::string log_bytes;
    std::optional<std::string> header_bytes;  // none: the data sheet keeps its start values
    std::optional<std::string> results_bytes; // none: the result fields keep the erase values
    DxccTable dxcc_table;
};

struct ReportRun {
    enum class Status {
        ok,
        not_log_file,           // "Nem LOG file!"
        log_without_end,        // "File vég hiba!"
        junk_log_line,          // "line N: not a line of a log file ..."
        junk_header,            // "line N: a value holding a control byte"
        junk_results,           // "line N: a value holding a control byte"
        own_station_incomplete, // the own-station check's lines
        wrong_header,           // "Wrong format!"
        bad_results,            // "Bad format!"
        results_without_end,    // "End not found!"
        empty_log,              // "Előbb írja be a LOG-ot!"
        duplicate,              // a repeated callsign: the refusal names every repeat's serial
    };
    Status status = Status::ok;
    Message message;                       // what the operator is told for every status but ok
    std::string report;                    // the report text when ok
    std::vector<std::string> unknown_dxcc; // callsigns without a DXCC entry, in log order
};

ReportRun report_from_files(const ReportInputs& inputs);

} // namespace vardex
