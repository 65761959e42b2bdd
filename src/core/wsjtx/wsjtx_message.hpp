#pragma once

// The UDP messages of WSJT-X, as its NetworkMessage.hpp documents them: a big-endian header
// (magic 0xadbccbda, schema number, message type, the sender's id) followed by the fields of the
// type in QDataStream form (schema 2 = Qt_5_2, schema 3 = Qt_5_4; the two write every field this
// program reads alike). Strings are UTF-8 byte arrays with a 32-bit length, 0xffffffff for a null
// one. Fields added at the end of a type by later WSJT-X versions may be missing in datagrams of
// older ones: a datagram that ends exactly between two fields is read with the rest at their
// defaults, one that ends inside a field is refused. Bytes after the known fields are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vardex::wsjtx {

inline constexpr std::uint32_t kMagic = 0xadbccbda;
inline constexpr std::uint32_t kLowestSchema = 2;
inline constexpr std::uint32_t kHighestSchema = 3;

enum class MessageType : std::uint32_t {
    heartbeat = 0,
    status = 1,
    decode = 2,
    clear = 3,
    reply = 4,
    qso_logged = 5,
    close = 6,
    replay = 7,
    halt_tx = 8,
    free_text = 9,
    wspr_decode = 10,
    location = 11,
    logged_adif = 12,
    highlight_callsign = 13,
    switch_configuration = 14,
    configure = 15,
    setup_tx = 16,
    enqueue_decode = 17,
};
inline constexpr std::uint32_t kHighestType = 17;

// QDateTime: Julian day, milliseconds since midnight, time spec (0 local, 1 UTC, 2 offset from
// UTC in seconds). A time zone (spec 3) is refused: WSJT-X sends UTC.
struct DateTime {
    std::int64_t julian_day = 0;
    std::uint32_t msecs = 0xffffffff; // 0xffffffff: a null time
    std::uint8_t spec = 1;
    std::int32_t offset_seconds = 0;
    bool operator==(const DateTime&) const = default;
};
inline constexpr std::int64_t kNullJulianDay = INT64_MIN;

// A UTC calendar time.
struct UtcTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const UtcTime&) const = default;
};
// The UTC time of a QDateTime (a local time taken as it stands); nothing for a null or
// impossible one.
std::optional<UtcTime> to_utc(const DateTime& time);
DateTime from_utc(const UtcTime& time);

// QColor: spec (0 invalid, 1 RGB), then alpha, red, green, blue and a pad as 16-bit values.
struct Color {
    std::int8_t spec = 0;
    std::uint16_t alpha = 0xffff, red = 0, green = 0, blue = 0, pad = 0;
    bool operator==(const Color&) const = default;
    bool valid() const { return spec != 0; }
    static Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color{1,
                     0xffff,
                     static_cast<std::uint16_t>(r * 0x101),
                     static_cast<std::uint16_t>(g * 0x101),
                     static_cast<std::uint16_t>(b * 0x101),
                     0};
    }
    // The value that clears a highlight.
    static Color invalid() { return Color{}; }
};

struct Heartbeat {
    std::uint32_t max_schema = 2; // schema 2 when the sender does not say
    std::string version;
    std::string revision;
    bool operator==(const Heartbeat&) const = default;
};

// Special operating activity of Status.
inline constexpr std::uint8_t kEuVhfContest = 2;

struct Status {
    std::uint64_t dial_frequency = 0; // Hz
    std::string mode;
    std::string dx_call;
    std::string report;
    std::string tx_mode;
    bool tx_enabled = false;
    bool transmitting = false;
    bool decoding = false;
    std::uint32_t rx_df = 0;
    std::uint32_t tx_df = 0;
    std::string de_call;
    std::string de_grid;
    std::string dx_grid;
    bool tx_watchdog = false;
    std::string sub_mode;
    bool fast_mode = false;
    std::uint8_t special_operation_mode = 0;
    std::uint32_t frequency_tolerance = 0xffffffff;
    std::uint32_t tr_period = 0xffffffff;
    std::string configuration_name;
    std::string tx_message;
    bool operator==(const Status&) const = default;
};

struct Decode {
    bool is_new = true;
    std::uint32_t time_msecs = 0;
    std::int32_t snr = 0;
    double delta_time = 0.0;
    std::uint32_t delta_frequency = 0;
    std::string mode;
    std::string message;
    bool low_confidence = false;
    bool off_air = false;
    bool operator==(const Decode&) const = default;
};

struct Clear {
    std::uint8_t window = 0;
    bool operator==(const Clear&) const = default;
};

struct QsoLogged {
    DateTime time_off;
    std::string dx_call;
    std::string dx_grid;
    std::uint64_t tx_frequency = 0; // Hz
    std::string mode;
    std::string report_sent;
    std::string report_received;
    std::string tx_power;
    std::string comments;
    std::string name;
    DateTime time_on;
    std::string operator_call;
    std::string my_call;
    std::string my_grid;
    std::string exchange_sent;
    std::string exchange_received;
    std::string propagation_mode;
    bool operator==(const QsoLogged&) const = default;
};

struct Close {
    bool operator==(const Close&) const = default;
};

struct LoggedAdif {
    std::string adif;
    bool operator==(const LoggedAdif&) const = default;
};

struct HighlightCallsign {
    std::string callsign;
    Color background;
    Color foreground;
    bool highlight_last = false;
    bool operator==(const HighlightCallsign&) const = default;
};

// A message of a known type this program does not act on (sent to WSJT-X by other servers, or
// WSPR decodes): only its header is read.
struct OtherMessage {
    bool operator==(const OtherMessage&) const = default;
};

using Body = std::variant<Heartbeat, Status, Decode, Clear, QsoLogged, Close, LoggedAdif, HighlightCallsign,
                          OtherMessage>;

struct Message {
    std::uint32_t schema = kHighestSchema;
    MessageType type = MessageType::heartbeat;
    std::string id;
    Body body;
    bool operator==(const Message&) const = default;
};

enum class DecodeError {
    none,
    bad_magic,      // not a WSJT-X datagram at all (or shorter than its magic)
    unknown_schema, // a schema other than 2 and 3
    unknown_type,   // a type number WSJT-X does not define
    truncated,      // a field, a string included, runs past the end of the datagram
    bad_value,      // a field holds what it may not (a time with a time zone, an unknown spec)
};

// A short English phrase for people ("wrong magic number", ...).
std::string_view describe(DecodeError error);

struct DecodeResult {
    DecodeError error = DecodeError::none;
    std::optional<Message> message;
};

// Any bytes; never throws, never reads past `datagram`.
DecodeResult decode(std::string_view datagram);

// The datagram of a message, every field written (the body decides the type; `type` is only
// used for an OtherMessage). Decoding it gives the message back.
std::string encode(const Message& message);

// The type a body is sent as.
MessageType type_of(const Body& body);

} // namespace vardex::wsjtx
