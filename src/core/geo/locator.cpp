#include "core/geo/locator.hpp"

#include "core/text/text.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace vardex {

namespace {

// The characters allowed at each of the six places: field, square, subsquare.
constexpr char kLocatorLow[6] = {'A', 'A', '0', '0', 'A', 'A'};
constexpr char kLocatorHigh[6] = {'R', 'R', '9', '9', 'X', 'X'};

// Each character of the text within the range of its place.
bool in_locator_ranges(std::string_view text, LocatorLetters letters) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = letters == LocatorLetters::either_case ? ascii_upper(text[i]) : text[i];
        if (c < kLocatorLow[i] || c > kLocatorHigh[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool is_locator(std::string_view text, LocatorLetters letters) {
    return text.size() == 6 && in_locator_ranges(text, letters);
}

bool is_grid_square(std::string_view text, LocatorLetters letters) {
    return text.size() == 4 && in_locator_ranges(text, letters);
}

std::optional<LatLon> convertalas(std::string_view locator) {
    if (trim_blanks(to_upper(locator)).size() != 6) {
        return std::nullopt;
    }
    // Trailing blanks may follow, so the text is at least six characters long here; but a
    // text with leading blanks also trims to six, and then its first characters are blanks.
    if (locator.size() < 6 || !is_locator(locator.substr(0, 6))) {
        return std::nullopt;
    }
    const int c1 = locator[0] - 'A';
    const int c2 = locator[1] - 'A';
    const int c3 = locator[2] - '0';
    const int c4 = locator[3] - '0';
    const int c5 = locator[4] - 'A';
    const int c6 = locator[5] - 'A';
    const double latitude = static_cast<double>(c2 * 10 - 90 + c4) + c6 / 24.0 + 1.0 / 48.0;
    const double longitude = static_cast<double>(c1 * 20 - 180 + c3 * 2) + c5 / 12.0 + 1.0 / 24.0;
    return LatLon{longitude * (kPi / 180.0), latitude * (kPi / 180.0)};
}

std::optional<Message> locator_problem(std::string_view locator) {
    if (convertalas(locator)) {
        return std::nullopt;
    }
    const std::size_t length = trim_blanks(to_upper(locator)).size();
    if (length == 0) {
        return Message(locator.empty() ? MessageCode::locator_empty : MessageCode::locator_only_blanks);
    }
    if (length != 6) {
        return Message(MessageCode::locator_length, {std::to_string(length)});
    }
    if (locator.front() == ' ') {
        return Message(MessageCode::locator_leading_blank);
    }
    const std::string upper = to_upper(locator);
    static constexpr MessageCode kExpected[6] = {MessageCode::locator_needs_field_letter,
                                                 MessageCode::locator_needs_field_letter,
                                                 MessageCode::locator_needs_digit,
                                                 MessageCode::locator_needs_digit,
                                                 MessageCode::locator_needs_subsquare_letter,
                                                 MessageCode::locator_needs_subsquare_letter};
    for (std::size_t i = 0; i < 6; ++i) {
        if (upper[i] < kLocatorLow[i] || upper[i] > kLocatorHigh[i]) {
            return Message(kExpected[i], {std::to_string(i + 1)});
        }
    }
    return Message(MessageCode::locator_small_letters, {std::string(trim_blanks(upper))});
}

namespace {

constexpr int kGridSteps = 100000;         // grid points per quarter circle
constexpr int kLastIndex = 2 * kGridSteps; // the grid runs on to half a circle

double grid_angle(int i) {
    return ((kPi / 2) * i) / kGridSteps;
}

} // namespace

double transform(LatLon received, LatLon own) {
    const double R = (0.56 * std::sin(own.latitude + received.latitude - kPi / 2) + 111.1451) * (180 / kPi);
    const double c =
        std::sin(received.latitude) * std::sin(own.latitude) +
        std::cos(own.latitude) * std::cos(received.latitude) * std::cos(received.longitude - own.longitude);
    // cos is strictly decreasing on the grid, so |c - cos(theta_i)| is smallest at the grid point
    // next to the arc cosine of c. Away from the middle between two grid points that is simply
    // the nearest one; the boundary between i and i+1 lies where c is the mean of their cosines,
    // at most (step/8) cot(theta) index units from the middle, well inside the band compared
    // exactly below except for the first and last few points, which are always compared.
    const double theta = std::acos(std::clamp(c, -1.0, 1.0));
    const double position = theta / (kPi / 2) * kGridSteps;
    const double below = std::floor(position);
    const int lower = static_cast<int>(below);
    int best = static_cast<int>(std::lround(position));
    if (std::fabs(position - below - 0.5) < 0.05 || lower <= 10 || lower >= kLastIndex - 10) {
        const int first = std::max(0, lower - 1);
        const int last = std::min(kLastIndex, lower + 2);
        best = first;
        double best_difference = std::fabs(c - std::cos(grid_angle(first)));
        for (int i = first + 1; i <= last; ++i) {
            const double difference = std::fabs(c - std::cos(grid_angle(i)));
            if (difference < best_difference) {
                best_difference = difference;
                best = i;
            }
        }
    }
    best = std::clamp(best, 0, kLastIndex);
    return std::floor(grid_angle(best) * R);
}

double qrb_distance(std::string_view received, std::string_view own) {
    if (received == own) {
        return 5.0;
    }
    const auto r = convertalas(received);
    const auto o = convertalas(own);
    if (!r || !o) {
        return 0.0;
    }
    return transform(*r, *o);
}

int bearing_degrees(LatLon own, LatLon received) {
    const double d_lon = received.longitude - own.longitude;
    const double y = std::sin(d_lon) * std::cos(received.latitude);
    const double x = std::cos(own.latitude) * std::sin(received.latitude) -
                     std::sin(own.latitude) * std::cos(received.latitude) * std::cos(d_lon);
    double degrees = std::atan2(y, x) * 180.0 / std::numbers::pi;
    if (degrees < 0) {
        degrees += 360.0;
    }
    const int whole = static_cast<int>(std::lround(degrees));
    return whole % 360;
}

std::optional<int> parse_multiplier(std::string_view text) {
    const auto value = parse_number(text);
    if (!value || *value != std::floor(*value) || *value < 1 || *value > 9) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

QrbTexts qrb_texts(int rule_index, std::string_view own_sex, std::string_view received_sex, double distance,
                   std::string_view multiplier) {
    QrbTexts texts;
    if (rule_index == static_cast<int>(ContestRule::yl_om)) {
        const char own = own_sex.empty() ? ' ' : own_sex.front();
        const char received = received_sex.empty() ? ' ' : received_sex.front();
        texts.distance = zero_padded(own == received ? 1 : 5, 5);
        texts.points = texts.distance;
        return texts;
    }
    const auto m = parse_multiplier(multiplier);
    if (!m) {
        texts.status = QrbTexts::Status::bad_multiplier;
        return texts;
    }
    texts.distance = zero_padded(round_half_even(distance), 5);
    texts.points = zero_padded(round_half_even(*m * distance), 5);
    return texts;
}

} // namespace vardex
