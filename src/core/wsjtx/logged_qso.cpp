#include "core/wsjtx/logged_qso.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/geo/locator.hpp"
#include "core/text/text.hpp"

namespace vardex::wsjtx {

namespace {

// The blank-separated words, empty ones left out.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out = split(text, ' ');
    std::erase_if(out, [](std::string_view word) { return word.empty(); });
    return out;
}

// A four- or six-character locator; "RR73" is the end of a QSO, never a square.
bool is_grid(std::string_view text) {
    return (is_grid_square(text) && text != "RR73") || is_locator(text);
}

bool callsign_like(std::string_view text) {
    const bool digit = std::any_of(text.begin(), text.end(), is_ascii_digit);
    const bool letter = std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return digit && letter && plausible_callsign(text);
}

std::string_view unbracket(std::string_view word) {
    if (word.size() >= 2 && word.front() == '<' && word.back() == '>') {
        return word.substr(1, word.size() - 2);
    }
    return word;
}

} // namespace

std::optional<EuVhfExchange> parse_eu_vhf_exchange(std::string_view text) {
    // Every byte stays: one that is not a digit, a letter or a blank makes it no exchange.
    const std::string upper = to_upper(text);
    const std::vector<std::string_view> parts = words(upper);
    if (parts.size() != 2 || !all_digits(parts[0]) || (parts[0].size() != 6 && parts[0].size() != 7) ||
        !is_grid(parts[1])) {
        return std::nullopt;
    }
    const std::size_t report_length = parts[0].size() - 4;
    return EuVhfExchange{std::string(parts[0].substr(0, report_length)),
                         std::string(parts[0].substr(report_length)), std::string(parts[1])};
}

std::string log_mode(std::string_view mode) {
    return to_upper(trim_blanks(mode));
}

ExternalQso external_qso(const QsoLogged& logged) {
    ExternalQso qso;
    if (const auto utc = to_utc(logged.time_off)) {
        char text[80];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d/%02d:%02d:%02d", utc->year, utc->month, utc->day,
                      utc->hour, utc->minute, utc->second);
        qso.time = text;
    }
    // Every text keeps its bytes: one the log can not hold refuses the QSO.
    qso.callsign = to_upper(trim_blanks(logged.dx_call));
    qso.mode = log_mode(logged.mode);
    const auto sent = parse_eu_vhf_exchange(logged.exchange_sent);
    const auto received = parse_eu_vhf_exchange(logged.exchange_received);
    if (sent && received) {
        qso.sent_report = sent->report;
        qso.sent_serial = sent->serial;
        qso.received_report = received->report;
        qso.received_serial = received->serial;
        qso.locator = received->locator;
    } else {
        qso.sent_report = to_upper(trim_blanks(logged.report_sent));
        qso.received_report = to_upper(trim_blanks(logged.report_received));
        qso.locator = to_upper(trim_blanks(logged.dx_grid));
    }
    return qso;
}

std::optional<DecodedStation> decoded_station(std::string_view message) {
    const std::string upper = to_upper(message);
    const std::vector<std::string_view> parts = words(upper);
    std::size_t at = 0;
    if (!parts.empty() && (parts[0] == "CQ" || parts[0] == "QRZ")) {
        at = 1;
        // "CQ TEST", "CQ DX", "CQ 290": a word that is no callsign directs the call.
        if (parts.size() > 2 && !callsign_like(unbracket(parts[1]))) {
            at = 2;
        }
    } else {
        at = 1; // "TO FROM ...": the second word is the station sending
    }
    if (at >= parts.size()) {
        return std::nullopt;
    }
    const std::string_view call = unbracket(parts[at]);
    if (!callsign_like(call)) {
        return std::nullopt;
    }
    DecodedStation station;
    station.callsign = std::string(call);
    if (parts.size() > at + 1 && is_grid(parts.back())) {
        station.locator = std::string(parts.back());
    }
    return station;
}

} // namespace vardex::wsjtx
