#pragma once

// The DXCC list file, its table, the lookup list and the prefix lookup.

#include "core/text/file_io.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vardex {

struct DxccEntry {
    std::string code;          // fitted to 3
    std::string prefix;        // fitted to 7
    std::string prefix_length; // one character: the first digit of the prefix field's length
    std::string name;
    std::string tag; // fitted to 2
    std::string info_long;
    std::string info_end;
    std::string info_short;
};

// The table grows with the file; there is no fixed number of entries.
using DxccTable = std::vector<DxccEntry>;

struct DxccParse {
    DxccTable table;
    int beeps = 0;                       // one for each record whose code field reads exactly "300"
    std::size_t unclosed_quote_line = 0; // 1-based line of a quote never closed; 0 for none
    std::size_t first_stray_line = 0;    // 1-based first line that is no prefix line; 0 for none
};

// Reads DXCC list bytes: comma or line-end separated fields, optionally in double quotes, seven
// to a record. Blank lines are passed over; a short last record is kept with empty fields.
DxccParse parse_dxcc_list(std::string_view bytes);

// Why the parsed list cannot serve as a DXCC list (a quote never closed or a line that is no
// prefix line, each as `line_problem`; a lookup list that holds no prefix), or nothing when it can.
std::optional<Message> dxcc_list_problem(const DxccParse& parse);

struct DxccLoad {
    Message status; // `dxcc_loaded`, `dxcc_not_found`, or why the file could not serve (`file_*`)
    bool found = false;
    bool read_ok = true; // false when the file exists but could not be read or is no DXCC list
    DxccParse parse;
};

// `dxcc_beolvasas`: reads the list file at `path` (a regular file, unless `from` lets a stream
// named on the command line be read). A list that cannot serve (dxcc_list_problem) is refused
// like an unreadable one, nothing of it kept.
DxccLoad dxcc_beolvasas(const std::filesystem::path& path, ReadFrom from = ReadFrom::regular_file);

// One line of the lookup list for an entry.
std::string dxcc_lookup_line(const DxccEntry& entry);

// `edi_dxcc_lista_toltes`: the lookup-list lines of the entries up to the first without a name.
std::vector<std::string> edi_dxcc_lista_toltes(const DxccTable& table);

// `dxcc_kereses` over a lookup list. The answer equals the scan from the last line upwards for the
// first line whose prefix (columns 9-15, trimmed) begins the callsign: "000" for none, otherwise
// columns 4-15 of that line. Built once per list; a lookup reads only the callsign's prefixes.
class DxccLookup {
public:
    DxccLookup() = default;
    explicit DxccLookup(std::vector<std::string> lines);

    const std::vector<std::string>& lines() const { return m_lines; }
    bool empty() const { return m_lines.empty(); }

    std::string dxcc_kereses(std::string_view callsign) const;

    // The index of the line `dxcc_kereses` answers from, or nothing for "000". The lines are made
    // from the table in order, so this is also the index of the callsign's table entry.
    std::optional<std::size_t> line_of(std::string_view callsign) const;

private:
    std::vector<std::string> m_lines;
    // Trimmed prefix -> the highest line index carrying it.
    std::unordered_map<std::string, std::size_t> m_by_prefix;
    std::size_t m_longest_prefix = 0;
};

// The plain backwards scan, kept as the reference the index must agree with.
std::string dxcc_kereses_scan(const std::vector<std::string>& lines, std::string_view callsign);

} // namespace vardex
