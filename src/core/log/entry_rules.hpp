#pragma once

// The rules of the QSO entry fields that need no window.

#include <optional>
#include <string>
#include <vector>

#include "core/log/contest_log.hpp"

namespace vardex {

// List entries of the log panel, in list order (Windows-1250 texts).
// The mode list: "...", "SSB", "CW", "FM" (the first kSpecifiedModes), then the digital modes
// WSJT-X and ADIF files log ("FT8", ...; the line keeps the first three characters: "MSK", "JT6").
extern const std::vector<std::string> kModes;
inline constexpr std::size_t kSpecifiedModes = 4;
extern const std::vector<std::string> kRules;       // "...", "IARU", "YL-OM", "CQ-BP"
extern const std::vector<std::string> kSexes;       // ".....", "Nő", "Férfi"
extern const std::vector<std::string> kMultipliers; // "1" .. "9"

// The multiplier the rule and the picked mode choose (positions, -1 for a typed text), or
// nothing when the multiplier stays as it was.
std::optional<int> multiplier_for(int rule_index, int mode_index);

// The received-sex label and list are shown only under the YL-OM rule.
bool received_sex_visible(int rule_index);

// The values `log_inic_rutin` puts into the entry fields.
struct NextQsoFields {
    std::string log_serial;
    std::string sent_serial;
    std::string received_report;
    std::string sent_report;
    std::string distance;
    std::string points;
};
NextQsoFields log_inic_rutin(const ContestLog& log, int mode_index);

// The own-station check: the failed items' lines ("Hívójel hiba", "QRA hiba", "Kezelő név",
// "Sex hiba") in this order; complete when there are none.
struct OwnStationCheck {
    std::vector<Message> failures;
    bool complete() const { return failures.empty(); }
    // The message: each failure on a line of its own.
    Message message() const { return {MessageCode::lines, {}, failures}; }
};
OwnStationCheck sajat_adat_vizsgalat(const std::string& callsign, const std::string& locator,
                                     const std::string& operator_name, int sex_index);

} // namespace vardex
