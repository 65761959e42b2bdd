/*
 * Judges decoded stations against the contest log and turns changes of standing into highlight
 * messages. `WorkedIndex` counts the squares and entities of the log's lines, and its `standing`
 * combines those counts with a callsign search in the log. `HighlightBook` remembers the last
 * standing sent for each callsign and gives a message only when that changes. Plain stations are
 * not kept in the book, so a missing entry means there is nothing to clear. The index must follow
 * the log through `add`, `remove` or `rebuild` before `refresh` judges the book again.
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
    case Standing::plain:
        break;
    }
    // In the WSJT-X protocol invalid colours clear a callsign's highlight.
    return {Color::invalid(), Color::invalid()};
}

std::string WorkedIndex::entity_of(std::string_view callsign) const {
    // Without a list no station has an entity, so `standing` never answers `new_dxcc`.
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

// Shared by `add` and `remove`. Counts are kept, not flags: with two lines in JN97, removing one
// leaves 1 and the square still counts as worked.
void WorkedIndex::count(std::string_view line, int change) {
    // A marked line is skipped in both directions, so a line must be removed with the same mark it
    // was added with, or the counts drift.
    if (has_dupe_mark(line)) {
        return;
    }
    const auto apply = [change](std::unordered_map<std::string, int>& counts, std::string key) {
        const auto at = counts.try_emplace(std::move(key), 0).first;
        at->second += change;
        // `standing` asks only whether a key exists, so a count of zero has to go. Removing a key
        // that was never counted reaches -1 and is erased too.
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

// The first match wins: a callsign in the log is a duplicate whatever its square, and a new entity
// outranks a new square.
Standing WorkedIndex::standing(const ContestLog& log, const DecodedStation& station) const {
    if (log.find_callsign(station.callsign)) {
        return Standing::duplicate;
    }
    if (const std::string entity = entity_of(station.callsign);
        !entity.empty() && !m_entities.contains(entity)) {
        return Standing::new_dxcc;
    }
    // A locator shorter than four characters names no whole square and is not judged.
    if (station.locator.size() >= 4 && !m_squares.contains(large_square(station.locator))) {
        return Standing::new_square;
    }
    return Standing::plain;
}

HighlightCallsign HighlightBook::message(const std::string& callsign, Standing standing) {
    const Colours colours = colours_of(standing);
    return HighlightCallsign{callsign, colours.background, colours.foreground, false};
}

std::optional<HighlightCallsign> HighlightBook::decoded(const DecodedStation& station, Standing standing) {
    const auto found = m_entries.find(station.callsign);
    if (found == m_entries.end()) {
        // A full book takes no new callsigns, but those already in it are still updated.
        if (standing == Standing::plain || m_entries.size() >= m_limit) {
            return std::nullopt;
        }
        m_entries.emplace(station.callsign, Entry{station.locator, standing});
        return message(station.callsign, standing);
    }
    // Stored before the standing is compared, so `refresh` later judges by the newest locator. A
    // decode without one keeps the earlier locator.
    if (!station.locator.empty()) {
        found->second.locator = station.locator;
    }
    if (found->second.standing == standing) {
        return std::nullopt;
    }
    HighlightCallsign out = message(station.callsign, standing);
    if (standing == Standing::plain) {
        m_entries.erase(found);
    } else {
        found->second.standing = standing;
    }
    return out;
}

std::vector<HighlightCallsign> HighlightBook::refresh(const WorkedIndex& index, const ContestLog& log) {
    return refresh([&](const DecodedStation& station) { return index.standing(log, station); });
}

std::vector<HighlightCallsign>
HighlightBook::refresh(const std::function<Standing(const DecodedStation&)>& judge) {
    std::vector<HighlightCallsign> out;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Judges again from the stored callsign and locator, with no new decode needed.
        const Standing now = judge(DecodedStation{it->first, it->second.locator});
        if (now == it->second.standing) {
            ++it;
            continue;
        }
        // Must come before the erase below, which destroys the callsign `it` points to.
        out.push_back(message(it->first, now));
        if (now == Standing::plain) {
            // `erase` returns the next entry; stepping on from the erased one would be invalid.
            it = m_entries.erase(it);
        } else {
            it->second.standing = now;
            ++it;
        }
    }
    return out;
}

// Gives one clearing message for each highlighted callsign, then forgets them all; the caller has
// to send these, since the book cannot produce them again.
std::vector<HighlightCallsign> HighlightBook::clear_all() {
    std::vector<HighlightCallsign> out;
    out.reserve(m_entries.size());
    for (const auto& [callsign, entry] : m_entries) {
        out.push_back(message(callsign, Standing::plain));
    }
    m_entries.clear();
    return out;
}

} // namespace vardex::wsjtx
