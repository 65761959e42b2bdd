/*
 * Writes the log list as ADIF text: a short header up to <EOH>, then one record for each line
 * without a duplicate mark. adif_export cuts the columns out of a line, and append_field writes
 * each value with its length or leaves an empty one out. A value that can not be used costs the
 * record that field, not the record itself; for the band, the QSO time and the received locator a
 * warning is kept as well, which adif_warning_message turns into the operator's text.
 */
#include "core/export/adif.hpp"

#include "core/edi/ascii_form.hpp"
#include "core/edi/bands.hpp"
#include "core/geo/locator.hpp"
#include "core/log/log_line.hpp"
#include "core/results/claimed_results.hpp"
#include "core/text/text.hpp"
#include "platform/process.hpp"

#include <algorithm>
#include <optional>

namespace vardex {

namespace {

constexpr std::string_view kAdifVersion = "3.1.4";
constexpr std::string_view kProgramId = "Vardex";

// Appends "<NAME:n>value " with the value in its ASCII form; nothing for an empty value.
void append_field(std::string& out, std::string_view name, std::string_view value) {
    // The length is taken after the conversion, because a reader of the file counts the bytes that
    // were written: "SSB" under MODE gives "<MODE:3>SSB " with the closing blank outside the
    // count.
    const std::string ascii = to_ascii(value);
    if (ascii.empty()) {
        return;
    }
    out += '<';
    out += name;
    out += ':';
    out += std::to_string(ascii.size());
    out += '>';
    out += ascii;
    out += ' ';
}

// A number column as a plain number ("0012" gives 12); a text that is not digits stays trimmed.
std::string plain_or_trimmed(std::string_view column) {
    const std::string_view text = trim_blanks(column);
    // At most 17 digits go to std::stoll, which keeps the number within long long. A longer run of
    // digits is returned as trimmed text.
    if (all_digits(text) && text.size() < 18) {
        return plain_number(std::stoll(std::string(text)));
    }
    return std::string(text);
}

// A digits-only column as a plain number, else nothing.
std::string plain_number_or_empty(std::string_view column) {
    // The same 17-digit limit, but here a longer or non-digit text gives an empty string, and
    // append_field then drops the field.
    const std::string_view text = trim_blanks(column);
    return all_digits(text) && text.size() < 18 ? plain_number(std::stoll(std::string(text))) : std::string();
}

struct DateTime {
    std::string date; // yyyymmdd
    std::string time; // hhmmss
};

// The stamp of a real moment as ADIF's date and time, or nothing.
std::optional<DateTime> date_time(std::string_view stamp) {
    // The stamp is checked before it is cut up, so "2024-05-04/14:03:09" gives "20240504" and
    // "140309", while a stamp that fails the check gives no partial date.
    if (!parse_log_stamp(stamp)) {
        return std::nullopt;
    }
    auto digits = [&](std::initializer_list<Column> parts) {
        std::string text;
        for (const Column part : parts) {
            text += field(stamp, part);
        }
        return text;
    };
    namespace c = log_columns;
    return DateTime{digits({c::year, c::month, c::day}), digits({c::hour, c::minute, c::second})};
}

// The ADIF mode of the EDI mode code; none for code 0.
std::string_view adif_mode(char edi_code) {
    // A code without a case here, such as '3' or '4', ends in the empty text as code 0 does, and
    // the record is then written without MODE.
    switch (edi_code) {
    case '1':
        return "SSB";
    case '2':
        return "CW";
    case '5':
        return "AM";
    case '6':
        return "FM";
    case '7':
        return "RTTY";
    case '8':
        return "SSTV";
    case '9':
        return "ATV";
    default:
        return "";
    }
}

} // namespace

AdifExport adif_export(const AdifSource& source) {
    namespace c = log_columns;
    AdifExport result;
    std::string& out = result.text;
    out += "ADIF export from Vardex";
    out += crlf;
    for (const auto& [name, value] : {std::pair<std::string_view, std::string_view>{"ADIF_VER", kAdifVersion},
                                      {"PROGRAMID", kProgramId},
                                      {"CREATED_TIMESTAMP", source.created_timestamp}}) {
        append_field(out, name, value);
        out.pop_back();
        out += crlf;
    }
    out += "<EOH>";
    out += crlf;

    const std::optional<EdiBand> band = find_edi_band(source.band);
    // Looked up once for the whole export, so an unknown band gives a single warning however many
    // records lack BAND.
    if (!band) {
        result.warnings.push_back({AdifWarning::Code::unknown_band, 0, "", source.band});
    }
    const std::string_view own_callsign = trim_blanks(source.own_callsign);
    const std::string_view own_locator = trim_blanks(source.own_locator);
    const std::string_view contest = trim_blanks(source.contest_name);

    for (std::size_t position = 0; position < source.log_lines.size(); ++position) {
        const std::string_view line = source.log_lines[position];
        // Skipped before anything is read from the line: a marked duplicate is not counted and
        // raises no warning, yet it still takes up a position in the list.
        if (has_dupe_mark(line)) {
            continue;
        }
        const std::string log_serial(trim_blanks(field(line, c::log_serial)));
        std::string record;
        append_field(record, "CALL", trim_blanks(field(line, c::callsign)));
        const auto when = date_time(field(line, c::time));
        if (when) {
            append_field(record, "QSO_DATE", when->date);
            append_field(record, "TIME_ON", when->time);
        } else {
            result.warnings.push_back(
                {AdifWarning::Code::bad_time, position, log_serial, std::string(field(line, c::time))});
        }
        if (band) {
            append_field(record, "BAND", band->adif);
        }
        append_field(record, "MODE", adif_mode(edi_mode_code(trim_blanks(field(line, c::mode)))));
        // A report that is not a plain number is still written as it stands, while the serials
        // below are written only when they are digits.
        append_field(record, "RST_SENT", plain_or_trimmed(field(line, c::sent_report)));
        append_field(record, "RST_RCVD", plain_or_trimmed(field(line, c::received_report)));
        append_field(record, "STX", plain_number_or_empty(field(line, c::sent_serial)));
        append_field(record, "SRX", plain_number_or_empty(field(line, c::received_serial)));
        // As in the claimed results, "XXXXXX" stands for no exchange.
        const std::string exchange = received_exchange(line);
        if (trim_blanks(exchange) != "XXXXXX") {
            append_field(record, "SRX_STRING", trim_blanks(exchange));
        }
        const std::string_view locator = trim_blanks(field(line, c::received_locator));
        // Small letters are accepted and written as capitals. An empty locator leaves GRIDSQUARE
        // out without a warning; only a text that is no locator is warned about.
        const bool locator_ok = is_locator(locator, LocatorLetters::either_case);
        if (locator_ok) {
            append_field(record, "GRIDSQUARE", to_upper(locator));
        } else if (!locator.empty()) {
            result.warnings.push_back(
                {AdifWarning::Code::bad_locator, position, log_serial, std::string(locator)});
        }
        // An own locator that does not pass is left out of the records without a warning.
        if (is_locator(own_locator, LocatorLetters::either_case)) {
            append_field(record, "MY_GRIDSQUARE", to_upper(own_locator));
        }
        append_field(record, "STATION_CALLSIGN", own_callsign);
        // The distance is written only next to a usable received locator, so a record never
        // carries DISTANCE without GRIDSQUARE.
        if (locator_ok) {
            append_field(record, "DISTANCE", plain_number_or_empty(field(line, c::distance)));
        }
        append_field(record, "CONTEST_ID", contest);
        record += "<EOR>";
        record += crlf;
        out += record;
        ++result.records;
    }
    return result;
}

Message adif_warning_message(const AdifWarning& warning) {
    switch (warning.code) {
    case AdifWarning::Code::unknown_band:
        return {MessageCode::adif_export_no_band, {warning.value}};
    case AdifWarning::Code::bad_time:
        return {MessageCode::adif_export_bad_time, {warning.log_serial, warning.value}};
    case AdifWarning::Code::bad_locator:
        return {MessageCode::adif_export_bad_locator, {warning.log_serial, warning.value}};
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

std::string adif_timestamp(std::time_t moment) {
    const std::tm parts = platform::utc_time(moment);
    // The text takes 15 characters and the closing null, as in "20240504 140309".
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d %H%M%S", &parts);
    return text;
}

} // namespace vardex
