#pragma once

// A big ADIF file for the import's tests and benchmarks.

#include <cstdio>
#include <string>

namespace vardex::testing {

// `count` records of different stations, 20 seconds apart, with a locator, on 2 m.
inline std::string adif_file(int count) {
    std::string text = "<eoh>\n";
    for (int i = 0; i < count; ++i) {
        char record[200];
        const int seconds = i * 20;
        const std::string call = "S5" + std::to_string(i) + "X";
        std::snprintf(record, sizeof record,
                      "<call:%zu>%s <gridsquare:6>JN88NE <mode:3>FT8 <qso_date:8>202605%02d "
                      "<time_on:6>%02d%02d%02d <band:2>2m <eor>\n",
                      call.size(), call.c_str(), 1 + seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                      seconds % 60);
        text += record;
    }
    return text;
}

} // namespace vardex::testing
