#pragma once

// The radio and rotator settings kept in SYSTEM/station.txt: for each device whether it is used,
// its Hamlib model number, its port (a device path, or host:port for the network models) and the
// serial speed. One "key=value" line each; a reader takes what it understands and leaves the
// rest at the defaults, so a damaged file never stops the program.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
// such as 239.255.0.1 lets several programs listen; "::1" and "localhost" are loopback as well)
// and the port.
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
// What of a settings file is refused, for the operator to be told.
struct StationProblem {
    enum class Kind {
        unreadable,    // the file is there but can not be read (too large, a folder, no access)
        wsjtx_address, // not an IPv4 or IPv6 address, nor "localhost": the link stays off
        wsjtx_port,    // not a whole number 1..65535: the link stays off
    };
    Kind kind;
    std::string detail; // the refused value (none for unreadable)
    Message unreadable; // unreadable: the reader's message, which names the file
    bool operator==(const StationProblem&) const = default;
};

struct StationSettingsRead {
    StationSettings settings;
    std::vector<StationProblem> problems;
};

// Any bytes: unknown keys, lines without "=", and values out of range are passed over. A WSJT-X
// address or port that can not be used is never replaced by another: the link is left off and
// the value is named among the problems.
StationSettingsRead check_station_settings(std::string_view bytes);
StationSettings parse_station_settings(std::string_view bytes);

// The settings of a file; the defaults (both devices off) when it is missing, and when it can
// not be read, with that problem named.
StationSettingsRead read_station_file(const std::filesystem::path& file);
StationSettings read_station_settings(const std::filesystem::path& file);
IoStatus save_station_settings(const std::filesystem::path& file, const StationSettings& settings);

} // namespace vardex
