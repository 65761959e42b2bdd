#pragma once

// What the band activity window of WSJT-X should show of a station: a duplicate (in this log
// already) greyed, a new large square or a new DXCC entity coloured as a multiplier, anything
// else left alone. The log's worked squares and entities are kept beside it, so judging one
// decode never scans the log.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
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

    // The same counts of squares and entities.
    bool same_counts(const WorkedIndex& other) const {
        return m_squares == other.m_squares && m_entities == other.m_entities;
    }

private:
    std::string entity_of(std::string_view callsign) const;
    void count(std::string_view line, int change);

    const DxccLookup* m_dxcc = nullptr;
    // How many lines of the log have each large square and each entity.
    std::unordered_map<std::string, int> m_squares;
    std::unordered_map<std::string, int> m_entities;
};

// The highlights sent to one WSJT-X, so that only changes go out. The book keeps every station
// a decoded message names, plain ones included, with the locator it gave last: a station is
// judged by that locator whatever message names it now ("OK1KIM DL2XYZ -05" gives none), and a
// change of the log judges every station again. WSJT-X keeps a highlight until it is told
// otherwise, across a restart of this program: a station the book meets for the first time
// gets its colours even when plain, as a clear of what an earlier run may have sent. Full, the
// book lets go of the station heard least lately among the plain ones; when every one is
// coloured, of the one heard least lately, with a clear.
class HighlightBook {
public:
    using Judge = std::function<Standing(const DecodedStation&)>;

    // Far beyond the stations a band holds in a contest; a flood of made-up callsigns stays bounded.
    static constexpr std::size_t kDefaultLimit = 4096;
    explicit HighlightBook(std::size_t limit = kDefaultLimit) : m_limit(limit < 1 ? 1 : limit) {}

    // The messages for a decoded station: its colours when they change.
    std::vector<HighlightCallsign> decoded(const DecodedStation& station, const Judge& judge);
    // After a change of the log: the messages for the stations whose standing changed.
    std::vector<HighlightCallsign> refresh(const WorkedIndex& index, const ContestLog& log);
    std::vector<HighlightCallsign> refresh(const Judge& judge);
    // The messages that clear every coloured station; the book is then empty.
    std::vector<HighlightCallsign> clear_all();

    std::size_t size() const { return m_entries.size(); }
    std::size_t coloured() const { return m_coloured.size(); }

private:
    struct Entry {
        std::string locator;
        Standing standing = Standing::plain;
        std::uint64_t heard = 0; // when the station was last decoded, in the book's own count
    };
    static HighlightCallsign message(const std::string& callsign, Standing standing);
    std::map<std::uint64_t, std::string>& age_list(Standing standing) {
        return standing == Standing::plain ? m_plain : m_coloured;
    }
    void set_standing(Entry& entry, Standing standing);
    // Makes room for one more station; the clear of a coloured one let go goes into `out`.
    void make_room(std::vector<HighlightCallsign>& out);

    std::size_t m_limit;
    std::uint64_t m_clock = 0;
    std::unordered_map<std::string, Entry> m_entries;
    // The callsigns of the plain and of the coloured stations, the one heard least lately first.
    std::map<std::uint64_t, std::string> m_plain;
    std::map<std::uint64_t, std::string> m_coloured;
};

} // namespace vardex::wsjtx
