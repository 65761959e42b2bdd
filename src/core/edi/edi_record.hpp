#pragma once

// The QSO record of an EDI report: fifteen fields, each but the last followed by ";". Every
// reader of a report's records names the fields from here.

#include "core/text/text.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vardex {

// The fields in the order the record holds them.
enum class EdiField : std::size_t {
    date,            // yymmdd
    time,            // hhmm
    callsign,        //
    mode,            // one digit 0-9
    sent_report,     //
    sent_number,     //
    received_report, //
    received_number, //
    exchange,        //
    locator,         // the received locator
    points,          // whole kilometres (or the rule's points)
    new_exchange,    // "N" or empty
    new_locator,     // "N" or empty
    new_dxcc,        // "N" or empty
    duplicate,       // "D" or empty
};
inline constexpr std::size_t kEdiRecordFieldCount = 15;

// The names of the fields for people ("date" ... "duplicate"), by EdiField.
inline constexpr std::array<std::string_view, kEdiRecordFieldCount> kEdiRecordFields = {
    "date",        "time",        "callsign",        "mode",
    "sent report", "sent number", "received report", "received number",
    "exchange",    "locator",     "points",          "new exchange",
    "new locator", "new DXCC",    "duplicate"};

constexpr std::size_t index_of(EdiField field) {
    return static_cast<std::size_t>(field);
}

// One record's fields, read by name.
class EdiRecord {
public:
    // The record of a line, or nothing when the line does not hold exactly fifteen fields.
    static std::optional<EdiRecord> parse(std::string_view line) {
        std::vector<std::string_view> fields = split(line, ';');
        if (fields.size() != kEdiRecordFieldCount) {
            return std::nullopt;
        }
        return EdiRecord(std::move(fields));
    }

    std::string_view operator[](EdiField field) const { return m_fields[index_of(field)]; }

private:
    explicit EdiRecord(std::vector<std::string_view> fields) : m_fields(std::move(fields)) {}
    std::vector<std::string_view> m_fields;
};

} // namespace vardex
