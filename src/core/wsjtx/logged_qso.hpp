#pragma once

// What a QSO logged in WSJT-X gives the log: the "QSO Logged" message in the values of a typed
// QSO, the EU VHF contest exchange taken apart, and the station a decoded message names.

#include <optional>
#include <string>
#include <string_view>

#include "core/log/external_qso.hpp"
#include "core/wsjtx/wsjtx_message.hpp"

namespace vardex::wsjtx {

// The exchange of WSJT-X's "EU VHF Contest" activity: report and serial written together, then
// the locator ("570001 JN97MM": report 57, serial 0001, JN97MM).
struct EuVhfExchange {
    std::string report;
    std::string serial;
    std::string locator;
    bool operator==(const EuVhfExchange&) const = default;
};
// Nothing when the text is not such an exchange.
std::optional<EuVhfExchange> parse_eu_vhf_exchange(std::string_view text);

// The QSO of a "QSO Logged" message: its time off in UTC (as WSJT-X logs it), the callsign in
// capitals, reports, serials and locator from the EU VHF exchanges when both are there, else the
// reports as sent and received, the locator of "DX grid" and no sent serial (the log's next
// one). Every text keeps its bytes as sent, only capitalised: one the log can not hold refuses
// the QSO (see check_external_qso).
ExternalQso external_qso(const QsoLogged& logged);

// A WSJT-X mode name as the log's mode field takes it: capitals, every byte kept, and "MSK144"
// as "MSK" through the three columns of the line.
std::string log_mode(std::string_view mode);

// The station a decoded message is from, with the locator it gives: "CQ DL1ABC JO62",
// "CQ TEST OK1XYZ JN79", "DL1ABC OK1XYZ -12" (OK1XYZ), "<PA9XYZ> <G4ABC> R 570007 JO22DB" (G4ABC).
// Nothing for a message that names no station in that place (free text, "TNX 73 GL").
struct DecodedStation {
    std::string callsign;
    std::string locator; // four or six characters, or empty
    bool operator==(const DecodedStation&) const = default;
};
std::optional<DecodedStation> decoded_station(std::string_view message);

} // namespace vardex::wsjtx
