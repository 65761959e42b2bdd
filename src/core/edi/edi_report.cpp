/*
 * Builds the whole EDI report as one string of CR LF lines: the first line, the header keys from
 * the data sheet and the results, the remarks, the QSO records and the end line. The line lambda
 * writes the header lines with their values joined by ";", and append_record turns a log entry of
 * fixed columns into the fifteen fields of a record. Control bytes inside values are blanked
 * before a line gets its CR LF, never after. The figures are written as they stand in the results
 * and are not computed here.
 */
#include "core/edi/edi_report.hpp"

#include "core/results/claimed_results.hpp"
#include "core/text/fixed_columns.hpp"
#include "core/text/text.hpp"

#include <cmath>
#include <cstdio>

namespace vardex {

namespace {

constexpr std::string_view kFirstLine = "[REG1TEST;1]";
constexpr std::string_view kEndLine = "[END;generated with <Vardex by Korlin>]";

// A dB report of a digital mode as it was logged ("-05", "+03"): a sign and its digits.
bool is_db_report(std::string_view text) {
    // The length test keeps a lone "-" from counting as a report.
    return text.size() >= 2 && (text.front() == '-' || text.front() == '+') && all_digits(text.substr(1));
}

// A report's numeric value as a plain number: blanks ignored, no digits gives "0". A dB report
// keeps its written form, the leading zero included: it has no RS(T) form, and "-5" would be
// neither the report logged nor one the robots take.
std::string report_value(std::string_view text) {
    // Tested before the number is read, which would turn "-05" into -5.
    if (const std::string_view trimmed = trim_blanks(text); is_db_report(trimmed)) {
        return std::string(trimmed);
    }
    const double value = leading_value(text);
    // The limit of 1e15 comes before the cast, because casting a double outside the range of long
    // long is undefined; below it whole numbers are exact in a double. So " 599 " gives "599".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return plain_number(static_cast<long long>(value));
    }
    char buffer[32];
    // Fractions and very large values end here, 5.5 as "5.5"; with 15 digits, sign and exponent
    // the text stays well within 32 bytes.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// "yyyy-mm-dd" as yyyymmdd.
void append_date(std::string& out, std::string_view date) {
    // Columns count from 1, and 5 and 8 are the hyphens passed over: "2024-05-04" gives
    // "20240504".
    out += columns(date, 1, 4);
    out += columns(date, 6, 2);
    out += columns(date, 9, 2);
}

// Control bytes never reach the report (blank_control_bytes on each line before its CR LF):
// whatever a value holds, each line stays one line of text.
void append_record(std::string& out, std::string_view entry) {
    namespace c = edi_record_columns;
    // Where this record starts, so that the blanking below leaves the CR LF of earlier lines
    // alone.
    const std::size_t start = out.size();
    auto trimmed = [&](Column column) { return trim_blanks(field(entry, column)); };
    // No ";" is added after the fields written through field_and_separator, as their text brings
    // it along; the trimmed ones get theirs by hand. Together they must make fifteen fields, or
    // EdiRecord::parse refuses the line.
    out += field_and_separator(entry, c::date);
    out += field_and_separator(entry, c::time);
    out += trimmed(c::callsign);
    out += ';';
    out += field_and_separator(entry, c::mode);
    out += report_value(field(entry, c::sent_report));
    out += ';';
    out += trimmed(c::sent_serial);
    out += ';';
    out += report_value(field(entry, c::received_report));
    out += ';';
    out += field_and_separator(entry, c::received_serial);
    // An exchange is written only when its first two columns are not blank.
    if (!trim_blanks(columns(entry, c::exchange.first, 2)).empty()) {
        out += trimmed(c::exchange);
    }
    out += ';';
    out += trimmed(c::locator);
    out += ';';
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    out += plain_number(round_half_even(leading_value(field(entry, c::points))));
    // Here the ";" goes before the field, so the last one has none after it.
    for (const Column mark : {c::new_exchange, c::new_locator, c::new_dxcc, c::dupe}) {
        out += ';';
        out += trimmed(mark);
    }
    // Must come before the CR LF is added, which would otherwise be blanked too.
    blank_control_bytes(out, start);
    out += crlf;
}

} // namespace

// The caller passes results that belong to the same qso_lista; the entries are written in the
// order given.
std::string edi_riport_osszeallitas(const DataSheet& sheet, const ResultSheet& results,
                                    const std::vector<std::string>& qso_lista) {
    std::string text;
    // Only an estimate to save reallocations; a longer report still grows.
    text.reserve(2048 + qso_lista.size() * 80);
    // Writes key=value, with ";" between values only: one value gives none, and an empty value
    // still keeps its place.
    auto line = [&](std::string_view key, std::initializer_list<std::string_view> values) {
        const std::size_t start = text.size();
        text += key;
        text += '=';
        bool first = true;
        for (const auto value : values) {
            if (!first) {
                text += ';';
            }
            text += value;
            first = false;
        }
        blank_control_bytes(text, start);
        text += crlf;
    };

    text += kFirstLine;
    text += crlf;
    line("TName", {sheet.tx_TName});
    // Written without the lambda, because the two dates are rearranged straight into the text; the
    // blanking before CR LF is the same.
    const std::size_t date_start = text.size();
    text += "TDate=";
    append_date(text, sheet.tx_TDate_1);
    text += ';';
    append_date(text, sheet.tx_TDate_2);
    blank_control_bytes(text, date_start);
    text += crlf;
    line("PCall", {sheet.tx_PCall});
    line("PWWLo", {sheet.tx_PWWLo});
    line("PExch", {sheet.tx_PExch});
    line("PAdr1", {sheet.tx_PAdr1});
    line("PAdr2", {sheet.tx_PAdr2});
    line("PSect", {sheet.tx_PSect});
    line("PBand", {sheet.tx_PBand});
    line("PClub", {sheet.tx_PClub});
    line("RName", {sheet.tx_RName});
    line("RCall", {sheet.tx_RCall});
    line("RAdr1", {sheet.tx_RAdr1});
    line("RAdr2", {sheet.tx_RAdr2});
    line("RPoCo", {sheet.tx_RPoCo});
    line("RCity", {sheet.tx_RCity});
    line("RCoun", {sheet.tx_RCoun});
    line("RPhon", {sheet.tx_RPhon});
    line("RHBBS", {sheet.tx_RHBBS});
    line("MOpe1", {sheet.tx_MOpe1});
    line("MOpe2", {sheet.tx_MOpe2});
    line("STXEq", {sheet.tx_STXEq});
    line("SPowe", {sheet.tx_SPowe});
    line("SRXEq", {sheet.tx_SRXEq});
    line("SAnte", {sheet.tx_SAnte});
    line("SAntH", {sheet.tx_SAntH_ground, sheet.tx_SAntH_see});
    // The number of values per key has to match kHeaderKeys in edi_check.cpp (two here, three for
    // CWWLs), or check_edi tells bad_numbers.
    line("CQSOs", {results.tx_CQSOs, results.tx_CQSOMul});
    line("CQSOP", {results.tx_CQSOP});
    line("CWWLs", {results.tx_CWWLs, results.tx_CWWLBo, results.tx_CWWLMul});
    line("CWWLB", {results.tx_CWWLB});
    line("CExcs", {results.tx_CExcs, results.tx_CExcsBo, results.tx_CExcsMul});
    line("CExcB", {results.tx_CExcB});
    line("CDXCs", {results.tx_CDXCs, results.tx_CDXCBo, results.tx_CDXCMul});
    line("CDXCB", {results.tx_CDXCB});
    line("CToSc", {results.tx_CToSc});
    line("CODXC", {results.tx_CODXC, results.tx_CODXWWL, results.tx_CODXDis});

    text += "[Remarks]";
    text += crlf;
    // A blank remark writes no line, so the records marker follows "[Remarks]" directly.
    if (!trim_blanks(results.tx_Remark).empty()) {
        text += without_control_bytes(results.tx_Remark);
        text += crlf;
    }
    text += "[QSORecords;";
    // The count comes from the results and not from qso_lista.size(); if the two differ, check_edi
    // tells bad_record_count.
    text += without_control_bytes(results.tx_QSORecords);
    text += ']';
    text += crlf;
    for (const auto& entry : qso_lista) {
        append_record(text, entry);
    }
    text += kEndLine;
    text += crlf;
    return text;
}

} // namespace vardex
