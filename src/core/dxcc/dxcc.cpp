#include "core/dxcc/dxcc.hpp"

#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <system_error>

namespace vardex {

namespace {

constexpr std::size_t kFieldsPerRecord = 7;

// Splits the list into fields. A quoted field runs to its closing quote (a comma inside it
// belongs to it); whatever follows up to the next separator is dropped. An unquoted field
// starts at its first non-blank and ends before the next comma or line end, trailing blanks
// trimmed.
struct Field {
    std::string text;
    // Also set for a field that the end of the input closes.
    bool ends_line = false;
};

std::vector<Field> split_fields(std::string_view bytes, std::size_t& unclosed_quote_line) {
    std::vector<Field> fields;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto at_line_end = [&](std::size_t k) { return k < n && (bytes[k] == '\n' || bytes[k] == '\r'); };
    // Takes CR LF, a lone CR or a lone LF as one line end and moves the caller's position past it.
    auto skip_line_end = [&](std::size_t& k) {
        if (k < n && bytes[k] == '\r') {
            ++k;
        }
        if (k < n && bytes[k] == '\n') {
            ++k;
        }
    };
    while (i < n) {
        // Blank lines (only blanks and tabs) at the start of a field carry no field.
        std::size_t k = i;
        while (k < n && (bytes[k] == ' ' || bytes[k] == '\t')) {
            ++k;
        }
        // Nothing but blanks is left, so no field is added. A comma at the very end of the input
        // therefore gives no empty field after it; parse_dxcc_list fills the gap.
        if (k >= n) {
            break;
        }
        // Only a line end at the start of a line is a blank line. After a comma it closes an empty
        // field, which must be kept or the later fields would move up by one.
        if (at_line_end(k) && (fields.empty() || fields.back().ends_line)) {
            skip_line_end(k);
            i = k;
            continue;
        }
        Field f;
        if (bytes[k] == '"') {
            const std::size_t close = bytes.find('"', k + 1);
            if (close == std::string_view::npos) {
                const std::string_view before = bytes.substr(0, k);
                unclosed_quote_line =
                    1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
            }
            // An unclosed quote takes in everything to the end of the input. Parsing still
            // finishes, and dxcc_list_problem reports the line noted above.
            const std::size_t end = close == std::string_view::npos ? n : close;
            f.text = std::string(bytes.substr(k + 1, end - k - 1));
            k = close == std::string_view::npos ? n : close + 1;
            while (k < n && bytes[k] != ',' && !at_line_end(k)) {
                ++k;
            }
        } else {
            const std::size_t start = k;
            while (k < n && bytes[k] != ',' && !at_line_end(k)) {
                ++k;
            }
            std::string_view text = bytes.substr(start, k - start);
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
                text.remove_suffix(1);
            }
            f.text = std::string(text);
        }
        if (k < n && bytes[k] == ',') {
            ++k;
        } else {
            skip_line_end(k);
            f.ends_line = true;
        }
        fields.push_back(std::move(f));
        i = k;
    }
    return fields;
}

// Every list the program writes, and every list made from the country file, holds one record a
// line: a prefix line is the seven fields of one record, its code field digits (or empty) and no
// field holding a control byte. The reader would take fields across line ends, but a list whose
// lines are not records is no list: random bytes read that way give one junk entity for every
// callsign. So a list is refused when any line is neither blank nor a prefix line.
bool is_prefix_line(std::string_view line) {
    std::size_t no_quote_problem = 0;
    // With its line end, so that an empty last field after a comma is a field.
    const std::vector<Field> fields = split_fields(std::string(line) + '\n', no_quote_problem);
    if (fields.empty()) {
        return true; // blanks only
    }
    if (no_quote_problem != 0 || fields.size() != kFieldsPerRecord) {
        return false;
    }
    const bool one_line =
        std::none_of(fields.begin(), fields.end() - 1, [](const Field& f) { return f.ends_line; });
    const bool clean =
        std::none_of(fields.begin(), fields.end(), [](const Field& f) { return has_control_byte(f.text); });
    return one_line && clean && (fields.front().text.empty() || all_digits(fields.front().text));
}

// The 1-based first line that is neither blank nor a prefix line, or 0.
std::size_t first_stray_line(std::string_view bytes) {
    std::size_t number = 0;
    for (std::string_view line : split(bytes, '\n')) {
        ++number;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!is_prefix_line(line)) {
            return number;
        }
    }
    return 0;
}

// Keeps one character only: a length of 7 gives "7", a length of 12 gives "1".
std::string first_digit_of_length(std::size_t length) {
    return std::string(1, std::to_string(length).front());
}

} // namespace

DxccParse parse_dxcc_list(std::string_view bytes) {
    DxccParse parse;
    const std::vector<Field> fields = split_fields(bytes, parse.unclosed_quote_line);
    parse.first_stray_line = first_stray_line(bytes);
    for (std::size_t r = 0; r < fields.size(); r += kFieldsPerRecord) {
        auto get = [&](std::size_t k) -> const std::string& {
            static const std::string empty;
            return r + k < fields.size() ? fields[r + k].text : empty;
        };
        DxccEntry entry;
        entry.code = fit(get(0), 3);
        entry.prefix = fit(get(1), 7);
        entry.prefix_length = first_digit_of_length(get(1).size());
        entry.name = get(2);
        entry.tag = fit(get(3), 2);
        entry.info_long = get(4);
        entry.info_end = get(5);
        entry.info_short = get(6);
        if (get(0) == "300") {
            ++parse.beeps;
        }
        parse.table.push_back(std::move(entry));
    }
    return parse;
}

std::optional<Message> dxcc_list_problem(const DxccParse& parse) {
    if (parse.unclosed_quote_line > 0) {
        return line_problem(parse.unclosed_quote_line, MessageCode::dxcc_unclosed_quote);
    }
    // The lookup list ends at the first entry without a name; one prefix in it is the least a
    // list must give.
    const auto named_end = std::find_if(parse.table.begin(), parse.table.end(),
                                        [](const DxccEntry& entry) { return entry.name.empty(); });
    if (std::none_of(parse.table.begin(), named_end,
                     [](const DxccEntry& entry) { return !trim_blanks(entry.prefix).empty(); })) {
        return Message(MessageCode::dxcc_no_prefix);
    }
    if (parse.first_stray_line > 0) {
        return line_problem(parse.first_stray_line, MessageCode::dxcc_stray_line);
    }
    return std::nullopt;
}

DxccLoad dxcc_beolvasas(const std::filesystem::path& path, ReadFrom from) {
    DxccLoad load;
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
        // Not "not found" when the real cause is another one (no right to look, a loop of links).
        load.found = true;
        load.read_ok = false;
        load.status = Message(MessageCode::file_problem, {path.string(), error.message()});
        return load;
    }
    if (!exists) {
        load.status = Message(MessageCode::dxcc_not_found, {path.string()});
        return load;
    }
    load.found = true;
    const ReadResult read = read_file(path, read_limits::dxcc_list, from);
    if (!read.status.ok) {
        load.read_ok = false;
        load.status = read.status.message;
        return load;
    }
    load.parse = parse_dxcc_list(read.bytes);
    if (std::optional<Message> junk = dxcc_list_problem(load.parse)) {
        load.read_ok = false;
        load.status = Message(MessageCode::file_problem, {path.string()}, {std::move(*junk)});
        load.parse = {};
        return load;
    }
    load.status = Message(MessageCode::dxcc_loaded);
    return load;
}

std::string dxcc_lookup_line(const DxccEntry& entry) {
    // Columns from 1: length 1, code 4-6, prefix 9-15, name 16-47, info_short 48-59, info_long
    // 60-107, info_end from 108. Name and info_short are cut shorter than their columns, so at
    // least one and two blanks follow them.
    std::string line;
    line.reserve(120 + entry.info_end.size());
    line += fit(entry.prefix_length, 1);
    line += "  ";
    line += fit(entry.code, 3);
    line += "  ";
    line += fit(entry.prefix, 7);
    line += fit(std::string_view(entry.name).substr(0, 31), 32);
    line += fit(std::string_view(entry.info_short).substr(0, 10), 12);
    line += fit(entry.info_long, 48);
    line += entry.info_end;
    line += "  ";
    return line;
}

std::vector<std::string> edi_dxcc_lista_toltes(const DxccTable& table) {
    std::vector<std::string> lines;
    lines.reserve(table.size());
    for (const auto& entry : table) {
        // Stopping, rather than skipping the entry, keeps each line's index equal to its table
        // index, which line_of promises.
        if (entry.name.empty()) {
            break;
        }
        lines.push_back(dxcc_lookup_line(entry));
    }
    return lines;
}

namespace {

std::string_view line_prefix(std::string_view line) {
    return trim_blanks(columns(line, 9, 7));
}

std::string line_answer(std::string_view line) {
    return std::string(columns(line, 4, 12));
}

} // namespace

DxccLookup::DxccLookup(std::vector<std::string> lines) : m_lines(std::move(lines)) {
    m_by_prefix.reserve(m_lines.size());
    for (std::size_t j = 0; j < m_lines.size(); ++j) {
        const std::string_view prefix = line_prefix(m_lines[j]);
        // A blank prefix is stored under the empty key, which line_of tries for every callsign.
        m_by_prefix[std::string(prefix)] = j; // later lines win
        if (prefix.size() > m_longest_prefix) {
            m_longest_prefix = prefix.size();
        }
    }
}

std::string DxccLookup::dxcc_kereses(std::string_view callsign) const {
    const std::optional<std::size_t> line = line_of(callsign);
    return line ? line_answer(m_lines[*line]) : std::string("000");
}

std::optional<std::size_t> DxccLookup::line_of(std::string_view callsign) const {
    bool found = false;
    std::size_t best = 0;
    const std::size_t longest = std::min(m_longest_prefix, callsign.size());
    for (std::size_t length = 0; length <= longest; ++length) {
        const auto it = m_by_prefix.find(std::string(callsign.substr(0, length)));
        if (it != m_by_prefix.end() && (!found || it->second > best)) {
            found = true;
            best = it->second;
        }
    }
    return found ? std::optional<std::size_t>(best) : std::nullopt;
}

std::string dxcc_kereses_scan(const std::vector<std::string>& lines, std::string_view callsign) {
    // Testing before the decrement lets the unsigned index reach 0 without wrapping, and an empty
    // list skips the loop.
    for (std::size_t j = lines.size(); j-- > 0;) {
        const std::string_view prefix = line_prefix(lines[j]);
        // A callsign shorter than the prefix yields a shorter piece, which can't be equal.
        if (callsign.substr(0, prefix.size()) == prefix) {
            return line_answer(lines[j]);
        }
    }
    return "000";
}

} // namespace vardex
