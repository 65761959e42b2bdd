#include "texts/message_text.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace vardex {

namespace {

struct Pattern {
    MessageCode code;
    std::string_view text;
};

// Windows-1250 bytes, as every text of the program.
constexpr Pattern kPatterns[] = {
    {MessageCode::distance_too_large,
     "A t\xE1vols\xE1g nem f\xE9r el az \xF6t jegyen, a QSO nincs r\xF6gz\xEDtve!"},
    {MessageCode::points_too_large,
     "A pontsz\xE1m nem f\xE9r el az \xF6t jegyen, a QSO nincs r\xF6gz\xEDtve!"},
    {MessageCode::bad_log_serial, "A LOG sorsz\xE1m nem \xF6t jegy\xFB, a QSO nincs r\xF6gz\xEDtve!"},
    {MessageCode::multiplier_error, "Szorz\xF3 hiba"},
    {MessageCode::duplicate_found, "Dupla h\xEDv\xF3jelet tal\xE1ltam %1 !"},
    {MessageCode::duplicate_not_found, "Dupla h\xEDv\xF3jel nem tal\xE1lhat\xF3!"},
    {MessageCode::own_callsign_missing, "H\xEDv\xF3jel hiba"},
    {MessageCode::own_locator_missing, "QRA hiba"},
    {MessageCode::own_operator_missing, "Kezel\xF5 n\xE9v"},
    {MessageCode::own_sex_missing, "Sex hiba"},
    {MessageCode::external_bad_callsign, "hib\xE1s h\xEDv\xF3jel"},
    {MessageCode::external_bad_time, "hib\xE1s d\xE1tum vagy id\xF5"},
    {MessageCode::adif_no_callsign, "%1: nincs h\xEDv\xF3jel (CALL)"},
    {MessageCode::adif_bad_time, "%1: hib\xE1s vagy hi\xE1nyz\xF3 d\xE1tum vagy id\xF5 (QSO_DATE, TIME_ON)"},
    {MessageCode::adif_other_band, "%1: m\xE1s s\xE1v (%2, a LOG s\xE1vja %3)"},
    {MessageCode::adif_other_frequency, "%1: m\xE1s s\xE1v (%2 MHz, a LOG s\xE1vja %3)"},
    {MessageCode::adif_refused_by_log, "%1: %2"},
    {MessageCode::adif_import_summary, "%1 QSO hozz\xE1"
                                       "adva, %2 kihagyva (m\xE1r a LOG-ban), %3 elutas\xEDtva"},
    {MessageCode::adif_export_no_band, "PBand \"%1\" is no band of the format: the records are without BAND"},
    {MessageCode::adif_export_bad_time,
     "QSO %1: no valid date and time in \"%2\": the record is without QSO_DATE and TIME_ON"},
    {MessageCode::adif_export_bad_locator,
     "QSO %1: \"%2\" is not a locator: the record is without GRIDSQUARE and DISTANCE"},
    {MessageCode::unknown_dxcc, "Unknown DXCC: %1"},
    {MessageCode::line_problem, "line %1: %2"},
    {MessageCode::junk_log_line,
     "not a line of a log file (longer than 99 characters, or holding a control byte)"},
    {MessageCode::control_byte, "a value holding a control byte"},
    {MessageCode::dxcc_unclosed_quote, "a quote that is never closed"},
    {MessageCode::dxcc_stray_line, "not a DXCC record (seven fields, the first a number)"},
    {MessageCode::country_off_globe, "a latitude or longitude off the globe"},
    {MessageCode::file_problem, "%1: %2"},
    {MessageCode::file_is_folder, "%1: is a folder, not a file"},
    {MessageCode::file_not_regular, "%1: is not a regular file (a FIFO, a device or a socket)"},
    {MessageCode::file_too_large, "%1: is too large for its kind (more than %2 bytes)"},
    {MessageCode::file_nobody_reads, "%1: nobody reads this FIFO"},
    {MessageCode::file_not_replaceable, "%1: is not a regular file, a device or a FIFO"},
    {MessageCode::file_without_name, "%1: no file name"},
    {MessageCode::dxcc_loaded, "DXCC beolvasva!"},
    {MessageCode::dxcc_not_found, "DXCC (%1) nem tal\xE1lhat\xF3!"},
    {MessageCode::dxcc_no_prefix, "not a DXCC list: it gives no prefix"},
    {MessageCode::locator_empty, "is empty"},
    {MessageCode::locator_only_blanks, "is only blanks"},
    {MessageCode::locator_length, "has %1 characters, a locator has 6 (like JN97KR)"},
    {MessageCode::locator_leading_blank, "begins with a blank"},
    {MessageCode::locator_needs_field_letter, "needs a letter A-R as character %1"},
    {MessageCode::locator_needs_digit, "needs a digit 0-9 as character %1"},
    {MessageCode::locator_needs_subsquare_letter, "needs a letter A-X as character %1"},
    {MessageCode::locator_small_letters, "is in small letters; write it in capitals: %1"},
    {MessageCode::not_log_file, "Nem LOG file!"},
    {MessageCode::log_without_end, "File v\xE9g hiba!"},
    {MessageCode::wrong_header, "Wrong format!"},
    {MessageCode::bad_results, "Bad format!"},
    {MessageCode::results_without_end, "End not found!"},
    {MessageCode::empty_log, "El\xF5"
                             "bb \xEDrja be a LOG-ot!"},
};

std::string_view pattern_of(MessageCode code) {
    const auto* found = std::find_if(std::begin(kPatterns), std::end(kPatterns),
                                     [code](const Pattern& pattern) { return pattern.code == code; });
    return found != std::end(kPatterns) ? found->text : std::string_view();
}

} // namespace

std::string message_text(MessageCode code, const std::vector<std::string>& values) {
    const std::string_view pattern = pattern_of(code);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto n = static_cast<std::size_t>(next - '1');
            if (n < values.size()) {
                out += values[n];
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string message_text(const Message& message) {
    if (message.code == MessageCode::lines) {
        std::string out;
        for (const Message& part : message.parts) {
            out += message_text(part) + "\r\n";
        }
        return out;
    }
    std::vector<std::string> values = message.values;
    for (const Message& part : message.parts) {
        values.push_back(message_text(part));
    }
    return message_text(message.code, values);
}

} // namespace vardex
