#pragma once

// The words of the EDI check's findings, for the command line and the window alike.

#include <array>
#include <string>
#include <string_view>

#include "core/edi/edi_check.hpp"

namespace vardex {

// Each code with its reason for people and when it is found: the one description of a finding.
struct EdiFindingKind {
    EdiFindingCode code;
    std::string_view reason; // short English, shown after the line and field
    std::string_view when;   // what the check found
};
inline constexpr std::array<EdiFindingKind, 27> kEdiFindingKinds{{
    {EdiFindingCode::first_line, "the first line is not [REG1TEST;1]",
     "the first line is not \"[REG1TEST;1]\""},
    {EdiFindingCode::not_a_key_line, "not a KEY=value line",
     "a header line without \"=\" (or with an empty key)"},
    {EdiFindingCode::unknown_key, "not a key of the format", "a header key the format does not have"},
    {EdiFindingCode::repeated_key, "key given more than once", "a header key met a second time"},
    {EdiFindingCode::missing_key, "key missing", "a header key the report lacks"},
    {EdiFindingCode::bad_dates, "not two dates yyyymmdd;yyyymmdd, the first not after the second",
     "TDate is not \"yyyymmdd;yyyymmdd\" of two real dates, the first not after the second"},
    {EdiFindingCode::bad_callsign, "not a callsign", "PCall is not a callsign"},
    {EdiFindingCode::bad_locator, "not a 6-character locator",
     "PWWLo or a record's received locator is not a 6-character locator"},
    {EdiFindingCode::unknown_band, "not a band name of the format",
     "PBand is none of the format's band names"},
    {EdiFindingCode::bad_numbers, "not whole numbers in the key's ; form",
     "a claimed-result key (C...) does not hold its whole numbers joined by \";\""},
    {EdiFindingCode::bad_odx, "not callsign;locator;distance",
     "CODXC is not \"callsign;locator;distance\" of a callsign, a locator and a number"},
    {EdiFindingCode::missing_remarks, "no [Remarks] line before the QSO records",
     "no \"[Remarks]\" line before the QSO records"},
    {EdiFindingCode::missing_records, "no [QSORecords;N] line", "no \"[QSORecords;N]\" line"},
    {EdiFindingCode::bad_record_count, "not the number of QSO records that follow",
     "N is not a number, or not the number of records that follow"},
    {EdiFindingCode::field_count, "a QSO record needs exactly 15 fields",
     "a QSO record without exactly 15 fields"},
    {EdiFindingCode::record_date, "not a date yymmdd inside TDate",
     "a record's date is not yymmdd, or lies outside TDate"},
    {EdiFindingCode::record_time, "not a time hhmm", "a record's time is not hhmm"},
    {EdiFindingCode::mode_code, "not a mode code 0-9", "a record's mode code is not one digit 0-9"},
    {EdiFindingCode::points, "not a whole number", "a record's points are not a whole number"},
    {EdiFindingCode::new_mark, "neither N nor empty",
     "a new-exchange, new-locator or new-DXCC mark neither \"N\" nor empty"},
    {EdiFindingCode::duplicate_mark, "neither D nor empty", "a duplicate mark neither \"D\" nor empty"},
    {EdiFindingCode::missing_end, "no [END;...] line at the end", "no \"[END;...]\" line"},
    {EdiFindingCode::text_after_end, "text after the [END;...] line", "a line after the \"[END;...]\" line"},
    {EdiFindingCode::line_end, "the line does not end with CR LF",
     "a line not ended by CR LF (a lone CR or LF, or none at the end)"},
    {EdiFindingCode::non_ascii, "character outside 7-bit ASCII",
     "a byte outside 7-bit ASCII (once per line)"},
    {EdiFindingCode::bad_report, "not an RS(T) report such as 59, 599 or 59s",
     "a sent or received report that is not R 1-5, S 1-9, an optional T 1-9 and an optional tone "
     "letter a or s (a dB report such as -05 is none)"},
    {EdiFindingCode::claim_disagrees, "disagrees with the QSO records",
     "CQSOs, CQSOP, CWWLs, CExcs, CDXCs or CODXC other than what the QSO records give"},
}};

constexpr bool kinds_in_code_order() {
    for (std::size_t i = 0; i < kEdiFindingKinds.size(); ++i) {
        if (static_cast<std::size_t>(kEdiFindingKinds[i].code) != i) {
            return false;
        }
    }
    return true;
}
static_assert(kinds_in_code_order(), "one row per code, in the enum's order");

// A short English reason for a code ("not a 6-character locator").
std::string_view finding_reason(EdiFindingCode code);

// One finding as a line for people: "line 5: PWWLo: not a 6-character locator: JN97" (Windows-1250),
// in every language the same: scripts read the check's lines. The desktop program words the
// reasons for the operator in its own language.
std::string describe_finding(const EdiFinding& finding);

} // namespace vardex
