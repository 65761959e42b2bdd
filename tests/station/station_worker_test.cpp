#include "station/station_worker.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include <cstdlib>
#include <unistd.h>

#include "support/child_process.hpp"
#include "support/fake_station.hpp"

using namespace std::chrono_literals;
using vardex::DeviceSettings;
using vardex::StationSettings;
using vardex::station::Device;
using vardex::station::DeviceFault;
using vardex::station::DeviceReason;
using vardex::station::RadioState;
using vardex::station::RotatorState;
using vardex::station::StationWorker;
using vardex::testing::FakeClock;
using vardex::testing::FakeDevice;
using vardex::testing::FakeDrivers;
using vardex::testing::wait_until;

namespace {

constexpr auto kRetry = 5000ms;

// Everything the worker told, as the window would see it.
struct Told {
    std::mutex mutex;
    std::vector<std::pair<Device, DeviceReason>> failures;
    std::vector<RadioState> radio;
    std::vector<RotatorState> rotator;
    std::vector<DeviceReason> refused_turns;
    int models = 0;

    template <class T> T read(T Told::*field) {
        const std::lock_guard lock(mutex);
        return this->*field;
    }
    vardex::station::WorkerEvents events() {
        vardex::station::WorkerEvents e;
        e.device_failed = [this](Device device, const DeviceReason& reason) {
            const std::lock_guard lock(mutex);
            failures.emplace_back(device, reason);
        };
        e.radio_changed = [this](const RadioState& state) {
            const std::lock_guard lock(mutex);
            radio.push_back(state);
        };
        e.rotator_changed = [this](const RotatorState& state) {
            const std::lock_guard lock(mutex);
            rotator.push_back(state);
        };
        e.turn_refused = [this](const DeviceReason& reason) {
            const std::lock_guard lock(mutex);
            refused_turns.push_back(reason);
        };
        e.models_ready = [this](const auto&, const auto&) {
            const std::lock_guard lock(mutex);
            ++models;
        };
        return e;
    }
    RadioState last_radio() {
        const std::lock_guard lock(mutex);
        return radio.empty() ? RadioState{} : radio.back();
    }
    RotatorState last_rotator() {
        const std::lock_guard lock(mutex);
        return rotator.empty() ? RotatorState{} : rotator.back();
    }
};

DeviceSettings used(int model = 1) {
    return DeviceSettings{true, model, "", 9600};
}

// Built member by member: an aggregate with an empty braced radio trips GCC's -O3
// maybe-uninitialized warning on the radio's port.
StationSettings rotator_only(const DeviceSettings& rotator) {
    StationSettings settings;
    settings.rotator = rotator;
    return settings;
}

struct Rig {
    std::shared_ptr<FakeDrivers> drivers = std::make_shared<FakeDrivers>();
    FakeClock clock;
    Told told;
    std::unique_ptr<StationWorker> worker;

    void start() {
        worker = std::make_unique<StationWorker>(
            drivers, told.events(), vardex::station::WorkerTiming{2ms, kRetry}, clock.function());
    }
    // Waits for `n` more passes of the reading loop.
    bool passes(std::uint64_t n) {
        const std::uint64_t from = worker->polls();
        return wait_until([&] { return worker->polls() >= from + n; });
    }
};

// A radio that can not be reached is told once, tried again each time the retry interval has
// passed on the clock and never in between, comes back when it answers, and a later loss is
// told again.
TEST(StationWorker, LossIsToldOnceRetriedByTheClockAndReconnects) {
    Rig rig;
    FakeDevice& radio = *rig.drivers->radio_device;
    rig.start();
    rig.worker->apply(StationSettings{used(), {}, {}});

    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::failures).size() == 1; }));
    EXPECT_EQ(rig.told.read(&Told::failures)[0],
              (std::pair<Device, DeviceReason>{Device::radio, {DeviceFault::no_answer, 0}}));
    ASSERT_TRUE(wait_until([&] { return rig.told.last_radio().reason.fault == DeviceFault::no_answer; }));
    EXPECT_TRUE(rig.told.last_radio().enabled);
    EXPECT_FALSE(rig.told.last_radio().connected);

    // The clock stands still: many passes, no second try.
    ASSERT_TRUE(rig.passes(50));
    EXPECT_EQ(radio.get(&FakeDevice::opens), 1);
    rig.clock.advance(kRetry - 1ms);
    ASSERT_TRUE(rig.passes(20));
    EXPECT_EQ(radio.get(&FakeDevice::opens), 1);

    for (int tries = 2; tries <= 4; ++tries) {
        rig.clock.advance(kRetry);
        ASSERT_TRUE(wait_until([&] { return radio.get(&FakeDevice::opens) == tries; })) << tries;
        ASSERT_TRUE(rig.passes(5));
    }
    EXPECT_EQ(radio.get(&FakeDevice::opens), 4);
    EXPECT_EQ(rig.told.read(&Told::failures).size(), 1U);

    radio.set([](FakeDevice& d) { d.reachable = true; });
    rig.clock.advance(kRetry);
    ASSERT_TRUE(wait_until([&] { return rig.told.last_radio().connected; }));
    EXPECT_EQ(rig.told.last_radio(), (RadioState{true, true, 144'300'000, "USB", {}}));
    EXPECT_EQ(radio.get(&FakeDevice::opens), 5);

    radio.set([](FakeDevice& d) {
        d.reachable = false;
        d.reason = {DeviceFault::port_unreachable, 0};
    });
    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::failures).size() == 2; }));
    EXPECT_EQ(rig.told.read(&Told::failures)[1].second, (DeviceReason{DeviceFault::port_unreachable, 0}));
    // The state that follows the failure is told after it.
    ASSERT_TRUE(wait_until([&] {
        return rig.told.last_radio().reason == DeviceReason{DeviceFault::port_unreachable, 0};
    }));
    EXPECT_GE(radio.get(&FakeDevice::closes), 1);
}

// Changed settings start the device afresh: a failed retry is told again for the new settings,
// and switching the device off closes it and tells nothing more.
TEST(StationWorker, NewSettingsStartAfreshAndSwitchingOffCloses) {
    Rig rig;
    FakeDevice& rotator = *rig.drivers->rotator_device;
    rig.start();
    rig.worker->apply(rotator_only(used(1)));
    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::failures).size() == 1; }));
    rig.worker->apply(rotator_only(used(2)));
    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::failures).size() == 2; }));
    EXPECT_EQ(rig.told.read(&Told::failures)[1].first, Device::rotator);
    EXPECT_EQ(rotator.get(&FakeDevice::opens), 2);

    rotator.set([](FakeDevice& d) { d.reachable = true; });
    rig.clock.advance(kRetry);
    ASSERT_TRUE(wait_until([&] { return rig.told.last_rotator().known; }));
    const int closes = rotator.get(&FakeDevice::closes);
    rig.worker->apply(StationSettings{});
    ASSERT_TRUE(wait_until([&] { return !rig.told.last_rotator().enabled; }));
    EXPECT_GT(rotator.get(&FakeDevice::closes), closes);
    rig.clock.advance(kRetry * 3);
    ASSERT_TRUE(rig.passes(20));
    EXPECT_EQ(rotator.get(&FakeDevice::opens), 3);
    EXPECT_EQ(rig.told.read(&Told::failures).size(), 2U);
}

// A turn reaches a connected rotator; with the rotator switched off it is refused as not
// connected, unreachable with the reason, and a refusal by the rotator itself counts as a loss.
TEST(StationWorker, TurnsReachTheRotatorOrAreRefused) {
    Rig rig;
    FakeDevice& rotator = *rig.drivers->rotator_device;
    rotator.set([](FakeDevice& d) { d.reason = {DeviceFault::port_unreachable, 0}; });
    rig.start();
    rig.worker->turn_to(45);
    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::refused_turns).size() == 1; }));
    EXPECT_EQ(rig.told.read(&Told::refused_turns)[0], (DeviceReason{DeviceFault::no_connection, 0}));
    rig.worker->apply(rotator_only(used()));
    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::failures).size() == 1; }));
    rig.worker->turn_to(45);
    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::refused_turns).size() == 2; }));
    EXPECT_EQ(rig.told.read(&Told::refused_turns)[1], (DeviceReason{DeviceFault::port_unreachable, 0}));
    EXPECT_TRUE(rotator.get(&FakeDevice::turns).empty());

    rotator.set([](FakeDevice& d) { d.reachable = true; });
    rig.clock.advance(kRetry);
    ASSERT_TRUE(wait_until([&] { return rig.told.last_rotator().known; }));
    rig.worker->turn_to(45);
    ASSERT_TRUE(wait_until([&] { return rig.told.last_rotator().azimuth == 45.0; }));
    EXPECT_EQ(rotator.get(&FakeDevice::turns), std::vector<int>{45});

    // The rotator goes away between two readings: the turn fails and is told.
    rotator.set([](FakeDevice& d) {
        d.reachable = false;
        d.reason = {DeviceFault::no_answer, 0};
    });
    rig.worker->turn_to(90);
    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::refused_turns).size() == 3; }));
    ASSERT_TRUE(wait_until([&] { return rig.told.read(&Told::failures).size() == 2; }));
    ASSERT_TRUE(wait_until([&] { return !rig.told.last_rotator().connected; }));
}

// A device that hangs: stop() comes back within its bound and leaves the thread behind, nothing
// is told afterwards, and the thread, once the device lets go, frees what it owns by itself.
TEST(StationWorker, StopLeavesAHangingDeviceBehindWithinItsBound) {
    Rig rig;
    // The test's own share: the device outlives the drivers the thread frees.
    const std::shared_ptr<FakeDevice> radio_device = rig.drivers->radio_device;
    FakeDevice& radio = *radio_device;
    radio.set([](FakeDevice& d) { d.hang_in_open = true; });
    rig.start();
    rig.worker->apply(StationSettings{used(), {}, {}});
    ASSERT_TRUE(wait_until([&] { return radio.get(&FakeDevice::opens) == 1; }));

    const int before = vardex::station::workers_left_behind();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(rig.worker->stop(100ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(vardex::station::workers_left_behind(), before + 1);
    rig.worker.reset();

    const std::weak_ptr<FakeDrivers> drivers = rig.drivers;
    rig.drivers.reset();
    EXPECT_FALSE(drivers.expired()); // still the thread's
    radio.set([](FakeDevice& d) {
        d.hang_in_open = false;
        d.reachable = true;
    });
    ASSERT_TRUE(wait_until([&] { return drivers.expired(); }));
    EXPECT_EQ(vardex::station::workers_left_behind(), before);
    EXPECT_EQ(radio.get(&FakeDevice::closes), 1);
    EXPECT_TRUE(rig.told.read(&Told::failures).empty());
    EXPECT_LE(rig.told.read(&Told::radio).size(), 1U); // at most the "switched on" before the hang
}

// A stop with nothing hanging joins the thread and closes the devices.
TEST(StationWorker, StopJoinsAndCloses) {
    Rig rig;
    rig.drivers->radio_device->set([](FakeDevice& d) { d.reachable = true; });
    rig.start();
    rig.worker->apply(StationSettings{used(), {}, {}});
    rig.worker->request_models();
    ASSERT_TRUE(
        wait_until([&] { return rig.told.last_radio().connected && rig.told.read(&Told::models) == 1; }));
    const int before = vardex::station::workers_left_behind();
    EXPECT_TRUE(rig.worker->stop());
    EXPECT_EQ(vardex::station::workers_left_behind(), before);
    EXPECT_EQ(rig.drivers->radio_device->get(&FakeDevice::closes), 1);
}

// A static object whose destructor reports, to see whether anything runs after main.
struct Witness {
    int fd = -1;
    ~Witness() {
        if (fd >= 0) {
            (void)::write(fd, "static destructor\n", 18);
        }
    }
};
Witness g_witness;

// What the program's main does at its end: a worker left inside a hanging device ends the
// process there, with main's exit code, and no destructor of a static object runs; without
// one, main returns as usual.
TEST(StationWorker, FinishMainEndsTheProcessWhenAWorkerHangs) {
    const auto hanging = vardex::testing::run_child(
        [](int fd) -> int {
            g_witness.fd = fd;
            auto drivers = std::make_shared<FakeDrivers>();
            drivers->radio_device->set([](FakeDevice& d) { d.hang_in_open = true; });
            StationWorker worker(drivers, {}, {2ms, kRetry});
            worker.apply(StationSettings{used(), {}, {}});
            if (!wait_until([&] { return drivers->radio_device->get(&FakeDevice::opens) == 1; })) {
                return 3;
            }
            const bool ended = worker.stop(50ms);
            (void)::write(fd, ended ? "joined\n" : "left behind\n", ended ? 7 : 12);
            const int code = vardex::station::finish_main(7);
            (void)::write(fd, "returned\n", 9);
            std::exit(code); // as main's return would: static destructors run
        },
        60s);
    ASSERT_FALSE(hanging.timed_out) << hanging.output;
    EXPECT_TRUE(hanging.exited);
    EXPECT_EQ(hanging.exit_code, 7);
    EXPECT_EQ(hanging.output, "left behind\n");

    const auto plain = vardex::testing::run_child(
        [](int fd) -> int {
            g_witness.fd = fd;
            const int code = vardex::station::finish_main(5);
            (void)::write(fd, "returned\n", 9);
            std::exit(code);
        },
        60s);
    ASSERT_FALSE(plain.timed_out) << plain.output;
    EXPECT_EQ(plain.exit_code, 5);
    EXPECT_EQ(plain.output, "returned\nstatic destructor\n");
}

TEST(CheckedFrequency, TakesOnlyAFiniteFrequencyInTheRadiosRange) {
    const std::vector<vardex::station::FrequencyRange> two_m{{144e6, 146e6}, {430e6, 440e6}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double hz;
        bool ranged;
        std::optional<std::uint64_t> taken;
    } cases[] = {
        {144'300'000.4, true, 144'300'000},
        {432'200'000, true, 432'200'000},
        {146e6, true, 146'000'000},
        {146'000'001, true, std::nullopt},
        {0, true, std::nullopt},
        {-144e6, true, std::nullopt},
        {nan, true, std::nullopt},
        {inf, true, std::nullopt},
        {-inf, false, std::nullopt},
        {nan, false, std::nullopt},
        {1e300, false, std::nullopt},
        {9.2e18, false, std::nullopt},
        {7'050'000, false, 7'050'000},
        {0.4, false, 0},
        {999e9, false, 999'000'000'000},
    };
    for (const auto& c : cases) {
        const std::vector<vardex::station::FrequencyRange> none;
        EXPECT_EQ(vardex::station::checked_frequency(c.hz, c.ranged ? two_m : none), c.taken) << c.hz;
    }
}

} // namespace
