/*
 * Translates the text first and fills in the values afterwards, so the values stay untranslated.
 */
#include "cli/cli_text.hpp"

#include "texts/language.hpp"
#include "texts/message_text.hpp"

namespace vardex::cli {

std::string say(std::string_view source, const std::vector<std::string>& values) {
    return fill_pattern(translated(message_language(), "Cli", source), values);
}

} // namespace vardex::cli
