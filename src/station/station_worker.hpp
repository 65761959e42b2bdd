#pragma once

// The thread that talks to the radio and the rotator. It reads them at a steady pace, opens a
// device that can not be reached again when its retry is due (by the injected clock), and tells
// what the devices show through callbacks, called on its own thread. Nothing it calls can stop
// the window: a device that hangs holds up this thread only, and at the end it is left behind
// with everything it uses owned by itself.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/station/station_settings.hpp"
#include "station/devices.hpp"

namespace vardex::station {

enum class Device { radio, rotator };

struct RadioState {
    bool enabled = false;
    bool connected = false;
    std::uint64_t hz = 0;
    std::string mode;    // Hamlib's name
    DeviceReason reason; // why it is not connected, once it was tried

    bool operator==(const RadioState&) const = default;
};

struct RotatorState {
    bool enabled = false;
    bool connected = false;
    double azimuth = 0.0;
    bool known = false; // an azimuth has been read since connecting
    DeviceReason reason;

    bool operator==(const RotatorState&) const = default;
};

// Called on the worker thread; an empty one is skipped. None is called once stop() has begun.
struct WorkerEvents {
    std::function<void(const std::vector<DeviceModel>&, const std::vector<DeviceModel>&)> models_ready;
    std::function<void(const RadioState&)> radio_changed;
    std::function<void(const RotatorState&)> rotator_changed;
    // Once for each loss: the device could not be reached, or stopped answering.
    std::function<void(Device, const DeviceReason&)> device_failed;
    // A turn the rotator did not take (not connected, or refused).
    std::function<void(const DeviceReason&)> turn_refused;
};

using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

struct WorkerTiming {
    // How often the devices are read, and how long a device that can not be reached waits
    // before it is tried again.
    std::chrono::milliseconds poll{500};
    std::chrono::milliseconds retry{5000};
};

class StationWorker {
public:
    StationWorker(std::shared_ptr<DeviceDrivers> drivers, WorkerEvents events, WorkerTiming timing = {},
                  SteadyClock clock = &std::chrono::steady_clock::now);
    // Stops with kStopWait.
    ~StationWorker();
    StationWorker(const StationWorker&) = delete;
    StationWorker& operator=(const StationWorker&) = delete;

    // How long stopping waits for a device that hangs before leaving the thread behind.
    static constexpr std::chrono::milliseconds kStopWait{3000};

    void apply(const StationSettings& settings);
    void turn_to(int bearing);
    void set_retry_interval(std::chrono::milliseconds retry);
    // Lists the models of the drivers (models_ready).
    void request_models();

    // Closes the devices and ends the thread, waiting at most `wait`. True when it ended; false
    // when a device hangs and the thread was left to end on its own. No event comes afterwards.
    bool stop(std::chrono::milliseconds wait = kStopWait);

    // Passes of the reading loop so far.
    std::uint64_t polls() const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

// How many worker threads left behind by stop() are still running.
int workers_left_behind();

// What main() returns with `code`. When a worker was left behind inside a device, the process
// ends here with _Exit (quick_exit is missing from some C libraries), so no destructor of a static
// object and no exit handler runs while that thread may still be inside the device's library;
// otherwise it gives `code` back.
int finish_main(int code);

} // namespace vardex::station
