#pragma once

// The radio and the rotator as the station worker sees them: open with the settings, read, turn,
// close. Hamlib implements them (hamlib_devices.hpp); tests plug in devices of their own. Every
// call may wait for the device, so none of this runs on the window's thread. Reasons are short
// Hungarian texts in UTF-8, ready for the operator.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/station/station_settings.hpp"

namespace vardex::station {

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
    virtual std::string last_error() const = 0;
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
    virtual std::string last_error() const = 0;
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

// The reasons the worker gives for what is not a device's own error.
inline constexpr std::string_view kBadFrequencyReason = "értelmetlen frekvencia";
inline constexpr std::string_view kNoSuchModelReason = "nincs ilyen modell";

} // namespace vardex::station
