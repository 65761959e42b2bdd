#pragma once

// The radio and rotator settings kept in SYSTEM/station.txt: for each device whether it is used,
// its Hamlib model number, its port (a device path, or host:port for the network models) and the
// serial speed. One "key=value" line each; a reader takes what it understands and leaves the
// rest at the defaults, so a damaged file never stops the program.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/text/file_io.hpp"

namespace vardex {

struct DeviceSettings {
    bool enabled = false;
    int model = 0;    // Hamlib model number, 0 for none chosen
    std::string port; // "/dev/ttyUSB0", or "127.0.0.1:4532" for a daemon
    int speed = 9600; // serial speed in baud; unused on a network port

    bool operator==(const DeviceSettings&) const = default;
};

// The link to WSJT-X: off by default; the address it sends its UDP messages to (a multicast group
// such as 239.255.0.1 lets several programs listen) and the port.
struct WsjtxSettings {
    bool enabled = false;
    std::string address = "127.0.0.1";
    int port = 2237;

    bool operator==(const WsjtxSettings&) const = default;
};

struct StationSettings {
    DeviceSettings radio;
    DeviceSettings rotator;
    WsjtxSettings wsjtx;

    bool operator==(const StationSettings&) const = default;
};

inline constexpr std::string_view kStationFileName = "station.txt";

// The file's lines, CR LF ended.
std::string format_station_settings(const StationSettings& settings);
// Any bytes: unknown keys, lines without "=", and values out of range are passed over.
StationSettings parse_station_settings(std::string_view bytes);

// The settings of a file; the defaults (both devices off) when it is missing or unreadable.
StationSettings read_station_settings(const std::filesystem::path& file);
IoStatus save_station_settings(const std::filesystem::path& file, const StationSettings& settings);

} // namespace vardex
