#include "core/log/external_qso.hpp"

#include <algorithm>
#include <cstdio>

#include "core/geo/locator.hpp"
#include "core/log/entry_rules.hpp"
#include "core/text/text.hpp"

namespace vardex {

namespace {

constexpr long long kSecondsPerDay = 86'400;

void keep_db_report(std::string& line, Column column, std::string_view report) {
    report = trim_blanks(report);
    if (!report.empty() && (report.front() == '-' || report.front() == '+')) {
        line.replace(column.first - 1, column.width, fit(report, column.width));
    }
}

} // namespace

std::optional<long long> log_time_seconds(std::string_view time) {
    const auto stamp = parse_log_stamp(time);
    if (!stamp) {
        return std::nullopt;
    }
    return days_from_civil(stamp->year, stamp->month, stamp->day) * kSecondsPerDay + stamp->hour * 3600LL +
           stamp->minute * 60LL + stamp->second;
}

std::string log_time_text(long long seconds) {
    long long days = seconds / kSecondsPerDay;
    long long rest = seconds % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    const CivilDate date = civil_from_days(days);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d/%02lld:%02lld:%02lld", date.year, date.month, date.day,
                  rest / 3600, rest / 60 % 60, rest % 60);
    return text;
}

bool plausible_callsign(std::string_view callsign) {
    if (callsign.empty() || callsign.size() > 20) {
        return false;
    }
    return std::all_of(callsign.begin(), callsign.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || is_ascii_digit(c) || c == '/'; });
}

ExternalLine compose_external_qso(const ExternalQso& qso, const ScoringChoice& scoring,
                                  const ContestLog& log) {
    ExternalLine result;
    const NextSerial next = kovetkezo_sorszam_rutin(log);
    result.expected_serial = log.highest_serial() + 1;
    if (!plausible_callsign(qso.callsign)) {
        result.status = ExternalLine::Status::bad_callsign;
        return result;
    }
    if (!log_time_seconds(qso.time)) {
        result.status = ExternalLine::Status::bad_time;
        return result;
    }
    // Distance and points as the distance calculation gives them for the entry fields; the
    // other program tells no sex, so the received sex is the list's first entry.
    const std::string received_sex = ".....";
    double distance = 0.0;
    if (scoring.rule_index != static_cast<int>(ContestRule::yl_om)) {
        distance = qrb_distance(qso.locator, scoring.own_locator);
    }
    const QrbTexts texts =
        qrb_texts(scoring.rule_index, scoring.own_sex, received_sex, distance, scoring.multiplier);
    if (texts.status == QrbTexts::Status::bad_multiplier) {
        result.status = ExternalLine::Status::bad_multiplier;
        return result;
    }

    QsoEntry entry;
    entry.log_ido = qso.time;
    entry.kapott_hivojel_text = qso.callsign;
    entry.kapott_riport_text = qso.received_report;
    entry.kapott_sorszam_text = qso.received_serial;
    entry.kapott_QRA_text = qso.locator;
    entry.kapott_sex_combo = received_sex;
    entry.kuldott_riport_text = qso.sent_report;
    entry.kuldott_sorszam_text = qso.sent_serial.empty() ? next.sent_serial : qso.sent_serial;
    entry.mod_combo = qso.mode;
    entry.tavolsag_text = texts.distance;
    entry.pontszam_text = texts.points;
    entry.log_sorszam_text = next.log_serial;
    if (const auto sent = parse_number(entry.kuldott_sorszam_text)) {
        result.sent_serial = round_half_even(*sent);
    }

    ComposedLine composed = log_sor_osszeallitas(entry);
    if (composed.status != ComposedLine::Status::ok) {
        result.status = ExternalLine::Status::refused;
        result.compose_status = composed.status;
        return result;
    }
    result.line = std::move(composed.line);
    // A dB report ("-05", "+02") keeps its sign: the numeric rule would write "-00" and "002".
    keep_db_report(result.line, log_columns::received_report, qso.received_report);
    keep_db_report(result.line, log_columns::sent_report, qso.sent_report);
    return result;
}

Message external_refusal(const ExternalLine& result) {
    switch (result.status) {
    case ExternalLine::Status::ok:
    case ExternalLine::Status::bad_callsign:
        break;
    case ExternalLine::Status::bad_time:
        return {MessageCode::external_bad_time};
    case ExternalLine::Status::bad_multiplier:
        return {MessageCode::multiplier_error};
    case ExternalLine::Status::refused:
        return compose_refusal(result.compose_status);
    }
    return {MessageCode::external_bad_callsign};
}

std::optional<std::size_t> find_same_qso(const ContestLog& log, std::string_view callsign,
                                         std::string_view time) {
    const auto at = log_time_seconds(time);
    const std::string_view wanted = trim_blanks(callsign);
    if (!at || wanted.empty()) {
        return std::nullopt;
    }
    const std::string from = log_time_text(*at - kSameQsoSeconds);
    const std::string to = log_time_text(*at + kSameQsoSeconds);
    const std::vector<std::string>& lines = log.lines();
    // The list is in ascending order with letter case ignored; a time stamp is digits and
    // separators, so its place is found by the stamp alone.
    auto first = std::lower_bound(lines.begin(), lines.end(), from,
                                  [](const std::string& line, const std::string& key) {
                                      return compare_ignoring_case(columns(line, 1, 19), key) < 0;
                                  });
    for (auto it = first; it != lines.end(); ++it) {
        if (compare_ignoring_case(columns(*it, 1, 19), to) > 0) {
            break;
        }
        if (compare_ignoring_case(trim_blanks(columns(*it, 21, 20)), wanted) == 0) {
            return static_cast<std::size_t>(it - lines.begin());
        }
    }
    return std::nullopt;
}

} // namespace vardex
