#include "texts/known_hint_text.hpp"

#include <string_view>

#include "core/text/cp1250.hpp"
#include "texts/language.hpp"
#include "texts/message_text.hpp"

// Read by the translation tools: the text goes into the .ts files as it stands.
#define QT_TRANSLATE_NOOP(context, text) text

namespace vardex {

namespace {

constexpr std::string_view kContext = "KnownHint";

// In the language of the messages, in Windows-1250 as the hint is shown.
std::string text(std::string_view source, const std::vector<std::string>& values = {}) {
    return fill_pattern(utf8_to_cp1250(translated(message_language(), kContext, source)), values);
}

// "9 log", or "ebben a logban" for a locator only the log being kept gives.
std::string logs(int count, bool with_word) {
    if (count <= 0) {
        return text(QT_TRANSLATE_NOOP("KnownHint", "ebben a logban"));
    }
    return with_word ? text(QT_TRANSLATE_NOOP("KnownHint", "%1 log"), {std::to_string(count)})
                     : std::to_string(count);
}

} // namespace

std::string known_locator_hint(const KnownLocator& known) {
    std::string hint =
        text(QT_TRANSLATE_NOOP("KnownHint", "ismert: %1 (%2)"), {known.locator, logs(known.logs, true)});
    if (!known.other.empty()) {
        hint += " / " + known.other + " (" + logs(known.other_logs, false) + ")";
    }
    if (!known.worked_date.empty()) {
        hint += text(QT_TRANSLATE_NOOP("KnownHint", "; korábban: %1"), {known.worked_date});
        if (!known.worked_band.empty()) {
            hint += ", " + known.worked_band;
        }
    }
    return hint;
}

} // namespace vardex
