#pragma once

// Where to turn the antenna: the bearing between two locator texts.

#include <optional>
#include <string_view>

namespace vardex {

// The bearing from `own` to `received` in whole degrees 0..359, from the centres of the two
// subsquares, exactly as `vardex-cli qrb` prints it; nothing while either text is not a valid
// locator (the check of `convertalas`). For `bearing_text` of the log panel.
std::optional<int> locator_bearing(std::string_view own, std::string_view received);

} // namespace vardex
