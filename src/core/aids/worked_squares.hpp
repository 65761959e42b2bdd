#pragma once

// What the map shows: the large squares worked (JN97, JO70, ...) with their number of QSOs, the own
// square and the best DX; and the geometry to draw them, in degrees, so that the window only
// projects and paints.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The squares, DXCC entities and best DX of a log, kept with every change of it, so that neither a
// key stroke nor a change of the log passes over the whole log.
class WorkedIndex {
public:
    // The entity code of a callsign: the first three characters of the DXCC lookup's answer,
    // "000" for a callsign without an entity.
    using EntityOf = std::function<std::string(std::string_view callsign)>;

    WorkedIndex() = default;
    explicit WorkedIndex(const std::vector<std::string>& lines) { rebuild(lines); }

    // The entity lookup, and every line counted again with it.
    void set_entity_lookup(EntityOf entity_of, const std::vector<std::string>& lines);

    void add(const std::string& line);
    void remove(const std::string& line);
    void clear();
    void rebuild(const std::vector<std::string>& lines);

    // As the claimed results count squares: the first four characters of a line's locator column
    // as they stand, on the lines without the duplicate mark. A locator that is not valid is never
    // new (nothing true to announce).
    bool new_square(std::string_view typed_locator) const;
    // As the claimed results count entities: by code, on the lines without the duplicate mark; a
    // callsign without an entity, or no lookup, is never new.
    bool new_entity(std::string_view typed_callsign) const;

    // The same picture `worked_squares` draws from the lines.
    WorkedSquares worked(std::string_view own_locator) const;

private:
    void count(const std::string& line, int step);
    std::string entity_code(std::string_view callsign) const;

    EntityOf m_entity_of;
    std::unordered_map<std::string, int> m_claimed_squares; // first four characters -> lines
    std::unordered_map<std::string, int> m_entities;        // entity code -> lines
    std::map<int, int> m_map_squares;                       // valid large square number -> lines
    struct CaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    // Distance -> the lines of that distance in list order, for the best DX.
    std::map<double, std::multiset<std::string, CaseLess>> m_by_distance;
};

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
