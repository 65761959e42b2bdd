/*
 * Turns a saved log, an optional header file and an optional result file into one EDI report.
 * report_from_files works step by step and stops at the first problem, handing back the run that
 * refused builds from a status and a message. The log is read first because its station data fill
 * the data sheet. The claimed results come last: they are laid over the result sheet, which then
 * goes into the report together with the data sheet and the QSO list.
 */
#include "core/edi/report_run.hpp"

#include "core/datasheet/header_file.hpp"
#include "core/edi/edi_report.hpp"
#include "core/log/entry_rules.hpp"
#include "core/log/log_file.hpp"
#include "core/results/claimed_results.hpp"
#include "core/results/result_sheet.hpp"
#include "core/text/text.hpp"

namespace vardex {

namespace {

// The report text and unknown_dxcc stay empty in a refused run, so the caller has only the status
// and the message to show.
ReportRun refused(ReportRun::Status status, Message message) {
    ReportRun run;
    run.status = status;
    run.message = std::move(message);
    return run;
}

} // namespace

ReportRun report_from_files(const ReportInputs& inputs) {
    using Status = ReportRun::Status;

    LogFileRead log_read = parse_log_file(inputs.log_bytes);
    if (log_read.outcome == LogFileRead::Outcome::not_log_file) {
        return refused(Status::not_log_file, {MessageCode::not_log_file});
    }
    if (log_read.outcome == LogFileRead::Outcome::no_end) {
        return refused(Status::log_without_end, {MessageCode::log_without_end});
    }
    if (log_read.outcome == LogFileRead::Outcome::junk_line) {
        return refused(Status::junk_log_line, line_problem(log_read.bad_line, MessageCode::junk_log_line));
    }
    // Only log_read.lines is moved out below, so this reference into log_read stays good to the
    // end of the function.
    const OwnStation& station = log_read.station;
    // The log list keeps its lines sorted.
    const ContestLog log(std::move(log_read.lines));

    // The band belongs to the top strip and the data sheet alike; opening the sheet needs a
    // complete own station and copies its callsign and locator.
    DataSheet sheet = start_data_sheet();
    sheet.tx_PBand = station.tx_PBand;
    const OwnStationCheck check =
        sajat_adat_vizsgalat(station.hivojel_text, station.QRA_text, station.kezelo_text, station.sex_index);
    if (!check.complete()) {
        return refused(Status::own_station_incomplete, check.message());
    }
    sheet.tx_PCall = station.hivojel_text;
    sheet.tx_PWWLo = station.QRA_text;

    if (inputs.header_bytes) {
        HeaderFileRead header = parse_header_file(*inputs.header_bytes);
        if (header.outcome == HeaderFileRead::Outcome::control_byte) {
            return refused(Status::junk_header, line_problem(header.bad_line, MessageCode::control_byte));
        }
        if (header.outcome != HeaderFileRead::Outcome::ok) {
            return refused(Status::wrong_header, {MessageCode::wrong_header});
        }
        // The loaded sheet replaces the started one whole, including the band, callsign and
        // locator set above.
        sheet = std::move(header.sheet);
    }

    ResultSheet results = edi_erase_values();
    if (inputs.results_bytes) {
        ResultFileRead read = parse_result_file(*inputs.results_bytes);
        if (read.outcome == ResultFileRead::Outcome::control_byte) {
            return refused(Status::junk_results, line_problem(read.bad_line, MessageCode::control_byte));
        }
        if (read.outcome == ResultFileRead::Outcome::bad_format) {
            return refused(Status::bad_results, {MessageCode::bad_results});
        }
        if (read.outcome == ResultFileRead::Outcome::end_not_found) {
            return refused(Status::results_without_end, {MessageCode::results_without_end});
        }
        results = std::move(read.sheet);
    }

    // An empty log is refused only here, so a header or result file that can not be read is
    // reported before it.
    if (log.empty()) {
        return refused(Status::empty_log, {MessageCode::empty_log});
    }
    const DxccLookup lookup(edi_dxcc_lista_toltes(inputs.dxcc_table));
    ClaimedResults claimed = calculate_claimed_results(log.lines(), lookup, ossz_pontszam_szamolas(log));
    if (claimed.dupe_check.found) {
        return refused(Status::duplicate, repeats_message(claimed.repeated_serials));
    }
    // Has to come before the composition, which is given `results` and takes only the QSO list
    // from `claimed`.
    apply_claimed_results(claimed, results);

    ReportRun run;
    run.report = edi_riport_osszeallitas(sheet, results, claimed.qso_lista);
    run.unknown_dxcc = std::move(claimed.unknown_dxcc);
    return run;
}

} // namespace vardex
