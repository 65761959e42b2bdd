#pragma once

// The program's texts of the core's messages, shown by the desktop program and the command line
// alike. Every text is one pattern of the table with %1, %2, ... for its values, in Windows-1250,
// in the language set with set_message_language() (texts/language.hpp).

#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.hpp"

namespace vardex {

// `pattern` with each %1 ... %9 replaced by the value of its number (none: left out).
std::string fill_pattern(std::string_view pattern, const std::vector<std::string>& values);

// The pattern of the code with %n replaced by the n-th value (the parts' texts follow the values).
std::string message_text(MessageCode code, const std::vector<std::string>& values = {});
std::string message_text(const Message& message);

} // namespace vardex
