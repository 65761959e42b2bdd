/*
 * Reads ADIF text and brings its QSOs into the log. AdifReader cuts the text into records,
 * adif_qso turns one record into an ExternalQso or a refusal, and AdifImport runs the two phases:
 * first all records are read, then each is checked against the log and added. The caller's `add`
 * has to put the line into the same log that is passed to step, because the later checks and
 * compositions read that log. Every record taken ends up in exactly one of the counts added,
 * kept_out and refused.
 */
#include "core/export/adif_import.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/edi/bands.hpp"
#include "core/geo/locator.hpp"
#include "core/text/text.hpp"
#include "core/wsjtx/logged_qso.hpp"

namespace vardex {

namespace {

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compare_ignoring_case(a, b) == 0;
}

// "yyyy-mm-dd/hh:mm:ss" of an ADIF date (YYYYMMDD) and time (HHMM or HHMMSS).
std::optional<long long> adif_seconds(std::string_view date, std::string_view time) {
    date = trim_blanks(date);
    time = trim_blanks(time);
    // Only lengths and digits are checked here, not whether the date exists. A time of four digits
    // gets "00" seconds: "20240504" with "1403" becomes "2024-05-04/14:03:00".
    if (date.size() != 8 || !all_digits(date) || (time.size() != 4 && time.size() != 6) ||
        !all_digits(time)) {
        return std::nullopt;
    }
    const std::string seconds = time.size() == 6 ? std::string(time.substr(4, 2)) : std::string("00");
    const std::string text = std::string(date.substr(0, 4)) + "-" + std::string(date.substr(4, 2)) + "-" +
                             std::string(date.substr(6, 2)) + "/" + std::string(time.substr(0, 2)) + ":" +
                             std::string(time.substr(2, 2)) + ":" + seconds;
    return log_time_seconds(text);
}

// The first word of an exchange string when it is a number ("0007 JN79US" gives "0007").
std::string leading_number(std::string_view text) {
    text = trim_blanks(text);
    // Only the first word counts, so "JN79US 0007" gives nothing. Without a blank, find returns
    // npos and the whole text is the word.
    const std::string_view word = text.substr(0, text.find(' '));
    return all_digits(word) ? std::string(word) : std::string();
}

// A locator word of an exchange string ("0007 JN79US" gives "JN79US").
std::string exchange_locator(std::string_view text) {
    // The words are tested in capitals, so "jn79us" comes back as "JN79US". The first fitting word
    // wins, and it is returned as its own string because `upper` ends with the function.
    const std::string upper = ascii_capitals(text);
    for (const std::string_view word : split(upper, ' ')) {
        if (is_locator(word)) {
            return std::string(word);
        }
    }
    return {};
}

// A refusal naming the record's callsign ("?" for none), then `values`.
Message reason(std::string_view callsign, MessageCode why, std::vector<std::string> values = {}) {
    values.insert(values.begin(), callsign.empty() ? std::string("?") : std::string(callsign));
    return {why, std::move(values)};
}

} // namespace

// The names are compared exactly, which works because next() stores them in capitals. The returned
// view points into the record and is good only as long as the record lives.
std::string_view AdifRecord::get(std::string_view name) const {
    for (const auto& [field_name, value] : fields) {
        if (field_name == name) {
            return value;
        }
    }
    return {};
}

AdifReader::AdifReader(std::string_view bytes) : m_bytes(bytes) {
    // A header is any text before the first tag that is not a field of a record; it ends at <EOH>.
    if (!bytes.empty() && bytes.front() != '<') {
        std::size_t search = 0;
        while ((search = bytes.find('<', search)) != std::string_view::npos) {
            if (bytes.size() - search >= 5 && equal_ignoring_case(bytes.substr(search, 5), "<EOH>")) {
                m_at = search + 5;
                break;
            }
            ++search;
        }
    }
}

std::optional<AdifRecord> AdifReader::next() {
    const std::string_view bytes = m_bytes;
    AdifRecord current;
    while (m_at < bytes.size()) {
        const std::size_t open = bytes.find('<', m_at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = bytes.find('>', open);
        // A tag that is never closed ends the reading, and the record begun so far is dropped.
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view tag = bytes.substr(open + 1, close - open - 1);
        m_at = close + 1;
        const std::size_t colon = tag.find(':');
        const std::string name = ascii_capitals(tag.substr(0, colon));
        if (colon == std::string_view::npos) {
            // An <EOR> with no fields before it is passed over, so two in a row do not give an
            // empty record. Other tags without a colon are skipped too.
            if (name == "EOR" && !current.fields.empty()) {
                return current;
            }
            continue;
        }
        std::string_view length_text = tag.substr(colon + 1);
        // For the tag "CALL:5:S" this leaves "5".
        length_text = length_text.substr(0, length_text.find(':')); // a type letter may follow
        std::size_t length = 0;
        const auto [end, error] =
            std::from_chars(length_text.data(), length_text.data() + length_text.size(), length);
        // The whole length text has to be a number that fits. Otherwise the tag is skipped and its
        // value is passed over as text between tags.
        if (error != std::errc() || end != length_text.data() + length_text.size()) {
            continue;
        }
        // Compared with the bytes that remain rather than by adding to m_at, where a huge length
        // could wrap around and pass.
        if (length > bytes.size() - m_at) {
            break;
        }
        // The value is taken by its length alone, so a '<' or '>' inside it is not read as a tag.
        current.fields.emplace_back(name, std::string(bytes.substr(m_at, length)));
        m_at += length;
    }
    // Moving to the end makes position() report the whole text as read, and each further call
    // returns nothing at once.
    m_at = bytes.size();
    return std::nullopt;
}

std::vector<AdifRecord> parse_adif(std::string_view bytes) {
    std::vector<AdifRecord> records;
    AdifReader reader(bytes);
    while (std::optional<AdifRecord> record = reader.next()) {
        records.push_back(std::move(*record));
    }
    return records;
}

// Checks the callsign, then the time, then the band, and returns at the first failure with `ok`
// still false. The remaining fields are filled only for a record that passed all three.
AdifQso adif_qso(const AdifRecord& record, std::string_view own_band) {
    AdifQso out;
    ExternalQso& qso = out.qso;
    // Every value keeps its bytes: one the log can not hold refuses the record
    // (check_external_qso), never a value with the byte dropped.
    qso.callsign = to_upper(trim_blanks(record.get("CALL")));
    if (qso.callsign.empty()) {
        out.refusal = reason(qso.callsign, MessageCode::adif_no_callsign);
        return out;
    }

    std::optional<long long> when;
    // A TIME_OFF that is present but malformed leaves `when` empty and refuses the record; TIME_ON
    // is used only when TIME_OFF is blank.
    if (!trim_blanks(record.get("TIME_OFF")).empty()) {
        const bool own_date = !trim_blanks(record.get("QSO_DATE_OFF")).empty();
        when = adif_seconds(own_date ? record.get("QSO_DATE_OFF") : record.get("QSO_DATE"),
                            record.get("TIME_OFF"));
        // Without its own date a QSO that ended after midnight ended on the next day.
        const auto on = adif_seconds(record.get("QSO_DATE"), record.get("TIME_ON"));
        // With QSO_DATE 20240504, TIME_ON 2359 and TIME_OFF 0001, `when` is first
        // 2024-05-04/00:01:00, earlier than `on`, and moves on to 2024-05-05/00:01:00.
        if (when && on && !own_date && *when < *on) {
            *when += 86'400;
        }
    } else {
        when = adif_seconds(record.get("QSO_DATE"), record.get("TIME_ON"));
    }
    if (!when) {
        out.refusal = reason(qso.callsign, MessageCode::adif_bad_time);
        return out;
    }
    qso.time = log_time_text(*when);

    if (const auto band = find_edi_band(own_band)) {
        const std::string_view record_band = trim_blanks(record.get("BAND"));
        const std::string_view freq = trim_blanks(record.get("FREQ"));
        // BAND decides when the record has it, and FREQ is looked at only without it. A record
        // with neither, or with a FREQ that is no number, passes unchecked.
        if (!record_band.empty()) {
            if (!equal_ignoring_case(record_band, band->adif)) {
                out.refusal = reason(qso.callsign, MessageCode::adif_other_band,
                                     {std::string(record_band), std::string(band->adif)});
                return out;
            }
        } else if (const auto mhz = parse_number(freq)) {
            // FREQ is in MHz and the band limits are in Hz: "144.300" becomes 144,300,000. Both
            // limits belong to the band.
            const double hz = *mhz * 1e6;
            if (hz < static_cast<double>(band->low_hz) || hz > static_cast<double>(band->high_hz)) {
                out.refusal = reason(qso.callsign, MessageCode::adif_other_frequency,
                                     {std::string(freq), std::string(band->adif)});
                return out;
            }
        }
    }

    const std::string_view submode = trim_blanks(record.get("SUBMODE"));
    // The submode is the narrower name, so a record with MODE "MFSK" and SUBMODE "FT4" is logged
    // by "FT4".
    qso.mode = wsjtx::log_mode(submode.empty() ? record.get("MODE") : submode);
    qso.sent_report = to_upper(trim_blanks(record.get("RST_SENT")));
    qso.received_report = to_upper(trim_blanks(record.get("RST_RCVD")));
    qso.sent_serial = to_upper(trim_blanks(record.get("STX")));
    if (qso.sent_serial.empty()) {
        qso.sent_serial = leading_number(record.get("STX_STRING"));
    }
    qso.received_serial = to_upper(trim_blanks(record.get("SRX")));
    if (qso.received_serial.empty()) {
        qso.received_serial = leading_number(record.get("SRX_STRING"));
    }
    qso.locator = to_upper(trim_blanks(record.get("GRIDSQUARE")));
    // The two digits of an extended square go beyond what the log's locator holds.
    if (qso.locator.size() == 8 && is_locator(std::string_view(qso.locator).substr(0, 6)) &&
        all_digits(std::string_view(qso.locator).substr(6))) {
        // "JN79US45" becomes "JN79US"; an eight-character text of another shape is kept whole.
        qso.locator.resize(6);
    }
    // A contest exchange may tell the whole locator of a four-character grid ("0007 JN79US").
    const std::string told = exchange_locator(record.get("SRX_STRING"));
    // "JN79" becomes "JN79US" when the exchange tells "JN79US", but stays "JN79" when it tells a
    // locator in another square. An empty locator takes whatever locator the exchange holds.
    if (qso.locator.empty() || (qso.locator.size() == 4 && told.starts_with(qso.locator))) {
        if (!told.empty()) {
            qso.locator = told;
        }
    }
    out.ok = true;
    return out;
}

// The scoring choice and the band are copied into the import; only `bytes` is kept as a view.
AdifImport::AdifImport(std::string_view bytes, const ScoringChoice& scoring, std::string_view own_band,
                       int this_year)
    : m_reader(bytes), m_scoring(scoring), m_own_band(own_band), m_this_year(this_year) {}

bool AdifImport::step(const ContestLog& log, const std::function<void(const std::string&)>& add) {
    if (!m_read_whole) {
        // The step that finds no more records does not return here but goes on to take the first
        // one.
        if (std::optional<AdifRecord> record = m_reader.next()) {
            m_records.push_back(std::move(*record));
            return true;
        }
        m_read_whole = true;
    }
    if (m_done == m_records.size()) {
        return false;
    }
    AdifRecord record = std::move(m_records[m_done]);
    // Counted before the record is taken, so if `add` throws, the next step goes on with the
    // following record. The moved-out entry stays in m_records, which keeps records() steady.
    ++m_done;
    take(record, log, add);
    // False comes together with the last record, not one step later, so the report is complete as
    // soon as step returns false.
    return m_done < m_records.size();
}

void AdifImport::take(const AdifRecord& record, const ContestLog& log,
                      const std::function<void(const std::string&)>& add) {
    AdifImportReport& report = m_report;
    const AdifQso read = adif_qso(record, m_own_band);
    if (!read.ok) {
        ++report.refused;
        report.reasons.push_back(read.refusal);
        return;
    }
    // These refusals go into checked_out and not into `reasons`; the `refused` count covers both.
    if (const auto refusal = check_external_qso(read.qso, m_this_year)) {
        ++report.refused;
        report.checked_out.push_back({read.qso.callsign, refused_value(read.qso, *refusal), *refusal});
        return;
    }
    // Checked before the composition, so a QSO the log already has counts as kept out even if the
    // log would refuse its line.
    if (find_same_qso(log, read.qso.callsign, read.qso.time)) {
        ++report.kept_out;
        return;
    }
    const ExternalLine line = compose_external_qso(read.qso, m_scoring, log);
    if (line.status != ExternalLine::Status::ok) {
        ++report.refused;
        Message refusal = reason(read.qso.callsign, MessageCode::adif_refused_by_log);
        // The log's own refusal becomes a part of the message, after the callsign.
        refusal.parts.push_back(external_refusal(line));
        report.reasons.push_back(std::move(refusal));
        return;
    }
    // A repeat goes in as a typed one does, with the warning the entry line gives.
    if (const auto earlier = log.find_callsign(read.qso.callsign)) {
        report.repeats.push_back({read.qso.callsign, *earlier});
    }
    // The search for an earlier callsign has to come before this call; afterwards it could find
    // the line just added.
    add(line.line);
    ++report.added;
}

AdifImportReport import_adif(std::string_view bytes, const ContestLog& log, const ScoringChoice& scoring,
                             std::string_view own_band, int this_year,
                             const std::function<void(const std::string&)>& add) {
    AdifImport import(bytes, scoring, own_band, this_year);
    while (import.step(log, add)) {
    }
    return import.report();
}

Message adif_import_summary(const AdifImportReport& report) {
    return {MessageCode::adif_import_summary,
            {std::to_string(report.added), std::to_string(report.kept_out), std::to_string(report.refused)}};
}

} // namespace vardex
