/*
 * Chooses a highlight for a decoded station from what the log already holds, and returns the
 * messages that bring WSJT-X up to date. WorkedIndex counts the log's non-duplicate lines by large
 * square and by DXCC entity; it must be rebuilt, or given the added and removed lines, to keep in
 * step with the log. HighlightBook remembers a callsign's last standing, its locator and the tick
 * when it was last heard. An entry lives in `m_entries` and in one of two age lists, `m_plain` or
 * `m_coloured`, which must change together.
 */
#include "core/wsjtx/highlight.hpp"

#include "core/geo/locator.hpp"
#include "core/log/log_line.hpp"
#include "core/text/fixed_columns.hpp"
#include "core/text/text.hpp"

namespace vardex::wsjtx {

namespace {

// "JN97" of "JN97MM", when the line's locator converts.
std::string large_square(std::string_view locator) {
    return std::string(locator.substr(0, 4));
}

} // namespace

Colours colours_of(Standing standing) {
    switch (standing) {
    case Standing::duplicate:
        return {Color::rgb(0xd8, 0xd8, 0xd8), Color::rgb(0x80, 0x80, 0x80)};
    case Standing::new_square:
        return {Color::rgb(0xff, 0xa5, 0x00), Color::rgb(0x00, 0x00, 0x00)};
    case Standing::new_dxcc:
        return {Color::rgb(0xc0, 0x00, 0xc0), Color::rgb(0xff, 0xff, 0xff)};
    // Invalid colours tell WSJT-X to clear the callsign's highlight.
    case Standing::plain:
        break;
    }
    return {Color::invalid(), Color::invalid()};
}

std::string WorkedIndex::entity_of(std::string_view callsign) const {
    // Without a list the answer is empty, which keeps both `count` and `standing` from using
    // entities.
    if (m_dxcc == nullptr || m_dxcc->empty()) {
        return {};
    }
    // The answer begins with the entity's code; "000" for none.
    std::string entity = m_dxcc->dxcc_kereses(callsign).substr(0, 3);
    return entity == "000" ? std::string() : entity;
}

void WorkedIndex::rebuild(const ContestLog& log) {
    m_squares.clear();
    m_entities.clear();
    for (const std::string& line : log.lines()) {
        add(line);
    }
}

void WorkedIndex::count(std::string_view line, int change) {
    // A duplicate is skipped on adding and removing alike, so a line must carry the same mark in
    // both calls or the counts drift.
    if (has_dupe_mark(line)) {
        return;
    }
    const auto apply = [change](std::unordered_map<std::string, int>& counts, std::string key) {
        const auto at = counts.try_emplace(std::move(key), 0).first;
        at->second += change;
        // A key stays only while its count is above zero, so `contains` means worked. With two
        // lines in JN97, removing one leaves 1 and the square stays worked.
        if (at->second <= 0) {
            counts.erase(at);
        }
    };
    const std::string_view locator = trim_blanks(field(line, log_columns::received_locator));
    if (convertalas(locator)) {
        apply(m_squares, large_square(locator));
    }
    const std::string_view callsign = trim_blanks(field(line, log_columns::callsign));
    if (!callsign.empty()) {
        if (std::string entity = entity_of(callsign); !entity.empty()) {
            apply(m_entities, std::move(entity));
        }
    }
}

void WorkedIndex::add(std::string_view line) {
    count(line, 1);
}

void WorkedIndex::remove(std::string_view line) {
    count(line, -1);
}

Standing WorkedIndex::standing(const ContestLog& log, const DecodedStation& station) const {
    if (log.find_callsign(station.callsign)) {
        return Standing::duplicate;
    }
    // Asked before the square, so a station that is new in both shows as a new entity.
    if (const std::string entity = entity_of(station.callsign);
        !entity.empty() && !m_entities.contains(entity)) {
        return Standing::new_dxcc;
    }
    if (station.locator.size() >= 4 && !m_squares.contains(large_square(station.locator))) {
        return Standing::new_square;
    }
    return Standing::plain;
}

HighlightCallsign HighlightBook::message(const std::string& callsign, Standing standing) {
    const Colours colours = colours_of(standing);
    return HighlightCallsign{callsign, colours.background, colours.foreground, false};
}

void HighlightBook::set_standing(Entry& entry, Standing standing) {
    const bool was_plain = entry.standing == Standing::plain;
    // Changes lists only when the entry becomes or stops being plain; new_square to duplicate
    // stays put. The tick is kept, so the entry does not look freshly heard. The old standing must
    // still be in place here, as it picks the list to take from.
    if (was_plain != (standing == Standing::plain)) {
        auto node = age_list(entry.standing).extract(entry.heard);
        age_list(standing).insert(std::move(node));
    }
    entry.standing = standing;
}

void HighlightBook::make_room(std::vector<HighlightCallsign>& out) {
    if (m_entries.size() < m_limit) {
        return;
    }
    // A plain entry goes first, as it leaves no colour behind; a coloured one needs a plain
    // message before it is forgotten.
    auto& from = m_plain.empty() ? m_coloured : m_plain;
    const auto oldest = from.begin();
    if (&from == &m_coloured) {
        out.push_back(message(oldest->second, Standing::plain));
    }
    // The callsign is read from the age list's node, so that node is erased last.
    m_entries.erase(oldest->second);
    from.erase(oldest);
}

std::vector<HighlightCallsign> HighlightBook::decoded(const DecodedStation& station, const Judge& judge) {
    std::vector<HighlightCallsign> out;
    const std::uint64_t now = ++m_clock;
    auto found = m_entries.find(station.callsign);
    if (found == m_entries.end()) {
        make_room(out);
        const Standing standing = judge(station);
        m_entries.emplace(station.callsign, Entry{station.locator, standing, now});
        age_list(standing).emplace(now, station.callsign);
        // Sent even when plain: WSJT-X may still show what an earlier run coloured.
        out.push_back(message(station.callsign, standing));
        return out;
    }
    Entry& entry = found->second;
    // The old tick finds the node, so `entry.heard` changes only after the move.
    auto node = age_list(entry.standing).extract(entry.heard);
    node.key() = now;
    age_list(entry.standing).insert(std::move(node));
    entry.heard = now;
    // A decode without a locator keeps the earlier one, so the station can still be judged by its
    // square.
    if (!station.locator.empty()) {
        entry.locator = station.locator;
    }
    const Standing standing = judge(DecodedStation{station.callsign, entry.locator});
    if (standing != entry.standing) {
        set_standing(entry, standing);
        out.push_back(message(station.callsign, standing));
    }
    return out;
}

std::vector<HighlightCallsign> HighlightBook::refresh(const WorkedIndex& index, const ContestLog& log) {
    return refresh([&](const DecodedStation& station) { return index.standing(log, station); });
}

std::vector<HighlightCallsign> HighlightBook::refresh(const Judge& judge) {
    std::vector<HighlightCallsign> out;
    // `set_standing` touches the age lists and the entry, never the keys of `m_entries`, so the
    // loop stays valid. Ticks stay too: a new judgement is not a new decode.
    for (auto& [callsign, entry] : m_entries) {
        const Standing now = judge(DecodedStation{callsign, entry.locator});
        if (now != entry.standing) {
            set_standing(entry, now);
            out.push_back(message(callsign, now));
        }
    }
    return out;
}

std::vector<HighlightCallsign> HighlightBook::clear_all() {
    std::vector<HighlightCallsign> out;
    out.reserve(m_coloured.size());
    // Plain entries have no colour to clear, so they are dropped without a message.
    for (const auto& [heard, callsign] : m_coloured) {
        out.push_back(message(callsign, Standing::plain));
    }
    m_entries.clear();
    m_plain.clear();
    m_coloured.clear();
    return out;
}

} // namespace vardex::wsjtx
