#pragma once

// EDI QSO records and the claimed-result calculation.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dxcc/dxcc.hpp"
#include "core/log/contest_log.hpp"
#include "core/results/result_sheet.hpp"
#include "core/text/fixed_columns.hpp"
#include "core/text/message.hpp"

namespace vardex {

struct QsoFlags {
    bool new_exchange = false;
    bool new_wwl = false;
    bool new_dxcc = false;
    bool dupe = false;
    bool operator==(const QsoFlags&) const = default;
};

// The EDI mode code digit of a LogLine's mode field (trimmed, exact): SSB 1, CW 2, AM 5, FM 6,
// RTT 7, SST 8, ATV 9, anything else 0.
char edi_mode_code(std::string_view mode);

// The received exchange of a line (six characters). Lines the program composes carry none, so this
// is six blanks; the duplicate mark at position 93 is never taken for an exchange. A line prepared
// outside the program may carry one after the mark's column: positions 94-99, fitted to six.
std::string received_exchange(std::string_view line);

// The EDI QSO record: fifteen fields, each followed by ";".
namespace edi_record_columns {
inline constexpr Column date{1, 6, ';'}; // yymmdd
inline constexpr Column time{8, 4, ';'}; // hhmm
inline constexpr Column callsign{13, 20, ';'};
inline constexpr Column mode{34, 1, ';'};
inline constexpr Column sent_report{36, 3, ';'};
inline constexpr Column sent_serial{40, 4, ';'};
inline constexpr Column received_report{45, 3, ';'};
inline constexpr Column received_serial{49, 4, ';'};
inline constexpr Column exchange{54, 6, ';'};
inline constexpr Column locator{61, 6, ';'};
inline constexpr Column points{68, 5, ';'};
inline constexpr Column new_exchange{74, 1, ';'};
inline constexpr Column new_locator{76, 1, ';'};
inline constexpr Column new_dxcc{78, 1, ';'};
inline constexpr Column dupe{80, 1, ';'};
inline constexpr std::array<Column, 15> record{date,
                                               time,
                                               callsign,
                                               mode,
                                               sent_report,
                                               sent_serial,
                                               received_report,
                                               received_serial,
                                               exchange,
                                               locator,
                                               points,
                                               new_exchange,
                                               new_locator,
                                               new_dxcc,
                                               dupe};
} // namespace edi_record_columns

inline constexpr std::size_t kEdiRecordLength = 81;
static_assert(columns_fill(edi_record_columns::record, kEdiRecordLength));

// One 81-character EDI QSO record.
std::string edi_qso_record(std::string_view line, const QsoFlags& flags);

// `qso_lista_toltes`: one record per line, in log order. `flags` has one entry per line.
std::vector<std::string> qso_lista_toltes(const std::vector<std::string>& lines,
                                          const std::vector<QsoFlags>& flags);

struct BestDx {
    std::size_t position = 0;
    std::string callsign; // trimmed
    std::string locator;  // six characters as they stand
    long long distance = 0;
};

// What the calculation does with a repeat: a later QSO with a callsign already logged (as the
// duplicate check compares them) or a line carrying the duplicate mark.
enum class RepeatRule {
    refuse,      // the calculation stops at the first repeated callsign and names the repeats
    zero_points, // the first QSO counts; each repeat stays, with 0 points and the duplicate mark
};

// One flag per line: true for a line whose callsign stands on an earlier line without the
// duplicate mark (blanks trimmed, exact, empty callsigns never match), and for a line carrying
// the mark itself.
std::vector<bool> repeat_lines(const std::vector<std::string>& lines);

// The sum of the points of the lines, each repeat counted as 0.
long long points_without_repeats(const std::vector<std::string>& lines);

// The total score text of the log panel under the rule: as `ossz_pontszam_szamolas` when repeats
// are refused, else the sum with each repeat counted as 0 (at least six digits).
std::string total_score_text(const ContestLog& log, RepeatRule rule);

// The log serials (positions 87-91) of every repeated callsign among the lines without the
// duplicate mark, in log order.
std::vector<std::string> repeated_serials(const std::vector<std::string>& lines);

// The refusal naming every repeated serial: "Dupla hívójelet találtam 00002 00005 !" (one serial
// gives the duplicate check's own message), or "Dupla hívójel nem található!" for none.
Message repeats_message(const std::vector<std::string>& serials);

struct ClaimedResults {
    DupeCheck dupe_check;                      // when found, nothing else below is set
    std::vector<std::string> repeated_serials; // when found: every repeat's serial, in log order
    long long qso_count = 0;
    std::vector<std::string> wwl_list;      // sorted ascending
    std::vector<std::string> dxcc_list;     // sorted ascending; entries trimmed
    std::vector<std::string> exchange_list; // sorted ascending; six characters
    std::vector<QsoFlags> flags;            // one per line
    std::optional<BestDx> best_dx;
    long long claimed_points = 0;
    std::vector<std::string> unknown_dxcc; // callsigns without a DXCC entry, in log order
    std::vector<std::string> qso_lista;    // the EDI QSO records
};

// The whole calculation on the log lines. `total_score_text` is the total score field's text; under
// RepeatRule::zero_points the claimed points are the sum of the lines with each repeat as 0, and
// each repeat's record carries 0 points and the duplicate mark.
ClaimedResults calculate_claimed_results(const std::vector<std::string>& lines, const DxccLookup& lookup,
                                         std::string_view total_score_text,
                                         RepeatRule rule = RepeatRule::refuse);

// Writes the calculated values into the result fields; the operator's fields, and the best-DX
// fields when there is no best DX, keep what they hold.
void apply_claimed_results(const ClaimedResults& results, ResultSheet& sheet);

// One `unknown_dxcc` line for each callsign.
Message unknown_dxcc_message(const std::vector<std::string>& callsigns);

} // namespace vardex
