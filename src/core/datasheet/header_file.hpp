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

// The text an unfilled contest date field shows (mask "####-##-##", prompt "_").
inline constexpr std::string_view kUnfilledDate = "____-__-__";

// The data sheet at start-up: the dates unfilled, the band "145 MHZ", everything else empty.
DataSheet start_data_sheet();

// The 33 values in file order (lines 2..34).
std::array<std::string*, kHeaderValues> header_file_order(DataSheet& sheet);
std::array<const std::string*, kHeaderValues> header_file_order(const DataSheet& sheet);

std::string compose_header_file(const DataSheet& sheet);

struct HeaderFileRead {
    enum class Outcome {
        ok,
        wrong_format, // first line not "Header records:", or fewer than 34 lines ("Wrong format!")
    };
    Outcome outcome = Outcome::ok;
    DataSheet sheet; // filled only when ok
};

HeaderFileRead parse_header_file(std::string_view bytes);

} // namespace vardex
