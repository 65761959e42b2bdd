#pragma once

// The check of an EDI contest report before it goes to an organiser's log-checking robot: the
// lines, keys and QSO records of the "[REG1TEST;1]" format, the line ends and the character set.

#include "core/edi/edi_record.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vardex {

enum class EdiFindingCode {
    first_line,
    not_a_key_line,
    unknown_key,
    repeated_key,
    missing_key,
    bad_dates,
    bad_callsign,
    bad_locator,
    unknown_band,
    bad_numbers,
    bad_odx,
    missing_remarks,
    missing_records,
    bad_record_count,
    field_count,
    record_date,
    record_time,
    mode_code,
    points,
    new_mark,
    duplicate_mark,
    missing_end,
    text_after_end,
    line_end,
    non_ascii,
    bad_report,
    claim_disagrees,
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

} // namespace vardex
