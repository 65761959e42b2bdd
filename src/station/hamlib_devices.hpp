#pragma once

// The radio and the rotator through Hamlib. Every call may wait for the device (a serial port, a
// daemon on the network) up to the timeout set at opening. One object is used by one thread at a
// time; the model lists and the devices share Hamlib's tables, so they are kept on the same
// thread too.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "station/devices.hpp"

namespace vardex::station {

// How long one exchange with a device may take before it counts as failed.
inline constexpr int kDeviceTimeoutMs = 1000;

// The Hamlib models of network daemons: their port is "host:port".
inline constexpr int kNetRadioModel = 2;
inline constexpr int kNetRotatorModel = 2;

// Turns off Hamlib's own messages on standard error.
void silence_hamlib();

// Every model Hamlib knows, backends loaded, in model-number order.
std::vector<DeviceModel> radio_models();
std::vector<DeviceModel> rotator_models();

// The reason for one of Hamlib's error codes (either sign).
DeviceReason hamlib_reason(int code);

class Radio : public RadioDevice {
public:
    Radio();
    ~Radio() override;
    Radio(const Radio&) = delete;
    Radio& operator=(const Radio&) = delete;

    bool open(const DeviceSettings& settings) override;
    void close() override;
    bool is_open() const;
    std::optional<RadioReading> read() override;
    DeviceReason last_error() const override { return m_error; }

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    DeviceReason m_error;
};

class Rotator : public RotatorDevice {
public:
    Rotator();
    ~Rotator() override;
    Rotator(const Rotator&) = delete;
    Rotator& operator=(const Rotator&) = delete;

    bool open(const DeviceSettings& settings) override;
    void close() override;
    bool is_open() const;
    // A rotator counting -180..180 is turned into 0..360.
    std::optional<double> azimuth() override;
    bool turn_to(int bearing) override;
    DeviceReason last_error() const override { return m_error; }

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    DeviceReason m_error;
};

// Hamlib's devices and model lists for the station worker.
std::shared_ptr<DeviceDrivers> hamlib_drivers();

} // namespace vardex::station
