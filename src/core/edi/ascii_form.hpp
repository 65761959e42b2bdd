#pragma once

// The 7-bit ASCII form of a Windows-1250 text, for readers that take nothing else (contest log
// robots, the plain fields of ADIF).

#include <string>
#include <string_view>

namespace vardex {

// Every byte below 0x80 stays as it is (CR LF included); a letter with a mark becomes its base
// letter (á to a, Ő to O, ß to ss), a typographic sign its plain form (quotes, dashes, the no-break
// space, the ellipsis), and anything else "?".
std::string to_ascii(std::string_view cp1250_text);

// True when every byte is below 0x80.
bool is_ascii(std::string_view text);

} // namespace vardex
