#pragma once

// ADIF 3.1 export of the log, for award and QSL services.

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.hpp"

namespace vardex {

// What the export reads: the log list and the values of the top strip and the data sheet, as
// their texts stand (Windows-1250).
struct AdifSource {
    std::vector<std::string> log_lines; // the log list, in its order
    std::string own_callsign;           // `hivojel_text`: STATION_CALLSIGN
    std::string own_locator;            // `QRA_text`: MY_GRIDSQUARE
    std::string band;                   // `tx_PBand`: BAND
    std::string contest_name;           // `tx_TName`: CONTEST_ID; none when blank
    std::string created_timestamp;      // "yyyymmdd hhmmss" in UTC: CREATED_TIMESTAMP
};

struct AdifWarning {
    enum class Code {
        unknown_band, // PBand names no band: every record is without BAND
        bad_time,     // a QSO without a valid date and time: its record is without QSO_DATE and TIME_ON
        bad_locator,  // a QSO whose received locator is not a locator: without GRIDSQUARE and DISTANCE
    };
    Code code = Code::unknown_band;
    std::size_t position = 0; // the QSO's position in the log list (0-based); 0 for unknown_band
    std::string log_serial;   // the QSO's log serial; empty for unknown_band
    std::string value;        // the text that was not understood (Windows-1250)

    bool operator==(const AdifWarning&) const = default;
};

struct AdifExport {
    std::string text; // 7-bit ASCII, every line ending in CR LF
    std::size_t records = 0;
    std::vector<AdifWarning> warnings;
};

// The ADIF text: a header with ADIF_VER, PROGRAMID and CREATED_TIMESTAMP, then one record per
// line of the log list that carries no duplicate mark. Fields without a value are left out; every
// value is written in its 7-bit ASCII form and its length counted in the bytes written.
AdifExport adif_export(const AdifSource& source);

// What one warning tells the operator.
Message adif_warning_message(const AdifWarning& warning);

// A moment as CREATED_TIMESTAMP wants it: "yyyymmdd hhmmss" in UTC.
std::string adif_timestamp(std::time_t moment);

} // namespace vardex
