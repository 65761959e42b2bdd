/*
 * Cuts, pads and trims byte strings, reads and writes numbers, maps letter case, checks and
 * converts dates, and escapes text for display. The functions share no changing state, only two
 * case tables built at compile time, the capitals' one by inverting the small letters' one. Those
 * that return a std::string_view, and the parts from `split`, point into the caller's text, which
 * must outlive them. Some leave checks to the caller: `digits_value` expects what `all_digits`
 * accepts, and `civil` expects the ranges that `is_real_date` tests first.
 */
#include "core/text/text.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace vardex {

std::string fit(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view columns(std::string_view text, std::size_t first, std::size_t width) {
    // Position 0 would wrap round in `first - 1`, and a start far beyond the end would make substr
    // throw, so both give an empty view. For "JN97MM", first 5 and width 2 give "MM"; width 9
    // gives the same, as substr stops at the end.
    if (first == 0 || first > text.size()) {
        return {};
    }
    return text.substr(first - 1, width);
}

std::string zero_padded(long long value, int digits) {
    const bool negative = value < 0;
    // Work on the unsigned magnitude so that the smallest value cannot overflow.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string number;
    // Runs at least once, so 0 gives "0" and not an empty text.
    do {
        number.insert(number.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    // The sign is not counted: -5 with 3 digits gives "-005". `digits` must not be negative, as
    // the cast would make it a huge count.
    if (number.size() < static_cast<std::size_t>(digits)) {
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    }
    return negative ? "-" + number : number;
}

// Checks the form before strtod converts it, because strtod alone would also take exponents, hex,
// "inf" and "nan", and would stop quietly at trailing junk. So "1e5" and "1.2.3" give nullopt,
// while " -.5 " gives -0.5 and "5." gives 5.
std::optional<double> parse_number(std::string_view text) {
    text = trim_blanks(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    const std::string copy(text); // strtod needs a terminated copy
    return std::strtod(copy.c_str(), nullptr);
}

long long round_half_even(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // Kept below 2^63 (about 9.22e18), since casting a double beyond the range of long long is
    // undefined; larger magnitudes are clamped.
    constexpr double limit = 9.0e18;
    if (value > limit) {
        return static_cast<long long>(limit);
    }
    if (value < -limit) {
        return static_cast<long long>(-limit);
    }
    // nearbyint follows the current rounding mode; the default one takes halves to even, so 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(value));
}

double leading_value(std::string_view text) {
    std::string number;
    bool point = false;
    bool any = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        // A sign counts only before anything else is collected: "- 5" gives -5, but in "--5" the
        // second sign ends the reading without a digit, which gives 0.
        if (!any && number.empty() && (c == '+' || c == '-')) {
            number.push_back(c);
            continue;
        }
        if (c >= '0' && c <= '9') {
            number.push_back(c);
            any = true;
        } else if (c == '.' && !point) {
            number.push_back(c);
            point = true;
        } else {
            break;
        }
        // Bounds the copy at 401 characters, however long the run of digits is.
        if (number.size() > 400) {
            break;
        }
    }
    if (!any) {
        return 0.0;
    }
    return std::strtod(number.c_str(), nullptr);
}

std::string plain_number(long long value) {
    return zero_padded(value, 1);
}

namespace {

// Starts from the identity, so a byte with no small form folds to itself, then overwrites the
// capitals. In A-Z and 0xC0-0xDE the small letter lies 32 higher (0xC1 gives 0xE1); the pairs set
// one by one have other distances.
constexpr std::array<unsigned char, 256> make_fold_table() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    }
    // Windows-1250 capitals and their small letters.
    for (int c = 0xC0; c <= 0xDE; ++c) {
        // 0xD7 is the multiplication sign; adding 32 would fold it into 0xF7, the division sign.
        if (c != 0xD7) {
            table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
        }
    }
    constexpr std::array<std::array<int, 2>, 8> pairs{{{0x8A, 0x9A},
                                                       {0x8C, 0x9C},
                                                       {0x8D, 0x9D},
                                                       {0x8E, 0x9E},
                                                       {0x8F, 0x9F},
                                                       {0xA3, 0xB3},
                                                       {0xA5, 0xB9},
                                                       {0xAA, 0xBA}}};
    for (const auto& p : pairs) {
        table[static_cast<std::size_t>(p[0])] = static_cast<unsigned char>(p[1]);
    }
    table[0xAF] = 0xBF;
    table[0xBC] = 0xBE;
    return table;
}

constexpr auto fold_table = make_fold_table();

constexpr std::array<unsigned char, 256> make_upper_table() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    }
    // Inverts `fold_table`: slot 0x61 gets 0x41 because 0x41 folds to 0x61. No two capitals share
    // a small letter, so no capital overwrites another.
    for (int c = 0; c < 256; ++c) {
        const unsigned char lower = fold_table[static_cast<std::size_t>(c)];
        if (lower != c) {
            table[lower] = static_cast<unsigned char>(c);
        }
    }
    return table;
}

constexpr auto upper_table = make_upper_table();

} // namespace

unsigned char fold_case(unsigned char c) {
    return fold_table[c];
}

// Orders by folded byte value, not by alphabet, so accented letters come after z. When one text
// begins the other, the shorter sorts first: "HA1" before "ha1a".
int compare_ignoring_case(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The cast matters where plain char is signed: a byte above 0x7F would give a negative
        // index.
        const int x = fold_table[static_cast<unsigned char>(a[i])];
        const int y = fold_table[static_cast<unsigned char>(b[i])];
        if (x != y) {
            return x - y;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ascii_capitals(std::string_view text) {
    std::string out;
    // Blanks inside the text stay, since 0x20 passes the test: " ha1 yy " gives "HA1 YY".
    for (const char c : trim_blanks(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out.push_back(ascii_upper(c));
        }
    }
    return out;
}

std::string to_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(upper_table[static_cast<unsigned char>(c)]);
    }
    return out;
}

bool has_control_byte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

void blank_control_bytes(std::string& text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            text[i] = ' ';
        }
    }
}

std::string without_control_bytes(std::string_view text) {
    std::string out(text);
    blank_control_bytes(out);
    return out;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Without a further separator `at` is npos and substr takes the whole rest, so even an empty
    // text gives one part. "a,,b" gives "a", "" and "b".
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_ascii_digit);
}

// Nothing is checked here: another character would spoil the value, and a number above an int's
// range would overflow. An empty text gives 0; "007" gives 7.
int digits_value(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

namespace {

std::chrono::year_month_day civil(int year, int month, int day) {
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(day)};
}

bool in_calendar(int year) {
    return year >= static_cast<int>(std::chrono::year::min()) &&
           year <= static_cast<int>(std::chrono::year::max());
}

} // namespace

bool is_real_date(int year, int month, int day) {
    // The range tests must come first: chrono keeps year, month and day in small types, so an
    // out-of-range number could turn into a valid one inside `civil`. ok() then settles the
    // month's length: 2024-02-29 passes, 2023-02-29 does not.
    return in_calendar(year) && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           civil(year, month, day).ok();
}

std::int64_t days_from_civil(int y, int m, int d) {
    // Counted on from the first of the year, so a month or day past the end runs into the next
    // ones (sys_days of a date that is not ok() is unspecified past day 31).
    using namespace std::chrono;
    // Months carry into the year: month 14 of 2023 starts at February 2024. For 2023-02-30 the
    // start is February 1, and 29 days on is March 2.
    const year_month month_start = year{y} / January + months{m - 1};
    return (sys_days{month_start / 1} + days{d - 1}).time_since_epoch().count();
}

CivilDate civil_from_days(std::int64_t days) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

Message line_problem(std::size_t line, MessageCode reason) {
    // The number is value %1; the reason, a message with no values of its own, is the part that
    // follows it as %2.
    return {MessageCode::line_problem, {std::to_string(line)}, {Message(reason)}};
}

std::string escaped(std::string_view text, NonAscii non_ascii, std::size_t max_bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    // The limit counts input bytes, before escaping: 120 control bytes become 480 characters, and
    // a cut adds "..." to that.
    const bool cut = text.size() > max_bytes;
    if (cut) {
        text = text.substr(0, max_bytes);
    }
    std::string out;
    out.reserve(text.size() + 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool control = byte < 0x20 || byte == 0x7F;
        if (control || (byte >= 0x80 && non_ascii == NonAscii::escape)) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    if (cut) {
        out += "...";
    }
    return out;
}

std::string join_crlf(const std::vector<std::string>& lines) {
    // Adds up the size first, 2 for each CR LF, so that the text is built in one allocation.
    std::size_t size = 0;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += crlf;
    }
    return out;
}

} // namespace vardex
