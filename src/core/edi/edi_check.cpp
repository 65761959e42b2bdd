/*
 * Reads the report bytes as numbered lines and collects findings, without stopping at the first
 * fault. check_edi gives the bytes to a fresh Checker, whose run looks at the characters of a line
 * and then hands it to take, which moves through header, remarks, records and the text after the
 * end. The header comes first because it leaves behind the TDate range that record dates are held
 * to and the claims that are compared at the end. Records with no fault beyond their reports feed
 * a tally, and finish compares the claims with it once the last line is read. Findings made late
 * can belong to early lines, so the list is sorted by line before it is returned.
 */
#include "core/edi/edi_check.hpp"

#include "core/edi/bands.hpp"
#include "core/geo/locator.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace vardex {

namespace {

constexpr std::string_view kFirstLine = "[REG1TEST;1]";
constexpr std::string_view kRemarks = "[Remarks]";
// Only a prefix, since the count and "]" follow it; kFirstLine and kRemarks are compared as whole
// lines.
constexpr std::string_view kRecordsStart = "[QSORecords;";
constexpr std::string_view kEndStart = "[END;";

// Selects the test value_fault applies to a key's value; a key listed with its name alone gets
// text, which accepts any value.
enum class ValueKind { text, dates, callsign, locator, band, numbers, odx };

// The position of an entry in kHeaderKeys is also its index in m_key_seen.
struct HeaderKey {
    std::string_view key;
    ValueKind kind = ValueKind::text;
    std::size_t numbers = 0; // for ValueKind::numbers: how many, joined by ";"
};

// The header keys of the format, in the order a report writes them.
constexpr std::array<HeaderKey, 36> kHeaderKeys{{
    {"TName"},
    {"TDate", ValueKind::dates},
    {"PCall", ValueKind::callsign},
    {"PWWLo", ValueKind::locator},
    {"PExch"},
    {"PAdr1"},
    {"PAdr2"},
    {"PSect"},
    {"PBand", ValueKind::band},
    {"PClub"},
    {"RName"},
    {"RCall"},
    {"RAdr1"},
    {"RAdr2"},
    {"RPoCo"},
    {"RCity"},
    {"RCoun"},
    {"RPhon"},
    {"RHBBS"},
    {"MOpe1"},
    {"MOpe2"},
    {"STXEq"},
    {"SPowe"},
    {"SRXEq"},
    {"SAnte"},
    {"SAntH"},
    {"CQSOs", ValueKind::numbers, 2},
    {"CQSOP", ValueKind::numbers, 1},
    {"CWWLs", ValueKind::numbers, 3},
    {"CWWLB", ValueKind::numbers, 1},
    {"CExcs", ValueKind::numbers, 3},
    {"CExcB", ValueKind::numbers, 1},
    {"CDXCs", ValueKind::numbers, 3},
    {"CDXCB", ValueKind::numbers, 1},
    {"CToSc", ValueKind::numbers, 1},
    {"CODXC", ValueKind::odx},
}};

// yyyymmdd as a number, or nothing.
std::optional<int> long_date(std::string_view text) {
    // Eight digits at most reach digits_value, so the result (99999999 at the largest) fits an
    // int.
    if (text.size() != 8 || !all_digits(text)) {
        return std::nullopt;
    }
    if (!is_real_date(digits_value(text.substr(0, 4)), digits_value(text.substr(4, 2)),
                      digits_value(text.substr(6, 2)))) {
        return std::nullopt;
    }
    // With the year in front, plain integer comparison is calendar order: 20240504 < 20240601.
    return digits_value(text);
}

// Letters, digits and "/" (not at either end), with at least one letter and one digit.
bool is_callsign(std::string_view text) {
    // The length test comes first, so front() and back() are not called on an empty text.
    if (text.size() < 3 || text.size() > 20 || text.front() == '/' || text.back() == '/') {
        return false;
    }
    bool letter = false;
    bool digit = false;
    for (const char c : text) {
        const char u = ascii_upper(c);
        if (u >= 'A' && u <= 'Z') {
            letter = true;
        } else if (is_ascii_digit(c)) {
            digit = true;
        } else if (c != '/') {
            return false;
        }
    }
    // "123" fails for want of a letter and "ABC" for want of a digit.
    return letter && digit;
}

// An RS(T) report as the log-checking robots take it: R 1-5, S 1-9, an optional T 1-9 and an
// optional tone letter "a" or "s" (aurora, scatter). A dB report of a digital mode ("-05") has no
// such form.
bool is_rst_report(std::string_view text) {
    // One tone letter is cut off before the digits are judged: "59a" is judged as "59", and a lone
    // "a" becomes empty and fails the length test below.
    if (!text.empty() &&
        (text.back() == 'a' || text.back() == 'A' || text.back() == 's' || text.back() == 'S')) {
        text.remove_suffix(1);
    }
    if (text.size() < 2 || text.size() > 3 || !all_digits(text)) {
        return false;
    }
    // "59" and "599" pass; "69" fails on R, "50" on S and "590" on T.
    return text[0] >= '1' && text[0] <= '5' && text[1] != '0' && (text.size() == 2 || text[2] != '0');
}

// What the QSO records give for the header's claims.
struct RecordTally {
    std::size_t records = 0;
    std::size_t not_duplicate = 0;
    long long points = 0;
    std::size_t new_exchanges = 0;
    std::size_t new_locators = 0;
    std::size_t new_dxccs = 0;
    std::vector<std::pair<std::string, std::string>> calls_and_locators; // letters in capitals
    bool complete = true; // false when a record could not be read whole

    // Called only for records check_reports found sound, so the marks are "N", "D" or empty here.
    void count(const EdiRecord& r) {
        ++records;
        not_duplicate += r[EdiField::duplicate].empty() ? 1 : 0;
        const std::string_view record_points = r[EdiField::points];
        // Nine digits (999999999) still fit an int. A longer value adds nothing to the sum and
        // clears complete, which makes check_claims pass over the whole tally.
        complete = complete && record_points.size() <= 9;
        points += record_points.size() <= 9 ? digits_value(record_points) : 0;
        new_exchanges += r[EdiField::new_exchange] == "N" ? 1 : 0;
        new_locators += r[EdiField::new_locator] == "N" ? 1 : 0;
        new_dxccs += r[EdiField::new_dxcc] == "N" ? 1 : 0;
        // Callsign first, then locator: check_best_dx builds its pair in the same order.
        calls_and_locators.emplace_back(capitals(r[EdiField::callsign]), capitals(r[EdiField::locator]));
    }

    // Changes a to z only; bytes from 0x80 up stay as they are.
    static std::string capitals(std::string_view text) {
        std::string out(text);
        for (char& c : out) {
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        return out;
    }
};

// A claim key as it was read: its line and its value.
struct Claim {
    // A disagreeing claim is told at this header line, although it is found after the last record.
    std::size_t line = 0;
    std::string value;
};

// The text is a view into the report bytes, which must outlive the line.
struct Line {
    std::size_t number = 0;
    std::string_view text; // without its line end
    bool crlf = true;      // ended by CR LF and holding no other CR
};

// Cuts at LF. A final LF starts no further line, so "a\r\nb\r\n" gives two lines, while "a\r\nb"
// gives two with the second marked as not ended by CR LF. Empty input gives no lines.
std::vector<Line> split_report(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        Line line;
        // Taken before the push, so the first line gets 1.
        line.number = lines.size() + 1;
        if (lf == std::string_view::npos) {
            line.text = bytes.substr(start);
            line.crlf = false;
            start = bytes.size();
        } else {
            line.text = bytes.substr(start, lf - start);
            line.crlf = !line.text.empty() && line.text.back() == '\r';
            if (line.crlf) {
                line.text.remove_suffix(1);
            }
            start = lf + 1;
        }
        // Catches a CR left after the one before LF was removed: "a\r\r\n" leaves "a\r" and is
        // marked.
        if (line.text.find('\r') != std::string_view::npos) {
            line.crlf = false;
        }
        lines.push_back(line);
    }
    return lines;
}

// Holds the state of one pass over one report; run gives its findings away, so an instance serves
// a single call.
class Checker {
public:
    std::vector<EdiFinding> run(std::string_view bytes) {
        const std::vector<Line> lines = split_report(bytes);
        if (lines.empty()) {
            add(1, "", EdiFindingCode::first_line, "");
        }
        for (const Line& line : lines) {
            check_characters(line);
            // The first line is only compared and never reaches take, so a header key written
            // there does not count as seen.
            if (line.number == 1) {
                if (line.text != kFirstLine) {
                    add(1, "", EdiFindingCode::first_line, line.text);
                }
                continue;
            }
            take(line);
        }
        finish(lines.size() + 1);
        // finish adds findings for header lines and the "[QSORecords;" line after those of the
        // last lines. A stable sort brings them back and keeps the order of discovery within a
        // line.
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const EdiFinding& a, const EdiFinding& b) { return a.line < b.line; });
        // m_findings is a member, so without std::move the return would copy it.
        return std::move(m_findings);
    }

private:
    // The part only moves forward, in this order, though parts can be skipped.
    enum class Part { header, remarks, records, after_end };

    // Copies both texts, so a finding does not depend on the report bytes afterwards.
    void add(std::size_t line, std::string_view field, EdiFindingCode code, std::string_view value) {
        m_findings.push_back({line, std::string(field), code, std::string(value)});
    }

    // At most one line end finding and one character finding per line: the search stops at the
    // first byte from 0x80 up, and that single byte becomes the value.
    void check_characters(const Line& line) {
        if (!line.crlf) {
            add(line.number, "", EdiFindingCode::line_end, "");
        }
        const auto wide = std::find_if(line.text.begin(), line.text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (wide != line.text.end()) {
            add(line.number, "", EdiFindingCode::non_ascii, std::string_view(&*wide, 1));
        }
    }

    // The section markers are tested before the part is looked at, so "[END;" closes the report
    // from the header, the remarks or the records alike, even amid the free text of the remarks.
    void take(const Line& line) {
        const std::string_view text = line.text;
        if (m_part == Part::after_end) {
            add(line.number, "", EdiFindingCode::text_after_end, text);
            return;
        }
        if (text.starts_with(kEndStart)) {
            // Comes before m_part is set to after_end, because end_header tells the missing keys
            // only while the part is still header.
            end_header(line.number);
            if (!m_records_line) {
                add(line.number, "", EdiFindingCode::missing_records, "");
            }
            m_part = Part::after_end;
            m_end_seen = true;
            return;
        }
        // Inside the records this marker has no special meaning: a second one goes to record and
        // is judged as a QSO line.
        if (m_part != Part::records && text.starts_with(kRecordsStart)) {
            end_header(line.number);
            if (!m_remarks_seen) {
                add(line.number, "", EdiFindingCode::missing_remarks, "");
            }
            start_records(line);
            return;
        }
        switch (m_part) {
        case Part::header:
            // Needs the exact line; "[remarks]" goes to header_line and is told as not a key line.
            if (text == kRemarks) {
                end_header(line.number);
                m_remarks_seen = true;
                m_part = Part::remarks;
            } else {
                header_line(line);
            }
            return;
        case Part::remarks:
            return; // free text
        case Part::records:
            record(line);
            return;
        case Part::after_end:
            return;
        }
    }

    // Ends the header once, at whichever line closes it; later calls return at once. The missing
    // keys are told at that line. The part becomes remarks, which callers opening the records or
    // ending the report then replace.
    void end_header(std::size_t line_number) {
        if (m_part != Part::header) {
            return;
        }
        for (std::size_t i = 0; i < kHeaderKeys.size(); ++i) {
            if (!m_key_seen[i]) {
                add(line_number, kHeaderKeys[i].key, EdiFindingCode::missing_key, "");
            }
        }
        m_part = Part::remarks;
    }

    void header_line(const Line& line) {
        // The first "=" splits the line, so a value may hold more of them: "PAdr1=a=b" has the
        // value "a=b".
        const std::size_t equals = line.text.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            add(line.number, "", EdiFindingCode::not_a_key_line, line.text);
            return;
        }
        const std::string_view key = line.text.substr(0, equals);
        const std::string_view value = line.text.substr(equals + 1);
        // Letter case counts: "pcall" is an unknown key.
        const auto known = std::find_if(kHeaderKeys.begin(), kHeaderKeys.end(),
                                        [&](const HeaderKey& k) { return k.key == key; });
        if (known == kHeaderKeys.end()) {
            add(line.number, key, EdiFindingCode::unknown_key, key);
            return;
        }
        const auto index = static_cast<std::size_t>(known - kHeaderKeys.begin());
        // The first line of a key stands; the value of a repeat is neither checked nor kept.
        if (m_key_seen[index]) {
            add(line.number, key, EdiFindingCode::repeated_key, key);
            return;
        }
        // Set before the value is judged, so a key with a bad value is not told as missing too.
        m_key_seen[index] = true;
        // A faulty value never becomes a claim, so it is not told a second time by check_claims.
        // In kHeaderKeys the keys starting with "C" are the ones of kinds numbers and odx.
        if (const auto code = value_fault(*known, value)) {
            add(line.number, key, *code, value);
        } else if (key.starts_with('C')) {
            m_claims[std::string(key)] = Claim{line.number, std::string(value)};
        }
    }

    // Returns nothing for a good value. For dates it also stores the range that record_date_ok
    // uses, hence it is not const.
    std::optional<EdiFindingCode> value_fault(const HeaderKey& key, std::string_view value) {
        switch (key.kind) {
        case ValueKind::text:
            return std::nullopt;
        case ValueKind::dates: {
            const auto parts = split(value, ';');
            const auto first = parts.size() == 2 ? long_date(parts[0]) : std::nullopt;
            const auto last = parts.size() == 2 ? long_date(parts[1]) : std::nullopt;
            // Equal days pass: a contest of one day writes the same date twice.
            if (!first || !last || *first > *last) {
                return EdiFindingCode::bad_dates;
            }
            m_first_day = *first;
            m_last_day = *last;
            return std::nullopt;
        }
        case ValueKind::callsign:
            return is_callsign(value) ? std::nullopt : std::optional(EdiFindingCode::bad_callsign);
        case ValueKind::locator:
            return is_locator(value, LocatorLetters::either_case)
                       ? std::nullopt
                       : std::optional(EdiFindingCode::bad_locator);
        case ValueKind::band:
            return find_edi_band(value) ? std::nullopt : std::optional(EdiFindingCode::unknown_band);
        case ValueKind::numbers: {
            const auto parts = split(value, ';');
            const bool ok =
                parts.size() == key.numbers && std::all_of(parts.begin(), parts.end(), all_digits);
            return ok ? std::nullopt : std::optional(EdiFindingCode::bad_numbers);
        }
        case ValueKind::odx: {
            const auto parts = split(value, ';');
            // Callsign, locator and distance, in this order; check_best_dx relies on it.
            const bool ok = parts.size() == 3 && is_callsign(parts[0]) &&
                            is_locator(parts[1], LocatorLetters::either_case) && all_digits(parts[2]);
            return ok ? std::nullopt : std::optional(EdiFindingCode::bad_odx);
        }
        }
        return std::nullopt;
    }

    void start_records(const Line& line) {
        m_part = Part::records;
        // Line numbers start at 1, so a value other than 0 also tells that the records were
        // opened.
        m_records_line = line.number;
        std::string_view count = line.text.substr(kRecordsStart.size());
        // For "[QSORecords;12]" the count is "12]" and gives 12. The test for "]" comes first, so
        // the size is at least 1 when 1 is subtracted; ten characters leave nine digits, which fit
        // an int.
        if (count.ends_with(']') && all_digits(count.substr(0, count.size() - 1)) && count.size() <= 10) {
            m_declared = static_cast<std::size_t>(digits_value(count.substr(0, count.size() - 1)));
        } else {
            // m_declared stays empty here, so finish does not compare the count as well.
            add(line.number, "QSORecords", EdiFindingCode::bad_record_count, count);
        }
    }

    void record(const Line& line) {
        // Counts the line before it is read: the declared number is compared with the lines
        // between the markers, unreadable ones included.
        ++m_records;
        // Marks where the findings of this record begin, for check_reports to judge them alone.
        const std::size_t findings_before = m_findings.size();
        const std::optional<EdiRecord> record = EdiRecord::parse(line.text);
        if (!record) {
            add(line.number, "", EdiFindingCode::field_count, line.text);
            m_tally.complete = false;
            return;
        }
        const EdiRecord& r = *record;
        auto fault = [&](EdiField field, EdiFindingCode code) {
            add(line.number, kEdiRecordFields[index_of(field)], code, r[field]);
        };
        if (!record_date_ok(r[EdiField::date])) {
            fault(EdiField::date, EdiFindingCode::record_date);
        }
        const std::string_view time = r[EdiField::time];
        // The length test must stay first: substr(2) throws on a text shorter than two. "2359"
        // passes; "2400" and "1260" do not.
        if (time.size() != 4 || !all_digits(time) || digits_value(time.substr(0, 2)) > 23 ||
            digits_value(time.substr(2)) > 59) {
            fault(EdiField::time, EdiFindingCode::record_time);
        }
        if (const std::string_view mode = r[EdiField::mode]; mode.size() != 1 || !is_ascii_digit(mode[0])) {
            fault(EdiField::mode, EdiFindingCode::mode_code);
        }
        // An empty locator is accepted; only one that is filled in has to be valid.
        if (!r[EdiField::locator].empty() && !is_locator(r[EdiField::locator], LocatorLetters::either_case)) {
            fault(EdiField::locator, EdiFindingCode::bad_locator);
        }
        if (!all_digits(r[EdiField::points])) {
            fault(EdiField::points, EdiFindingCode::points);
        }
        for (const EdiField mark : {EdiField::new_exchange, EdiField::new_locator, EdiField::new_dxcc}) {
            if (!r[mark].empty() && r[mark] != "N") {
                fault(mark, EdiFindingCode::new_mark);
            }
        }
        if (!r[EdiField::duplicate].empty() && r[EdiField::duplicate] != "D") {
            fault(EdiField::duplicate, EdiFindingCode::duplicate_mark);
        }
        // Stays last, because it decides from the findings added above whether the record enters
        // the tally.
        check_reports(line, r, findings_before);
    }

    void check_reports(const Line& line, const EdiRecord& r, std::size_t findings_before) {
        for (const EdiField report : {EdiField::sent_report, EdiField::received_report}) {
            if (!is_rst_report(r[report])) {
                add(line.number, kEdiRecordFields[index_of(report)], EdiFindingCode::bad_report, r[report]);
            }
        }
        // The claims are checked against records the check found nothing wrong with but the
        // reports (a wrong report changes no claim).
        const bool sound = std::all_of(m_findings.begin() + static_cast<std::ptrdiff_t>(findings_before),
                                       m_findings.end(), [](const EdiFinding& f) {
                                           return f.code == EdiFindingCode::bad_report ||
                                                  f.code == EdiFindingCode::non_ascii ||
                                                  f.code == EdiFindingCode::line_end;
                                       });
        if (sound) {
            m_tally.count(r);
        } else {
            // One record left out would make the sums too low, so from here on no claim is
            // compared.
            m_tally.complete = false;
        }
    }

    // Each claim of the header recomputed from the QSO records; a claim that does not read as its
    // numbers was told already and is passed over here.
    void check_claims() {
        if (!m_records_line || !m_tally.complete) {
            return;
        }
        // Only the first part of a claim is compared, so "48;1" gives 48. The limit of 12 digits
        // keeps std::stoll from throwing out of range.
        const auto first_number = [](const std::string& value) -> std::optional<long long> {
            const auto parts = split(value, ';');
            if (parts.empty() || parts[0].empty() || parts[0].size() > 12 || !all_digits(parts[0])) {
                return std::nullopt;
            }
            return std::stoll(std::string(parts[0]));
        };
        // The claim passes when it equals any of the expected numbers; the finding shows the
        // first. With 50 records, 2 of them duplicates, CQSOs may claim 50 or 48, while "49;1" is
        // told as "49;1 (records: 50)".
        const auto compare = [&](std::string_view key, std::initializer_list<long long> expected) {
            const auto claim = m_claims.find(std::string(key));
            if (claim == m_claims.end()) {
                return;
            }
            const auto number = first_number(claim->second.value);
            if (!number || std::find(expected.begin(), expected.end(), *number) != expected.end()) {
                return;
            }
            add(claim->second.line, key, EdiFindingCode::claim_disagrees,
                claim->second.value + " (records: " + std::to_string(*expected.begin()) + ")");
        };
        const auto count = [](std::size_t n) { return static_cast<long long>(n); };
        // A report may count its duplicates among its QSOs or leave them out.
        compare("CQSOs", {count(m_tally.records), count(m_tally.not_duplicate)});
        compare("CQSOP", {m_tally.points});
        compare("CWWLs", {count(m_tally.new_locators)});
        compare("CExcs", {count(m_tally.new_exchanges)});
        compare("CDXCs", {count(m_tally.new_dxccs)});
        check_best_dx();
    }

    // Looks for the claimed callsign and locator together in one record; the distance is not
    // compared. Both sides are in capitals, so letter case makes no difference.
    void check_best_dx() {
        const auto claim = m_claims.find("CODXC");
        if (claim == m_claims.end() || m_tally.records == 0) {
            return;
        }
        const auto parts = split(claim->second.value, ';');
        if (parts.size() != 3) {
            return;
        }
        const std::pair<std::string, std::string> best{RecordTally::capitals(parts[0]),
                                                       RecordTally::capitals(parts[1])};
        const auto& pairs = m_tally.calls_and_locators;
        if (std::find(pairs.begin(), pairs.end(), best) == pairs.end()) {
            add(claim->second.line, "CODXC", EdiFindingCode::claim_disagrees,
                claim->second.value + " (records: no such QSO)");
        }
    }

    // yymmdd of a real day; inside TDate when TDate could be read (in the century of either end).
    bool record_date_ok(std::string_view date) const {
        if (date.size() != 6 || !all_digits(date)) {
            return false;
        }
        const int short_date = digits_value(date);
        // Without a TDate range the year is taken as 20yy: 240504 is 4 May 2024.
        if (!m_first_day) {
            const int year = 2000 + short_date / 10000;
            return is_real_date(year, short_date / 100 % 100, short_date % 100);
        }
        // Each end lends its century. With TDate 19991231;20000101, the record date 000101 becomes
        // 19000101 from the first end, which is out of range, and 20000101 from the last, which is
        // inside.
        for (const int day : {*m_first_day, *m_last_day}) {
            const int full = day / 1000000 * 1000000 + short_date;
            if (is_real_date(full / 10000, full / 100 % 100, full % 100) && full >= *m_first_day &&
                full <= *m_last_day) {
                return true;
            }
        }
        return false;
    }

    // end_header runs first for a report that stops within its header. What is missing is told at
    // the line after the last one.
    void finish(std::size_t after_last) {
        end_header(after_last);
        check_claims();
        if (m_records_line && m_declared && *m_declared != m_records) {
            add(m_records_line, "QSORecords", EdiFindingCode::bad_record_count, std::to_string(*m_declared));
        }
        if (!m_end_seen) {
            // When "[END;" was seen, take has already told the missing records.
            if (!m_records_line) {
                add(after_last, "", EdiFindingCode::missing_records, "");
            }
            add(after_last, "", EdiFindingCode::missing_end, "");
        }
    }

    std::vector<EdiFinding> m_findings;
    Part m_part = Part::header;
    // By position in kHeaderKeys.
    std::array<bool, kHeaderKeys.size()> m_key_seen{};
    bool m_remarks_seen = false;
    bool m_end_seen = false;
    std::size_t m_records_line = 0;
    // Empty when the count could not be read.
    std::optional<std::size_t> m_declared;
    std::size_t m_records = 0;
    // Set together with m_last_day, so testing this one is enough before both are read.
    std::optional<int> m_first_day;
    std::optional<int> m_last_day;
    RecordTally m_tally;
    std::map<std::string, Claim> m_claims; // the claim keys whose values read as their numbers
};

} // namespace

std::vector<EdiFinding> check_edi(std::string_view report) {
    return Checker().run(report);
}

} // namespace vardex
