/*
 * Checks vardex::frequency_in_band against a table of band texts and frequencies in hertz. Each
 * row becomes one run of the single parameterised test, which compares the whole optional, so
 * "outside the band" and "no band recognised" cannot pass for each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/edi/bands.hpp"

namespace {

struct FrequencyCase {
    std::string_view pband;
    std::uint64_t hz;
    // False means the text names a known band and hz lies outside it; empty means the text gives
    // no band to compare with. So 432'200'000 Hz is false for "144 MHz" although it is true for
    // "432 MHz".
    std::optional<bool> in_band;
};

class FrequencyInBand : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencyInBand, FollowsTheBandOfThePBandText) {
    const FrequencyCase& c = GetParam();
    EXPECT_EQ(vardex::frequency_in_band(c.pband, c.hz), c.in_band) << c.pband << " " << c.hz;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FrequencyInBand,
    ::testing::Values(
        // Both edges belong to the band, one hertz beyond does not.
        FrequencyCase{"145 MHZ", 144'300'000, true}, FrequencyCase{"145 MHZ", 144'000'000, true},
        FrequencyCase{"145 MHZ", 146'000'000, true}, FrequencyCase{"145 MHZ", 143'999'999, false},
        FrequencyCase{"145 MHZ", 146'000'001, false}, FrequencyCase{"144 MHz", 432'200'000, false},
        FrequencyCase{"432 MHz", 432'200'000, true}, FrequencyCase{"435 MHZ", 439'000'000, true},
        FrequencyCase{"1,3 GHz", 1'296'200'000, true}, FrequencyCase{"1296 MHz", 1'296'200'000, true},
        FrequencyCase{"2,3 GHz", 2'320'200'000, true}, FrequencyCase{"10 GHz", 10'368'200'000, true},
        FrequencyCase{"10 GHz", 1'036'820'000, false}, FrequencyCase{"50 MHz", 50'150'000, true},
        FrequencyCase{"70 MHz", 70'200'000, true}, FrequencyCase{"248 GHz", 248'000'000'000, true},
        // No band named: no frequency is out of it.
        FrequencyCase{"", 144'300'000, std::nullopt}, FrequencyCase{"FM", 144'300'000, std::nullopt},
        FrequencyCase{"7 MHz", 7'050'000, std::nullopt}));

} // namespace
