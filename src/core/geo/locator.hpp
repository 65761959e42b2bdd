#pragma once

// Maidenhead locators, great-circle distance, QSO points and bearing.

#include <optional>
#include <string>
#include <string_view>

#include "core/text/message.hpp"

namespace vardex {

// The value of pi that the locator geometry uses throughout (thirteen significant digits).
inline constexpr double kPi = 3.141592653589;

// Radians, east and north positive.
struct LatLon {
    double longitude = 0.0;
    double latitude = 0.0;
};

// Whether a locator may have small letters (a-r, a-x) where the capitals stand.
enum class LocatorLetters { capitals, either_case };

// The one range check of a locator: exactly six characters, field letters A-R, square digits 0-9,
// subsquare letters A-X.
bool is_locator(std::string_view text, LocatorLetters letters = LocatorLetters::capitals);

// The same check of a square alone: exactly four characters, field letters A-R, square digits 0-9.
bool is_grid_square(std::string_view text, LocatorLetters letters = LocatorLetters::capitals);

// Checks a six-character locator and gives the centre of its subsquare, or nothing when the
// locator is invalid. The length is judged on the text upper-cased and trimmed of blanks, the
// characters on the text as passed in, so trailing blanks pass and leading blanks or small
// letters do not.
std::optional<LatLon> convertalas(std::string_view locator);

// Why `convertalas` refuses a locator (a `locator_*` code: its length, the first character that
// is not what its place needs, small letters), or nothing when it converts. The first character
// that would be wrong even in capitals is named before small letters are blamed.
std::optional<Message> locator_problem(std::string_view locator);

// Kilometres from `own` to `received` on the grid of 0.1 km steps: the whole number that the
// 200,001-point scan of the central angle gives (0..180 degrees, smaller index on a tie),
// found without the scan.
double transform(LatLon received, LatLon own);

// The distance of a QSO from the two locator texts: 5 for two identical texts, 0 when either
// does not convert, otherwise `transform` of the two centres.
double qrb_distance(std::string_view received, std::string_view own);

// Bearing from `own` to `received`, true north, in whole degrees 0..359.
int bearing_degrees(LatLon own, LatLon received);

// The contest rules of the rule list, by position.
enum class ContestRule { none = 0, iaru = 1, yl_om = 2, cq_bp = 3 };

// The multiplier text as a whole number 1..9, or nothing.
std::optional<int> parse_multiplier(std::string_view text);

struct QrbTexts {
    enum class Status { ok, bad_multiplier };
    Status status = Status::ok;
    std::string distance; // for `tavolsag_text`
    std::string points;   // for `pontszam_text`
};

// The two display texts of a QSO. Under the YL-OM rule (index 2) the points are 1 for equal
// first characters of the two sex texts and 5 otherwise, written into both texts; under any
// other rule the distance and multiplier x distance, both in the "00000" form. A multiplier
// that is not a whole number 1..9 gives `bad_multiplier` and empty texts.
QrbTexts qrb_texts(int rule_index, std::string_view own_sex, std::string_view received_sex, double distance,
                   std::string_view multiplier);

} // namespace vardex
