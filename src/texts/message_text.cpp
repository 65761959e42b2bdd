#include "texts/message_text.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/text/cp1250.hpp"
#include "texts/language.hpp"

// Read by the translation tools: the text goes into the .ts files as it stands.
#define QT_TRANSLATE_NOOP(context, text) text

namespace vardex {

namespace {

struct Pattern {
    MessageCode code;
    std::string_view text;
};

constexpr std::string_view kContext = "MessageText";

// The texts as written, in UTF-8; they are given out in Windows-1250, as every text of the program.
constexpr Pattern kPatterns[] = {
    {MessageCode::distance_too_large,
     QT_TRANSLATE_NOOP("MessageText", "A távolság nem fér el az öt jegyen, a QSO nincs rögzítve!")},
    {MessageCode::points_too_large,
     QT_TRANSLATE_NOOP("MessageText", "A pontszám nem fér el az öt jegyen, a QSO nincs rögzítve!")},
    {MessageCode::bad_log_serial,
     QT_TRANSLATE_NOOP("MessageText", "A LOG sorszám nem öt jegyű, a QSO nincs rögzítve!")},
    {MessageCode::multiplier_error, QT_TRANSLATE_NOOP("MessageText", "Szorzó hiba")},
    {MessageCode::duplicate_found, QT_TRANSLATE_NOOP("MessageText", "Dupla hívójelet találtam %1 !")},
    {MessageCode::duplicate_not_found, QT_TRANSLATE_NOOP("MessageText", "Dupla hívójel nem található!")},
    {MessageCode::own_callsign_missing, QT_TRANSLATE_NOOP("MessageText", "Hívójel hiba")},
    {MessageCode::own_locator_missing, QT_TRANSLATE_NOOP("MessageText", "QRA hiba")},
    {MessageCode::own_operator_missing, QT_TRANSLATE_NOOP("MessageText", "Kezelő név")},
    {MessageCode::own_sex_missing, QT_TRANSLATE_NOOP("MessageText", "Sex hiba")},
    {MessageCode::external_bad_callsign, QT_TRANSLATE_NOOP("MessageText", "hibás hívójel")},
    {MessageCode::external_bad_time, QT_TRANSLATE_NOOP("MessageText", "hibás dátum vagy idő")},
    {MessageCode::adif_no_callsign, QT_TRANSLATE_NOOP("MessageText", "%1: nincs hívójel (CALL)")},
    {MessageCode::adif_bad_time,
     QT_TRANSLATE_NOOP("MessageText", "%1: hibás vagy hiányzó dátum vagy idő (QSO_DATE, TIME_ON)")},
    {MessageCode::adif_other_band, QT_TRANSLATE_NOOP("MessageText", "%1: más sáv (%2, a LOG sávja %3)")},
    {MessageCode::adif_other_frequency,
     QT_TRANSLATE_NOOP("MessageText", "%1: más sáv (%2 MHz, a LOG sávja %3)")},
    {MessageCode::adif_refused_by_log, QT_TRANSLATE_NOOP("MessageText", "%1: %2")},
    {MessageCode::adif_import_summary,
     QT_TRANSLATE_NOOP("MessageText", "%1 QSO hozzáadva, %2 kihagyva (már a LOG-ban), %3 elutasítva")},
    {MessageCode::line_problem, QT_TRANSLATE_NOOP("MessageText", "line %1: %2")},
    {MessageCode::not_log_file, QT_TRANSLATE_NOOP("MessageText", "Nem LOG file!")},
    {MessageCode::log_without_end, QT_TRANSLATE_NOOP("MessageText", "File vég hiba!")},
    {MessageCode::wrong_header, QT_TRANSLATE_NOOP("MessageText", "Wrong format!")},
    {MessageCode::bad_results, QT_TRANSLATE_NOOP("MessageText", "Bad format!")},
    {MessageCode::results_without_end, QT_TRANSLATE_NOOP("MessageText", "End not found!")},
    {MessageCode::empty_log, QT_TRANSLATE_NOOP("MessageText", "Előbb írja be a LOG-ot!")},
};

std::string_view pattern_of(MessageCode code) {
    const auto* found = std::find_if(std::begin(kPatterns), std::end(kPatterns),
                                     [code](const Pattern& pattern) { return pattern.code == code; });
    return found != std::end(kPatterns) ? found->text : std::string_view();
}

} // namespace

std::string message_text(MessageCode code, const std::vector<std::string>& values) {
    const std::string pattern = utf8_to_cp1250(translated(message_language(), kContext, pattern_of(code)));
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
