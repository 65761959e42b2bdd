#pragma once

// The translations the command line and the shared messages use: the finished entries of the
// chosen contexts of translations/vardex_<code>.ts, made into a table at build time
// (translations/ts_to_cpp.py writes its definitions).

#include <span>
#include <string_view>

namespace vardex::translation_table {

struct Entry {
    std::string_view language;
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// Sorted by language, context and source, bytewise.
std::span<const Entry> entries();

// The codes of the translated languages, sorted.
std::span<const std::string_view> languages();

} // namespace vardex::translation_table
