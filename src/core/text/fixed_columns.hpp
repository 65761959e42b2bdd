#pragma once

// Fixed-column records described as data: each column's first position, width and the separator
// that follows it. A record is written from its column table and read back by the same columns.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vardex {

struct Column {
    std::size_t first;  // 1-based position
    std::size_t width;  // characters
    char separator = 0; // the character right after the column, 0 for none
};

// The characters of a column, fewer (or none) when the record is shorter.
std::string_view field(std::string_view record, Column column);

// The column with its separator, as the record holds them.
std::string_view field_and_separator(std::string_view record, Column column);

// True when each column starts right after the previous one and its separator, the first at
// position 1, and the last ends (separator included) at `length`.
template <std::size_t N>
constexpr bool columns_fill(const std::array<Column, N>& layout, std::size_t length) {
    std::size_t next = 1;
    for (const Column& column : layout) {
        if (column.first != next || column.width == 0) {
            return false;
        }
        next += column.width + (column.separator != 0 ? 1 : 0);
    }
    return next == length + 1;
}

// Writes one record: each value fitted to its column's width (blanks added or the end cut), then
// the column's separator.
template <std::size_t N>
std::string compose_record(const std::array<Column, N>& layout,
                           const std::array<std::string_view, N>& values) {
    std::string record;
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view value = values[i].substr(0, layout[i].width);
        record += value;
        record.append(layout[i].width - value.size(), ' ');
        if (layout[i].separator != 0) {
            record += layout[i].separator;
        }
    }
    return record;
}

} // namespace vardex
