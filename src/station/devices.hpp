#pragma once

// The radio and the rotator as the station worker sees them: open with the settings, read, turn,
// close. Hamlib implements them (hamlib_devices.hpp); tests plug in devices of their own. Every
// call may wait for the device, so none of this runs on the window's thread. Why a device can not
// be used is a reason code with its value; the window makes the operator's words for it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/station/station_settings.hpp"

namespace vardex::station {

// Why a device can not be used: the worker's own reasons, then the kinds of Hamlib's error codes.
enum class DeviceFault {
    none,
    no_connection, // asked for while it is not connected
    not_open,      // used before it was opened
    no_such_model, // `value` the model number
    bad_frequency, // the radio reported a frequency it can not be on
    invalid_value, // Hamlib's error codes from here on
    bad_setting,
    out_of_memory,
    not_supported,
    no_answer,
    port_unreachable,
    internal_error,
    bad_answer,
    command_refused,
    truncated,
    bad_vfo,
    bus_error,
    bus_busy,
    out_of_range,
    access_denied,
    powered_off,
    unknown_code, // `value` Hamlib's code
};

struct DeviceReason {
    DeviceFault fault = DeviceFault::none;
    int value = 0;

    bool operator==(const DeviceReason&) const = default;
};

struct DeviceModel {
    int model = 0;
    std::string maker;
    std::string name;
};

struct RadioReading {
    std::uint64_t hz = 0;
    std::string mode; // Hamlib's name ("USB"); empty when the radio does not tell

    bool operator==(const RadioReading&) const = default;
};

class RadioDevice {
public:
    virtual ~RadioDevice() = default;
    // False with last_error() set when the radio can not be reached.
    virtual bool open(const DeviceSettings& settings) = 0;
    virtual void close() = 0;
    // The frequency and mode of the current VFO; nothing (and last_error() set) when the radio
    // does not answer or answers nonsense.
    virtual std::optional<RadioReading> read() = 0;
    virtual DeviceReason last_error() const = 0;
};

class RotatorDevice {
public:
    virtual ~RotatorDevice() = default;
    virtual bool open(const DeviceSettings& settings) = 0;
    virtual void close() = 0;
    // The azimuth in degrees 0..360.
    virtual std::optional<double> azimuth() = 0;
    // Starts turning to a bearing 0..359; false with last_error() set when refused.
    virtual bool turn_to(int bearing) = 0;
    virtual DeviceReason last_error() const = 0;
};

// Makes the devices and lists the models they can be; used on the worker thread only.
class DeviceDrivers {
public:
    virtual ~DeviceDrivers() = default;
    virtual std::unique_ptr<RadioDevice> radio() = 0;
    virtual std::unique_ptr<RotatorDevice> rotator() = 0;
    virtual std::vector<DeviceModel> radio_models() = 0;
    virtual std::vector<DeviceModel> rotator_models() = 0;
};

// The log's mode for a Hamlib mode name: "USB" and "LSB" are "SSB", "CW" and "CWR" are "CW",
// "FM" and "FMN" are "FM"; nothing for any other.
std::optional<std::string_view> log_mode_of(std::string_view hamlib_mode);

struct FrequencyRange {
    double low_hz = 0;
    double high_hz = 0;
};

// The highest frequency taken from a radio that tells no ranges of its own.
inline constexpr double kHighestFrequencyHz = 1e12;

// A frequency the radio reported, when it is a finite number of hertz above zero inside one of
// the radio's ranges (below kHighestFrequencyHz when it tells none); nothing for a bad answer.
std::optional<std::uint64_t> checked_frequency(double hz, const std::vector<FrequencyRange>& ranges);

} // namespace vardex::station
