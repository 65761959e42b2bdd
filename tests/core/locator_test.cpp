/*
 * Checks what is worked out from locators: the point in radians that convertalas gives, the
 * distance and bearing between two places, and the texts for distance and points. The shape checks
 * and the reasons for refusal are tested beside the conversion, and a reason must be present
 * exactly when convertalas gives nothing. The fast transform is held against slower reference
 * scans on seeded random input, and one of those scans is in turn held against a plainer one.
 */
#include "core/geo/locator.hpp"
#include "texts/message_text.hpp"

#include "support/reference_scan.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace vardex;

namespace {

// Radians in one degree. LatLon holds radians, so tables in degrees are compared after dividing by
// this, and points given in degrees are multiplied by it.
constexpr double kDegree = kPi / 180.0;

TEST(Convertalas, ValidLocatorsGiveTheSubsquareCentre) {
    struct Case {
        const char* locator;
        double longitude_degrees;
        double latitude_degrees;
    };
    // JN97MM by hand: longitude is 9*20 - 180 + 9*2 + 12*5' = 19 degrees, plus half a subsquare
    // (2.5') = 19.041667. Latitude is 13*10 - 90 + 7 + 12*2.5' = 47.5 degrees, plus 1.25' =
    // 47.520833. Blanks after the locator do not change the result.
    const Case cases[] = {
        {"JN97MM", 19.041667, 47.520833},   {"AA00AA", -179.958333, -89.979167},
        {"RR99XX", 179.958333, 89.979167},  {"IO91WM", -0.125, 51.520833},
        {"JN97MM  ", 19.041667, 47.520833},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locator);
        const auto point = convertalas(c.locator);
        ASSERT_TRUE(point.has_value());
        EXPECT_NEAR(point->longitude / kDegree, c.longitude_degrees, 1e-6);
        EXPECT_NEAR(point->latitude / kDegree, c.latitude_degrees, 1e-6);
    }
    const auto jn97mm = convertalas("JN97MM");
    EXPECT_NEAR(jn97mm->longitude, 0.332339778, 1e-9);
    EXPECT_NEAR(jn97mm->latitude, 0.829395005, 1e-9);
}

TEST(Convertalas, InvalidLocatorsGiveNothing) {
    using namespace std::string_literals;
    // The s suffix builds a std::string with its full length, so the text after the zero byte is
    // kept. That literal is split because \07 would be read as one octal escape. Unlike trailing
    // blanks, a leading blank or a trailing tab makes the text invalid.
    for (const std::string& locator : std::vector<std::string>{
             " JN97MM", "jn97mm", "JN97M", "JN97MMA", "JS97MM", "JN9AMM", "JN97MY", "", "      ",
             "JN\0"
             "7MM"s,
             "JN97M\xE1", "\xFF\xFF\xFF\xFF\xFF\xFF", "JN97MM\t"}) {
        EXPECT_FALSE(convertalas(locator).has_value()) << '"' << locator << '"';
    }
}

// The locator and the square alone share one range check: what each place may hold.
TEST(LocatorShape, LocatorsAndSquaresByTheRangesOfTheirPlaces) {
    struct Case {
        const char* text;
        bool locator, square, either_case;
    };
    // These checks take no trailing blanks, although convertalas does: "JN97KR " is not a locator
    // here. Small letters pass just when either_case is asked for, and the ranges still hold then.
    const Case cases[] = {
        {"JN97KR", true, false, true},  {"AA00AA", true, false, true},   {"RR99XX", true, false, true},
        {"JN97", false, true, true},    {"RR99", false, true, true},     {"SN97", false, false, false},
        {"JN9A", false, false, false},  {"JN97KY", false, false, false}, {"jn97", false, false, true},
        {"jn97kr", false, false, true}, {"JN97K", false, false, false},  {"JN9", false, false, false},
        {"", false, false, false},      {"JN97 ", false, false, false},  {"JN97KR ", false, false, false},
    };
    for (const auto& c : cases) {
        const std::string_view text = c.text;
        EXPECT_EQ(is_locator(text), c.locator) << c.text;
        EXPECT_EQ(is_grid_square(text), c.square) << c.text;
        // Six characters go to the locator check and all other lengths to the square check, so
        // "JN97K" is tried as a square and fails on its length.
        const bool either = text.size() == 6 ? is_locator(text, LocatorLetters::either_case)
                                             : is_grid_square(text, LocatorLetters::either_case);
        EXPECT_EQ(either, c.either_case) << c.text;
    }
}

// The reason given for each refused locator, and none exactly when the locator converts.
TEST(LocatorProblem, SaysWhyALocatorIsRefused) {
    using namespace std::string_literals;
    struct Case {
        std::string locator;
        const char* problem; // nullptr: valid
    };
    // The order of the checks shows in the texts. " JN97KR" is told about its blank, not its 7
    // characters. Small letters are named as the reason when capitals alone would mend the
    // locator; jn97zz would still be wrong as JN97ZZ, so its fifth character is named instead.
    const Case cases[] = {
        {"JN97KR", nullptr},
        {"JN97KR  ", nullptr},
        {"jn97kr", "is in small letters; write it in capitals: JN97KR"},
        {"jo60sD ", "is in small letters; write it in capitals: JO60SD"},
        {"jn97zz", "needs a letter A-X as character 5"},
        {"", "is empty"},
        {"      ", "is only blanks"},
        {"JN97K", "has 5 characters, a locator has 6 (like JN97KR)"},
        {"JN97KR\t", "has 7 characters, a locator has 6 (like JN97KR)"},
        {" JN97KR", "begins with a blank"},
        {"JS97KR", "needs a letter A-R as character 2"},
        {"JNA7KR", "needs a digit 0-9 as character 3"},
        {"JN97KY", "needs a letter A-X as character 6"},
        {"JN\0"
         "7KR"s,
         "needs a digit 0-9 as character 3"},
        {"JN97K\xE1", "needs a letter A-X as character 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.locator + '"');
        const std::optional<vardex::Message> problem = locator_problem(c.locator);
        EXPECT_EQ(problem.has_value(), !convertalas(c.locator).has_value());
        // No problem and an expected nullptr both become "(none)", so a missing reason and an
        // unexpected one fail with readable texts.
        EXPECT_EQ(problem ? vardex::message_text(*problem) : "(none)", c.problem ? c.problem : "(none)");
    }
}

TEST(QrbDistance, KnownDistances) {
    struct Case {
        const char* own;
        const char* received;
        double km;
    };
    // Equal texts give 5 km even when they are empty or not valid locators. If the texts differ
    // and one does not convert, the result is 0. "JN97MM " with its blank is also 0: the texts
    // differ, but the centres are the same. One subsquare north is about 4.6 km and gives 4.
    const Case cases[] = {
        {"JN97MM", "JN97MM", 5},    {"", "", 5},
        {"jn97mm", "jn97mm", 5},    {"JN97MM", "", 0},
        {"JN97MM", "jn97mm", 0},    {"JN97MM", "JN97", 0},
        {"JN97MM", "JN97MM ", 0},   {"JN97MM", "JN97MN", 4},
        {"JN97MM", "JN96MM", 111},  {"JN97MM", "KN07AA", 93},
        {"JN97MM", "IO91WM", 1448}, {"JN97MM", "KN08FB", 121},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " -> " + c.received);
        EXPECT_EQ(qrb_distance(c.received, c.own), c.km);
    }
}

TEST(QrbDistance, AnglesAboveAQuarterCircleAreNotFolded) {
    // Nearly opposite points of the globe: about half the circumference, not 4 km.
    const double km = qrb_distance("RR99XX", "AA00AA");
    EXPECT_GT(km, 19800);
    EXPECT_LT(km, 20100);
    // Just past 90 degrees the distance keeps growing.
    EXPECT_GT(qrb_distance("JJ00AA", "AJ00AA"), 10000);
}

TEST(QrbTexts, RulesAndMultiplier) {
    struct Case {
        int rule;
        const char* own_sex;
        const char* received_sex;
        double distance;
        const char* multiplier;
        const char* distance_text;
        const char* points_text;
    };
    // Rules 0, 1 and 3 multiply the distance: 1448 * 9 = 13032, padded with zeros to five digits.
    // Rule 2 ignores the 700 km and scores by the two sexes, 5 when the texts differ and 1 when
    // they are equal, two empty ones included.
    const Case cases[] = {
        {0, "", "", 5, "1", "00005", "00005"},
        {0, "", "", 5, "3", "00005", "00015"},
        {1, "", "", 111, "2", "00111", "00222"},
        {3, "", "", 1448, "9", "01448", "13032"},
        {0, "", "", 19990, "9", "19990", "179910"}, // wider than five digits: shown whole
        {2, "N\xF5", "F\xE9rfi", 700, "1", "00005", "00005"},
        {2, "F\xE9rfi", "F\xE9rfi", 700, "1", "00001", "00001"},
        {2, "N\xF5", ".....", 700, "1", "00005", "00005"},
        {2, "", "", 700, "x", "00001", "00001"}, // YL-OM reads no multiplier
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rule " + std::to_string(c.rule) + ", " + c.own_sex + "/" + c.received_sex + ", " +
                     std::to_string(c.distance) + " km x " + c.multiplier);
        const QrbTexts texts = qrb_texts(c.rule, c.own_sex, c.received_sex, c.distance, c.multiplier);
        EXPECT_EQ(texts.status, QrbTexts::Status::ok);
        EXPECT_EQ(texts.distance, c.distance_text);
        EXPECT_EQ(texts.points, c.points_text);
    }
}

TEST(QrbTexts, MultiplierThatIsNotAWholeNumberOneToNineIsRefused) {
    for (const char* bad : {"", "0", "10", "x", "1.5", "-1", " "}) {
        EXPECT_EQ(qrb_texts(0, "", "", 100, bad).status, QrbTexts::Status::bad_multiplier) << bad;
    }
    // Blanks around the digit are allowed, while a blank alone is refused above.
    EXPECT_EQ(parse_multiplier(" 7 "), 7);
}

TEST(Bearing, CompassPoints) {
    // LatLon is filled with longitude first, then latitude, so {0, 10 * kDegree} lies due north
    // and {10 * kDegree, 0} due east.
    const LatLon origin{0, 0};
    EXPECT_EQ(bearing_degrees(origin, {0, 10 * kDegree}), 0);
    EXPECT_EQ(bearing_degrees(origin, {10 * kDegree, 0}), 90);
    EXPECT_EQ(bearing_degrees(origin, {0, -10 * kDegree}), 180);
    EXPECT_EQ(bearing_degrees(origin, {-10 * kDegree, 0}), 270);
    const int to_london = bearing_degrees(*convertalas("JN97MM"), *convertalas("IO91WM"));
    EXPECT_GE(to_london, 285);
    EXPECT_LE(to_london, 300);
}

// The fast method must find the same grid index as the scan for every pair, tie-break included.
std::string random_locator(std::mt19937& rng) {
    // The ranges are those of a valid locator (A-R, 0-9, A-X), so each text made here converts;
    // the tests below dereference the results on that ground.
    std::uniform_int_distribution<int> field(0, 17), digit(0, 9), sub(0, 23);
    // A braced list is evaluated from left to right, which keeps the order of the draws, and so
    // the locators of a given seed, fixed.
    return {static_cast<char>('A' + field(rng)), static_cast<char>('A' + field(rng)),
            static_cast<char>('0' + digit(rng)), static_cast<char>('0' + digit(rng)),
            static_cast<char>('A' + sub(rng)),   static_cast<char>('A' + sub(rng))};
}

#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomPairs = 5'000; // the sanitizer build checks fewer pairs, the plain build all
#elif __has_feature(address_sanitizer)
constexpr int kRandomPairs = 5'000;
#else
constexpr int kRandomPairs = 100'000;
#endif
#else
constexpr int kRandomPairs = 100'000;
#endif

TEST(Transform, AgreesWithTheGridScanOnRandomLocatorPairs) {
    // A fixed seed repeats the same pairs on each run, so the pair number in a failure is enough
    // to find the pair again.
    std::mt19937 rng(20261216);
    for (int n = 0; n < kRandomPairs; ++n) {
        const auto own = convertalas(random_locator(rng));
        const auto received = convertalas(random_locator(rng));
        ASSERT_TRUE(own && received);
        ASSERT_EQ(transform(*received, *own), reference::transform_table_scan(*received, *own))
            << "pair " << n;
    }
}

TEST(Transform, AgreesWithTheGridScanNearGridMidpoints) {
    // Points on one meridian whose angle lies at, or a hair beside, the midpoint of two grid
    // angles, where the tie-break decides.
    std::mt19937 rng(7);
    // Stops one short of the last index, so that i + 0.5 still lies between two grid angles.
    std::uniform_int_distribution<int> index(0, reference::kLastIndex - 1);
    std::uniform_real_distribution<double> start(-kPi / 2, kPi / 2);
    for (int n = 0; n < kRandomPairs / 5; ++n) {
        const int i = index(rng);
        // In turn: the exact midpoint, a hair below it, a hair above it, a grid angle itself and a
        // hair above that.
        const double offsets[] = {0.5, 0.5 - 1e-9, 0.5 + 1e-9, 0.0, 1e-12};
        // The grid cuts a quarter circle into kGridSteps equal steps; with i = 10 and offset 0.5
        // the angle is 10.5 steps.
        const double angle = (i + offsets[n % 5]) * (kPi / 2) / reference::kGridSteps;
        const LatLon own{0.3, start(rng)};
        // On one meridian the angle between the points is their difference in latitude. The sum
        // may pass pi/2, beyond a real latitude, but both methods get the same numbers, so the
        // comparison still holds.
        const LatLon received{0.3, own.latitude + angle};
        ASSERT_EQ(transform(received, own), reference::transform_table_scan(received, own)) << "index " << i;
    }
}

TEST(Transform, TableScanEqualsTheCosinePerPointScan) {
    // The table only saves time: a few pairs through the plain one-cosine-per-point scan.
    std::mt19937 rng(3);
    // The tests above trust the table scan as their measure, and this one ties it to the plain
    // scan. A few pairs do, since the plain scan works out a cosine for each grid point.
    for (int n = 0; n < 20; ++n) {
        const auto own = convertalas(random_locator(rng));
        const auto received = convertalas(random_locator(rng));
        EXPECT_EQ(reference::transform_scan(*received, *own),
                  reference::transform_table_scan(*received, *own));
    }
}

} // namespace
