#include "core/wsjtx/logged_qso.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/text/text.hpp"

namespace vardex::wsjtx {

namespace {

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find(' ', start), text.size());
        out.push_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool in_range(char c, char low, char high) {
    return c >= low && c <= high;
}

// A four- or six-character locator; "RR73" is the end of a QSO, never a square.
bool is_grid(std::string_view text) {
    if ((text.size() != 4 && text.size() != 6) || text == "RR73") {
        return false;
    }
    if (!in_range(text[0], 'A', 'R') || !in_range(text[1], 'A', 'R') || !in_range(text[2], '0', '9') ||
        !in_range(text[3], '0', '9')) {
        return false;
    }
    return text.size() == 4 || (in_range(text[4], 'A', 'X') && in_range(text[5], 'A', 'X'));
}

// Only ASCII reaches the log: a UTF-8 text of another program may hold anything.
std::string ascii(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f) {
            out.push_back(c);
        }
    }
    return out;
}

std::string capitals(std::string_view text) {
    std::string out = ascii(trim_blanks(text));
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return out;
}

bool callsign_like(std::string_view text) {
    const bool digit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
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
    const std::string upper = capitals(text);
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
    return capitals(mode);
}

ExternalQso external_qso(const QsoLogged& logged) {
    ExternalQso qso;
    if (const auto utc = to_utc(logged.time_off)) {
        char text[80];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d/%02d:%02d:%02d", utc->year, utc->month, utc->day,
                      utc->hour, utc->minute, utc->second);
        qso.time = text;
    }
    // Callsign and locator keep every byte: one the log can not hold refuses the QSO.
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
        qso.sent_report = capitals(logged.report_sent);
        qso.received_report = capitals(logged.report_received);
        qso.locator = to_upper(trim_blanks(logged.dx_grid));
    }
    return qso;
}

std::optional<DecodedStation> decoded_station(std::string_view message) {
    const std::string upper = capitals(message);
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
