/*
 * Works out the claimed contest results from the LogLines: which lines are repeats, the distinct
 * squares, DXCC entities and exchanges, the best DX, the points and one EDI record per line.
 * calculate_claimed_results settles the duplicates first, because the passes after it skip flagged
 * lines, and writes the records only when the flags are complete. Under RepeatRule::refuse a
 * duplicate found stops the calculation; under the other rule repeats stay in the log but earn
 * nothing. apply_claimed_results then copies the figures to the result sheet.
 */
#include "core/results/claimed_results.hpp"

#include "core/log/log_line.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <unordered_set>

namespace vardex {

namespace {

// Lies behind the duplicate mark at 93, outside the 92 characters of a composed line, so only
// lines from a prepared file can carry it. For other lines received_exchange gives six blanks.
constexpr Column kExchange{94, 6};

// Collects distinct texts in first-met order; the list is sorted when handed out.
class DistinctTexts {
public:
    explicit DistinctTexts(std::size_t expected) { m_seen.reserve(expected); }
    // True when the key was not met before.
    bool add(std::string_view key, std::string_view entry) {
        // The key alone decides whether a text is new; the entry kept is the one that came with
        // the first such key.
        if (!m_seen.emplace(key).second) {
            return false;
        }
        m_entries.emplace_back(entry);
        return true;
    }
    // Callable only on an object given up with std::move, since it hands the list itself away. The
    // order is by byte value, not by any alphabet.
    std::vector<std::string> sorted() && {
        std::sort(m_entries.begin(), m_entries.end());
        return std::move(m_entries);
    }

private:
    std::unordered_set<std::string> m_seen;
    std::vector<std::string> m_entries;
};

long long whole_number(std::string_view text) {
    return round_half_even(leading_value(text));
}

} // namespace

char edi_mode_code(std::string_view mode) {
    // The mode column is three wide, so "CW" arrives with a blank behind it. After trimming the
    // match is exact, and a mode outside the table, such as "FT8", gets '0'.
    mode = trim_blanks(mode);
    static constexpr std::pair<std::string_view, char> kCodes[] = {
        {"SSB", '1'}, {"CW", '2'}, {"AM", '5'}, {"FM", '6'}, {"RTT", '7'}, {"SST", '8'}, {"ATV", '9'}};
    for (const auto& [text, code] : kCodes) {
        if (mode == text) {
            return code;
        }
    }
    return '0';
}

std::string received_exchange(std::string_view line) {
    return fit(field(line, kExchange), kExchange.width);
}

std::string edi_qso_record(std::string_view line, const QsoFlags& flags) {
    // Fitting each part to its full width keeps date and time at six and four characters even when
    // the line is too short. "2024-05-04/13:07:22" gives "240504" and "1307".
    auto part = [&](Column column) { return fit(field(line, column), column.width); };
    const std::string date =
        part(log_columns::year_short) + part(log_columns::month) + part(log_columns::day);
    const std::string time = part(log_columns::hour) + part(log_columns::minute);
    const char mode = edi_mode_code(field(line, log_columns::mode));
    const std::string exchange = received_exchange(line);
    // In the order of edi_record_columns::record.
    return compose_record(edi_record_columns::record,
                          {date, time, field(line, log_columns::callsign), std::string_view(&mode, 1),
                           field(line, log_columns::sent_report), field(line, log_columns::sent_serial),
                           field(line, log_columns::received_report),
                           field(line, log_columns::received_serial), exchange,
                           field(line, log_columns::received_locator), field(line, log_columns::points),
                           flags.new_exchange ? "N" : " ", flags.new_wwl ? "N" : " ",
                           flags.new_dxcc ? "N" : " ", flags.dupe ? "D" : " "});
}

std::vector<std::string> qso_lista_toltes(const std::vector<std::string>& lines,
                                          const std::vector<QsoFlags>& flags) {
    std::vector<std::string> records;
    records.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line without a flag gets a record with no marks. Record i belongs to line i, which
        // calculate_claimed_results relies on when it clears points.
        records.push_back(edi_qso_record(lines[i], i < flags.size() ? flags[i] : QsoFlags{}));
    }
    return records;
}

std::vector<bool> repeat_lines(const std::vector<std::string>& lines) {
    std::vector<bool> repeats(lines.size(), false);
    // The set holds views into the lines, so it copies no callsign and is valid only while the
    // lines stay unchanged.
    std::unordered_set<std::string_view> met;
    met.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A marked line is a repeat by itself and its callsign is not remembered. With callsign A
        // on three lines, the first of them marked, the result is true, false, true: the second
        // line counts as the first contact.
        if (has_dupe_mark(lines[i])) {
            repeats[i] = true;
            continue;
        }
        const std::string_view call = trim_blanks(field(lines[i], log_columns::callsign));
        // Lines with a blank callsign are not repeats of one another.
        repeats[i] = !call.empty() && !met.insert(call).second;
    }
    return repeats;
}

long long points_without_repeats(const std::vector<std::string>& lines) {
    const std::vector<bool> repeats = repeat_lines(lines);
    long long total = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!repeats[i]) {
            total += line_points(lines[i]);
        }
    }
    return total;
}

std::string total_score_text(const ContestLog& log, RepeatRule rule) {
    if (rule == RepeatRule::refuse) {
        return ossz_pontszam_szamolas(log);
    }
    // Padded to at least six digits: 1234 points give "001234".
    return zero_padded(points_without_repeats(log.lines()), 6);
}

std::vector<std::string> repeated_serials(const std::vector<std::string>& lines) {
    const std::vector<bool> repeats = repeat_lines(lines);
    std::vector<std::string> serials;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Leaves out lines that carry the mark already, so the list names just the repeats found
        // by callsign.
        if (repeats[i] && !has_dupe_mark(lines[i])) {
            serials.emplace_back(field(lines[i], log_columns::log_serial));
        }
    }
    return serials;
}

Message repeats_message(const std::vector<std::string>& serials) {
    if (serials.empty()) {
        return dupe_message({});
    }
    // The serials are joined with blanks into the single serial text of a DupeCheck, for example
    // "00012 00031", so that dupe_message can word one repeat or several.
    DupeCheck check;
    check.found = true;
    for (const auto& serial : serials) {
        if (!check.serial.empty()) {
            check.serial += ' ';
        }
        check.serial += serial;
    }
    return dupe_message(check);
}

ClaimedResults calculate_claimed_results(const std::vector<std::string>& lines, const DxccLookup& lookup,
                                         std::string_view total_score_text, RepeatRule rule) {
    ClaimedResults results;
    // On this early return only the duplicate check and the serials are filled in; the counts,
    // lists and records keep their initial values.
    if (rule == RepeatRule::refuse) {
        results.dupe_check = dupla_ellenorzes(lines);
        if (results.dupe_check.found) {
            results.repeated_serials = repeated_serials(lines);
            return results;
        }
    }
    const std::size_t n = lines.size();
    // Counts all lines, duplicates included.
    results.qso_count = static_cast<long long>(n);
    results.flags.assign(n, QsoFlags{});
    // Stays empty under RepeatRule::refuse, so it may be indexed only under the other rule.
    const std::vector<bool> repeats = rule == RepeatRule::refuse ? std::vector<bool>{} : repeat_lines(lines);
    for (std::size_t i = 0; i < n; ++i) {
        results.flags[i].dupe = rule == RepeatRule::refuse ? has_dupe_mark(lines[i]) : bool(repeats[i]);
    }

    // Large squares: the first four characters of the received locator, compared exactly.
    DistinctTexts squares(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (results.flags[i].dupe) {
            continue;
        }
        // "JN97WM" and "JN97QK" share the square "JN97"; only the first of them is flagged as new.
        const std::string_view square = columns(lines[i], log_columns::received_locator.first, 4);
        results.flags[i].new_wwl = squares.add(square, square);
    }
    results.wwl_list = std::move(squares).sorted();

    // DXCC entities, told apart by their three-character code; callsigns without one are listed.
    DistinctTexts entities(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (results.flags[i].dupe) {
            continue;
        }
        const std::string_view call = trim_blanks(field(lines[i], log_columns::callsign));
        const std::string entity = lookup.dxcc_kereses(call);
        if (entity == "000") {
            results.unknown_dxcc.emplace_back(call);
            continue;
        }
        // The code is the key, but the whole trimmed text goes into the list, as the lookup gave
        // it for the first line of that entity.
        results.flags[i].new_dxcc = entities.add(std::string_view(entity).substr(0, 3), trim_blanks(entity));
    }
    results.dxcc_list = std::move(entities).sorted();

    // Received exchanges: six characters exact; a blank one and "XXXXXX" are not exchanges.
    DistinctTexts exchanges(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (results.flags[i].dupe) {
            continue;
        }
        // The untrimmed six characters are the key, so the same text placed one column further
        // right is another exchange. Trimming serves only the test for a blank.
        const std::string exchange = received_exchange(lines[i]);
        const std::string_view trimmed = trim_blanks(exchange);
        if (trimmed.empty() || trimmed == "XXXXXX") {
            continue;
        }
        results.flags[i].new_exchange = exchanges.add(exchange, exchange);
    }
    results.exchange_list = std::move(exchanges).sorted();

    // Best DX: the earliest line of the largest distance above 0, duplicates included.
    long long maximum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const long long distance = whole_number(field(lines[i], log_columns::distance));
        // Strictly greater, so the earlier line wins a tie: distances 300, 512 and 512 give index
        // 1, counted from 0. If no distance is above 0, best_dx stays empty.
        if (distance > maximum) {
            maximum = distance;
            results.best_dx = BestDx{i, std::string(trim_blanks(field(lines[i], log_columns::callsign))),
                                     std::string(field(lines[i], log_columns::received_locator)), distance};
        }
    }

    // Has to follow the passes above, because each record prints the flags they set.
    results.qso_lista = qso_lista_toltes(lines, results.flags);
    if (rule == RepeatRule::refuse) {
        // Under this rule the total is the caller's text, "001234" read as 1234; under the other
        // one the text is ignored and the points are added up here.
        results.claimed_points = whole_number(total_score_text);
        return results;
    }
    results.claimed_points = points_without_repeats(lines);
    for (std::size_t i = 0; i < n; ++i) {
        if (repeats[i]) {
            namespace c = edi_record_columns;
            // Zeros in the repeat's points column make the records add up to the claimed total.
            // Column positions count from 1, string positions from 0, and the equal width keeps
            // the rest of the record in place.
            results.qso_lista[i].replace(c::points.first - 1, c::points.width, c::points.width, '0');
        }
    }
    return results;
}

void apply_claimed_results(const ClaimedResults& results, ResultSheet& sheet) {
    // A calculation stopped by a duplicate has no figures, so the sheet is left untouched.
    if (results.dupe_check.found) {
        return;
    }
    sheet.tx_QSORecords = plain_number(results.qso_count);
    sheet.tx_CQSOs = plain_number(results.qso_count);
    sheet.tx_CWWLs = plain_number(static_cast<long long>(results.wwl_list.size()));
    sheet.tx_CDXCs = plain_number(static_cast<long long>(results.dxcc_list.size()));
    sheet.tx_CExcs = plain_number(static_cast<long long>(results.exchange_list.size()));
    if (results.best_dx) {
        sheet.tx_CODXC = results.best_dx->callsign;
        sheet.tx_CODXWWL = results.best_dx->locator;
        sheet.tx_CODXDis = plain_number(results.best_dx->distance);
    }
    sheet.tx_CQSOP = plain_number(results.claimed_points);
    // Both fields take the same points; no multiplier enters here.
    sheet.tx_CToSc = plain_number(results.claimed_points);
}

Message unknown_dxcc_message(const std::vector<std::string>& callsigns) {
    Message message(MessageCode::lines);
    for (const auto& call : callsigns) {
        // One part for each callsign, in the order given; an empty list gives a message without
        // parts.
        message.parts.emplace_back(MessageCode::unknown_dxcc, std::vector<std::string>{call});
    }
    return message;
}

} // namespace vardex
