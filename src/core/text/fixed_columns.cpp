/*
 * Both functions return views into the caller's record, cut by `columns`, so they are valid only
 * while that record lives.
 */
#include "core/text/fixed_columns.hpp"

#include "core/text/text.hpp"

namespace vardex {

std::string_view field(std::string_view record, Column column) {
    return columns(record, column.first, column.width);
}

std::string_view field_and_separator(std::string_view record, Column column) {
    return columns(record, column.first, column.width + (column.separator != 0 ? 1 : 0));
}

} // namespace vardex
