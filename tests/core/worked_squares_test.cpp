/*
 * Tests the summary of large squares worked, which is made in two ways: by a scan over log lines,
 * and by an index kept up to date as lines come and go. The scan is checked against written-out
 * results and then serves as the reference for the index after each change. The last tests cover
 * the map geometry: from locator to area and centre, and points along a great circle.
 */
#include "core/aids/worked_squares.hpp"
#include "support/log_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vardex {
namespace {

std::string qso(const std::string& call, const std::string& locator, long long distance,
                const std::string& tail = "") {
    testing::Qso q;
    q.callsign = call;
    q.locator = locator;
    q.distance = distance;
    q.points = distance;
    q.tail = tail;
    return testing::log_line(q);
}

TEST(WorkedSquares, CountsQsosPerLargeSquareAndFindsTheBestDx) {
    const std::vector<std::string> lines = {
        qso("OE3ABC", "JN88NE", 161),      qso("HA5KDR", "JN97KR", 24), qso("HA5XX", "JN97LQ", 30),
        qso("OK1XYZ", "JO70FD", 350),      qso("S51A", "JN75DS", 350), // a tie: the first keeps it
        qso("G4ABC", "IO91WM", 1448, "D"),                             // marked "D": passed over
        qso("DL1X", "JO62", 500),          qso("DL2X", "", 600),       // no valid locator
        qso("dl3x", "jo62qm", 700),        qso("HA1Y", "JN97KR ", 5),
    };
    // The best DX is 350 although 1448, 500, 600 and 700 are in the list: those lines are marked
    // or have no usable locator, lower case included. JN97 counts three, one of them with a blank
    // after its locator.
    const WorkedSquares worked = worked_squares(lines, "JN97MM");
    const std::vector<SquareCount> expected = {{"JN75", 1}, {"JN88", 1}, {"JN97", 3}, {"JO70", 1}};
    EXPECT_EQ(worked.squares, expected);
    EXPECT_EQ(worked.most_qsos, 3);
    EXPECT_EQ(worked.own_square, "JN97");
    EXPECT_EQ(worked.best_dx, (BestDxQso{"OK1XYZ", "JO70FD", 350}));

    const WorkedSquares nothing = worked_squares({}, "JN97");
    EXPECT_TRUE(nothing.squares.empty());
    EXPECT_EQ(nothing.own_square, "");
    EXPECT_EQ(nothing.best_dx, std::nullopt);
}

void expect_same_picture(const WorkedSquares& a, const WorkedSquares& b) {
    EXPECT_EQ(a.squares, b.squares);
    EXPECT_EQ(a.most_qsos, b.most_qsos);
    EXPECT_EQ(a.own_square, b.own_square);
    EXPECT_EQ(a.best_dx, b.best_dx);
}

TEST(WorkedIndex, StaysEqualToTheScanThroughAddsAndRemovals) {
    std::vector<std::string> lines = {
        qso("OE3ABC", "JN88NE", 161), qso("HA5KDR", "JN97KR", 24),       qso("OK1XYZ", "JO70FD", 350),
        qso("S51A", "JN75DS", 350),   qso("G4ABC", "IO91WM", 1448, "D"), qso("DL2X", "", 600),
        qso("dl3x", "jo62qm", 700),   qso("DL4X", "JO62QM", 700),        qso("HA1Y", "JN97KR", 5),
    };
    WorkedIndex index;
    std::vector<std::string> held;
    for (const auto& line : lines) {
        index.add(line);
        held.push_back(line);
        expect_same_picture(index.worked("JN97MM"), worked_squares(held, "JN97MM"));
    }
    // Removed in an order that takes the best DX away first.
    for (const std::size_t at : {6U, 6U, 2U, 0U, 0U}) {
        // By position in the shrinking list this takes dl3x, DL4X, OK1XYZ, OE3ABC and HA5KDR.
        // Without DL4X the best DX drops from 700 to 350, and without OK1XYZ the tie goes to S51A.
        // The index must be told first, while held still has the line.
        index.remove(held[at]);
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(at));
        expect_same_picture(index.worked("JN97MM"), worked_squares(held, "JN97MM"));
    }
    expect_same_picture(WorkedIndex(lines).worked("JN97"), worked_squares(lines, "JN97"));
}

TEST(WorkedIndex, NewSquareAndEntityAsTheClaimedResultsCountThem) {
    WorkedIndex index;
    index.set_entity_lookup(
        [](std::string_view call) {
            return call.starts_with("HA")   ? std::string("239  HA")
                   : call.starts_with("OE") ? "206  OE"
                                            : "000";
        },
        {qso("HA5KDR", "JN97KR", 24), qso("G4ABC", "IO91WM", 1448, "D")});
    struct Case {
        const char* text;
        bool square;
        bool entity;
    };
    // Each text is put to both questions, so a locator must not pass for a new entity, nor a
    // callsign for a new square.
    const Case cases[] = {
        {"JN97", false, false}, // the square of HA5KDR; a callsign field "JN97" has no entity
        {"JN97AA", false, false}, {"JN88NE", true, false},
        {"IO91WM", true, false}, // only on a line marked "D"
        {"JN9", false, false},   // not a locator: nothing to announce
        {"", false, false},       {"HA7XYZ", false, false},
        {"OE3ABC", false, true},  {"G4ABC", false, false}, // no entity known
    };
    for (const Case& c : cases) {
        EXPECT_EQ(index.new_square(c.text), c.square) << c.text;
        EXPECT_EQ(index.new_entity(c.text), c.entity) << c.text;
    }
    index.add(qso("OE3ABC", "JN88NE", 161));
    EXPECT_FALSE(index.new_square("JN88AA"));
    EXPECT_FALSE(index.new_entity("OE1X"));
    index.remove(qso("OE3ABC", "JN88NE", 161));
    // The one QSO in JN88 is gone, so its square and entity are new again: the index has to count
    // QSOs, not just remember that a square was seen.
    EXPECT_TRUE(index.new_square("JN88AA"));
    EXPECT_TRUE(index.new_entity("OE1X"));
}

TEST(MapGeometry, AreasAndCentresOfFieldsSquaresAndSubsquares) {
    // The order is west, south, east, north. J is letter 9 counted from 0, and 9 x 20 - 180 = 0; N
    // is letter 13, and 13 x 10 - 90 = 40.
    EXPECT_EQ(locator_area("JN"), (GeoRect{0, 40, 20, 50}));
    EXPECT_EQ(locator_area("JN97"), (GeoRect{18, 47, 20, 48}));
    EXPECT_EQ(locator_area("AA00"), (GeoRect{-180, -90, -178, -89}));
    EXPECT_EQ(locator_area("RR99"), (GeoRect{178, 89, 180, 90}));
    const auto centre = locator_position("JN97MM  ");
    ASSERT_TRUE(centre);
    // 18 + 12/12 + 1/24 for the longitude and 47 + 12/24 + 1/48 for the latitude: M is step 12,
    // and the last term is half a subsquare.
    EXPECT_NEAR(centre->longitude, 19.041667, 1e-6);
    EXPECT_NEAR(centre->latitude, 47.520833, 1e-6);
    EXPECT_NEAR(locator_position("IO91WM")->longitude, -0.125, 1e-9);
    // Refused for a wrong length, lower case, a field letter past R, a subsquare letter past X, a
    // letter in place of a digit, or a leading blank.
    for (const char* bad : {"", "J", "JN9", "JN97M", "JN97MMA", "jn97", "JS97", "JN9A", "JN97MY", " JN97"}) {
        EXPECT_EQ(locator_area(bad), std::nullopt) << "'" << bad << "'";
    }
}

TEST(MapGeometry, GreatCirclePathRunsThroughTheKnownMidpoint) {
    // Two points on one parallel, 20 degrees apart: the great circle bulges towards the pole, its
    // midpoint at tan(lat) / cos(10 degrees), 50.452089 degrees north.
    const auto path = great_circle_path("JO50AA", "KO50AA", 64);
    // 64 steps have 65 points, which puts index 32 exactly halfway.
    ASSERT_EQ(path.size(), 65u);
    EXPECT_EQ(path.front(), *locator_position("JO50AA"));
    EXPECT_EQ(path.back(), *locator_position("KO50AA"));
    EXPECT_NEAR(path[32].longitude, 20.0 + 1.0 / 24, 1e-9);
    EXPECT_NEAR(path[32].latitude, 50.452089, 1e-6);

    // Across the date line the longitudes run on past 180 instead of jumping back.
    const auto pacific = great_circle_path("RL00AA", "AL00AA", 8); // 170.04 E to 179.96 W
    ASSERT_EQ(pacific.size(), 9u);
    for (std::size_t i = 1; i < pacific.size(); ++i) {
        EXPECT_GT(pacific[i].longitude, pacific[i - 1].longitude);
    }
    // The centre of AL00AA lies at -180 + 1/24; running on eastwards adds 360.
    EXPECT_NEAR(pacific.back().longitude, 180.0 + 1.0 / 24, 1e-9);

    EXPECT_TRUE(great_circle_path("JN97MM", "").empty());
    // An arc of zero length still gives all its points, though dividing by the sine of its angle
    // would be 0/0.
    EXPECT_EQ(great_circle_path("JN97MM", "JN97MM", 4).size(), 5u);
}

} // namespace
} // namespace vardex
