/*
 * Converts both locator texts to positions and computes the bearing only when both conversions
 * succeed.
 */
#include "core/aids/bearing.hpp"

#include "core/geo/locator.hpp"

namespace vardex {

std::optional<int> locator_bearing(std::string_view own, std::string_view received) {
    const auto o = convertalas(own);
    const auto r = convertalas(received);
    if (!o || !r) {
        return std::nullopt;
    }
    return bearing_degrees(*o, *r);
}

} // namespace vardex
