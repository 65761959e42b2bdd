/*
 * Turns WSJT-X datagrams into Message values and back, and converts their date fields to and from
 * UTC calendar time. On the way in, decode checks the header step by step, then read_body picks a
 * field reader by message type; all of them pull from one Reader, which carries the position and
 * the first error. On the way out, encode visits the body with WriteBody, which appends to one
 * Writer. The format has no field names or tags, so the read and write sequences of a type must
 * stay in the same order and widths.
 */
#include "core/wsjtx/wsjtx_message.hpp"

#include "core/text/text.hpp"

#include <bit>
#include <cstring>
#include <type_traits>

namespace vardex::wsjtx {

namespace {

constexpr std::uint32_t kNullString = 0xffffffff;
// Signed 64-bit, so the day arithmetic in to_utc can go below zero before it is brought back into
// range.
constexpr std::int64_t kMsecsPerDay = 86'400'000;

// Reads big-endian QDataStream fields. The first failure sticks: every later read fails too, so a
// message reader checks once at the end. `more()` tells whether an optional trailing field is
// there at all.
class Reader {
public:
    // Only views the datagram: its bytes must outlive the Reader. Strings read from it are copies
    // and do not depend on it.
    explicit Reader(std::string_view data) : m_data(data) {}

    bool ok() const { return m_error == DecodeError::none; }
    DecodeError error() const { return m_error; }
    bool more() const { return ok() && m_pos < m_data.size(); }
    void fail(DecodeError error) {
        if (ok()) {
            m_error = error;
        }
    }

    template <typename T> T number() {
        static_assert(std::is_integral_v<T>);
        using U = std::make_unsigned_t<T>;
        // m_pos never passes the end, so the subtraction can not wrap. A failed read returns zero
        // and leaves m_pos where it was, so callers must not take a zero as data before checking
        // ok().
        if (!ok() || m_data.size() - m_pos < sizeof(T)) {
            fail(DecodeError::truncated);
            return T{};
        }
        // Built up unsigned, most significant byte first, and turned into T only at the end: ff ff
        // ff f4 read as a 32-bit signed number gives -12. The cast of each byte to unsigned char
        // keeps values from 0x80 up from being sign-extended over the bytes already gathered.
        U value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value = static_cast<U>((value << 8) | static_cast<unsigned char>(m_data[m_pos + i]));
        }
        m_pos += sizeof(T);
        return static_cast<T>(value);
    }

    bool boolean() { return number<std::uint8_t>() != 0; }

    double real() { return std::bit_cast<double>(number<std::uint64_t>()); }

    std::string utf8() {
        const std::uint32_t length = number<std::uint32_t>();
        // The null marker has to be caught before the length check, which would otherwise take it
        // for a string of 4294967295 bytes and report a truncated field. Null and empty strings
        // both come out empty.
        if (!ok() || length == kNullString) {
            return {};
        }
        // Compared with the bytes left before anything is copied, so a huge claimed length costs
        // no allocation.
        if (m_data.size() - m_pos < length) {
            fail(DecodeError::truncated);
            return {};
        }
        std::string text(m_data.substr(m_pos, length));
        m_pos += length;
        return text;
    }

    DateTime date_time() {
        DateTime time;
        time.julian_day = number<std::int64_t>();
        time.msecs = number<std::uint32_t>();
        time.spec = number<std::uint8_t>();
        // The offset is in the datagram only for spec 2; reading it for another spec would swallow
        // four bytes of the next field. After a failed read spec is 0, so neither branch runs and
        // the earlier error stands.
        if (time.spec == 2) {
            time.offset_seconds = number<std::int32_t>();
        } else if (time.spec > 2) {
            fail(DecodeError::bad_value);
        }
        return time;
    }

    Color color() {
        Color c;
        // Eleven bytes in all: one for the spec and five 16-bit values. The spec is read unsigned
        // and then reinterpreted, which keeps its bit pattern.
        c.spec = static_cast<std::int8_t>(number<std::uint8_t>());
        c.alpha = number<std::uint16_t>();
        c.red = number<std::uint16_t>();
        c.green = number<std::uint16_t>();
        c.blue = number<std::uint16_t>();
        c.pad = number<std::uint16_t>();
        return c;
    }

    // Reads an optional trailing field only when the datagram goes on.
    template <typename F> void optional(F&& read) {
        // Also false after an error. Once the data ends, each later optional field is skipped too,
        // so the caller's defaults stay in place.
        if (more()) {
            read();
        }
    }

private:
    std::string_view m_data;
    std::size_t m_pos = 0;
    DecodeError m_error = DecodeError::none;
};

// The counterpart of Reader: each method writes the form that the Reader method of the same name
// takes. It only appends and has no error state.
class Writer {
public:
    template <typename T> void number(T value) {
        using U = std::make_unsigned_t<T>;
        // Shifted as unsigned, highest byte first: 258 as a 32-bit number becomes 00 00 01 02. The
        // loop tests i before lowering it, so the unsigned index ends after byte 0 without
        // wrapping.
        const auto bits = static_cast<U>(value);
        for (std::size_t i = sizeof(T); i-- > 0;) {
            m_out.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
        }
    }
    void boolean(bool value) { number<std::uint8_t>(value ? 1 : 0); }
    void real(double value) { number<std::uint64_t>(std::bit_cast<std::uint64_t>(value)); }
    // The length counts bytes, not characters. An empty string goes out with length 0, so a null
    // string that was read is written back as an empty one.
    void utf8(std::string_view text) {
        number<std::uint32_t>(static_cast<std::uint32_t>(text.size()));
        m_out.append(text);
    }
    void date_time(const DateTime& time) {
        number<std::int64_t>(time.julian_day);
        number<std::uint32_t>(time.msecs);
        number<std::uint8_t>(time.spec);
        // Must be the same condition as in Reader::date_time, or the fields after the time would
        // be read from the wrong place.
        if (time.spec == 2) {
            number<std::int32_t>(time.offset_seconds);
        }
    }
    void color(const Color& c) {
        number<std::uint8_t>(static_cast<std::uint8_t>(c.spec));
        number<std::uint16_t>(c.alpha);
        number<std::uint16_t>(c.red);
        number<std::uint16_t>(c.green);
        number<std::uint16_t>(c.blue);
        number<std::uint16_t>(c.pad);
    }
    // Moves the buffer out, so it can only be called on a Writer that is being given up.
    std::string take() && { return std::move(m_out); }

private:
    std::string m_out;
};

// A heartbeat may end right after the id; max_schema then keeps its default of 2.
Heartbeat read_heartbeat(Reader& in) {
    Heartbeat h;
    in.optional([&] { h.max_schema = in.number<std::uint32_t>(); });
    in.optional([&] { h.version = in.utf8(); });
    in.optional([&] { h.revision = in.utf8(); });
    return h;
}

// The fields up to transmitting are required, those from decoding on may be missing. Optional
// fields are known by position alone, so a new one can only go at the end.
Status read_status(Reader& in) {
    Status s;
    s.dial_frequency = in.number<std::uint64_t>();
    s.mode = in.utf8();
    s.dx_call = in.utf8();
    s.report = in.utf8();
    s.tx_mode = in.utf8();
    s.tx_enabled = in.boolean();
    s.transmitting = in.boolean();
    in.optional([&] { s.decoding = in.boolean(); });
    in.optional([&] { s.rx_df = in.number<std::uint32_t>(); });
    in.optional([&] { s.tx_df = in.number<std::uint32_t>(); });
    in.optional([&] { s.de_call = in.utf8(); });
    in.optional([&] { s.de_grid = in.utf8(); });
    in.optional([&] { s.dx_grid = in.utf8(); });
    in.optional([&] { s.tx_watchdog = in.boolean(); });
    in.optional([&] { s.sub_mode = in.utf8(); });
    in.optional([&] { s.fast_mode = in.boolean(); });
    in.optional([&] { s.special_operation_mode = in.number<std::uint8_t>(); });
    in.optional([&] { s.frequency_tolerance = in.number<std::uint32_t>(); });
    in.optional([&] { s.tr_period = in.number<std::uint32_t>(); });
    in.optional([&] { s.configuration_name = in.utf8(); });
    in.optional([&] { s.tx_message = in.utf8(); });
    return s;
}

Decode read_decode(Reader& in) {
    Decode d;
    d.is_new = in.boolean();
    d.time_msecs = in.number<std::uint32_t>();
    d.snr = in.number<std::int32_t>();
    d.delta_time = in.real();
    d.delta_frequency = in.number<std::uint32_t>();
    d.mode = in.utf8();
    d.message = in.utf8();
    in.optional([&] { d.low_confidence = in.boolean(); });
    in.optional([&] { d.off_air = in.boolean(); });
    return d;
}

// Everything up to the name is required. When the datagram stops there, time_on stays a null time
// and both exchanges stay empty.
QsoLogged read_qso_logged(Reader& in) {
    QsoLogged q;
    q.time_off = in.date_time();
    q.dx_call = in.utf8();
    q.dx_grid = in.utf8();
    q.tx_frequency = in.number<std::uint64_t>();
    q.mode = in.utf8();
    q.report_sent = in.utf8();
    q.report_received = in.utf8();
    q.tx_power = in.utf8();
    q.comments = in.utf8();
    q.name = in.utf8();
    in.optional([&] { q.time_on = in.date_time(); });
    in.optional([&] { q.operator_call = in.utf8(); });
    in.optional([&] { q.my_call = in.utf8(); });
    in.optional([&] { q.my_grid = in.utf8(); });
    in.optional([&] { q.exchange_sent = in.utf8(); });
    in.optional([&] { q.exchange_received = in.utf8(); });
    in.optional([&] { q.propagation_mode = in.utf8(); });
    return q;
}

HighlightCallsign read_highlight(Reader& in) {
    HighlightCallsign h;
    h.callsign = in.utf8();
    h.background = in.color();
    h.foreground = in.color();
    in.optional([&] { h.highlight_last = in.boolean(); });
    return h;
}

// Returns a body even when a read failed halfway; decode throws it away after checking the Reader.
// The types in the default branch consume nothing, so their fields are left unread.
Body read_body(MessageType type, Reader& in) {
    switch (type) {
    case MessageType::heartbeat:
        return read_heartbeat(in);
    case MessageType::status:
        return read_status(in);
    case MessageType::decode:
        return read_decode(in);
    case MessageType::clear: {
        Clear c;
        in.optional([&] { c.window = in.number<std::uint8_t>(); });
        return c;
    }
    case MessageType::qso_logged:
        return read_qso_logged(in);
    case MessageType::close:
        return Close{};
    case MessageType::logged_adif:
        return LoggedAdif{in.utf8()};
    case MessageType::highlight_callsign:
        return read_highlight(in);
    default:
        return OtherMessage{};
    }
}

// Visitor over Body, with one overload for each alternative: a new alternative without its own
// overload does not compile. Optional fields are written as well, since leaving one out would move
// the next field into its place.
struct WriteBody {
    Writer& out;
    void operator()(const Heartbeat& h) const {
        out.number<std::uint32_t>(h.max_schema);
        out.utf8(h.version);
        out.utf8(h.revision);
    }
    void operator()(const Status& s) const {
        out.number<std::uint64_t>(s.dial_frequency);
        out.utf8(s.mode);
        out.utf8(s.dx_call);
        out.utf8(s.report);
        out.utf8(s.tx_mode);
        out.boolean(s.tx_enabled);
        out.boolean(s.transmitting);
        out.boolean(s.decoding);
        out.number<std::uint32_t>(s.rx_df);
        out.number<std::uint32_t>(s.tx_df);
        out.utf8(s.de_call);
        out.utf8(s.de_grid);
        out.utf8(s.dx_grid);
        out.boolean(s.tx_watchdog);
        out.utf8(s.sub_mode);
        out.boolean(s.fast_mode);
        out.number<std::uint8_t>(s.special_operation_mode);
        out.number<std::uint32_t>(s.frequency_tolerance);
        out.number<std::uint32_t>(s.tr_period);
        out.utf8(s.configuration_name);
        out.utf8(s.tx_message);
    }
    void operator()(const Decode& d) const {
        out.boolean(d.is_new);
        out.number<std::uint32_t>(d.time_msecs);
        out.number<std::int32_t>(d.snr);
        out.real(d.delta_time);
        out.number<std::uint32_t>(d.delta_frequency);
        out.utf8(d.mode);
        out.utf8(d.message);
        out.boolean(d.low_confidence);
        out.boolean(d.off_air);
    }
    void operator()(const Clear& c) const { out.number<std::uint8_t>(c.window); }
    void operator()(const QsoLogged& q) const {
        out.date_time(q.time_off);
        out.utf8(q.dx_call);
        out.utf8(q.dx_grid);
        out.number<std::uint64_t>(q.tx_frequency);
        out.utf8(q.mode);
        out.utf8(q.report_sent);
        out.utf8(q.report_received);
        out.utf8(q.tx_power);
        out.utf8(q.comments);
        out.utf8(q.name);
        out.date_time(q.time_on);
        out.utf8(q.operator_call);
        out.utf8(q.my_call);
        out.utf8(q.my_grid);
        out.utf8(q.exchange_sent);
        out.utf8(q.exchange_received);
        out.utf8(q.propagation_mode);
    }
    void operator()(const Close&) const {}
    void operator()(const LoggedAdif& a) const { out.utf8(a.adif); }
    void operator()(const HighlightCallsign& h) const {
        out.utf8(h.callsign);
        out.color(h.background);
        out.color(h.foreground);
        out.boolean(h.highlight_last);
    }
    // The fields of such a message were not kept when it was read, so only its header goes out.
    void operator()(const OtherMessage&) const {}
};

// Takes days since 1970-01-01 and milliseconds within one day, and drops the fraction of a second:
// 45,296,789 ms is 45,296 s, which gives 12:34:56.
UtcTime utc_time(std::int64_t days, std::int64_t msecs) {
    const CivilDate date = civil_from_days(days);
    const std::int64_t seconds = msecs / 1000;
    return UtcTime{date.year,
                   date.month,
                   date.day,
                   static_cast<int>(seconds / 3600),
                   static_cast<int>(seconds / 60 % 60),
                   static_cast<int>(seconds % 60)};
}

// Julian day 2440588 is 1970-01-01.
constexpr std::int64_t kUnixEpochJulianDay = 2440588;
// Years 1 to 9999: what a four-digit log date can hold.
constexpr std::int64_t kFirstJulianDay = 1721426;
constexpr std::int64_t kLastJulianDay = 5373484;

} // namespace

std::optional<UtcTime> to_utc(const DateTime& time) {
    // The range checks also turn away the null values: a null day lies far below the first day,
    // and null milliseconds far above a day's length.
    if (time.julian_day < kFirstJulianDay || time.julian_day > kLastJulianDay ||
        time.msecs >= static_cast<std::uint32_t>(kMsecsPerDay)) {
        return std::nullopt;
    }
    std::int64_t day = time.julian_day;
    std::int64_t msecs = time.msecs;
    if (time.spec == 2) {
        // UTC is the given time minus its offset: 00:30 at +3600 s gives 1,800,000 - 3,600,000 =
        // -1,800,000 ms, and the loop below makes that 84,600,000 ms, 23:30 of the day before. The
        // offset is widened first because 32 bits could not hold it in milliseconds. Loops are
        // used since an offset may span more than one day.
        msecs -= static_cast<std::int64_t>(time.offset_seconds) * 1000;
        while (msecs < 0) {
            msecs += kMsecsPerDay;
            --day;
        }
        while (msecs >= kMsecsPerDay) {
            msecs -= kMsecsPerDay;
            ++day;
        }
        // Checked again because the shift can carry a time on the first or last day out of the
        // range.
        if (day < kFirstJulianDay || day > kLastJulianDay) {
            return std::nullopt;
        }
    }
    return utc_time(day - kUnixEpochJulianDay, msecs);
}

DateTime from_utc(const UtcTime& time) {
    DateTime out;
    out.julian_day = days_from_civil(time.year, time.month, time.day) + kUnixEpochJulianDay;
    // Expects a time within one day: 23:59:59 gives 86,399,000, still below the limit to_utc sets.
    // Spec 1 marks the result as UTC, so to_utc applies no offset to it.
    out.msecs = static_cast<std::uint32_t>(((time.hour * 60 + time.minute) * 60 + time.second) * 1000);
    out.spec = 1;
    return out;
}

std::string_view describe(DecodeError error) {
    switch (error) {
    case DecodeError::none:
        return "no error";
    case DecodeError::bad_magic:
        return "wrong magic number";
    case DecodeError::unknown_schema:
        return "unknown schema";
    case DecodeError::unknown_type:
        return "unknown message type";
    case DecodeError::truncated:
        return "a field runs past the end of the datagram";
    case DecodeError::bad_value:
        return "a field holds an impossible value";
    }
    // Reached only by a value outside the enumerators. Without a default label the compiler can
    // warn when a new error has no phrase.
    return "unknown error";
}

DecodeResult decode(std::string_view datagram) {
    Reader in(datagram);
    DecodeResult result;
    // A datagram shorter than four bytes reads as 0, which differs from the magic, so it is
    // reported as bad_magic and not as truncated.
    if (in.number<std::uint32_t>() != kMagic || !in.ok()) {
        result.error = DecodeError::bad_magic;
        return result;
    }
    Message message;
    message.schema = in.number<std::uint32_t>();
    const std::uint32_t type = in.number<std::uint32_t>();
    // Checked before the values are judged: a missing schema reads as 0 and would otherwise be
    // reported as unknown_schema.
    if (!in.ok()) {
        result.error = in.error();
        return result;
    }
    if (message.schema < kLowestSchema || message.schema > kHighestSchema) {
        result.error = DecodeError::unknown_schema;
        return result;
    }
    // Has to come before the cast below, so that MessageType holds only the numbers 0 to 17 it
    // defines.
    if (type > kHighestType) {
        result.error = DecodeError::unknown_type;
        return result;
    }
    message.type = static_cast<MessageType>(type);
    message.id = in.utf8();
    message.body = read_body(message.type, in);
    // One check covers the id and the whole body, as the Reader keeps its first error. The message
    // is put into the result only after it, so a result with an error has no message.
    if (!in.ok()) {
        result.error = in.error();
        return result;
    }
    result.message = std::move(message);
    return result;
}

MessageType type_of(const Body& body) {
    struct Type {
        MessageType operator()(const Heartbeat&) const { return MessageType::heartbeat; }
        MessageType operator()(const Status&) const { return MessageType::status; }
        MessageType operator()(const Decode&) const { return MessageType::decode; }
        MessageType operator()(const Clear&) const { return MessageType::clear; }
        MessageType operator()(const QsoLogged&) const { return MessageType::qso_logged; }
        MessageType operator()(const Close&) const { return MessageType::close; }
        MessageType operator()(const LoggedAdif&) const { return MessageType::logged_adif; }
        MessageType operator()(const HighlightCallsign&) const { return MessageType::highlight_callsign; }
        // Only a placeholder, as OtherMessage stands for several types; encode takes the message's
        // own type for it instead.
        MessageType operator()(const OtherMessage&) const { return MessageType::replay; }
    };
    return std::visit(Type{}, body);
}

std::string encode(const Message& message) {
    Writer out;
    out.number<std::uint32_t>(kMagic);
    out.number<std::uint32_t>(message.schema);
    // For example, an OtherMessage with type reply is sent as 4, while a Status body is sent as 1
    // whatever the type field says.
    const MessageType type =
        std::holds_alternative<OtherMessage>(message.body) ? message.type : type_of(message.body);
    out.number<std::uint32_t>(static_cast<std::uint32_t>(type));
    out.utf8(message.id);
    std::visit(WriteBody{out}, message.body);
    return std::move(out).take();
}

} // namespace vardex::wsjtx
