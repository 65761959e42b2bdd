#pragma once

// Windows-1250, the one-byte code page of every file the program writes.

#include <string>
#include <string_view>

namespace vardex {

// UTF-8 to Windows-1250. A character the code page lacks becomes '?'; malformed UTF-8 bytes too.
std::string utf8_to_cp1250(std::string_view utf8);

// Windows-1250 to UTF-8. The five unassigned bytes become U+FFFD.
std::string cp1250_to_utf8(std::string_view bytes);

} // namespace vardex
