#pragma once

// The command line's own texts: written in Hungarian (UTF-8) inside QT_TRANSLATE_NOOP("Cli", ...),
// shown in the language of the locale (texts/language.hpp), from the same .ts files as the
// desktop program's.

#include <string>
#include <string_view>
#include <vector>

// Read by the translation tools: the text goes into the .ts files as it stands.
#define QT_TRANSLATE_NOOP(context, text) text

namespace vardex::cli {

// `source` in the language of the messages, with %1 ... %9 replaced by `values` (UTF-8).
std::string say(std::string_view source, const std::vector<std::string>& values = {});

} // namespace vardex::cli
