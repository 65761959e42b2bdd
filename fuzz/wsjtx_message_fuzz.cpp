// The WSJT-X datagram decoder. Any bytes give a message or a refusal, never both; a message read
// encodes to a datagram that decodes and encodes to the same bytes (fields missing at the end take
// their defaults, so the second reading is the fixed point); what a logged QSO gives the log, once
// its check lets it through, and what a decoded text gives, is ASCII, so it is Windows-1250 as well.

#include "fuzz_check.hpp"

#include "core/log/external_qso.hpp"
#include "core/wsjtx/logged_qso.hpp"
#include "core/wsjtx/wsjtx_message.hpp"

#include <string>

namespace {

bool ascii(const std::string& text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace wsjtx = vardex::wsjtx;
    const wsjtx::DecodeResult first = wsjtx::decode(vardex::fuzz::as_text(data, size));
    FUZZ_CHECK((first.error == wsjtx::DecodeError::none) == first.message.has_value());
    if (!first.message) {
        return 0;
    }
    const wsjtx::Message& message = *first.message;
    FUZZ_CHECK(message.schema >= wsjtx::kLowestSchema && message.schema <= wsjtx::kHighestSchema);

    const std::string encoded = wsjtx::encode(message);
    const wsjtx::DecodeResult second = wsjtx::decode(encoded);
    FUZZ_CHECK(second.message.has_value());
    // Bytes, not fields: a delta time that is not a number never equals itself.
    FUZZ_CHECK(wsjtx::encode(*second.message) == encoded);
    FUZZ_CHECK(second.message->type == message.type && second.message->id == message.id);

    if (const auto* logged = std::get_if<wsjtx::QsoLogged>(&message.body)) {
        const vardex::ExternalQso qso = wsjtx::external_qso(*logged);
        // Every field keeps every byte, so that one the log cannot hold refuses the QSO instead
        // of going in altered; what the check lets through is ASCII.
        if (!vardex::check_external_qso(qso, 2026)) {
            FUZZ_CHECK(ascii(qso.callsign) && ascii(qso.locator) && ascii(qso.mode) &&
                       ascii(qso.received_report) && ascii(qso.sent_report) && ascii(qso.received_serial) &&
                       ascii(qso.sent_serial));
        }
        FUZZ_CHECK(qso.time.empty() || vardex::log_time_seconds(qso.time).has_value());
    }
    if (const auto* decoded = std::get_if<wsjtx::Decode>(&message.body)) {
        if (const auto station = wsjtx::decoded_station(decoded->message)) {
            FUZZ_CHECK(vardex::plausible_callsign(station->callsign));
            FUZZ_CHECK(station->locator.empty() || station->locator.size() == 4 ||
                       station->locator.size() == 6);
        }
    }
    return 0;
}
