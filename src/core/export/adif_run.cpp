/*
 * Turns the bytes of a saved log, and of a data sheet if there is one, into an ADIF export. The
 * log is parsed first, and one that cannot be used ends the run before the header is looked at.
 * Its lines and station values then fill an AdifSource, a header replaces some of them, and
 * adif_export does the rest. Each refusal returns at once with its status and message.
 */
#include "core/export/adif_run.hpp"

#include "core/datasheet/header_file.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "core/text/text.hpp"

namespace vardex {

AdifRun adif_from_files(std::string_view log_bytes, const std::optional<std::string>& header_bytes,
                        std::string created_timestamp) {
    AdifRun run;
    LogFileRead log = parse_log_file(log_bytes);
    if (log.outcome == LogFileRead::Outcome::not_log_file) {
        run.status = AdifRun::Status::not_log_file;
        run.message = Message(MessageCode::not_log_file);
        return run;
    }
    if (log.outcome == LogFileRead::Outcome::no_end) {
        run.status = AdifRun::Status::log_without_end;
        run.message = Message(MessageCode::log_without_end);
        return run;
    }
    if (log.outcome == LogFileRead::Outcome::junk_line) {
        run.status = AdifRun::Status::junk_log_line;
        run.message = line_problem(log.bad_line, MessageCode::junk_log_line);
        return run;
    }
    AdifSource source;
    // Only log.lines is moved from; log.station is a separate member and is still read below.
    source.log_lines = ContestLog(std::move(log.lines)).lines(); // the log list keeps its lines sorted
    source.own_callsign = log.station.hivojel_text;
    source.own_locator = log.station.QRA_text;
    source.band = log.station.tx_PBand;
    source.created_timestamp = std::move(created_timestamp);
    // An empty string still counts as a given header and is parsed; only nullopt keeps the log's
    // station values.
    if (header_bytes) {
        const HeaderFileRead header = parse_header_file(*header_bytes);
        if (header.outcome != HeaderFileRead::Outcome::ok) {
            run.status = AdifRun::Status::wrong_header;
            run.message = header.outcome == HeaderFileRead::Outcome::control_byte
                              ? line_problem(header.bad_line, MessageCode::control_byte)
                              : Message(MessageCode::wrong_header);
            return run;
        }
        // Assigned after the log's values, so the sheet wins even where its field is empty.
        source.own_callsign = header.sheet.tx_PCall;
        source.own_locator = header.sheet.tx_PWWLo;
        source.band = header.sheet.tx_PBand;
        source.contest_name = header.sheet.tx_TName;
    }
    run.adif = adif_export(source);
    return run;
}

} // namespace vardex
