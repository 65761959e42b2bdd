// Locator conversion, distance, bearing and the QSO texts. Input: OWN<TAB>RECEIVED<TAB>MULTIPLIER.
// The distance must equal the plain scan of the central angle over the whole 0..180 degree grid,
// tie-break included.

#include "fuzz_check.hpp"

#include "core/geo/locator.hpp"
#include "core/text/text.hpp"
#include "support/reference_scan.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using vardex::kPi;
using vardex::LatLon;

// An empty text passes as well, so the callers also check the size. A minus sign or a blank fails.
bool all_digits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A refused locator passes here without any check, because only a converted point has ranges to
// keep. Both bounds are strict: a point on a pole or on the 180 degree meridian fails.
void check_converted(std::string_view text, const std::optional<LatLon>& point) {
    if (!point) {
        return;
    }
    FUZZ_CHECK(text.size() >= 6);
    FUZZ_CHECK(std::fabs(point->latitude) < kPi / 2);
    FUZZ_CHECK(std::fabs(point->longitude) < kPi);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = vardex::fuzz::split(vardex::fuzz::as_text(data, size), '\t');
    // The split gives at least one part even for empty input, so the first part can be read
    // unconditionally. A missing third part becomes "1", while one that is present but empty stays
    // empty.
    const std::string_view own = parts[0];
    const std::string_view received = parts.size() > 1 ? parts[1] : std::string_view();
    const std::string_view multiplier = parts.size() > 2 ? parts[2] : std::string_view("1");

    const auto own_point = vardex::convertalas(own);
    const auto received_point = vardex::convertalas(received);
    check_converted(own, own_point);
    check_converted(received, received_point);

    const double distance = vardex::qrb_distance(received, own);
    // Equal texts come before the test for valid locators: even two empty ones, as from input of
    // no bytes, must give 5.0.
    if (received == own) {
        FUZZ_CHECK(distance == 5.0);
    } else if (!own_point || !received_point) {
        FUZZ_CHECK(distance == 0.0);
    } else {
        // Exact comparison without a tolerance. The scan takes the received point first and
        // transform the own point first, so a result that depended on the order would fail.
        FUZZ_CHECK(distance == vardex::reference::transform_table_scan(*received_point, *own_point));
        FUZZ_CHECK(distance == vardex::transform(*own_point, *received_point));
        FUZZ_CHECK(distance >= 0.0 && distance < 20100.0);
        const int bearing = vardex::bearing_degrees(*own_point, *received_point);
        FUZZ_CHECK(bearing >= 0 && bearing <= 359);
    }

    for (int rule = 0; rule <= 3; ++rule) {
        const auto texts = vardex::qrb_texts(rule, own, received, distance, multiplier);
        if (texts.status == vardex::QrbTexts::Status::bad_multiplier) {
            FUZZ_CHECK(rule != 2 && !vardex::parse_multiplier(multiplier));
            FUZZ_CHECK(texts.distance.empty() && texts.points.empty());
            continue;
        }
        // Five digits is the least width, not a fixed one: 20000 times 9 gives 180000, which has
        // six.
        FUZZ_CHECK(texts.distance.size() >= 5 && all_digits(texts.distance));
        FUZZ_CHECK(texts.points.size() >= 5 && all_digits(texts.points));
        if (rule == 2) {
            FUZZ_CHECK(texts.distance == "00001" || texts.distance == "00005");
            FUZZ_CHECK(texts.points == texts.distance);
        } else {
            // The product is rounded, not the distance: 100.5 with multiplier 1 gives "00100",
            // with multiplier 2 "00201".
            const int m = *vardex::parse_multiplier(multiplier);
            FUZZ_CHECK(texts.points == vardex::zero_padded(vardex::round_half_even(m * distance), 5));
        }
    }
    return 0;
}
