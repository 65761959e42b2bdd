// The WSJT-X message decoder and encoder against datagrams written byte by byte from the
// documented format (NetworkMessage.hpp): big endian, QDataStream types, both schemas.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/wsjtx/logged_qso.hpp"
#include "core/wsjtx/wsjtx_message.hpp"

namespace wsjtx = vardex::wsjtx;
using wsjtx::DecodeError;
using wsjtx::Message;
using wsjtx::MessageType;

namespace {

// Builds a datagram field by field, independently of the encoder under test.
class Bytes {
public:
    // The wider integers are built from this one, and each writer returns the object so that a
    // datagram reads as one chain in field order.
    Bytes& u8(std::uint8_t v) {
        m_out.push_back(static_cast<char>(v));
        return *this;
    }
    // The high byte goes out first, and u32 and u64 split their value the same way, which makes
    // each of them big endian: 0xadbccbda becomes ad bc cb da.
    Bytes& u16(std::uint16_t v) {
        return u8(static_cast<std::uint8_t>(v >> 8)).u8(static_cast<std::uint8_t>(v));
    }
    Bytes& u32(std::uint32_t v) {
        return u16(static_cast<std::uint16_t>(v >> 16)).u16(static_cast<std::uint16_t>(v));
    }
    Bytes& u64(std::uint64_t v) {
        return u32(static_cast<std::uint32_t>(v >> 32)).u32(static_cast<std::uint32_t>(v));
    }
    // The prefix is the length in bytes, not characters. An empty string writes the length 0,
    // which is not the same on the wire as null_string.
    Bytes& utf8(const std::string& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        m_out += s;
        return *this;
    }
    Bytes& null_string() { return u32(0xffffffff); }
    // Writes no length, so a test can give a string fewer bytes than its prefix promises or put
    // unknown bytes after the last field.
    Bytes& raw(const std::string& s) {
        m_out += s;
        return *this;
    }
    // The magic number, schema, type and sender id open each datagram. A body may be left out,
    // which several tests use to cut a message right after its header.
    Bytes& header(std::uint32_t schema, std::uint32_t type, const std::string& id = "WSJT-X") {
        return u32(0xadbccbda).u32(schema).u32(type).utf8(id);
    }
    // QDateTime in UTC.
    Bytes& utc(std::int64_t julian_day, std::uint32_t msecs) {
        // Thirteen bytes: eight for the day, four for the milliseconds since midnight and one for
        // the time spec. Spec 1 is UTC, and no offset follows it.
        return u64(static_cast<std::uint64_t>(julian_day)).u32(msecs).u8(1);
    }
    // The reference points into this object, so with a temporary it may be used just within the
    // same expression, as in the call to decode further down.
    const std::string& str() const { return m_out; }
    // Implicit on purpose of use: a whole chain can stand where a std::string is expected, as in
    // the case tables, and the copy outlives the temporary builder.
    operator std::string() const { return m_out; }

private:
    std::string m_out;
};

// 2026-05-02 is Julian day 2461163.
constexpr std::int64_t kMay2 = 2461163;
// Milliseconds since midnight: 50,710 seconds make 50,710,000, well within 32 bits.
constexpr std::uint32_t kAt140510 = (14 * 3600 + 5 * 60 + 10) * 1000;

// A full logged-QSO datagram, type 5, in which just the schema and the two exchanges vary. The
// contact starts a minute before it ends, so a mix-up of the two times shows. The last field is an
// empty string, four zero bytes, which the test of cut datagrams relies on.
Bytes qso_logged(std::uint32_t schema, const std::string& sent, const std::string& received) {
    Bytes b;
    b.header(schema, 5)
        .utc(kMay2, kAt140510)
        .utf8("OE3ABC")
        .utf8("JN88")
        .u64(144'174'000)
        .utf8("FT8")
        .utf8("-05")
        .utf8("+02")
        .utf8("100")
        .utf8("")
        .utf8("")
        .utc(kMay2, kAt140510 - 60'000)
        .utf8("")
        .utf8("HG0VDX")
        .utf8("JN97LM")
        .utf8(sent)
        .utf8(received)
        .utf8("");
    return b;
}

// Callers pass temporary bytes and look at the message afterwards, so the decoded message must
// hold its own copies of the texts.
wsjtx::DecodeResult decoded(const std::string& bytes) {
    return wsjtx::decode(bytes);
}

} // namespace

// Each message type the link reads, in both schemas: decoded to its fields, and the encoder
// writes the very bytes the documented layout gives.
TEST(WsjtxMessage, EveryTypeDecodesAndEncodesByTheDocumentedLayout) {
    for (const std::uint32_t schema : {2U, 3U}) {
        SCOPED_TRACE(schema);
        struct Case {
            std::string name;
            std::string bytes;
            wsjtx::Body body;
        };
        // Fields not set here keep their defaults, and the zero bytes in the status row below must
        // agree with them. A new field therefore has to be added in both places, in wire order.
        wsjtx::Status status;
        status.dial_frequency = 144'174'000;
        status.mode = "FT8";
        status.dx_call = "OE3ABC";
        status.report = "-05";
        status.tx_mode = "FT8";
        status.tx_enabled = true;
        status.decoding = true;
        status.rx_df = 1500;
        status.tx_df = 1200;
        status.de_call = "HG0VDX";
        status.de_grid = "JN97LM";
        status.dx_grid = "JN88";
        status.sub_mode = "";
        status.special_operation_mode = wsjtx::kEuVhfContest;
        status.frequency_tolerance = 0xffffffff;
        status.tr_period = 15;
        status.configuration_name = "Default";
        status.tx_message = "OE3ABC HG0VDX JN97";

        wsjtx::Decode decode;
        decode.is_new = true;
        decode.time_msecs = kAt140510;
        // Signed on the wire as two's complement: -12 is written as 0xfffffff4.
        decode.snr = -12;
        // Sent as a 64-bit double. The bits 0x3fd give the exponent 1021 - 1023 = -2, and with a
        // zero fraction the value is 2 to the power -2, or 0.25.
        decode.delta_time = 0.25;
        decode.delta_frequency = 1234;
        decode.mode = "~";
        decode.message = "CQ OE3ABC JN88";
        decode.off_air = true;

        wsjtx::QsoLogged logged;
        logged.time_off = wsjtx::DateTime{kMay2, kAt140510, 1, 0};
        logged.dx_call = "OE3ABC";
        logged.dx_grid = "JN88";
        logged.tx_frequency = 144'174'000;
        logged.mode = "FT8";
        logged.report_sent = "-05";
        logged.report_received = "+02";
        logged.tx_power = "100";
        logged.time_on = wsjtx::DateTime{kMay2, kAt140510 - 60'000, 1, 0};
        logged.my_call = "HG0VDX";
        logged.my_grid = "JN97LM";
        logged.exchange_sent = "570001 JN97LM";
        logged.exchange_received = "550007 JN88NE";

        // Built anew for each schema because the number is part of the bytes; the bodies are the
        // same in both. In the colour row each 8-bit channel is widened by repeating its byte, so
        // 0xa5 goes out as 0xa5a5, and the order is spec, alpha, red, green, blue, padding.
        const std::vector<Case> cases = {
            {"heartbeat", Bytes().header(schema, 0).u32(3).utf8("2.6.1").utf8("abc"),
             wsjtx::Heartbeat{3, "2.6.1", "abc"}},
            {"status",
             Bytes()
                 .header(schema, 1)
                 .u64(144'174'000)
                 .utf8("FT8")
                 .utf8("OE3ABC")
                 .utf8("-05")
                 .utf8("FT8")
                 .u8(1)
                 .u8(0)
                 .u8(1)
                 .u32(1500)
                 .u32(1200)
                 .utf8("HG0VDX")
                 .utf8("JN97LM")
                 .utf8("JN88")
                 .u8(0)
                 .utf8("")
                 .u8(0)
                 .u8(2)
                 .u32(0xffffffff)
                 .u32(15)
                 .utf8("Default")
                 .utf8("OE3ABC HG0VDX JN97"),
             status},
            {"decode",
             Bytes()
                 .header(schema, 2)
                 .u8(1)
                 .u32(kAt140510)
                 .u32(static_cast<std::uint32_t>(-12))
                 .u64(0x3fd0000000000000ULL) // 0.25
                 .u32(1234)
                 .utf8("~")
                 .utf8("CQ OE3ABC JN88")
                 .u8(0)
                 .u8(1),
             decode},
            {"clear", Bytes().header(schema, 3).u8(2), wsjtx::Clear{2}},
            {"qso logged", qso_logged(schema, "570001 JN97LM", "550007 JN88NE"), logged},
            {"close", Bytes().header(schema, 6), wsjtx::Close{}},
            {"logged adif", Bytes().header(schema, 12).utf8("<call:6>OE3ABC <eor>"),
             wsjtx::LoggedAdif{"<call:6>OE3ABC <eor>"}},
            {"highlight callsign",
             Bytes()
                 .header(schema, 13)
                 .utf8("OE3ABC")
                 .u8(1)
                 .u16(0xffff)
                 .u16(0xffff)
                 .u16(0xa5a5)
                 .u16(0)
                 .u16(0)
                 .u8(0) // an invalid QColor: spec 0, alpha 0xffff, the rest 0
                 .u16(0xffff)
                 .u16(0)
                 .u16(0)
                 .u16(0)
                 .u16(0)
                 .u8(0),
             wsjtx::HighlightCallsign{"OE3ABC", wsjtx::Color::rgb(0xff, 0xa5, 0x00), wsjtx::Color::invalid(),
                                      false}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const wsjtx::DecodeResult result = decoded(c.bytes);
            // These two assertions guard the dereferences below. A failed one leaves the whole
            // test, so the cases after it do not run; the traces tell which schema and case it
            // was.
            ASSERT_EQ(result.error, DecodeError::none) << wsjtx::describe(result.error);
            ASSERT_TRUE(result.message);
            EXPECT_EQ(result.message->schema, schema);
            EXPECT_EQ(result.message->id, "WSJT-X");
            EXPECT_EQ(result.message->type, wsjtx::type_of(c.body));
            EXPECT_EQ(result.message->body, c.body);
            // The message is built from the expected body and not from the decoded one, so a
            // mistake made alike in decoder and encoder can not cancel out.
            EXPECT_EQ(wsjtx::encode(Message{schema, wsjtx::type_of(c.body), "WSJT-X", c.body}), c.bytes);
        }
    }
}

// Older WSJT-X versions send fewer fields: a datagram that ends between two fields is read with
// the rest at their defaults; bytes after the known fields are passed over.
TEST(WsjtxMessage, MissingTrailingFieldsTakeDefaultsAndExtraBytesAreIgnored) {
    const auto old_heartbeat = decoded(Bytes().header(2, 0));
    ASSERT_TRUE(old_heartbeat.message);
    EXPECT_EQ(std::get<wsjtx::Heartbeat>(old_heartbeat.message->body).max_schema, 2U);

    // The datagram stops before the second time, so that time, the own station's fields and both
    // exchanges are missing. The cut lies exactly between two fields; one inside a field is
    // refused, as the next test shows.
    const auto short_logged = decoded(Bytes()
                                          .header(3, 5)
                                          .utc(kMay2, kAt140510)
                                          .utf8("OE3ABC")
                                          .utf8("JN88")
                                          .u64(1)
                                          .utf8("FT8")
                                          .utf8("-05")
                                          .utf8("+02")
                                          .utf8("")
                                          .utf8("")
                                          .utf8(""));
    ASSERT_TRUE(short_logged.message);
    EXPECT_TRUE(std::get<wsjtx::QsoLogged>(short_logged.message->body).exchange_sent.empty());

    const auto longer = decoded(Bytes().header(3, 3).u8(1).raw("future fields"));
    ASSERT_TRUE(longer.message);
    EXPECT_EQ(std::get<wsjtx::Clear>(longer.message->body).window, 1);

    // A null string (length 0xffffffff) reads as an empty one.
    const auto null_adif = decoded(Bytes().header(3, 12).null_string());
    ASSERT_TRUE(null_adif.message);
    EXPECT_EQ(std::get<wsjtx::LoggedAdif>(null_adif.message->body).adif, "");

    // A known type this program does not act on: only its header is read.
    const auto reply = decoded(Bytes().header(3, 4).u32(0).raw("anything"));
    ASSERT_TRUE(reply.message);
    EXPECT_TRUE(std::holds_alternative<wsjtx::OtherMessage>(reply.message->body));
}

TEST(WsjtxMessage, MalformedDatagramsAreRefusedWithTheirReason) {
    const std::string good = qso_logged(3, "570001 JN97LM", "550007 JN88NE");
    struct Case {
        std::string name;
        std::string bytes;
        DecodeError error;
    };
    std::string long_string = Bytes().header(3, 12).u32(1000).raw("short");
    // Spec 3 is refused as a bad value although bytes follow it, while spec 2 is known but needs
    // an offset after it, so its absence counts as a cut datagram.
    std::string time_zone = Bytes().header(3, 5).u64(kMay2).u32(0).u8(3).raw("Europe/Budapest");
    std::string offset_time = Bytes().header(3, 5).u64(kMay2).u32(0).u8(2); // offset missing
    // Fewer than four bytes can not hold the magic number, so they fail as bad_magic and not as
    // truncated. The length 0xfffffffe is one below the null marker and must be checked against
    // the bytes left: added to a 32-bit position it would wrap round. Taking three bytes off the
    // good datagram leaves one of the four length bytes of its last string.
    const std::vector<Case> cases = {
        {"empty", "", DecodeError::bad_magic},
        {"three bytes", std::string("\xad\xbc\xcb", 3), DecodeError::bad_magic},
        {"wrong magic", Bytes().u32(0xadbccbdb).u32(3).u32(0).utf8("x"), DecodeError::bad_magic},
        {"schema 1", Bytes().header(1, 0), DecodeError::unknown_schema},
        {"schema 4", Bytes().header(4, 0), DecodeError::unknown_schema},
        {"type 18", Bytes().header(3, 18), DecodeError::unknown_type},
        {"type far out", Bytes().header(3, 0xffffffff), DecodeError::unknown_type},
        {"header cut in the type", Bytes().u32(0xadbccbda).u32(3).u16(0), DecodeError::truncated},
        {"id longer than the datagram", Bytes().u32(0xadbccbda).u32(3).u32(0).u32(7).raw("WSJT"),
         DecodeError::truncated},
        {"string longer than the datagram", long_string, DecodeError::truncated},
        {"string length near 4 GiB", Bytes().header(3, 12).u32(0xfffffffe), DecodeError::truncated},
        {"cut inside a field", good.substr(0, good.size() - 3), DecodeError::truncated},
        {"required field missing", Bytes().header(3, 2).u8(1), DecodeError::truncated},
        {"time zone spec", time_zone, DecodeError::bad_value},
        {"offset missing", offset_time, DecodeError::truncated},
        {"unknown time spec", Bytes().header(3, 5).u64(kMay2).u32(0).u8(9), DecodeError::bad_value},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wsjtx::DecodeResult result = decoded(c.bytes);
        EXPECT_EQ(result.error, c.error) << wsjtx::describe(result.error);
        EXPECT_FALSE(result.message);
    }
    // Every cut of a good datagram is refused or read as an older one, never more.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const wsjtx::DecodeResult result = decoded(good.substr(0, length));
        // Exactly one of the two holds at each length: an error without a message, or a message
        // without an error.
        EXPECT_EQ(result.error != DecodeError::none, !result.message) << length;
    }
}

TEST(WsjtxMessage, TimesConvertToUtcWhateverTheirSpec) {
    struct Case {
        wsjtx::DateTime time;
        std::optional<wsjtx::UtcTime> utc;
    };
    // The values are Julian day, milliseconds, spec and offset in seconds. Spec 0, local time in
    // Qt, is taken as it stands, so the result does not hang on the zone of the machine.
    // 86,399,000 is the last whole second of a day; 86,400,000 is refused, not carried into the
    // next day.
    const Case cases[] = {
        {{kMay2, kAt140510, 1, 0}, wsjtx::UtcTime{2026, 5, 2, 14, 5, 10}},
        {{kMay2, kAt140510, 0, 0}, wsjtx::UtcTime{2026, 5, 2, 14, 5, 10}},
        // 00:30 at UTC+2 is 22:30 the day before.
        {{kMay2, 30 * 60'000, 2, 7200}, wsjtx::UtcTime{2026, 5, 1, 22, 30, 0}},
        {{2451545, 0, 1, 0}, wsjtx::UtcTime{2000, 1, 1, 0, 0, 0}},
        {{2451604, 86'399'000, 1, 0}, wsjtx::UtcTime{2000, 2, 29, 23, 59, 59}},
        {{kMay2, 0xffffffff, 1, 0}, std::nullopt},
        {{kMay2, 86'400'000, 1, 0}, std::nullopt},
        {{wsjtx::kNullJulianDay, 0, 1, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wsjtx::to_utc(c.time), c.utc) << c.time.julian_day << " " << c.time.msecs;
        // from_utc gives spec 1 with offset 0, so a time that came with another spec would not
        // compare equal on the way back.
        if (c.utc && c.time.spec == 1) {
            EXPECT_EQ(wsjtx::from_utc(*c.utc), c.time);
        }
    }
}

// The exchange of the EU VHF contest activity, as WSJT-X 2.6 sends it, and texts that are not one.
TEST(WsjtxLoggedQso, EuVhfExchangeForms) {
    using E = wsjtx::EuVhfExchange;
    struct Case {
        std::string text;
        std::optional<E> exchange;
    };
    // The last four digits are the serial and the two or three before them the report: 5991234
    // splits into 599 and 1234, while 57001 would leave a report of one digit. The locator has
    // four or six characters and comes out in capitals; ZZ99ZZ fails because the first pair of
    // letters ends at R.
    const Case cases[] = {
        {"570001 JN97MM", E{"57", "0001", "JN97MM"}},
        {"550007 JN79US", E{"55", "0007", "JN79US"}},
        {"5991234 JO62QM", E{"599", "1234", "JO62QM"}},
        {" 570012  jn97mm ", E{"57", "0012", "JN97MM"}},
        {"570001 JN97", E{"57", "0001", "JN97"}},
        {"", std::nullopt},
        {"-12", std::nullopt},
        {"57001 JN97MM", std::nullopt},
        {"570001", std::nullopt},
        {"57A001 JN97MM", std::nullopt},
        {"570001 JN97MM X", std::nullopt},
        {"570001 ZZ99ZZ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wsjtx::parse_eu_vhf_exchange(c.text), c.exchange) << c.text;
    }
}

TEST(WsjtxLoggedQso, ContestExchangeOrPlainReportsGiveTheQsoValues) {
    const auto contest = wsjtx::decode(qso_logged(3, "570001 JN97LM", "550007 JN88NE").str());
    ASSERT_TRUE(contest.message);
    const vardex::ExternalQso from_contest =
        wsjtx::external_qso(std::get<wsjtx::QsoLogged>(contest.message->body));
    // The time is the end of the contact, 14:05:10, not its start at 14:04:10. The received values
    // come before the sent ones, and the locator is the six-character one of the exchange, not the
    // shorter JN88 of the grid field.
    EXPECT_EQ(from_contest, (vardex::ExternalQso{"2026-05-02/14:05:10", "OE3ABC", "55", "0007", "JN88NE",
                                                 "57", "0001", "FT8"}));

    // Outside the contest activity: dB reports, the DX grid, no sent serial (the log's next).
    const auto plain = wsjtx::decode(qso_logged(2, "", "").str());
    ASSERT_TRUE(plain.message);
    const vardex::ExternalQso from_plain =
        wsjtx::external_qso(std::get<wsjtx::QsoLogged>(plain.message->body));
    EXPECT_EQ(from_plain,
              (vardex::ExternalQso{"2026-05-02/14:05:10", "OE3ABC", "+02", "", "JN88", "-05", "", "FT8"}));

    wsjtx::QsoLogged odd;
    odd.dx_call = "oe3abc\xc3\xa9";
    odd.mode = "msk144";
    const vardex::ExternalQso from_odd = wsjtx::external_qso(odd);
    // The callsign keeps the bytes it came with, so that the check refuses it rather than log
    // "OE3ABC" for it.
    EXPECT_EQ(from_odd.callsign, "OE3ABC\xc3\xa9");
    // The time is empty here too, yet the reason given is the callsign.
    EXPECT_EQ(vardex::check_external_qso(from_odd, 2026), vardex::ExternalRefusal::callsign_byte);
    EXPECT_EQ(from_odd.mode, "MSK144");
    EXPECT_EQ(from_odd.time, ""); // a null time: the composition refuses it
}

TEST(WsjtxLoggedQso, DecodedMessagesNameTheSendingStation) {
    using S = wsjtx::DecodedStation;
    struct Case {
        std::string message;
        std::optional<S> station;
    };
    // After CQ, a word such as TEST or DX is passed over to reach the callsign; otherwise the
    // second callsign is the sender. RR73 has the form of a locator but is a sign-off, so it must
    // not be taken for one. Angle brackets are stripped from a callsign, while <...> names nobody
    // and gives no station.
    const Case cases[] = {
        {"CQ DL1ABC JO62", S{"DL1ABC", "JO62"}},
        {"CQ TEST OK1XYZ JN79", S{"OK1XYZ", "JN79"}},
        {"CQ DX HA5KDR/P", S{"HA5KDR/P", ""}},
        {"HG0VDX OE3ABC JN88", S{"OE3ABC", "JN88"}},
        {"HG0VDX OE3ABC -12", S{"OE3ABC", ""}},
        {"HG0VDX OE3ABC RR73", S{"OE3ABC", ""}},
        {"<PA9XYZ> <G4ABC> R 570007 JO22DB", S{"G4ABC", "JO22DB"}},
        {"HG0VDX <...> 73", std::nullopt},
        {"TNX 73 GL", std::nullopt},
        {"CQ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wsjtx::decoded_station(c.message), c.station) << c.message;
    }
}
