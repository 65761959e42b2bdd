#pragma once

// What the core tells the operator, as a code and the values the text needs (a callsign, a
// serial, a count); the program's texts are made from it where they are shown.

#include <string>
#include <utility>
#include <vector>

namespace vardex {

enum class MessageCode {
    // Composing a log line
    distance_too_large,
    points_too_large,
    bad_log_serial,
    multiplier_error,
    // The duplicate check: %1 the serial of the repeated QSO
    duplicate_found,
    duplicate_not_found,
    // The own-station check, one code a missing field
    own_callsign_missing,
    own_locator_missing,
    own_operator_missing,
    own_sex_missing,
    // A QSO another program logged
    external_bad_callsign,
    external_bad_time,
    // An ADIF record: %1 the callsign (or "?"); the band ones %2 the record's band or frequency,
    // %3 the log's band; `refused_by_log` %2 the text of its part
    adif_no_callsign,
    adif_bad_time,
    adif_other_band,
    adif_other_frequency,
    adif_refused_by_log,
    // %1 added, %2 kept out, %3 refused
    adif_import_summary,
    // The ADIF export's warnings: `adif_export_no_band` %1 the band; the others %1 the QSO's
    // serial, %2 the value left out
    adif_export_no_band,
    adif_export_bad_time,
    adif_export_bad_locator,
    // %1 a callsign no DXCC list entry matches
    unknown_dxcc,
    // Files: %1 the line, %2 the reason
    line_problem,
    // Reasons for a line: none has a value
    junk_log_line,
    control_byte,
    dxcc_unclosed_quote,
    dxcc_stray_line,
    country_off_globe,
    // %1 the file; `file_problem` %2 the reason (the system's own words, or a part's text),
    // `file_too_large` %2 the limit in bytes
    file_problem,
    file_is_folder,
    file_not_regular,
    file_too_large,
    file_nobody_reads,
    file_not_replaceable,
    file_without_name,
    file_names_no_language, // the language setting
    // The DXCC list: `dxcc_not_found` %1 the file
    dxcc_loaded,
    dxcc_not_found,
    dxcc_no_prefix,
    // Why a locator is refused, each following "it": `locator_length` %1 the length,
    // `locator_needs_*` %1 the place of the character, `locator_small_letters` %1 in capitals
    locator_empty,
    locator_only_blanks,
    locator_length,
    locator_leading_blank,
    locator_needs_field_letter,
    locator_needs_digit,
    locator_needs_subsquare_letter,
    locator_small_letters,
    not_log_file,
    log_without_end,
    wrong_header,
    bad_results,
    results_without_end,
    empty_log,
    // No pattern: the texts of the parts, each followed by CR LF
    lines,
};

// A message: its code, the values %1, %2, ... and, after the values, the texts of its parts.
struct Message {
    Message() = default;
    Message(MessageCode what, std::vector<std::string> with = {}, std::vector<Message> made_of = {})
        : code(what), values(std::move(with)), parts(std::move(made_of)) {}

    MessageCode code{};
    std::vector<std::string> values;
    std::vector<Message> parts;
    bool operator==(const Message&) const = default;
};

} // namespace vardex
