/*
 * Turns a QSO received from another program into a log line in two stages. check_external_qso
 * judges the fields strictly and names the first reason to refuse; compose_external_qso works out
 * serials, distance and points and builds the line. Neither changes the log, so adding the line is
 * left to the caller. find_same_qso searches the log for the same callsign near a given time,
 * using the stamp-to-seconds conversion that the date check also relies on.
 */
#include "core/log/external_qso.hpp"

#include <algorithm>
#include <cstdio>

#include "core/geo/locator.hpp"
#include "core/log/entry_rules.hpp"
#include "core/text/text.hpp"

namespace vardex {

namespace {

constexpr long long kSecondsPerDay = 86'400;

// Writes the report over its column in the finished line, but only when it starts with a sign;
// "599" stays as composed. Column positions count from 1, hence the - 1 for the string offset.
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
    // Whole days plus the time of day: 01:02:03 adds 3600 + 120 + 3 = 3723 seconds.
    return days_from_civil(stamp->year, stamp->month, stamp->day) * kSecondsPerDay + stamp->hour * 3600LL +
           stamp->minute * 60LL + stamp->second;
}

std::string log_time_text(long long seconds) {
    long long days = seconds / kSecondsPerDay;
    long long rest = seconds % kSecondsPerDay;
    // Division rounds toward zero, so a negative count leaves a negative rest. For -1 the rest
    // becomes 86399 and the day -1, the last second of the day before day 0.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    const CivilDate date = civil_from_days(days);
    char text[96];
    // The zero padding makes text order equal time order for four-digit years, which the range
    // search in find_same_qso depends on.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d/%02lld:%02lld:%02lld", date.year, date.month, date.day,
                  rest / 3600, rest / 60 % 60, rest % 60);
    return text;
}

// Looser than check_callsign: "ABC" passes here, but is refused there for want of a digit.
bool plausible_callsign(std::string_view callsign) {
    if (callsign.empty() || callsign.size() > 20) {
        return false;
    }
    return std::all_of(callsign.begin(), callsign.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || is_ascii_digit(c) || c == '/'; });
}

namespace {

bool is_capital_or_digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::optional<ExternalRefusal> check_callsign(std::string_view callsign) {
    if (!std::all_of(callsign.begin(), callsign.end(),
                     [](char c) { return is_capital_or_digit(c) || c == '/'; })) {
        return ExternalRefusal::callsign_byte;
    }
    const bool letter =
        std::any_of(callsign.begin(), callsign.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    const bool digit =
        std::any_of(callsign.begin(), callsign.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The order matters: an empty callsign has no letter, so the test ends before front() and
    // back(), which need at least one character.
    if (!letter || !digit || callsign.size() > log_columns::callsign.width || callsign.front() == '/' ||
        callsign.back() == '/' || callsign.find("//") != std::string_view::npos) {
        return ExternalRefusal::callsign_shape;
    }
    return std::nullopt;
}

// Empty (no locator told) or a locator; a four-character grid is told apart.
bool locator_shape(std::string_view locator) {
    return locator.empty() || is_locator(locator);
}

// Adds a valid subsquare so that is_locator can judge the four characters: "JN97" is tested as
// "JN97LL". Small letters fail, as they do in a full locator.
bool grid_only(std::string_view locator) {
    return locator.size() == 4 && is_locator(std::string(locator) + "LL");
}

// Printable ASCII, blanks included: what a line holds as it is.
bool printable_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7f;
    });
}

bool report_fits(std::string_view report, Column column) {
    // The bytes are checked before trimming and the width after it, so surrounding blanks cost no
    // room.
    return printable_ascii(report) && trim_blanks(report).size() <= column.width;
}

// A serial the composition writes without cutting it: a whole number 0..9999, or a text of at
// most four characters (taken as it stands).
bool serial_fits(std::string_view serial, Column column) {
    serial = trim_blanks(serial);
    if (const auto value = parse_number(serial)) {
        // The width is measured on the number, not on the text: "00012" has five characters but
        // counts as 12 and fits. A negative number is refused at any length.
        const long long whole = round_half_even(*value);
        return whole >= 0 && std::to_string(whole).size() <= column.width;
    }
    return serial.size() <= column.width;
}

} // namespace

std::optional<ExternalRefusal> check_external_qso(const ExternalQso& qso, int this_year) {
    if (const auto callsign = check_callsign(qso.callsign)) {
        return callsign;
    }
    // Must come before the shape check, which would also refuse four characters and hide the more
    // exact reason.
    if (grid_only(qso.locator)) {
        return ExternalRefusal::grid_only;
    }
    if (!locator_shape(qso.locator)) {
        return ExternalRefusal::locator_shape;
    }
    if (!serial_fits(qso.sent_serial, log_columns::sent_serial)) {
        return ExternalRefusal::sent_serial;
    }
    if (!serial_fits(qso.received_serial, log_columns::received_serial)) {
        return ExternalRefusal::received_serial;
    }
    if (!report_fits(qso.sent_report, log_columns::sent_report)) {
        return ExternalRefusal::sent_report;
    }
    if (!report_fits(qso.received_report, log_columns::received_report)) {
        return ExternalRefusal::received_report;
    }
    if (!printable_ascii(qso.mode)) {
        return ExternalRefusal::mode_byte;
    }
    // A time that is no time at all is the composition's to refuse.
    if (const auto at = log_time_seconds(qso.time)) {
        const auto first = log_time_seconds(std::to_string(kFirstQsoYear) + "-01-01/00:00:00");
        // The upper bound is exclusive: with this_year 2024 the last accepted second is
        // 2025-12-31/23:59:59. If the bound itself does not convert to a time, only the lower
        // limit applies.
        const auto after = log_time_seconds(std::to_string(this_year + 2) + "-01-01/00:00:00");
        if (*at < *first || (after && *at >= *after)) {
            return ExternalRefusal::date_outside;
        }
    }
    return std::nullopt;
}

// Returns a reference into qso, so the QSO must outlive the use of the result. Both callsign
// reasons leave the switch and reach the return at the end.
const std::string& refused_value(const ExternalQso& qso, ExternalRefusal why) {
    switch (why) {
    case ExternalRefusal::callsign_byte:
    case ExternalRefusal::callsign_shape:
        break;
    case ExternalRefusal::locator_shape:
    case ExternalRefusal::grid_only:
        return qso.locator;
    case ExternalRefusal::sent_serial:
        return qso.sent_serial;
    case ExternalRefusal::received_serial:
        return qso.received_serial;
    case ExternalRefusal::date_outside:
        return qso.time;
    case ExternalRefusal::sent_report:
        return qso.sent_report;
    case ExternalRefusal::received_report:
        return qso.received_report;
    case ExternalRefusal::mode_byte:
        return qso.mode;
    }
    return qso.callsign;
}

ExternalLine compose_external_qso(const ExternalQso& qso, const ScoringChoice& scoring,
                                  const ContestLog& log) {
    ExternalLine result;
    const NextSerial next = kovetkezo_sorszam_rutin(log);
    // Set before the first refusal, so a refused result carries it too. With a highest serial of
    // 41 this is 42, and the line gets "00042". Composing two QSOs without adding the first to the
    // log gives both the same serial.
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
    // Under YL-OM qrb_texts scores by the sex texts and ignores the distance, so none is worked
    // out. Otherwise a distance of 123 with multiplier "2" gives "00123" and "00246".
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
    // The sender's own serial is kept when there is one; the log serial always comes from this
    // log.
    entry.kuldott_sorszam_text = qso.sent_serial.empty() ? next.sent_serial : qso.sent_serial;
    entry.mod_combo = qso.mode;
    entry.tavolsag_text = texts.distance;
    entry.pontszam_text = texts.points;
    entry.log_sorszam_text = next.log_serial;
    // A serial that is not a number still goes into the line, but leaves result.sent_serial
    // untouched.
    if (const auto sent = parse_number(entry.kuldott_sorszam_text)) {
        result.sent_serial = round_half_even(*sent);
    }

    ComposedLine composed = log_sor_osszeallitas(entry);
    if (composed.status != ComposedLine::Status::ok) {
        result.status = ExternalLine::Status::refused;
        // Kept so that external_refusal can pass the composition's own reason on to
        // compose_refusal.
        result.compose_status = composed.status;
        return result;
    }
    result.line = std::move(composed.line);
    // A dB report ("-05", "+02") keeps its sign: the numeric rule would write "-00" and "002".
    keep_db_report(result.line, log_columns::received_report, qso.received_report);
    keep_db_report(result.line, log_columns::sent_report, qso.sent_report);
    return result;
}

// A result with status ok also ends at the callsign message, so the answer has meaning only for a
// refused QSO.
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
    // A blank callsign is turned away here because it would equal the empty callsign field of a
    // line.
    if (!at || wanted.empty()) {
        return std::nullopt;
    }
    // Going through seconds lets the window cross midnight or a year's end, which arithmetic on
    // the stamp's text would not.
    const std::string from = log_time_text(*at - kSameQsoSeconds);
    const std::string to = log_time_text(*at + kSameQsoSeconds);
    const std::vector<std::string>& lines = log.lines();
    // The list is in ascending order with letter case ignored; a time stamp is digits and
    // separators, so its place is found by the stamp alone.
    auto first = std::lower_bound(lines.begin(), lines.end(), from,
                                  [](const std::string& line, const std::string& key) {
                                      return compare_ignoring_case(columns(line, 1, 19), key) < 0;
                                  });
    // Both ends of the window are included: the search starts at the first stamp not before from
    // and stops at the first one after to. The first match in list order is returned, which need
    // not be the nearest in time.
    for (auto it = first; it != lines.end(); ++it) {
        if (compare_ignoring_case(columns(*it, 1, 19), to) > 0) {
            break;
        }
        // Letter case is ignored here, unlike in dupla_ellenorzes, and lines with the duplicate
        // mark are compared too.
        if (compare_ignoring_case(trim_blanks(columns(*it, 21, 20)), wanted) == 0) {
            return static_cast<std::size_t>(it - lines.begin());
        }
    }
    return std::nullopt;
}

} // namespace vardex
