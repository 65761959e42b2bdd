/*
 * Checks the time stamp of a LogLine and builds the line itself from the texts of the entry
 * fields. log_sor_osszeallitas first turns distance and points into five digits and refuses what
 * cannot stand in the line, then shapes reports and serials with numeric_rule and joins everything
 * by the column table. A refusal leaves the line empty and carries a status, which compose_refusal
 * turns into the operator's message. Nothing here keeps state between calls.
 */
#include "core/log/log_line.hpp"

#include "core/text/text.hpp"

namespace vardex {

bool has_log_stamp_shape(std::string_view stamp) {
    static constexpr std::string_view kShape = "0000-00-00/00:00:00";
    if (stamp.size() != kShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        // A '0' in the pattern accepts any digit, the other characters only themselves, so
        // "2024-13-45/99:00:00" passes here and is refused in parse_log_stamp.
        if (kShape[i] == '0' ? !is_ascii_digit(stamp[i]) : stamp[i] != kShape[i]) {
            return false;
        }
    }
    return true;
}

std::optional<LogStamp> parse_log_stamp(std::string_view stamp) {
    if (!has_log_stamp_shape(stamp)) {
        return std::nullopt;
    }
    namespace c = log_columns;
    // These columns count from the start of a LogLine; they fit a bare stamp because the time
    // column starts at position 1. The shape check above leaves only digits in them.
    auto value = [&](Column part) { return digits_value(field(stamp, part)); };
    const LogStamp moment{value(c::year), value(c::month),  value(c::day),
                          value(c::hour), value(c::minute), value(c::second)};
    if (!is_real_date(moment.year, moment.month, moment.day) || moment.hour > 23 || moment.minute > 59 ||
        moment.second > 59) {
        return std::nullopt;
    }
    return moment;
}

bool has_dupe_mark(std::string_view line) {
    return field(line, log_columns::dupe_mark) == "D";
}

std::string log_heading() {
    // Words start at 1, 22, 42, 60, 75, 81 and 87; the text is Windows-1250.
    std::string heading(kLogLineLength, ' ');
    // Positions count from 1. Each word replaces as many blanks as it has characters, so the
    // length stays 92; "Sorsz." fills 87 to 92.
    auto put = [&](std::size_t position, std::string_view word) {
        heading.replace(position - 1, word.size(), word);
    };
    put(1, "Id\xF5pont");
    put(22, "H\xEDv\xF3jel");
    put(42, "Kapott");
    put(60, "K\xFCld\xF6tt");
    put(75, "T\xE1v");
    put(81, "Pont");
    put(87, "Sorsz.");
    return heading;
}

std::string numeric_rule(std::string_view text, int digits, std::size_t width) {
    const std::string_view trimmed = trim_blanks(text);
    if (const auto value = parse_number(trimmed)) {
        // With four digits "7" becomes "0007". The digits are a minimum, the width is final.
        return fit(zero_padded(round_half_even(*value), digits), width);
    }
    return fit(trimmed, width);
}

namespace {

// Distance and points: the text read as a whole number, "00000" form.
std::string five_digits(std::string_view text, long long& value) {
    // The number goes back to the caller as well, because padding sets no upper limit: 123456
    // gives six digits and has to be refused there.
    value = round_half_even(leading_value(text));
    return zero_padded(value, 5);
}

} // namespace

ComposedLine log_sor_osszeallitas(const QsoEntry& entry) {
    ComposedLine result;
    long long distance = 0;
    long long points = 0;
    const std::string distance_text = five_digits(entry.tavolsag_text, distance);
    const std::string points_text = five_digits(entry.pontszam_text, points);
    // Tested after rounding: 99999 passes, 100000 does not. The first refusal met decides the
    // status.
    if (distance < 0 || distance > static_cast<long long>(kFiveDigitLimit)) {
        result.status = ComposedLine::Status::distance_too_large;
        return result;
    }
    if (points < 0 || points > static_cast<long long>(kFiveDigitLimit)) {
        result.status = ComposedLine::Status::points_too_large;
        return result;
    }
    // Only the length counts here, not whether the characters are digits.
    if (entry.log_sorszam_text.size() != log_columns::log_serial.width) {
        result.status = ComposedLine::Status::bad_log_serial;
        return result;
    }
    // The line holds the sex in two columns, so this one character is passed twice below. An empty
    // text gives an empty value.
    const std::string_view sex = std::string_view(entry.kapott_sex_combo).substr(0, 1);
    const std::string received_report = numeric_rule(entry.kapott_riport_text, 3, 3);
    const std::string received_serial = numeric_rule(entry.kapott_sorszam_text, 4, 4);
    const std::string sent_report = numeric_rule(entry.kuldott_riport_text, 3, 3);
    const std::string sent_serial = numeric_rule(entry.kuldott_sorszam_text, 4, 4);
    // In the order of log_columns::line.
    result.line = compose_record(log_columns::line,
                                 {entry.log_ido, entry.kapott_hivojel_text, received_report, received_serial,
                                  entry.kapott_QRA_text, sex, sent_report, sent_serial, entry.mod_combo, sex,
                                  distance_text, points_text, entry.log_sorszam_text});
    return result;
}

// Status ok also ends in the distance message, so ask only after a refusal.
Message compose_refusal(ComposedLine::Status status) {
    switch (status) {
    case ComposedLine::Status::ok:
    case ComposedLine::Status::distance_too_large:
        break;
    case ComposedLine::Status::points_too_large:
        return {MessageCode::points_too_large};
    case ComposedLine::Status::bad_log_serial:
        return {MessageCode::bad_log_serial};
    }
    return {MessageCode::distance_too_large};
}

} // namespace vardex
