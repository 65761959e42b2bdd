#pragma once

// What the band activity window of WSJT-X should show of a station: a duplicate (in this log
// already) greyed, a new large square or a new DXCC entity coloured as a multiplier, anything
// else left alone. The log's worked squares and entities are kept beside it, so judging one
// decode never scans the log.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/dxcc/dxcc.hpp"
#include "core/log/contest_log.hpp"
#include "core/wsjtx/logged_qso.hpp"
#include "core/wsjtx/wsjtx_message.hpp"

namespace vardex::wsjtx {

enum class Standing { plain, duplicate, new_square, new_dxcc };

// The colours of each standing: background and foreground. `plain` clears a highlight.
struct Colours {
    Color background;
    Color foreground;
};
Colours colours_of(Standing standing);

class WorkedIndex {
public:
    // `dxcc` may be null (no DXCC list): no station is then a new entity.
    explicit WorkedIndex(const DxccLookup* dxcc = nullptr) : m_dxcc(dxcc) {}

    void rebuild(const ContestLog& log);
    // A line added to the log.
    void add(std::string_view line);
    // A line taken out of the log: its square and entity stay worked while another line has them.
    void remove(std::string_view line);

    Standing standing(const ContestLog& log, const DecodedStation& station) const;

private:
    std::string entity_of(std::string_view callsign) const;
    void count(std::string_view line, int change);

    const DxccLookup* m_dxcc = nullptr;
    // How many lines of the log have each large square and each entity.
    std::unordered_map<std::string, int> m_squares;
    std::unordered_map<std::string, int> m_entities;
};

// The highlights sent to one WSJT-X, so that only changes go out: a station keeps its colours
// until its standing changes, and a change of the log judges every highlighted station again.
// At most `limit` stations are highlighted at a time (WSJT-X slows down beyond about 100).
class HighlightBook {
public:
    explicit HighlightBook(std::size_t limit = 100) : m_limit(limit) {}

    // The message for a decoded station, when its colours change.
    std::optional<HighlightCallsign> decoded(const DecodedStation& station, Standing standing);
    // After a change of the log: the messages for the stations whose standing changed.
    std::vector<HighlightCallsign> refresh(const WorkedIndex& index, const ContestLog& log);
    std::vector<HighlightCallsign> refresh(const std::function<Standing(const DecodedStation&)>& judge);
    // The messages that clear every highlight; the book is then empty.
    std::vector<HighlightCallsign> clear_all();

    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::string locator;
        Standing standing = Standing::plain;
    };
    static HighlightCallsign message(const std::string& callsign, Standing standing);

    std::size_t m_limit;
    std::unordered_map<std::string, Entry> m_entries;
};

} // namespace vardex::wsjtx
