#pragma once

// The check of an EDI contest report before it goes to an organiser's log-checking robot: the
// lines, keys and QSO records of the "[REG1TEST;1]" format, the line ends and the character set.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vardex {

enum class EdiFindingCode {
    first_line,       // the first line is not "[REG1TEST;1]"
    not_a_key_line,   // a header line without "=" (or with an empty key)
    unknown_key,      // a header key the format does not have
    repeated_key,     // a header key met a second time
    missing_key,      // a header key the report lacks
    bad_dates,        // TDate is not "yyyymmdd;yyyymmdd" of two real dates, the first not after the second
    bad_callsign,     // PCall is not a callsign
    bad_locator,      // PWWLo or a record's received locator is not a 6-character locator
    unknown_band,     // PBand is none of the format's band names
    bad_numbers,      // a claimed-result key (C...) does not hold its whole numbers joined by ";"
    bad_odx,          // CODXC is not "callsign;locator;distance" of a callsign, a locator and a number
    missing_remarks,  // no "[Remarks]" line before the QSO records
    missing_records,  // no "[QSORecords;N]" line
    bad_record_count, // N is not a number, or not the number of records that follow
    field_count,      // a QSO record without exactly 15 fields
    record_date,      // a record's date is not yymmdd, or lies outside TDate
    record_time,      // a record's time is not hhmm
    mode_code,        // a record's mode code is not one digit 0-9
    points,           // a record's points are not a whole number
    new_mark,         // a new-exchange, new-locator or new-DXCC mark neither "N" nor empty
    duplicate_mark,   // a duplicate mark neither "D" nor empty
    missing_end,      // no "[END;...]" line
    text_after_end,   // a line after the "[END;...]" line
    line_end,         // a line not ended by CR LF (a lone CR or LF, or none at the end)
    non_ascii,        // a byte outside 7-bit ASCII (once per line)
};

struct EdiFinding {
    std::size_t line = 0; // 1-based; a missing line is told at the line where it was due
    std::string field;    // the key ("PWWLo") or the record field ("locator"); empty for a whole line
    EdiFindingCode code = EdiFindingCode::first_line;
    std::string value; // the text found (Windows-1250 bytes): the value, the key, or the character

    bool operator==(const EdiFinding&) const = default;
};

// The findings in line order; none for a report the robots take as it is. Any bytes are read.
std::vector<EdiFinding> check_edi(std::string_view report);

// A short English reason for a code ("not a 6-character locator").
std::string_view finding_reason(EdiFindingCode code);

// One finding as a line for people: "line 5: PWWLo: not a 6-character locator: JN97" (Windows-1250).
std::string describe_finding(const EdiFinding& finding);

// The names of the record fields in the order the record holds them ("date" ... "duplicate").
inline constexpr std::string_view kEdiRecordFields[15] = {
    "date",        "time",        "callsign",        "mode",
    "sent report", "sent number", "received report", "received number",
    "exchange",    "locator",     "points",          "new exchange",
    "new locator", "new DXCC",    "duplicate"};

} // namespace vardex
