#include "core/dxcc/country_import.hpp"

#include "core/text/cp1250.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace vardex {

namespace {

constexpr std::size_t kCountryFields = 10;
constexpr std::size_t kLongestPrefix = 7; // the DXCC list keeps seven characters of a prefix

// One row of the list to be written. It starts as a copy of the line's values, and
// apply_prefix_entry then sets the prefix and overwrites what the entry's marks give.
struct Record {
    std::string prefix;
    std::string code;
    std::string name;
    std::string tag;
    std::string itu_zone;
    std::string position;
    std::string cq_zone;
};

// Splits a country-file line at its commas. A field may stand in double quotes (a comma inside
// belongs to it, a doubled quote is one quote).
std::vector<std::string> split_commas(std::string_view line) {
    // Starting with one empty part makes the count one more than the number of separating commas,
    // so empty fields, the last one included, are kept and the field count can be checked.
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The doubled quote has to be tested before the single one, which would end the
            // quoting: "a""b" in the file gives a"b.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                parts.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                parts.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

bool is_whole_number(std::string_view text) {
    return text.size() <= 4 && all_digits(text);
}

// A prefix is what a callsign starts with: printable characters without a blank or a quote,
// at most as long as the list keeps. Anything else (a stray carriage return, a control byte)
// could not be written to the list and read back as the same prefix.
bool is_prefix_text(std::string_view prefix) {
    return !prefix.empty() && prefix.size() <= kLongestPrefix &&
           std::all_of(prefix.begin(), prefix.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte > ' ' && byte != 0x7F && c != '"';
           });
}

// A coordinate is empty (no position) or a number of degrees within the globe.
bool possible_coordinate(std::string_view value, double limit) {
    if (trim_blanks(value).empty()) {
        return true;
    }
    const std::optional<double> degrees = parse_number(value);
    return degrees && *degrees >= -limit && *degrees <= limit;
}

bool possible_position(std::string_view latitude, std::string_view longitude_west) {
    return possible_coordinate(latitude, 90.0) && possible_coordinate(longitude_west, 180.0);
}

// A coordinate of the country file as degrees with a hemisphere letter; longitude is west-positive.
std::string hemisphere(std::string_view value, char positive, char negative) {
    // The sign becomes a letter and the digits stay as written: with 'W' and 'E', -12.43 gives
    // 12.43E; with 'N' and 'S', 41.90 gives 41.90N.
    value = trim_blanks(value);
    if (value.empty()) {
        return {};
    }
    char letter = positive;
    if (value.front() == '-') {
        letter = negative;
        value.remove_prefix(1);
    } else if (value.front() == '+') {
        value.remove_prefix(1);
    }
    return std::string(value) + letter;
}

std::string position_text(std::string_view latitude, std::string_view longitude_west) {
    const std::string lat = hemisphere(latitude, 'N', 'S');
    const std::string lon = hemisphere(longitude_west, 'W', 'E');
    // Half a position is of no use, so one empty coordinate empties the whole text.
    if (lat.empty() || lon.empty()) {
        return {};
    }
    return lat + " " + lon;
}

// Quotes a field when a plain one would not read back as it stands. The reader knows no escape
// for a quote inside quotes, so such a character is replaced.
std::string list_field(std::string_view text) {
    std::string value(text);
    std::replace(value.begin(), value.end(), '"', '\'');
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    // split_fields in dxcc.cpp ends a plain field at a comma and trims blanks and tabs around it,
    // so these values need quotes. The test comes after the replacements because a line break at
    // either end has become a blank by now.
    const bool quote = value.find(',') != std::string::npos ||
                       (!value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                           value.back() == ' ' || value.back() == '\t'));
    return quote ? "\"" + value + "\"" : value;
}

// Takes the marks off one prefix-list entry and applies their values to the record. A position
// mark off the globe sets `impossible`.
bool apply_prefix_entry(std::string_view entry, Record& record, bool& impossible) {
    // Characters outside the marks are gathered as the prefix, and each mark is consumed whole.
    // IT9(15)[28] gives the prefix IT9, "CQ 15" and "ITU 28", and leaves the other values of the
    // base record alone.
    std::string prefix;
    std::string lat_lon;
    std::size_t i = 0;
    while (i < entry.size()) {
        const char c = entry[i];
        char close = 0;
        switch (c) {
        case '(':
            close = ')';
            break;
        case '[':
            close = ']';
            break;
        case '<':
            close = '>';
            break;
        case '{':
            close = '}';
            break;
        case '~':
            close = '~';
            break;
        default:
            break;
        }
        if (close == 0) {
            prefix += c;
            ++i;
            continue;
        }
        // The search starts behind the opening character, which matters for '~', where both ends
        // look the same. Without a closing character the mark runs to the end of the entry.
        const std::size_t end = entry.find(close, i + 1);
        const std::string_view inside =
            entry.substr(i + 1, (end == std::string_view::npos ? entry.size() : end) - i - 1);
        if (c == '(' && is_whole_number(inside)) {
            record.cq_zone = "CQ " + std::string(inside);
        } else if (c == '[' && is_whole_number(inside)) {
            record.itu_zone = "ITU " + std::string(inside);
        } else if (c == '<') {
            const std::size_t slash = inside.find('/');
            if (slash != std::string_view::npos) {
                // The flag is only ever set, never cleared, so a later valid mark in the same
                // entry can't hide an impossible one.
                if (!possible_position(inside.substr(0, slash), inside.substr(slash + 1))) {
                    impossible = true;
                }
                record.position = position_text(inside.substr(0, slash), inside.substr(slash + 1));
            }
        } else if (c == '{' && !inside.empty()) {
            record.tag = std::string(inside);
        }
        // Every mark is stepped over here, including '~' and those whose content was not usable,
        // so none of it gets into the prefix.
        i = end == std::string_view::npos ? entry.size() : end + 1;
    }
    record.prefix = std::move(prefix);
    return is_prefix_text(record.prefix);
}

} // namespace

CountryImport import_country_file(std::string_view country_bytes) {
    CountryImport result;
    std::vector<Record> records;
    const SplitLines split = split_lines(country_bytes);
    std::size_t line_number = 0;
    auto impossible_at = [&](std::size_t line) {
        CountryImport refused;
        refused.status = CountryImport::Status::bad_coordinates;
        refused.bad_line = line;
        return refused;
    };
    for (std::string_view line : split.lines) {
        ++line_number;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        if (trim_blanks(line).empty()) {
            continue;
        }
        const std::vector<std::string> parts = split_commas(line);
        const std::string_view number = parts.size() > 2 ? trim_blanks(parts[2]) : std::string_view{};
        if (parts.size() != kCountryFields || !is_whole_number(number) || trim_blanks(parts[1]).empty()) {
            ++result.skipped_lines;
            continue;
        }
        Record base;
        base.code = zero_padded(std::stoll(std::string(number)), 3);
        base.name = utf8_to_cp1250(trim_blanks(parts[1]));
        base.tag = std::string(trim_blanks(parts[3]));
        base.cq_zone = "CQ " + std::string(trim_blanks(parts[4]));
        base.itu_zone = "ITU " + std::string(trim_blanks(parts[5]));
        if (!possible_position(parts[6], parts[7])) {
            return impossible_at(line_number);
        }
        base.position = position_text(parts[6], parts[7]);

        std::string_view list = trim_blanks(parts[9]);
        if (!list.empty() && list.back() == ';') {
            list.remove_suffix(1);
        }
        std::set<std::string> seen;
        for (const std::string_view entry : vardex::split(list, ' ')) {
            if (entry.empty() || entry.front() == '=') {
                continue;
            }
            Record record = base;
            bool impossible = false;
            const bool taken = apply_prefix_entry(entry, record, impossible);
            if (impossible) {
                return impossible_at(line_number);
            }
            if (taken && seen.insert(record.prefix).second) {
                records.push_back(std::move(record));
            }
        }
        ++result.entities;
    }
    if (records.empty()) {
        result.status = CountryImport::Status::no_records;
        return result;
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.prefix < b.prefix; });
    for (const auto& r : records) {
        for (const std::string_view value :
             {std::string_view(r.code), std::string_view(r.prefix), std::string_view(r.name),
              std::string_view(r.tag), std::string_view(r.itu_zone), std::string_view(r.position)}) {
            result.bytes += list_field(value);
            result.bytes += ',';
        }
        result.bytes += list_field(r.cq_zone);
        result.bytes += crlf;
    }
    result.records = records.size();
    return result;
}

} // namespace vardex
