#pragma once

// What the map shows: the large squares worked (JN97, JO70, ...) with their number of QSOs, the own
// square and the best DX; and the geometry to draw them, in degrees, so that the window only
// projects and paints.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardex {

struct SquareCount {
    std::string square; // four characters, "JN97"
    int qsos = 0;
    bool operator==(const SquareCount&) const = default;
};

struct BestDxQso {
    std::string callsign; // trimmed
    std::string locator;  // six characters
    long long distance = 0;
    bool operator==(const BestDxQso&) const = default;
};

struct WorkedSquares {
    std::vector<SquareCount> squares; // ascending by square
    int most_qsos = 0;                // the largest count, for shading
    std::string own_square;           // empty when the own locator is not valid
    std::optional<BestDxQso> best_dx; // the QSO with the longest distance, the first on a tie
};

// From the log lines: every line with a valid received locator (the check of `convertalas`)
// counts for its large square; lines marked "D" are passed over. The best DX is judged on the
// lines' distance column, as the claimed result judges it.
WorkedSquares worked_squares(const std::vector<std::string>& lines, std::string_view own_locator);

// Degrees, east and north positive.
struct GeoPoint {
    double longitude = 0.0;
    double latitude = 0.0;
    bool operator==(const GeoPoint&) const = default;
};

struct GeoRect {
    double west = 0.0, south = 0.0, east = 0.0, north = 0.0;
    bool operator==(const GeoRect&) const = default;
};

// The area a field ("JN"), large square ("JN97") or subsquare ("JN97MM") covers; trailing blanks
// are allowed, anything else that is not such a locator gives nothing.
std::optional<GeoRect> locator_area(std::string_view locator);

// The centre of that area: for a subsquare the point every distance and bearing starts from.
std::optional<GeoPoint> locator_position(std::string_view locator);

// The great circle from one locator's centre to the other's as `segments` + 1 points, the two ends
// included. Longitudes run on without a jump (they may pass 180 or -180), so consecutive points can
// be joined by straight lines after projecting. Empty when either locator is not valid.
std::vector<GeoPoint> great_circle_path(std::string_view from, std::string_view to, int segments = 64);

} // namespace vardex
