#include "core/edi/ascii_form.hpp"

#include <array>

namespace vardex {

namespace {

// The ASCII forms of the bytes 0x80..0xFF; nullptr for none.
constexpr std::array<const char*, 128> kUpperHalf{
    // 0x80: € unassigned ‚ unassigned „ … † ‡ unassigned ‰ Š ‹ Ś Ť Ž Ź
    "EUR", nullptr, ",", nullptr, "\"", "...", nullptr, nullptr, nullptr, nullptr, "S", "<", "S", "T", "Z",
    "Z",
    // 0x90: unassigned ‘ ’ “ ” • – — unassigned ™ š › ś ť ž ź
    nullptr, "'", "'", "\"", "\"", "*", "-", "-", nullptr, "TM", "s", ">", "s", "t", "z", "z",
    // 0xA0: no-break space ˇ ˘ Ł ¤ Ą ¦ § ¨ © Ş « ¬ soft hyphen ® Ż
    " ", nullptr, nullptr, "L", nullptr, "A", "|", nullptr, nullptr, "(C)", "S", "\"", nullptr, "-", "(R)",
    "Z",
    // 0xB0: ° ± ˛ ł ´ µ ¶ · ¸ ą ş » Ľ ˝ ľ ż
    nullptr, nullptr, nullptr, "l", "'", "u", nullptr, ".", ",", "a", "s", "\"", "L", "\"", "l", "z",
    // 0xC0: Ŕ Á Â Ă Ä Ĺ Ć Ç Č É Ę Ë Ě Í Î Ď
    "R", "A", "A", "A", "A", "L", "C", "C", "C", "E", "E", "E", "E", "I", "I", "D",
    // 0xD0: Đ Ń Ň Ó Ô Ő Ö × Ř Ů Ú Ű Ü Ý Ţ ß
    "D", "N", "N", "O", "O", "O", "O", "x", "R", "U", "U", "U", "U", "Y", "T", "ss",
    // 0xE0: ŕ á â ă ä ĺ ć ç č é ę ë ě í î ď
    "r", "a", "a", "a", "a", "l", "c", "c", "c", "e", "e", "e", "e", "i", "i", "d",
    // 0xF0: đ ń ň ó ô ő ö ÷ ř ů ú ű ü ý ţ ˙
    "d", "n", "n", "o", "o", "o", "o", nullptr, "r", "u", "u", "u", "u", "y", "t", nullptr};

} // namespace

std::string to_ascii(std::string_view cp1250_text) {
    std::string out;
    out.reserve(cp1250_text.size());
    for (const char c : cp1250_text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        const char* form = kUpperHalf[byte - 0x80u];
        out += form != nullptr ? form : "?";
    }
    return out;
}

bool is_ascii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace vardex
