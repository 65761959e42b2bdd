/*
 * Checks the radio and rotator wrappers against Hamlib itself, first with its in-process dummy
 * models, then over the loopback network through rigctld and rotctld daemons the tests start. A
 * device is opened at the port the daemon reports, since that can differ from the one asked for.
 * The radio test sets values at the daemon with daemon_command() and reads them back through
 * Radio, while the rotator tests send a bearing and poll until it is reached. The mappings of mode
 * names and of Hamlib codes are tested as plain functions, with no device open.
 */
#include "station/hamlib_devices.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>

#include "support/fake_station.hpp"
#include "support/hamlib_daemons.hpp"

using vardex::DeviceSettings;
using vardex::station::DeviceFault;
using vardex::station::DeviceReason;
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
    // The deadline bounds the wait. A failed poll does not end it, and on timeout the last poll's
    // result is returned, which may be empty or short of the bearing, so callers check both. The
    // difference is a plain one without wrapping at 360, so bearings should lie away from north.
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
    // gtest runs this once, before the first test of the suite. The tests declared with plain TEST
    // open no device and do without it.
    static void SetUpTestSuite() { vardex::station::silence_hamlib(); }
};

TEST_F(HamlibDevices, ModelListsHoldTheDummiesAndTheNetworkModels) {
    const auto has = [](const std::vector<vardex::station::DeviceModel>& models, int number) {
        return std::any_of(models.begin(), models.end(),
                           [number](const auto& model) { return model.model == number; });
    };
    const auto radios = vardex::station::radio_models();
    const auto rotators = vardex::station::rotator_models();
    // A lower bound and not an exact count, because the number of models differs between Hamlib
    // releases.
    EXPECT_GT(radios.size(), 100U);
    EXPECT_TRUE(has(radios, 1));
    EXPECT_TRUE(has(radios, vardex::station::kNetRadioModel));
    EXPECT_TRUE(has(rotators, 1));
    EXPECT_TRUE(has(rotators, vardex::station::kNetRotatorModel));
    EXPECT_TRUE(std::is_sorted(radios.begin(), radios.end(),
                               [](const auto& a, const auto& b) { return a.model < b.model; }));
}

TEST(LogModeOf, MapsTheModesTheLogKnows) {
    // Names must match whole and in case: "usb" has no log mode, and neither PKTUSB nor WFM is
    // taken for the USB or FM it contains. A mode the log lacks gives nullopt, not a nearest
    // guess.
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
    // The reason carries the refused model number beside the fault. After the failed open, a read
    // or a turn reports failure and does not reach a device.
    EXPECT_EQ(radio.last_error(), (DeviceReason{DeviceFault::no_such_model, 987654}));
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
    // 5 after 20 makes the rotator turn back, so both directions are covered.
    for (const int bearing : {20, 5}) {
        ASSERT_TRUE(rotator.turn_to(bearing)) << rotator.last_error();
        const std::optional<double> azimuth = wait_for_azimuth(rotator, bearing);
        ASSERT_TRUE(azimuth) << rotator.last_error();
        EXPECT_NEAR(*azimuth, bearing, 0.5);
    }
}

TEST_F(HamlibDevices, RadioThroughRigctldFollowsTheDaemonLosesItAndComesBack) {
    HamlibDaemon daemon("rigctld");
    ASSERT_TRUE(daemon.start());
    Radio radio;
    ASSERT_TRUE(radio.open(device(vardex::station::kNetRadioModel, loopback(daemon.port()))))
        << radio.last_error();
    // Set at the daemon and not through Radio, so the reading below can have come from nowhere but
    // the network.
    ASSERT_EQ(daemon_command(daemon.port(), "F 144300000\n"), "RPRT 0");
    ASSERT_EQ(daemon_command(daemon.port(), "M CWR 0\n"), "RPRT 0");
    EXPECT_EQ(radio.read(), (RadioReading{144'300'000, "CWR"}));

    // An answer that is no frequency the radio can be on is a bad answer, not a reading.
    for (const char* bad : {"F nan\n", "F inf\n", "F 1e300\n", "F -144300000\n"}) {
        const std::string set = daemon_command(daemon.port(), bad);
        if (set != "RPRT 0") {
            continue; // refused by the daemon itself: the radio keeps its last frequency
        }
        EXPECT_FALSE(radio.read()) << bad;
        EXPECT_EQ(radio.last_error(), (DeviceReason{DeviceFault::bad_frequency, 0})) << bad;
    }
    // Needed in case the daemon took the last bad value, as the next read would then fail again.
    // That read also shows that a bad answer does not close the radio.
    ASSERT_EQ(daemon_command(daemon.port(), "F 144300000\n"), "RPRT 0");
    EXPECT_TRUE(radio.read()) << radio.last_error();

    daemon.stop();
    const auto before = Clock::now();
    EXPECT_FALSE(radio.read());
    // The port, the timeout or the answer is named.
    const DeviceFault lost = radio.last_error().fault;
    EXPECT_TRUE(lost == DeviceFault::port_unreachable || lost == DeviceFault::no_answer ||
                lost == DeviceFault::bad_answer)
        << radio.last_error();
    // The answer comes within the device timeout, not after a long hang.
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(10));
    radio.close();
    EXPECT_FALSE(radio.open(device(vardex::station::kNetRadioModel, loopback(daemon.port()))));

    ASSERT_TRUE(daemon.start());
    // The port is asked for again, because a restarted daemon may have moved to another one. The
    // same Radio object is reused, so a close and a failed open must leave it able to open.
    ASSERT_TRUE(radio.open(device(vardex::station::kNetRadioModel, loopback(daemon.port()))))
        << radio.last_error();
    EXPECT_TRUE(radio.read());
}

TEST(HamlibReason, EveryCodeHasAReasonOfItsOwn) {
    // For these codes the sign makes no difference, so -5 and 5 give the same reason. A code
    // outside the known ones is kept as given: -99 comes back as unknown_code with -99.
    for (int code = 1; code <= 20; ++code) {
        const DeviceReason reason = vardex::station::hamlib_reason(-code);
        EXPECT_EQ(reason, vardex::station::hamlib_reason(code));
        EXPECT_NE(reason.fault, DeviceFault::none) << code;
        EXPECT_NE(reason.fault, DeviceFault::unknown_code) << code;
    }
    EXPECT_EQ(vardex::station::hamlib_reason(0), DeviceReason{});
    EXPECT_EQ(vardex::station::hamlib_reason(-5), (DeviceReason{DeviceFault::no_answer, 0}));
    EXPECT_EQ(vardex::station::hamlib_reason(-99), (DeviceReason{DeviceFault::unknown_code, -99}));
}

// A port another program holds: the daemon can not bind it and exits, and a test's daemon takes
// another port instead of talking to whoever holds this one.
TEST_F(HamlibDevices, DaemonMovesOffATakenPort) {
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still zero, which asks the system for a free one; getsockname
    // then tells which it was. Holding it on a listening socket means a connection there would
    // succeed, so a daemon that failed to start could otherwise pass unnoticed.
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 4), 0);
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int taken = ntohs(address.sin_port);

    HamlibDaemon daemon("rigctld", taken);
    ASSERT_TRUE(daemon.start());
    EXPECT_EQ(daemon.clashes(), 1);
    EXPECT_NE(daemon.port(), taken);
    // The holder socket belongs to this process, so the port the daemon reports must not be one
    // this process listens on.
    EXPECT_FALSE(vardex::testing::listens_on(::getpid(), daemon.port()));
    Radio radio;
    EXPECT_TRUE(radio.open(device(vardex::station::kNetRadioModel, loopback(daemon.port()))))
        << radio.last_error();
    ::close(holder);
}

TEST_F(HamlibDevices, RotatorThroughRotctldTurnsToTheBearing) {
    HamlibDaemon daemon("rotctld");
    ASSERT_TRUE(daemon.start());
    Rotator rotator;
    ASSERT_TRUE(rotator.open(device(vardex::station::kNetRotatorModel, loopback(daemon.port()))))
        << rotator.last_error();
    ASSERT_TRUE(rotator.turn_to(45)) << rotator.last_error();
    const std::optional<double> azimuth = wait_for_azimuth(rotator, 45);
    ASSERT_TRUE(azimuth) << rotator.last_error();
    EXPECT_NEAR(*azimuth, 45, 0.5);

    daemon.stop();
    // With the daemon gone there is no azimuth at all, not the last one known.
    EXPECT_FALSE(rotator.azimuth());
}

} // namespace
