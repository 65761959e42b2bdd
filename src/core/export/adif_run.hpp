#pragma once

// The ADIF export from the saved files, as the operator would make it: the log file's lines in the
// log list's order and its own station, and, when a header file is given, the data sheet's callsign,
// locator, band and contest name instead (the values the EDI report of the same files carries).

#include "core/export/adif.hpp"
#include "core/text/message.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vardex {

struct AdifRun {
    enum class Status {
        ok,
        not_log_file,    // "Nem LOG file!"
        log_without_end, // "File vég hiba!"
        wrong_header,    // "Wrong format!", or "line N: a value holding a control byte"
        junk_log_line,   // "line N: not a line of a log file ..."
    };
    Status status = Status::ok;
    Message message; // the operator's message for every status but ok
    AdifExport adif; // when ok
};

AdifRun adif_from_files(std::string_view log_bytes, const std::optional<std::string>& header_bytes,
                        std::string created_timestamp);

} // namespace vardex
