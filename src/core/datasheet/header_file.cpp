#include "core/datasheet/header_file.hpp"

#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

namespace vardex {

namespace {

constexpr std::string_view kHeaderKeyword = "Header records:";

template <typename Sheet, typename Pointer> std::array<Pointer, kHeaderValues> order_of(Sheet& s) {
    return {&s.tx_TName,       &s.tx_TDate_1,      &s.tx_TDate_2,   &s.tx_PCall,       &s.tx_PWWLo,
            &s.tx_PExch,       &s.tx_PAdr1,        &s.tx_PAdr2,     &s.tx_PSect,       &s.tx_PBand,
            &s.tx_PClub,       &s.tx_RName,        &s.tx_RCall,     &s.tx_RAdr1,       &s.tx_RAdr2,
            &s.tx_RPoCo,       &s.tx_RCity,        &s.tx_RCoun,     &s.tx_RPhon,       &s.tx_RHBBS,
            &s.tx_MOpe1,       &s.tx_MOpe2,        &s.tx_STXEq,     &s.tx_SPowe,       &s.tx_SRXEq,
            &s.tx_SAnte,       &s.tx_SAntH_ground, &s.tx_SAntH_see, &s.header_text[0], &s.header_text[1],
            &s.header_text[2], &s.header_text[3],  &s.yl_freki_text};
}

} // namespace

std::array<std::string*, kHeaderValues> header_file_order(DataSheet& sheet) {
    return order_of<DataSheet, std::string*>(sheet);
}

std::array<const std::string*, kHeaderValues> header_file_order(const DataSheet& sheet) {
    return order_of<const DataSheet, const std::string*>(sheet);
}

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
    for (const std::string* value : header_file_order(sheet)) {
        text += *value;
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
    const auto fields = header_file_order(read.sheet);
    for (std::size_t i = 0; i < kHeaderValues; ++i) {
        *fields[i] = std::string(lines[i + 1]);
    }
    return read;
}

} // namespace vardex
