#pragma once

// A radio and a rotator that answer as a test tells them, and a clock that moves only when the
// test moves it, for the station worker without Hamlib and without waiting fixed times. The
// devices are used on the worker's thread while the test reads their counts on its own.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "station/devices.hpp"

namespace vardex::station {

// For the tests' failure messages.
inline std::ostream& operator<<(std::ostream& out, const DeviceReason& reason) {
    return out << "fault " << static_cast<int>(reason.fault) << " (" << reason.value << ")";
}

} // namespace vardex::station

namespace vardex::testing {

// What one fake device does and what has been done to it.
struct FakeDevice {
    std::mutex mutex;
    std::condition_variable changed;
    bool reachable = false;    // open() and reads succeed
    bool hang_in_open = false; // open() waits until released (a device that hangs)
    station::DeviceReason reason{station::DeviceFault::no_answer, 0};
    std::uint64_t hz = 144'300'000;
    std::string mode = "USB";
    double azimuth = 0;
    int opens = 0;
    int closes = 0;
    std::vector<int> turns;

    void set(const std::function<void(FakeDevice&)>& change) {
        const std::lock_guard lock(mutex);
        change(*this);
        changed.notify_all();
    }
    template <class T> T get(T FakeDevice::*field) {
        const std::lock_guard lock(mutex);
        return this->*field;
    }
    // Lets a device that hangs in open() go on.
    void release() {
        set([](FakeDevice& d) { d.hang_in_open = false; });
    }

    bool open() {
        std::unique_lock lock(mutex);
        ++opens;
        changed.notify_all();
        changed.wait(lock, [this] { return !hang_in_open; });
        return reachable;
    }
};

class FakeRadio : public station::RadioDevice {
public:
    explicit FakeRadio(std::shared_ptr<FakeDevice> device) : m_device(std::move(device)) {}
    bool open(const DeviceSettings&) override { return m_device->open(); }
    void close() override {
        m_device->set([](FakeDevice& d) { ++d.closes; });
    }
    std::optional<station::RadioReading> read() override {
        const std::lock_guard lock(m_device->mutex);
        if (!m_device->reachable) {
            return std::nullopt;
        }
        return station::RadioReading{m_device->hz, m_device->mode};
    }
    station::DeviceReason last_error() const override { return m_device->get(&FakeDevice::reason); }

private:
    std::shared_ptr<FakeDevice> m_device;
};

class FakeRotator : public station::RotatorDevice {
public:
    explicit FakeRotator(std::shared_ptr<FakeDevice> device) : m_device(std::move(device)) {}
    bool open(const DeviceSettings&) override { return m_device->open(); }
    void close() override {
        m_device->set([](FakeDevice& d) { ++d.closes; });
    }
    std::optional<double> azimuth() override {
        const std::lock_guard lock(m_device->mutex);
        if (!m_device->reachable) {
            return std::nullopt;
        }
        return m_device->azimuth;
    }
    bool turn_to(int bearing) override {
        const std::lock_guard lock(m_device->mutex);
        m_device->turns.push_back(bearing);
        if (!m_device->reachable) {
            return false;
        }
        m_device->azimuth = bearing;
        return true;
    }
    station::DeviceReason last_error() const override { return m_device->get(&FakeDevice::reason); }

private:
    std::shared_ptr<FakeDevice> m_device;
};

class FakeDrivers : public station::DeviceDrivers {
public:
    std::shared_ptr<FakeDevice> radio_device = std::make_shared<FakeDevice>();
    std::shared_ptr<FakeDevice> rotator_device = std::make_shared<FakeDevice>();

    std::unique_ptr<station::RadioDevice> radio() override {
        return std::make_unique<FakeRadio>(radio_device);
    }
    std::unique_ptr<station::RotatorDevice> rotator() override {
        return std::make_unique<FakeRotator>(rotator_device);
    }
    std::vector<station::DeviceModel> radio_models() override {
        return {{1, "Hamlib", "Dummy"}, {2, "Hamlib", "NET rigctl"}};
    }
    std::vector<station::DeviceModel> rotator_models() override {
        return {{1, "Hamlib", "Dummy"}, {2, "Hamlib", "NET rotctl"}};
    }
};

// A steady clock that stands still until advanced. Its function shares the time, so a worker
// that outlives the test's clock object still reads a live one.
class FakeClock {
public:
    std::chrono::steady_clock::time_point now() const {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(m_ms->load()));
    }
    void advance(std::chrono::milliseconds by) { *m_ms += by.count(); }
    std::function<std::chrono::steady_clock::time_point()> function() const {
        return [ms = m_ms] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms->load()));
        };
    }

private:
    std::shared_ptr<std::atomic<std::int64_t>> m_ms = std::make_shared<std::atomic<std::int64_t>>(1'000'000);
};

// Polls `done` until it holds or the limit passes (a condition, never a fixed wait).
inline bool wait_until(const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace vardex::testing
