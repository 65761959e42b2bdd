/*
 * Writes and reads the result sheet as lines of text, a keyword, the values and an end keyword,
 * with both directions going through the table kResultFileFields so that they agree on the order.
 */
#include "core/results/result_sheet.hpp"

#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

namespace vardex {

namespace {

constexpr std::string_view kResultKeyword = "EDI data:";
constexpr std::string_view kEndKeyword = "End";

} // namespace

// The values bind to the members of ResultSheet by position, so a change in the member order must
// be repeated here.
ResultSheet edi_erase_values() {
    // In file order: the four multipliers "1", the remark empty, everything else "0".
    return ResultSheet{"0", "1", "0", "0", "0", "1", "0", "0", "0", "1", "0",
                       "0", "0", "1", "0", "0", "0", "0", "0", "0", ""};
}

std::string compose_result_file(const ResultSheet& sheet) {
    std::string text;
    text += kResultKeyword;
    text += crlf;
    for (const ResultFileField& field : kResultFileFields) {
        text += field.of(sheet);
        text += crlf;
    }
    text += kEndKeyword;
    text += crlf;
    return text;
}

ResultFileRead parse_result_file(std::string_view bytes) {
    ResultFileRead read;
    const SplitLines split = split_lines(bytes);
    const auto& lines = split.lines;
    // A short file is refused like a foreign one, so that no field is half loaded.
    if (lines.size() < kResultValues + 2 || lines[0] != kResultKeyword) {
        read.outcome = ResultFileRead::Outcome::bad_format;
        return read;
    }
    for (std::size_t i = 0; i < kResultValues; ++i) {
        if (has_control_byte(lines[i + 1])) {
            return ResultFileRead{ResultFileRead::Outcome::control_byte, i + 2, {}};
        }
        kResultFileFields[i].of(read.sheet) = std::string(lines[i + 1]);
    }
    // The values stay loaded when the end keyword is not in its place; lines after it are not
    // looked at.
    read.outcome = lines[kResultValues + 1] == kEndKeyword ? ResultFileRead::Outcome::ok
                                                           : ResultFileRead::Outcome::end_not_found;
    return read;
}

} // namespace vardex
