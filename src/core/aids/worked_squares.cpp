/*
 * Counts worked large squares and finds the best DX, either in one pass over all lines
 * (worked_squares) or step by step in WorkedIndex, where add and remove both run through count
 * with a step of 1 or -1. Both ways share square_number and square_name, so a square is an integer
 * until it is reported. The geometry half is a chain: locator_area gives a rectangle,
 * locator_position its centre, and great_circle_path joins two centres.
 */
#include "core/aids/worked_squares.hpp"

#include "core/geo/locator.hpp"
#include "core/log/log_line.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vardex {

namespace {

// The six characters of a LogLine's locator column in their ranges: the same answer as
// `convertalas` gives for them (the column holds exactly six), without converting.
bool valid_locator_column(std::string_view locator) {
    return is_locator(locator);
}

// Large squares numbered field by field: 18 x 18 fields of 10 x 10 squares.
constexpr int kSquares = 18 * 18 * 100;

// Needs a valid upper-case locator, since the result indexes an array of kSquares counts. JN97
// gives (9 * 18 + 13) * 100 + 97 = 17597. Numbers ascend as the names do alphabetically, which is
// what puts the reported squares in order.
int square_number(std::string_view locator) {
    return ((locator[0] - 'A') * 18 + (locator[1] - 'A')) * 100 + (locator[2] - '0') * 10 +
           (locator[3] - '0');
}

// Inverse of square_number: 17597 has field 175, 175 / 18 = 9 is J, 175 % 18 = 13 is N, and the
// remaining 97 gives the digits.
std::string square_name(int number) {
    const int field = number / 100;
    return {static_cast<char>('A' + field / 18), static_cast<char>('A' + field % 18),
            static_cast<char>('0' + number % 100 / 10), static_cast<char>('0' + number % 10)};
}

} // namespace

WorkedSquares worked_squares(const std::vector<std::string>& lines, std::string_view own_locator) {
    WorkedSquares worked;
    if (convertalas(own_locator)) {
        worked.own_square = std::string(own_locator.substr(0, 4));
    }
    std::vector<int> counts(kSquares, 0);
    const std::string* best = nullptr;
    double best_distance = 0;
    for (const auto& line : lines) {
        if (has_dupe_mark(line)) {
            continue;
        }
        const std::string_view locator = field(line, log_columns::received_locator);
        if (!valid_locator_column(locator)) {
            continue;
        }
        ++counts[static_cast<std::size_t>(square_number(locator))];
        const auto distance = parse_number(field(line, log_columns::distance));
        // The null test lets the first readable distance in even when it is 0; the strict
        // comparison keeps the earlier line on a tie.
        if (distance && (best == nullptr || *distance > best_distance)) {
            best = &line;
            best_distance = *distance;
        }
    }
    for (int number = 0; number < kSquares; ++number) {
        if (const int qsos = counts[static_cast<std::size_t>(number)]; qsos > 0) {
            worked.squares.push_back({square_name(number), qsos});
            worked.most_qsos = std::max(worked.most_qsos, qsos);
        }
    }
    if (best != nullptr) {
        // The cast drops any fraction, so 512.7 is reported as 512.
        worked.best_dx = BestDxQso{std::string(trim_blanks(field(*best, log_columns::callsign))),
                                   std::string(field(*best, log_columns::received_locator)),
                                   static_cast<long long>(best_distance)};
    }
    return worked;
}

std::optional<GeoRect> locator_area(std::string_view locator) {
    while (!locator.empty() && locator.back() == ' ') {
        locator.remove_suffix(1);
    }
    // An empty or all-blank locator ends here with size 0, so the loop below runs at least once
    // and the area has a real extent.
    if (locator.size() != 2 && locator.size() != 4 && locator.size() != 6) {
        return std::nullopt;
    }
    // Field 20 x 10 degrees, square 2 x 1, subsquare 1/12 x 1/24.
    static constexpr std::array<char, 6> low{'A', 'A', '0', '0', 'A', 'A'};
    static constexpr std::array<char, 6> high{'R', 'R', '9', '9', 'X', 'X'};
    static constexpr std::array<double, 3> width{20.0, 2.0, 1.0 / 12.0};
    static constexpr std::array<double, 3> height{10.0, 1.0, 1.0 / 24.0};
    GeoRect area{-180.0, -90.0, 0.0, 0.0};
    // Each pair narrows the area inside the one before. For JN97 the west edge goes -180 + 9 * 20
    // = 0, then + 9 * 2 = 18, and the south edge -90 + 13 * 10 = 40, then + 7 = 47; the last pair
    // sets the size, giving 18 to 20 east and 47 to 48 north.
    for (std::size_t pair = 0; pair * 2 < locator.size(); ++pair) {
        const char lon = locator[pair * 2];
        const char lat = locator[pair * 2 + 1];
        if (lon < low[pair * 2] || lon > high[pair * 2] || lat < low[pair * 2 + 1] ||
            lat > high[pair * 2 + 1]) {
            return std::nullopt;
        }
        area.west += (lon - low[pair * 2]) * width[pair];
        area.south += (lat - low[pair * 2 + 1]) * height[pair];
        area.east = area.west + width[pair];
        area.north = area.south + height[pair];
    }
    return area;
}

std::optional<GeoPoint> locator_position(std::string_view locator) {
    const auto area = locator_area(locator);
    if (!area) {
        return std::nullopt;
    }
    return GeoPoint{(area->west + area->east) / 2, (area->south + area->north) / 2};
}

bool WorkedIndex::CaseLess::operator()(const std::string& a, const std::string& b) const {
    return compare_ignoring_case(a, b) < 0;
}

// The entity counts are keyed by the lookup's answers, so they must be rebuilt when it changes;
// otherwise a later remove would look for codes that were never counted.
void WorkedIndex::set_entity_lookup(EntityOf entity_of, const std::vector<std::string>& lines) {
    m_entity_of = std::move(entity_of);
    rebuild(lines);
}

// The entity lookup stays, so rebuild can count entities again without being given it anew.
void WorkedIndex::clear() {
    m_claimed_squares.clear();
    m_entities.clear();
    m_map_squares.clear();
    m_by_distance.clear();
}

void WorkedIndex::rebuild(const std::vector<std::string>& lines) {
    clear();
    for (const auto& line : lines) {
        add(line);
    }
}

void WorkedIndex::add(const std::string& line) {
    count(line, 1);
}

void WorkedIndex::remove(const std::string& line) {
    count(line, -1);
}

// No lookup and the code "000" both come back as an empty string, so callers have a single test
// for "no entity".
std::string WorkedIndex::entity_code(std::string_view callsign) const {
    if (!m_entity_of) {
        return {};
    }
    std::string code = m_entity_of(trim_blanks(callsign));
    code.resize(std::min<std::size_t>(code.size(), 3));
    return code == "000" ? std::string() : code;
}

namespace {

// A key exists only while its count is positive: new_square and new_entity ask just whether the
// key is there, and worked lists every entry of the map. Stepping down a key that is absent
// changes nothing.
template <typename Map, typename Key> void step_count(Map& map, const Key& key, int step) {
    auto found = map.find(key);
    if (found == map.end()) {
        if (step > 0) {
            map.emplace(key, step);
        }
        return;
    }
    found->second += step;
    if (found->second <= 0) {
        map.erase(found);
    }
}

} // namespace

// The keys come from the line's own text, so a line must be removed exactly as it was added; one
// edited in between would step down other counts. Claimed squares and entities are counted before
// the locator check, map squares and distances only after it.
void WorkedIndex::count(const std::string& line, int step) {
    if (has_dupe_mark(line)) {
        return;
    }
    const std::string_view locator = field(line, log_columns::received_locator);
    step_count(m_claimed_squares, std::string(locator.substr(0, 4)), step);
    if (const std::string code = entity_code(field(line, log_columns::callsign)); !code.empty()) {
        step_count(m_entities, code, step);
    }
    if (!valid_locator_column(locator)) {
        return;
    }
    step_count(m_map_squares, square_number(locator), step);
    const auto distance = parse_number(field(line, log_columns::distance));
    if (!distance) {
        return;
    }
    if (step > 0) {
        m_by_distance[*distance].insert(line);
        return;
    }
    const auto lines = m_by_distance.find(*distance);
    if (lines == m_by_distance.end()) {
        return;
    }
    // Equal keys stand together; the one equal byte for byte goes.
    const auto [first, last] = lines->second.equal_range(line);
    for (auto it = first; it != last; ++it) {
        if (*it == line) {
            // Erasing by iterator takes out one line; erasing by value would take every line that
            // CaseLess holds equal. The loop must stop here because the iterator is no longer
            // valid.
            lines->second.erase(it);
            break;
        }
    }
    // No empty set may stay behind, because worked reads the first line of the longest distance
    // without testing for one.
    if (lines->second.empty()) {
        m_by_distance.erase(lines);
    }
}

bool WorkedIndex::new_square(std::string_view typed_locator) const {
    // Brought to the column's width first, so that the four characters compared are cut from the
    // same layout as those count stored.
    const std::string locator = fit(std::string(typed_locator), log_columns::received_locator.width);
    if (!convertalas(trim_blanks(locator))) {
        return false;
    }
    return !m_claimed_squares.contains(locator.substr(0, 4));
}

bool WorkedIndex::new_entity(std::string_view typed_callsign) const {
    // Only as much of the typed text as the callsign column holds is looked up.
    const std::string code = entity_code(trim_blanks(typed_callsign.substr(0, log_columns::callsign.width)));
    return !code.empty() && !m_entities.contains(code);
}

WorkedSquares WorkedIndex::worked(std::string_view own_locator) const {
    WorkedSquares worked;
    if (convertalas(own_locator)) {
        worked.own_square = std::string(own_locator.substr(0, 4));
    }
    worked.squares.reserve(m_map_squares.size());
    for (const auto& [number, qsos] : m_map_squares) {
        worked.squares.push_back({square_name(number), qsos});
        worked.most_qsos = std::max(worked.most_qsos, qsos);
    }
    if (!m_by_distance.empty()) {
        // The map ascends by distance, so its last entry is the longest; on a tie the first line
        // in CaseLess order is taken.
        const auto& [distance, lines] = *m_by_distance.rbegin();
        const std::string& best = *lines.begin();
        worked.best_dx = BestDxQso{std::string(trim_blanks(field(best, log_columns::callsign))),
                                   std::string(field(best, log_columns::received_locator)),
                                   static_cast<long long>(distance)};
    }
    return worked;
}

namespace {

struct Vec {
    double x, y, z;
};

Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double length(Vec a) {
    return std::sqrt(dot(a, a));
}

constexpr double kRadian = std::numbers::pi / 180.0;

// Unit vector from the earth's centre: x points to 0 east on the equator, y to 90 east, z to the
// north pole.
Vec unit(GeoPoint p) {
    const double lon = p.longitude * kRadian;
    const double lat = p.latitude * kRadian;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

} // namespace

std::vector<GeoPoint> great_circle_path(std::string_view from, std::string_view to, int segments) {
    const auto start = locator_position(from);
    const auto end = locator_position(to);
    if (!start || !end || segments < 1) {
        return {};
    }
    const Vec a = unit(*start);
    const Vec b = unit(*end);
    // Rotate a towards b about the axis normal to both; for (nearly) the same or opposite points
    // any great circle through a will do: take the one through the poles.
    Vec axis = cross(a, b);
    // atan2 stays accurate for very small angles and those near 180 degrees, where an arc cosine
    // loses digits. The result lies between 0 and pi, so the path follows the shorter arc.
    const double angle = std::atan2(length(axis), dot(a, b));
    // A vanishing axis could not be scaled to length 1 below. The second fallback serves a start
    // at a pole, where the product with the z axis vanishes as well.
    if (length(axis) < 1e-12) {
        axis = cross(a, Vec{0, 0, 1});
        if (length(axis) < 1e-12) {
            axis = cross(a, Vec{1, 0, 0});
        }
    }
    const double n = length(axis);
    axis = {axis.x / n, axis.y / n, axis.z / n};
    // A unit vector 90 degrees from a on the side of b, so a * cos(t) + side * sin(t) walks the
    // circle, from a at t = 0 to b at t = angle.
    const Vec side = cross(axis, a);
    std::vector<GeoPoint> path;
    path.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const double t = angle * i / segments;
        const Vec p{a.x * std::cos(t) + side.x * std::sin(t), a.y * std::cos(t) + side.y * std::sin(t),
                    a.z * std::cos(t) + side.z * std::sin(t)};
        // Rounding can carry p.z just past 1, where asin would give NaN.
        GeoPoint point{std::atan2(p.y, p.x) / kRadian, std::asin(std::clamp(p.z, -1.0, 1.0)) / kRadian};
        if (!path.empty()) {
            // Shifts by whole turns to stay nearest the previous point: after 179, a longitude of
            // -179 becomes 181.
            point.longitude += 360.0 * std::round((path.back().longitude - point.longitude) / 360.0);
        }
        path.push_back(point);
    }
    // The computed ends carry rounding errors, so the exact centres replace them. The last one
    // keeps the turns gathered on the way: an end at -170 reached as 190 is stored as 190.
    path.front() = *start;
    path.back() = GeoPoint{
        end->longitude + 360.0 * std::round((path.back().longitude - end->longitude) / 360.0), end->latitude};
    return path;
}

} // namespace vardex
