#include "texts/message_text.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace vardex {

namespace {

struct Pattern {
    MessageCode code;
    std::string_view text;
};

// Windows-1250 bytes, as every text of the program.
constexpr Pattern kPatterns[] = {
    {MessageCode::distance_too_large,
     "A t\xE1vols\xE1g nem f\xE9r el az \xF6t jegyen, a QSO nincs r\xF6gz\xEDtve!"},
    {MessageCode::points_too_large,
     "A pontsz\xE1m nem f\xE9r el az \xF6t jegyen, a QSO nincs r\xF6gz\xEDtve!"},
    {MessageCode::bad_log_serial, "A LOG sorsz\xE1m nem \xF6t jegy\xFB, a QSO nincs r\xF6gz\xEDtve!"},
    {MessageCode::multiplier_error, "Szorz\xF3 hiba"},
    {MessageCode::duplicate_found, "Dupla h\xEDv\xF3jelet tal\xE1ltam %1 !"},
    {MessageCode::duplicate_not_found, "Dupla h\xEDv\xF3jel nem tal\xE1lhat\xF3!"},
    {MessageCode::own_callsign_missing, "H\xEDv\xF3jel hiba"},
    {MessageCode::own_locator_missing, "QRA hiba"},
    {MessageCode::own_operator_missing, "Kezel\xF5 n\xE9v"},
    {MessageCode::own_sex_missing, "Sex hiba"},
    {MessageCode::external_bad_callsign, "hib\xE1s h\xEDv\xF3jel"},
    {MessageCode::external_bad_time, "hib\xE1s d\xE1tum vagy id\xF5"},
    {MessageCode::adif_no_callsign, "%1: nincs h\xEDv\xF3jel (CALL)"},
    {MessageCode::adif_bad_time, "%1: hib\xE1s vagy hi\xE1nyz\xF3 d\xE1tum vagy id\xF5 (QSO_DATE, TIME_ON)"},
    {MessageCode::adif_other_band, "%1: m\xE1s s\xE1v (%2, a LOG s\xE1vja %3)"},
    {MessageCode::adif_other_frequency, "%1: m\xE1s s\xE1v (%2 MHz, a LOG s\xE1vja %3)"},
    {MessageCode::adif_refused_by_log, "%1: %2"},
    {MessageCode::adif_import_summary, "%1 QSO hozz\xE1"
                                       "adva, %2 kihagyva (m\xE1r a LOG-ban), %3 elutas\xEDtva"},
    {MessageCode::line_problem, "line %1: %2"},
    {MessageCode::not_log_file, "Nem LOG file!"},
    {MessageCode::log_without_end, "File v\xE9g hiba!"},
    {MessageCode::wrong_header, "Wrong format!"},
    {MessageCode::bad_results, "Bad format!"},
    {MessageCode::results_without_end, "End not found!"},
    {MessageCode::empty_log, "El\xF5"
                             "bb \xEDrja be a LOG-ot!"},
};

std::string_view pattern_of(MessageCode code) {
    const auto* found = std::find_if(std::begin(kPatterns), std::end(kPatterns),
                                     [code](const Pattern& pattern) { return pattern.code == code; });
    return found != std::end(kPatterns) ? found->text : std::string_view();
}

} // namespace

std::string message_text(MessageCode code, const std::vector<std::string>& values) {
    const std::string_view pattern = pattern_of(code);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto n = static_cast<std::size_t>(next - '1');
            if (n < values.size()) {
                out += values[n];
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string message_text(const Message& message) {
    if (message.code == MessageCode::lines) {
        std::string out;
        for (const Message& part : message.parts) {
            out += message_text(part) + "\r\n";
        }
        return out;
    }
    std::vector<std::string> values = message.values;
    for (const Message& part : message.parts) {
        values.push_back(message_text(part));
    }
    return message_text(message.code, values);
}

} // namespace vardex
