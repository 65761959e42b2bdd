#pragma once

// The radio and the rotator as Hamlib reaches them: open with the settings, read, turn, close.
// Every call may wait for the device (a serial port, a daemon on the network) up to the timeout
// set at opening, so none of this runs on the window's thread. One object is used by one thread
// at a time; the model lists and the devices share Hamlib's tables, so they are best kept on the
// same thread too.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/station/station_settings.hpp"

namespace vardex::station {

// How long one exchange with a device may take before it counts as failed.
inline constexpr int kDeviceTimeoutMs = 1000;

// The Hamlib models of network daemons: their port is "host:port".
inline constexpr int kNetRadioModel = 2;
inline constexpr int kNetRotatorModel = 2;

// Turns off Hamlib's own messages on standard error.
void silence_hamlib();

struct DeviceModel {
    int model = 0;
    std::string maker;
    std::string name;
};

// Every model Hamlib knows, backends loaded, in model-number order.
std::vector<DeviceModel> radio_models();
std::vector<DeviceModel> rotator_models();

// The log's mode for a Hamlib mode name: "USB" and "LSB" are "SSB", "CW" and "CWR" are "CW",
// "FM" and "FMN" are "FM"; nothing for any other.
std::optional<std::string_view> log_mode_of(std::string_view hamlib_mode);

struct RadioReading {
    std::uint64_t hz = 0;
    std::string mode; // Hamlib's name ("USB"); empty when the radio does not tell

    bool operator==(const RadioReading&) const = default;
};

class Radio {
public:
    Radio();
    ~Radio();
    Radio(const Radio&) = delete;
    Radio& operator=(const Radio&) = delete;

    // Opens the device; false with last_error() set when it can not be reached.
    bool open(const DeviceSettings& settings);
    void close();
    bool is_open() const;

    // The frequency and mode of the current VFO; nothing (and last_error() set) when the radio
    // does not answer.
    std::optional<RadioReading> read();

    const std::string& last_error() const { return m_error; }

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    std::string m_error;
};

class Rotator {
public:
    Rotator();
    ~Rotator();
    Rotator(const Rotator&) = delete;
    Rotator& operator=(const Rotator&) = delete;

    bool open(const DeviceSettings& settings);
    void close();
    bool is_open() const;

    // The azimuth in degrees 0..360 (a rotator counting -180..180 is turned into this range).
    std::optional<double> azimuth();
    // Starts turning to a bearing 0..359; false with last_error() set when refused.
    bool turn_to(int bearing);

    const std::string& last_error() const { return m_error; }

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    std::string m_error;
};

} // namespace vardex::station
