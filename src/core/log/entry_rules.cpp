/*
 * Holds the choice lists of the entry panel and the rules that depend on them. The functions take
 * list positions, not texts, so the order of the entries is part of their contract. log_inic_rutin
 * reads the log for the next serials, and the other functions work from their arguments alone.
 */
#include "core/log/entry_rules.hpp"

#include "core/geo/locator.hpp"
#include "core/text/text.hpp"

namespace vardex {

const std::vector<std::string> kModes{"...",    "SSB", "CW",   "FM",  "FT8", "FT4",
                                      "MSK144", "Q65", "JT65", "JT4", "FST4"};
// The order must match ContestRule, whose values are compared with positions in this list.
const std::vector<std::string> kRules{"...", "IARU", "YL-OM", "CQ-BP"};
const std::vector<std::string> kSexes{".....", "N\xF5", "F\xE9rfi"};
const std::vector<std::string> kMultipliers{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

std::optional<int> multiplier_for(int rule_index, int mode_index) {
    if (rule_index == static_cast<int>(ContestRule::iaru)) {
        return 1;
    }
    // Positions 1 and 2 are SSB and CW in kModes, giving 2 and 3. Other modes, and -1 for a typed
    // text, give 1.
    if (rule_index == static_cast<int>(ContestRule::cq_bp)) {
        if (mode_index == 1) {
            return 2;
        }
        if (mode_index == 2) {
            return 3;
        }
        return 1;
    }
    return std::nullopt;
}

bool received_sex_visible(int rule_index) {
    return rule_index == static_cast<int>(ContestRule::yl_om);
}

NextQsoFields log_inic_rutin(const ContestLog& log, int mode_index) {
    const NextSerial next = kovetkezo_sorszam_rutin(log);
    const std::string report = mode_index == 2 ? "599" : "59";
    return {next.log_serial, next.sent_serial, report, report, "0", "0"};
}

OwnStationCheck sajat_adat_vizsgalat(const std::string& callsign, const std::string& locator,
                                     const std::string& operator_name, int sex_index) {
    // Checking goes on after a failure, so one message can name every missing item. Only blankness
    // is tested; a malformed locator passes.
    OwnStationCheck check;
    if (trim_blanks(callsign).empty()) {
        check.failures.push_back({MessageCode::own_callsign_missing});
    }
    if (trim_blanks(locator).empty()) {
        check.failures.push_back({MessageCode::own_locator_missing});
    }
    if (trim_blanks(operator_name).empty()) {
        check.failures.push_back({MessageCode::own_operator_missing});
    }
    if (sex_index == 0) {
        check.failures.push_back({MessageCode::own_sex_missing});
    }
    return check;
}

} // namespace vardex
