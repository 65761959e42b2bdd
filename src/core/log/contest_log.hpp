#pragma once

// The contest log: LogLines kept in ascending text order with letter case ignored (so in QSO
// time order); lines with equal keys stay in the order they were added. No size limit.

#include "core/log/dupe_index.hpp"
#include "core/text/message.hpp"
#include "core/text/text_map.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardex {

class ContestLog {
public:
    ContestLog() = default;
    explicit ContestLog(std::vector<std::string> lines);

    const std::vector<std::string>& lines() const { return m_lines; }
    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    const std::string& at(std::size_t position) const { return m_lines.at(position); }

    // Room for `count` lines in all: adding up to that many moves no line and rehashes no index,
    // so no one add of a big import takes longer than the others.
    void reserve(std::size_t count);
    // Inserts at the line's sorted place and returns that position.
    std::size_t add(std::string line);
    void remove(std::size_t position);
    void clear();

    // The first line whose log serial (positions 87-91) equals `serial` exactly. A serial no line
    // holds is answered without a scan.
    std::optional<std::size_t> find_serial(std::string_view serial) const;
    bool has_serial(std::string_view serial) const { return m_serial_texts.contains(serial); }

    // The first logged QSO with the typed callsign, as the duplicate check would compare it, from
    // an index kept with every change (no scan); see `DupeIndex::find`.
    std::optional<LoggedCall> find_callsign(std::string_view typed,
                                            std::string_view except_serial = {}) const {
        return m_dupes.find(typed, except_serial);
    }
    // True for a line whose callsign stands on an earlier line of the list (as the duplicate check
    // compares them).
    bool is_repeat(std::size_t position) const { return m_dupes.is_repeat(m_lines.at(position)); }

    // The highest log serial that reads as a number, 0 for none.
    long long highest_serial() const;

    // The sum of the points (positions 81-85) of every line, duplicates included.
    long long total_points() const;

private:
    void count_in(const std::string& line);
    void count_out(const std::string& line);

    std::vector<std::string> m_lines;
    DupeIndex m_dupes;
    // Kept with every change, so that no change passes over the whole log.
    long long m_total = 0;
    std::map<long long, std::size_t> m_serials; // serial that reads as a number -> lines holding it
    TextMap<std::size_t> m_serial_texts;        // the serial field as it stands -> lines holding it
};

// Log serial and sent serial for the next QSO: highest + 1, as five digits and as a plain number.
struct NextSerial {
    std::string log_serial;  // "00001"
    std::string sent_serial; // "1"
};
NextSerial kovetkezo_sorszam_rutin(const ContestLog& log);

// The total score text: the sum with at least six digits.
std::string ossz_pontszam_szamolas(const ContestLog& log);

// The points of one line as the total counts them (a field that is not a number counts 0).
long long line_points(std::string_view line);

// The log serial of one line as a number, if it is one.
std::optional<long long> line_serial(std::string_view line);

struct DupeCheck {
    bool found = false;
    std::size_t position = 0; // the later line of the pair
    std::string serial;       // its positions 87-91
};

// The first callsign (positions 21-40, blanks trimmed, exact) that occurs twice among the lines
// without the duplicate mark; empty callsigns never match.
DupeCheck dupla_ellenorzes(const std::vector<std::string>& lines);

// The duplicate found with the serial of its QSO, or none found.
Message dupe_message(const DupeCheck& check);

} // namespace vardex
