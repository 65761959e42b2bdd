#pragma once

// Small text operations shared by every fixed-column record of the program.
// All texts are Windows-1250 byte strings: one byte is one character.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.hpp"

namespace vardex {

inline constexpr std::string_view crlf = "\r\n";

// Pads with blanks on the right up to `width` characters, or cuts to the first `width`.
std::string fit(std::string_view text, std::size_t width);

// Removes blanks (the space character only) at both ends.
std::string_view trim_blanks(std::string_view text);

// Characters `first`..`first + width - 1` (1-based), or fewer when the text is shorter.
std::string_view columns(std::string_view text, std::size_t first, std::size_t width);

// The whole number with at least `digits` digits, zero-padded on the left ("00000" form);
// a negative number keeps its sign in front of the digits.
std::string zero_padded(long long value, int digits);

// A text that reads as a number: optional blanks, an optional sign, digits with at most one
// decimal point (at least one digit), optional blanks. Nothing else is a number.
std::optional<double> parse_number(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
long long round_half_even(double value);

// The leading numeric value of a text: blanks anywhere are skipped, an optional sign,
// digits and one decimal point; reading stops at the first other character. No digits gives 0.
double leading_value(std::string_view text);

// A whole number in plain decimal, with no leading zeros or blanks.
std::string plain_number(long long value);

// Letter case folded for ordering (ASCII and the Windows-1250 accented letters).
unsigned char fold_case(unsigned char c);

// Compares two texts with letter case ignored: negative, zero or positive.
int compare_ignoring_case(std::string_view a, std::string_view b);

// Upper-cases ASCII and the Windows-1250 accented letters.
std::string to_upper(std::string_view text);

// A small ASCII letter a-z as its capital; every other byte as it is.
char ascii_upper(char c);

// What another program's text may bring into the log: the text trimmed of blanks, its printable
// ASCII only (0x20-0x7E), small letters a-z as capitals.
std::string ascii_capitals(std::string_view text);

// True for the digits 0-9.
bool is_ascii_digit(char c);

// True when the text holds a control byte (below 0x20, or 0x7F): no value of a record or a
// list may hold one (a NUL, an escape, a tab, a line end inside a value).
bool has_control_byte(std::string_view text);

// Each control byte from `from` on replaced by a blank, for what the program writes.
void blank_control_bytes(std::string& text, std::size_t from = 0);
std::string without_control_bytes(std::string_view text);

// A refused line of a file: `line_problem` with the line's number and the reason as its part.
Message line_problem(std::size_t line, MessageCode reason);

// How a text from a file is shown on a terminal: control bytes (and, with `NonAscii::escape`,
// every byte above 0x7F) as "\xNN", so no byte of the file reaches the terminal as a command;
// a text longer than `max_bytes` is cut and ends in "...".
enum class NonAscii { escape, keep };
inline constexpr std::size_t kShownValueLimit = 120;
std::string escaped(std::string_view text, NonAscii non_ascii = NonAscii::escape,
                    std::size_t max_bytes = kShownValueLimit);

// The parts between the separators: n separators give n + 1 parts, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

// True for a text of one or more digits 0-9 and nothing else.
bool all_digits(std::string_view text);

// The value of a text of digits (all_digits); a longer text than an int holds is not asked for.
int digits_value(std::string_view digits);

// True for a day of the Gregorian calendar (leap years included), years -32767..32767.
bool is_real_date(int year, int month, int day);

// A day of the proleptic Gregorian calendar as days since 1970-01-01 and back, years
// -32767..32767 (std::chrono's civil calendar). A month or day out of range counts on into the
// next months, as the calendar's arithmetic does (2023-02-30 is 2023-03-02).
struct CivilDate {
    int year = 1970, month = 1, day = 1;
    bool operator==(const CivilDate&) const = default;
};
std::int64_t days_from_civil(int year, int month, int day);
CivilDate civil_from_days(std::int64_t days);

// Joins the lines, each followed by CR LF.
std::string join_crlf(const std::vector<std::string>& lines);

} // namespace vardex
