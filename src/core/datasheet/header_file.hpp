#pragma once

// The data sheet values and the header file: "Header records:" and 33 value lines.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vardex {

struct DataSheet {
    std::string tx_TName, tx_TDate_1, tx_TDate_2, tx_PCall, tx_PWWLo, tx_PExch, tx_PAdr1, tx_PAdr2, tx_PSect,
        tx_PBand, tx_PClub, tx_RName, tx_RCall, tx_RAdr1, tx_RAdr2, tx_RPoCo, tx_RCity, tx_RCoun, tx_RPhon,
        tx_RHBBS, tx_MOpe1, tx_MOpe2, tx_STXEq, tx_SPowe, tx_SRXEq, tx_SAnte, tx_SAntH_ground, tx_SAntH_see;
    std::array<std::string, 4> header_text;
    std::string yl_freki_text;

    bool operator==(const DataSheet&) const = default;
};

inline constexpr std::size_t kHeaderValues = 33;

// One value line of the header file and the data sheet field that holds it.
struct HeaderFileField {
    std::string_view control;                 // the field's object name ("tx_PCall", "header_text_0")
    std::string_view key;                     // the EDI key its label shows ("PCall"); empty for the
                                              // four header lines and the frequency
    std::string DataSheet::*member = nullptr; // the value, or
    std::size_t header_line = 0;              // the index in header_text when member is null

    std::string& of(DataSheet& sheet) const {
        return member ? sheet.*member : sheet.header_text[header_line];
    }
    const std::string& of(const DataSheet& sheet) const {
        return member ? sheet.*member : sheet.header_text[header_line];
    }
};

// The header file's lines 2..34 in order: the one order that saving, loading and the data sheet
// panel use.
inline constexpr std::array<HeaderFileField, kHeaderValues> kHeaderFileFields{{
    {"tx_TName", "TName", &DataSheet::tx_TName},
    {"tx_TDate_1", "TDate", &DataSheet::tx_TDate_1},
    {"tx_TDate_2", "TDate", &DataSheet::tx_TDate_2},
    {"tx_PCall", "PCall", &DataSheet::tx_PCall},
    {"tx_PWWLo", "PWWLo", &DataSheet::tx_PWWLo},
    {"tx_PExch", "PExch", &DataSheet::tx_PExch},
    {"tx_PAdr1", "PAdr1", &DataSheet::tx_PAdr1},
    {"tx_PAdr2", "PAdr2", &DataSheet::tx_PAdr2},
    {"tx_PSect", "PSect", &DataSheet::tx_PSect},
    {"tx_PBand", "PBand", &DataSheet::tx_PBand},
    {"tx_PClub", "PClub", &DataSheet::tx_PClub},
    {"tx_RName", "RName", &DataSheet::tx_RName},
    {"tx_RCall", "RCall", &DataSheet::tx_RCall},
    {"tx_RAdr1", "RAdr1", &DataSheet::tx_RAdr1},
    {"tx_RAdr2", "RAdr2", &DataSheet::tx_RAdr2},
    {"tx_RPoCo", "RPoCo", &DataSheet::tx_RPoCo},
    {"tx_RCity", "RCity", &DataSheet::tx_RCity},
    {"tx_RCoun", "RCoun", &DataSheet::tx_RCoun},
    {"tx_RPhon", "RPhon", &DataSheet::tx_RPhon},
    {"tx_RHBBS", "RHBBS", &DataSheet::tx_RHBBS},
    {"tx_MOpe1", "MOpe1", &DataSheet::tx_MOpe1},
    {"tx_MOpe2", "MOpe2", &DataSheet::tx_MOpe2},
    {"tx_STXEq", "STXEq", &DataSheet::tx_STXEq},
    {"tx_SPowe", "SPowe", &DataSheet::tx_SPowe},
    {"tx_SRXEq", "SRXEq", &DataSheet::tx_SRXEq},
    {"tx_SAnte", "SAnte", &DataSheet::tx_SAnte},
    {"tx_SAntH_ground", "SAntH", &DataSheet::tx_SAntH_ground},
    {"tx_SAntH_see", "SAntH", &DataSheet::tx_SAntH_see},
    {"header_text_0", "", nullptr, 0},
    {"header_text_1", "", nullptr, 1},
    {"header_text_2", "", nullptr, 2},
    {"header_text_3", "", nullptr, 3},
    {"yl_freki_text", "", &DataSheet::yl_freki_text},
}};

// The text an unfilled contest date field shows (mask "####-##-##", prompt "_").
inline constexpr std::string_view kUnfilledDate = "____-__-__";

// The data sheet at start-up: the dates unfilled, the band "145 MHZ", everything else empty.
DataSheet start_data_sheet();

std::string compose_header_file(const DataSheet& sheet);

struct HeaderFileRead {
    enum class Outcome {
        ok,
        wrong_format, // first line not "Header records:", or fewer than 34 lines ("Wrong format!")
        control_byte, // a value holding a control byte; nothing read
    };
    Outcome outcome = Outcome::ok;
    std::size_t bad_line = 0; // 1-based, for control_byte
    DataSheet sheet;          // filled only when ok
};

HeaderFileRead parse_header_file(std::string_view bytes);

} // namespace vardex
