#include "core/aids/worked_squares.hpp"

#include "core/geo/locator.hpp"
#include "core/log/log_line.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace vardex {

namespace {

// The six characters of a LogLine's locator column in their ranges: the same answer as
// `convertalas` gives for them (the column holds exactly six), without converting.
bool valid_locator_column(std::string_view locator) {
    static constexpr std::array<char, 6> low{'A', 'A', '0', '0', 'A', 'A'};
    static constexpr std::array<char, 6> high{'R', 'R', '9', '9', 'X', 'X'};
    if (locator.size() != 6) {
        return false;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        if (locator[i] < low[i] || locator[i] > high[i]) {
            return false;
        }
    }
    return true;
}

// Large squares numbered field by field: 18 x 18 fields of 10 x 10 squares.
constexpr int kSquares = 18 * 18 * 100;

int square_number(std::string_view locator) {
    return ((locator[0] - 'A') * 18 + (locator[1] - 'A')) * 100 + (locator[2] - '0') * 10 +
           (locator[3] - '0');
}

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
    if (locator.size() != 2 && locator.size() != 4 && locator.size() != 6) {
        return std::nullopt;
    }
    // Field 20 x 10 degrees, square 2 x 1, subsquare 1/12 x 1/24.
    static constexpr std::array<char, 6> low{'A', 'A', '0', '0', 'A', 'A'};
    static constexpr std::array<char, 6> high{'R', 'R', '9', '9', 'X', 'X'};
    static constexpr std::array<double, 3> width{20.0, 2.0, 1.0 / 12.0};
    static constexpr std::array<double, 3> height{10.0, 1.0, 1.0 / 24.0};
    GeoRect area{-180.0, -90.0, 0.0, 0.0};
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

constexpr double kRadian = M_PI / 180.0;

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
    const double angle = std::atan2(length(axis), dot(a, b));
    if (length(axis) < 1e-12) {
        axis = cross(a, Vec{0, 0, 1});
        if (length(axis) < 1e-12) {
            axis = cross(a, Vec{1, 0, 0});
        }
    }
    const double n = length(axis);
    axis = {axis.x / n, axis.y / n, axis.z / n};
    const Vec side = cross(axis, a);
    std::vector<GeoPoint> path;
    path.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const double t = angle * i / segments;
        const Vec p{a.x * std::cos(t) + side.x * std::sin(t), a.y * std::cos(t) + side.y * std::sin(t),
                    a.z * std::cos(t) + side.z * std::sin(t)};
        GeoPoint point{std::atan2(p.y, p.x) / kRadian, std::asin(std::clamp(p.z, -1.0, 1.0)) / kRadian};
        if (!path.empty()) {
            point.longitude += 360.0 * std::round((path.back().longitude - point.longitude) / 360.0);
        }
        path.push_back(point);
    }
    path.front() = *start;
    path.back() = GeoPoint{
        end->longitude + 360.0 * std::round((path.back().longitude - end->longitude) / 360.0), end->latitude};
    return path;
}

} // namespace vardex
