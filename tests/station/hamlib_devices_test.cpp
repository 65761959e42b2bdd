#include "station/hamlib_devices.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>

#include "support/hamlib_daemons.hpp"

using vardex::DeviceSettings;
using vardex::station::Radio;
using vardex::station::RadioReading;
using vardex::station::Rotator;
using vardex::testing::daemon_command;
using vardex::testing::free_loopback_port;
using vardex::testing::HamlibDaemon;
using Clock = std::chrono::steady_clock;

namespace {

DeviceSettings device(int model, std::string port = {}) {
    return DeviceSettings{true, model, std::move(port), 9600};
}

std::string loopback(int port) {
    return "127.0.0.1:" + std::to_string(port);
}

// Polls the rotator until it stands at the bearing (a dummy turns a few degrees a second).
std::optional<double> wait_for_azimuth(Rotator& rotator, double bearing) {
    const auto deadline = Clock::now() + std::chrono::seconds(90);
    std::optional<double> azimuth;
    while (Clock::now() < deadline) {
        azimuth = rotator.azimuth();
        if (azimuth && std::abs(*azimuth - bearing) < 0.5) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return azimuth;
}

class HamlibDevices : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vardex::station::silence_hamlib(); }
};

TEST_F(HamlibDevices, ModelListsHoldTheDummiesAndTheNetworkModels) {
    const auto has = [](const std::vector<vardex::station::DeviceModel>& models, int number) {
        return std::any_of(models.begin(), models.end(),
                           [number](const auto& model) { return model.model == number; });
    };
    const auto radios = vardex::station::radio_models();
    const auto rotators = vardex::station::rotator_models();
    EXPECT_GT(radios.size(), 100U);
    EXPECT_TRUE(has(radios, 1));
    EXPECT_TRUE(has(radios, vardex::station::kNetRadioModel));
    EXPECT_TRUE(has(rotators, 1));
    EXPECT_TRUE(has(rotators, vardex::station::kNetRotatorModel));
    EXPECT_TRUE(std::is_sorted(radios.begin(), radios.end(),
                               [](const auto& a, const auto& b) { return a.model < b.model; }));
}

TEST(LogModeOf, MapsTheModesTheLogKnows) {
    const std::pair<const char*, std::optional<std::string_view>> cases[] = {
        {"USB", "SSB"},     {"LSB", "SSB"},        {"CW", "CW"},          {"CWR", "CW"},
        {"FM", "FM"},       {"FMN", "FM"},         {"AM", std::nullopt},  {"PKTUSB", std::nullopt},
        {"", std::nullopt}, {"usb", std::nullopt}, {"WFM", std::nullopt},
    };
    for (const auto& [hamlib, log] : cases) {
        EXPECT_EQ(vardex::station::log_mode_of(hamlib), log) << hamlib;
    }
}

TEST_F(HamlibDevices, UnknownModelIsRefusedWithAReason) {
    Radio radio;
    EXPECT_FALSE(radio.open(device(987654)));
    EXPECT_FALSE(radio.is_open());
    EXPECT_NE(radio.last_error().find("987654"), std::string::npos);
    EXPECT_FALSE(radio.read());
    Rotator rotator;
    EXPECT_FALSE(rotator.open(device(987654)));
    EXPECT_FALSE(rotator.turn_to(10));
}

TEST_F(HamlibDevices, InProcessDummiesAnswer) {
    Radio radio;
    ASSERT_TRUE(radio.open(device(1))) << radio.last_error();
    const std::optional<RadioReading> reading = radio.read();
    ASSERT_TRUE(reading) << radio.last_error();
    EXPECT_GT(reading->hz, 0U);

    Rotator rotator;
    ASSERT_TRUE(rotator.open(device(1))) << rotator.last_error();
    for (const int bearing : {20, 5}) {
        ASSERT_TRUE(rotator.turn_to(bearing)) << rotator.last_error();
        const std::optional<double> azimuth = wait_for_azimuth(rotator, bearing);
        ASSERT_TRUE(azimuth) << rotator.last_error();
        EXPECT_NEAR(*azimuth, bearing, 0.5);
    }
}

TEST_F(HamlibDevices, RadioThroughRigctldFollowsTheDaemonLosesItAndComesBack) {
    HamlibDaemon daemon("rigctld", free_loopback_port());
    ASSERT_TRUE(daemon.start());
    Radio radio;
    ASSERT_TRUE(radio.open(device(vardex::station::kNetRadioModel, loopback(daemon.port()))))
        << radio.last_error();
    ASSERT_EQ(daemon_command(daemon.port(), "F 144300000\n"), "RPRT 0");
    ASSERT_EQ(daemon_command(daemon.port(), "M CWR 0\n"), "RPRT 0");
    EXPECT_EQ(radio.read(), (RadioReading{144'300'000, "CWR"}));

    daemon.stop();
    const auto before = Clock::now();
    EXPECT_FALSE(radio.read());
    EXPECT_FALSE(radio.last_error().empty());
    // One short line for the operator, not Hamlib's debug trace.
    EXPECT_EQ(radio.last_error().find('\n'), std::string::npos);
    EXPECT_LT(radio.last_error().size(), 80U);
    // The answer comes within the device timeout, not after a long hang.
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(10));
    radio.close();
    EXPECT_FALSE(radio.open(device(vardex::station::kNetRadioModel, loopback(daemon.port()))));

    ASSERT_TRUE(daemon.start());
    ASSERT_TRUE(radio.open(device(vardex::station::kNetRadioModel, loopback(daemon.port()))))
        << radio.last_error();
    EXPECT_TRUE(radio.read());
}

TEST_F(HamlibDevices, RotatorThroughRotctldTurnsToTheBearing) {
    HamlibDaemon daemon("rotctld", free_loopback_port());
    ASSERT_TRUE(daemon.start());
    Rotator rotator;
    ASSERT_TRUE(rotator.open(device(vardex::station::kNetRotatorModel, loopback(daemon.port()))))
        << rotator.last_error();
    ASSERT_TRUE(rotator.turn_to(45)) << rotator.last_error();
    const std::optional<double> azimuth = wait_for_azimuth(rotator, 45);
    ASSERT_TRUE(azimuth) << rotator.last_error();
    EXPECT_NEAR(*azimuth, 45, 0.5);

    daemon.stop();
    EXPECT_FALSE(rotator.azimuth());
}

} // namespace
