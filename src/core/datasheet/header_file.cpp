/*
 * Turns a data sheet into text and back by walking kHeaderFileFields in both directions, so line
 * order is defined in one place. The writer puts the keyword first and ends each line with CR LF.
 * The reader checks keyword and line count before it copies a value, and ignores lines after the
 * last value.
 */
#include "core/datasheet/header_file.hpp"

#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

namespace vardex {

namespace {

constexpr std::string_view kHeaderKeyword = "Header records:";

} // namespace

DataSheet start_data_sheet() {
    DataSheet sheet;
    sheet.tx_TDate_1 = std::string(kUnfilledDate);
    sheet.tx_TDate_2 = std::string(kUnfilledDate);
    sheet.tx_PBand = "145 MHZ";
    return sheet;
}

std::string compose_header_file(const DataSheet& sheet) {
    std::string text;
    text += kHeaderKeyword;
    text += crlf;
    for (const HeaderFileField& field : kHeaderFileFields) {
        text += field.of(sheet);
        text += crlf;
    }
    return text;
}

HeaderFileRead parse_header_file(std::string_view bytes) {
    HeaderFileRead read;
    const SplitLines split = split_lines(bytes);
    const auto& lines = split.lines;
    // A short file is refused like a foreign one, so that no field is half loaded.
    if (lines.size() < kHeaderValues + 1 || lines[0] != kHeaderKeyword) {
        read.outcome = HeaderFileRead::Outcome::wrong_format;
        return read;
    }
    for (std::size_t i = 0; i < kHeaderValues; ++i) {
        if (has_control_byte(lines[i + 1])) {
            return HeaderFileRead{HeaderFileRead::Outcome::control_byte, i + 2, {}};
        }
        kHeaderFileFields[i].of(read.sheet) = std::string(lines[i + 1]);
    }
    return read;
}

} // namespace vardex
