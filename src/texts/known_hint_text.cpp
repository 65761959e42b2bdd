#include "texts/known_hint_text.hpp"

#include <string_view>

namespace vardex {

std::string known_locator_hint(const KnownLocator& known) {
    constexpr std::string_view kThisLog = "ebben a logban";
    std::string hint = "ismert: " + known.locator + " (" +
                       (known.logs > 0 ? std::to_string(known.logs) + " log" : std::string(kThisLog)) + ")";
    if (!known.other.empty()) {
        hint += " / " + known.other + " (" +
                (known.other_logs > 0 ? std::to_string(known.other_logs) : std::string(kThisLog)) + ")";
    }
    if (!known.worked_date.empty()) {
        hint += "; kor\xE1"
                "bban: " +
                known.worked_date;
        if (!known.worked_band.empty()) {
            hint += ", " + known.worked_band;
        }
    }
    return hint;
}

} // namespace vardex
