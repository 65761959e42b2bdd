#pragma once

// LogLines for tests and benchmarks, composed the way the log panel composes them.

#include <string>
#include <string_view>

#include "core/log/log_line.hpp"
#include "core/text/text.hpp"

namespace vardex::testing {

struct Qso {
    std::string time = "2011-03-15/12:34:56";
    std::string callsign = "QQ1ABC";
    std::string locator = "JN97KR";
    std::string mode = "CW";
    long long distance = 123;
    long long points = 123;
    long long serial = 5;
    std::string received_report = "599";
    std::string received_serial = "12";
    std::string sent_report = "599";
    std::string tail; // text after position 92, as a file prepared elsewhere may hold
};

inline std::string log_line(const Qso& qso) {
    QsoEntry entry;
    entry.log_ido = qso.time;
    entry.kapott_hivojel_text = qso.callsign;
    entry.kapott_riport_text = qso.received_report;
    entry.kapott_sorszam_text = qso.received_serial;
    entry.kapott_QRA_text = qso.locator;
    entry.kapott_sex_combo = ".....";
    entry.kuldott_riport_text = qso.sent_report;
    entry.kuldott_sorszam_text = std::to_string(qso.serial);
    entry.mod_combo = qso.mode;
    entry.tavolsag_text = std::to_string(qso.distance);
    entry.pontszam_text = std::to_string(qso.points);
    entry.log_sorszam_text = zero_padded(qso.serial, 5);
    return log_sor_osszeallitas(entry).line + qso.tail;
}

} // namespace vardex::testing
