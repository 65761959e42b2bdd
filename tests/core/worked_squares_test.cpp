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

TEST(MapGeometry, AreasAndCentresOfFieldsSquaresAndSubsquares) {
    EXPECT_EQ(locator_area("JN"), (GeoRect{0, 40, 20, 50}));
    EXPECT_EQ(locator_area("JN97"), (GeoRect{18, 47, 20, 48}));
    EXPECT_EQ(locator_area("AA00"), (GeoRect{-180, -90, -178, -89}));
    EXPECT_EQ(locator_area("RR99"), (GeoRect{178, 89, 180, 90}));
    const auto centre = locator_position("JN97MM  ");
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->longitude, 19.041667, 1e-6);
    EXPECT_NEAR(centre->latitude, 47.520833, 1e-6);
    EXPECT_NEAR(locator_position("IO91WM")->longitude, -0.125, 1e-9);
    for (const char* bad : {"", "J", "JN9", "JN97M", "JN97MMA", "jn97", "JS97", "JN9A", "JN97MY", " JN97"}) {
        EXPECT_EQ(locator_area(bad), std::nullopt) << "'" << bad << "'";
    }
}

TEST(MapGeometry, GreatCirclePathRunsThroughTheKnownMidpoint) {
    // Two points on one parallel, 20 degrees apart: the great circle bulges towards the pole, its
    // midpoint at tan(lat) / cos(10 degrees), 50.452089 degrees north.
    const auto path = great_circle_path("JO50AA", "KO50AA", 64);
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
    EXPECT_NEAR(pacific.back().longitude, 180.0 + 1.0 / 24, 1e-9);

    EXPECT_TRUE(great_circle_path("JN97MM", "").empty());
    EXPECT_EQ(great_circle_path("JN97MM", "JN97MM", 4).size(), 5u);
}

} // namespace
} // namespace vardex
