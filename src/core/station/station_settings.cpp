/*
 * Turns the station settings into "key=value" text and back, one line per value. Reading splits
 * the bytes into lines, cuts each key at its first dot into a device and a name, and hands the
 * value to the taker for that device, which overwrites a default only when the value passes its
 * check. Radio and rotator values that fail are passed over silently, while a refused WSJT-X
 * address or port is recorded as a problem and turns that link off. Saving formats the whole
 * struct and replaces the file's content.
 */
#include "core/station/station_settings.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "core/text/text.hpp"

namespace vardex {

namespace {

constexpr int kHighestModel = 999'999;
constexpr int kHighestSpeed = 10'000'000;
constexpr std::size_t kLongestPort = 200;

// The names after the dot must match those in take_value, or a saved value would be passed over on
// the next read.
void add_device(std::string& out, std::string_view prefix, const DeviceSettings& device) {
    const std::string key(prefix);
    out += key + ".enabled=" + (device.enabled ? "1" : "0") + "\r\n";
    out += key + ".model=" + std::to_string(device.model) + "\r\n";
    out += key + ".port=" + device.port + "\r\n";
    out += key + ".speed=" + std::to_string(device.speed) + "\r\n";
}

// The whole text must be the number: "12x" stops the parse at the x and gives nothing, as do an
// empty text, a leading "+" and a value too big for int.
std::optional<int> whole_number(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// A port is one printable line of reasonable length.
bool plausible_port(std::string_view text) {
    if (text.size() > kLongestPort) {
        return false;
    }
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters, refusing a path with non-ASCII letters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

// A refused value leaves the field as it was, so with repeated keys the last acceptable one wins.
// An empty port is accepted and clears the field.
void take_value(DeviceSettings& device, std::string_view name, std::string_view value) {
    if (name == "enabled") {
        if (value == "0" || value == "1") {
            device.enabled = value == "1";
        }
    } else if (name == "model") {
        device.model = whole_number(value, 0, kHighestModel).value_or(device.model);
    } else if (name == "speed") {
        device.speed = whole_number(value, 1, kHighestSpeed).value_or(device.speed);
    } else if (name == "port" && plausible_port(value)) {
        device.port = std::string(value);
    }
}

// An IPv4 address in dotted form: four numbers 0..255.
bool ipv4_address(std::string_view text) {
    const std::vector<std::string_view> parts = split(text, '.');
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
               // The length check refuses "0001", which whole_number alone would read as 1.
               return part.size() <= 3 && whole_number(part, 0, 255);
           });
}

// The shape of an IPv6 address ("::1", "ff02::1"): hex groups and colons, an IPv4 tail allowed.
// The link parses it fully and tells when it is none.
bool ipv6_shaped(std::string_view text) {
    // A zone suffix as in "fe80::1%eth0" is refused, since "%" is not among the allowed
    // characters.
    constexpr std::size_t kLongest = 45;
    return text.size() >= 2 && text.size() <= kLongest && text.find(':') != std::string_view::npos &&
           text.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
}

bool usable_address(std::string_view text) {
    return ipv4_address(text) || ipv6_shaped(text) || text == "localhost";
}

void take_wsjtx_value(WsjtxSettings& wsjtx, std::string_view name, std::string_view value,
                      std::vector<StationProblem>& problems) {
    if (name == "enabled") {
        if (value == "0" || value == "1") {
            wsjtx.enabled = value == "1";
        }
    } else if (name == "address") {
        if (usable_address(value)) {
            wsjtx.address = std::string(value);
        } else {
            // The address field keeps its earlier value here; the recorded problem is what later
            // turns the link off.
            problems.push_back({StationProblem::Kind::wsjtx_address, std::string(value), {}});
        }
    } else if (name == "port") {
        if (const auto port = whole_number(value, 1, 65535)) {
            wsjtx.port = *port;
        } else {
            problems.push_back({StationProblem::Kind::wsjtx_port, std::string(value), {}});
        }
    }
}

} // namespace

std::string format_station_settings(const StationSettings& settings) {
    std::string out;
    add_device(out, "radio", settings.radio);
    add_device(out, "rotator", settings.rotator);
    out += std::string("wsjtx.enabled=") + (settings.wsjtx.enabled ? "1" : "0") + "\r\n";
    out += "wsjtx.address=" + settings.wsjtx.address + "\r\n";
    out += "wsjtx.port=" + std::to_string(settings.wsjtx.port) + "\r\n";
    return out;
}

StationSettingsRead check_station_settings(std::string_view bytes) {
    StationSettingsRead read;
    StationSettings& settings = read.settings;
    for (const std::string_view line : split_lines(bytes).lines) {
        // Only the first "=" separates, so "radio.port=/dev/a=b" gives the port "/dev/a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trim_blanks(line.substr(0, equals));
        const std::string_view value = trim_blanks(line.substr(equals + 1));
        const std::size_t dot = key.find('.');
        if (dot == std::string_view::npos) {
            continue;
        }
        const std::string_view device = key.substr(0, dot);
        const std::string_view name = key.substr(dot + 1);
        if (device == "radio") {
            take_value(settings.radio, name, value);
        } else if (device == "rotator") {
            take_value(settings.rotator, name, value);
        } else if (device == "wsjtx") {
            take_wsjtx_value(settings.wsjtx, name, value, read.problems);
        }
    }
    // Done after the loop so that the order of lines does not matter: "wsjtx.enabled=1" below a
    // bad port can't turn the link on again. A later good port doesn't lift the refusal either.
    if (!read.problems.empty()) {
        settings.wsjtx.enabled = false;
    }
    return read;
}

StationSettings parse_station_settings(std::string_view bytes) {
    return check_station_settings(bytes).settings;
}

StationSettingsRead read_station_file(const std::filesystem::path& file) {
    std::error_code error;
    // Looks at the link itself, so a link whose target is gone goes on to read_file instead of
    // passing as a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return {};
    }
    const ReadResult read = read_file(file, read_limits::settings_file);
    if (!read.status.ok) {
        return {{}, {{StationProblem::Kind::unreadable, {}, read.status.message}}};
    }
    return check_station_settings(read.bytes);
}

StationSettings read_station_settings(const std::filesystem::path& file) {
    return read_station_file(file).settings;
}

// The text is built from the settings alone, so unknown keys and unreadable lines of the old file
// are not carried over.
IoStatus save_station_settings(const std::filesystem::path& file, const StationSettings& settings) {
    return save_file_atomic(file, format_station_settings(settings));
}

} // namespace vardex
