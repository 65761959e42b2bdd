#include "core/aids/bearing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vardex {
namespace {

// Reference bearings from an independent program (the Debian package wwl 1.3, run by hand:
// `wwl OWN RECEIVED`). Both work from the centres of the subsquares on a sphere; they agree on
// every pair below except the ones marked, where the exact bearing lies within a hundredth of a
// degree of a half degree and the two programs' slightly different centre arithmetic rounds it to
// different neighbours, or where wwl writes 360 for what rounds to a full circle. Ours is the
// number the command line prints, which these rows pin down.
struct BearingCase {
    const char* own;
    const char* received;
    int wwl;      // what wwl prints
    int expected; // ours
};

constexpr BearingCase kBearings[] = {
    {"JN97MM", "IO91WM", 295, 295}, // London
    {"IO91WM", "JN97MM", 100, 100}, // and back: not the reverse bearing on a sphere
    {"JN97MM", "KN07AA", 126, 126},
    {"KN07AA", "JN97MM", 307, 307},
    {"JN97MM", "KN08FB", 60, 60},
    {"JN97MM", "JO62QM", 326, 326},
    {"JO62QM", "JN97MM", 142, 142},
    {"JN97MM", "KN34BA", 123, 123},
    {"JN97MM", "JN45KL", 257, 257},
    {"JN97MM", "LO55MR", 55, 55},
    {"JN97MM", "KP20LE", 13, 13},
    {"KP20LE", "JN97MM", 198, 198},
    {"JN88NE", "JN97MM", 117, 117},
    {"JN79US", "JN97MM", 134, 134},
    {"JN97KR", "JN97LR", 90, 90}, // next subsquare east
    {"JN97KR", "JN97JR", 270, 270},
    {"JN97KR", "JN98KR", 0, 0},
    {"JN97KR", "JN96KR", 180, 180},
    {"JN97MM", "FN31PR", 302, 302}, // across the Atlantic
    {"FN25DI", "JO55EI", 46, 46},
    {"JN97MM", "PM95VQ", 45, 45},
    {"JN97MM", "QF56OD", 87, 87},
    {"GG66RH", "RE78IR", 211, 211},
    {"BL11BH", "PK04NO", 281, 281},
    {"JN97MM", "AA00AA", 180, 180}, // towards the poles
    {"JN97MM", "RR99XX", 0, 0},
    // Rounding differences: the exact bearing is 48.4948, 295.5082, 345.5013 and 68.4984 degrees.
    {"JN76UA", "JN87RB", 49, 48},
    {"JN96DA", "JN77CG", 295, 296},
    {"JN76UK", "JN78JS", 345, 346},
    {"JN76MJ", "JN86LV", 69, 68},
    // 359.8787 degrees: wwl rounds to 360, the bearing field keeps 0..359.
    {"NK39VI", "KR89BU", 360, 0},
};

TEST(LocatorBearing, AgreesWithAnIndependentProgram) {
    for (const auto& c : kBearings) {
        SCOPED_TRACE(std::string(c.own) + " -> " + c.received + ", wwl " + std::to_string(c.wwl));
        EXPECT_EQ(locator_bearing(c.own, c.received), c.expected);
    }
}

TEST(LocatorBearing, NothingWhileEitherLocatorIsInvalid) {
    const struct {
        const char* own;
        const char* received;
    } cases[] = {{"JN97MM", ""},        {"", "JN97MM"},       {"JN97MM", "JN97"},   {"JN97MM", "jn97mm"},
                 {"JN97MM", " JN97MM"}, {"JS97MM", "JN97MM"}, {"JN97MM", "JN97MY"}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(locator_bearing(c.own, c.received), std::nullopt)
            << "'" << c.own << "' -> '" << c.received << "'";
    }
    // Trailing blanks are part of a valid locator, as for the distance.
    EXPECT_EQ(locator_bearing("JN97MM  ", "IO91WM "), 295);
}

} // namespace
} // namespace vardex
