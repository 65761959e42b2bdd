#pragma once

#include <string>

#include "core/aids/known_locators.hpp"

namespace vardex {

// "ismert: KN22EE (9 log)", "ismert: KN22EE (9 log) / KN21EE (1)", then the earlier QSO when there
// is one ("; korábban: 2026-09-05, 432 MHz"): the hint beside the received locator (Windows-1250).
// A locator only the log being kept gives is "(ebben a logban)" in place of its count.
std::string known_locator_hint(const KnownLocator& known);

} // namespace vardex
