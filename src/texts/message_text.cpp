/*
 * Turns a message code and its values into the text shown to people. The code's UTF-8 pattern is
 * found in a constant table, put into the current message language, converted to Windows-1250 and
 * only then filled with the values. A message with parts is built from the inside out: the parts
 * become texts first, and those texts serve as further values of the outer pattern. The functions
 * keep no state of their own; the language is asked for anew at each call, so a change of it shows
 * in the next text.
 */
#include "texts/message_text.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/text/cp1250.hpp"
#include "texts/language.hpp"

// Read by the translation tools: the text goes into the .ts files as it stands.
#define QT_TRANSLATE_NOOP(context, text) text

namespace vardex {

namespace {

// The text of a row is also what translated() is given to look up, so rewording a pattern means
// changing the source text of its translations along with it.
struct Pattern {
    MessageCode code;
    // A view of a string literal, which lives as long as the program, so pattern_of() can hand it
    // out without a copy.
    std::string_view text;
};

// Must be the same word as the context in the QT_TRANSLATE_NOOP rows. The macro drops its context
// argument, so the compiler cannot notice a difference between the two.
constexpr std::string_view kContext = "MessageText";

// The texts as written, in UTF-8; they are given out in Windows-1250, as every text of the program.
constexpr Pattern kPatterns[] = {
    {MessageCode::distance_too_large,
     QT_TRANSLATE_NOOP("MessageText", "A távolság nem fér el az öt jegyen, a QSO nincs rögzítve!")},
    {MessageCode::points_too_large,
     QT_TRANSLATE_NOOP("MessageText", "A pontszám nem fér el az öt jegyen, a QSO nincs rögzítve!")},
    {MessageCode::bad_log_serial,
     QT_TRANSLATE_NOOP("MessageText", "A LOG sorszám nem öt jegyű, a QSO nincs rögzítve!")},
    {MessageCode::multiplier_error, QT_TRANSLATE_NOOP("MessageText", "Szorzó hiba")},
    {MessageCode::duplicate_found, QT_TRANSLATE_NOOP("MessageText", "Dupla hívójelet találtam %1 !")},
    {MessageCode::duplicate_not_found, QT_TRANSLATE_NOOP("MessageText", "Dupla hívójel nem található!")},
    {MessageCode::own_callsign_missing, QT_TRANSLATE_NOOP("MessageText", "Hívójel hiba")},
    {MessageCode::own_locator_missing, QT_TRANSLATE_NOOP("MessageText", "QRA hiba")},
    {MessageCode::own_operator_missing, QT_TRANSLATE_NOOP("MessageText", "Kezelő név")},
    {MessageCode::own_sex_missing, QT_TRANSLATE_NOOP("MessageText", "Sex hiba")},
    {MessageCode::external_bad_callsign, QT_TRANSLATE_NOOP("MessageText", "hibás hívójel")},
    {MessageCode::external_bad_time, QT_TRANSLATE_NOOP("MessageText", "hibás dátum vagy idő")},
    {MessageCode::adif_no_callsign, QT_TRANSLATE_NOOP("MessageText", "%1: nincs hívójel (CALL)")},
    {MessageCode::adif_bad_time,
     QT_TRANSLATE_NOOP("MessageText", "%1: hibás vagy hiányzó dátum vagy idő (QSO_DATE, TIME_ON)")},
    {MessageCode::adif_other_band, QT_TRANSLATE_NOOP("MessageText", "%1: más sáv (%2, a LOG sávja %3)")},
    {MessageCode::adif_other_frequency,
     QT_TRANSLATE_NOOP("MessageText", "%1: más sáv (%2 MHz, a LOG sávja %3)")},
    {MessageCode::adif_refused_by_log, QT_TRANSLATE_NOOP("MessageText", "%1: %2")},
    {MessageCode::adif_import_summary,
     QT_TRANSLATE_NOOP("MessageText", "%1 QSO hozzáadva, %2 kihagyva (már a LOG-ban), %3 elutasítva")},
    {MessageCode::adif_export_no_band,
     QT_TRANSLATE_NOOP("MessageText", "PBand \"%1\" is no band of the format: the records are without BAND")},
    {MessageCode::adif_export_bad_time,
     QT_TRANSLATE_NOOP(
         "MessageText",
         "QSO %1: no valid date and time in \"%2\": the record is without QSO_DATE and TIME_ON")},
    {MessageCode::adif_export_bad_locator,
     QT_TRANSLATE_NOOP("MessageText",
                       "QSO %1: \"%2\" is not a locator: the record is without GRIDSQUARE and DISTANCE")},
    {MessageCode::unknown_dxcc, QT_TRANSLATE_NOOP("MessageText", "Unknown DXCC: %1")},
    {MessageCode::line_problem, QT_TRANSLATE_NOOP("MessageText", "line %1: %2")},
    {MessageCode::junk_log_line,
     QT_TRANSLATE_NOOP("MessageText",
                       "not a line of a log file (longer than 99 characters, or holding a control byte)")},
    {MessageCode::control_byte, QT_TRANSLATE_NOOP("MessageText", "a value holding a control byte")},
    {MessageCode::dxcc_unclosed_quote, QT_TRANSLATE_NOOP("MessageText", "a quote that is never closed")},
    {MessageCode::dxcc_stray_line,
     QT_TRANSLATE_NOOP("MessageText", "not a DXCC record (seven fields, the first a number)")},
    {MessageCode::country_off_globe,
     QT_TRANSLATE_NOOP("MessageText", "a latitude or longitude off the globe")},
    {MessageCode::file_problem, QT_TRANSLATE_NOOP("MessageText", "%1: %2")},
    {MessageCode::file_is_folder, QT_TRANSLATE_NOOP("MessageText", "%1: is a folder, not a file")},
    {MessageCode::file_not_regular,
     QT_TRANSLATE_NOOP("MessageText", "%1: is not a regular file (a FIFO, a device or a socket)")},
    {MessageCode::file_too_large,
     QT_TRANSLATE_NOOP("MessageText", "%1: is too large for its kind (more than %2 bytes)")},
    {MessageCode::file_nobody_reads, QT_TRANSLATE_NOOP("MessageText", "%1: nobody reads this FIFO")},
    {MessageCode::file_not_replaceable,
     QT_TRANSLATE_NOOP("MessageText", "%1: is not a regular file, a device or a FIFO")},
    {MessageCode::file_without_name, QT_TRANSLATE_NOOP("MessageText", "%1: no file name")},
    {MessageCode::file_names_no_language,
     QT_TRANSLATE_NOOP("MessageText", "%1: names no language of the program")},
    {MessageCode::dxcc_loaded, QT_TRANSLATE_NOOP("MessageText", "DXCC beolvasva!")},
    {MessageCode::dxcc_not_found, QT_TRANSLATE_NOOP("MessageText", "DXCC (%1) nem található!")},
    {MessageCode::dxcc_no_prefix, QT_TRANSLATE_NOOP("MessageText", "not a DXCC list: it gives no prefix")},
    {MessageCode::locator_empty, QT_TRANSLATE_NOOP("MessageText", "is empty")},
    {MessageCode::locator_only_blanks, QT_TRANSLATE_NOOP("MessageText", "is only blanks")},
    {MessageCode::locator_length,
     QT_TRANSLATE_NOOP("MessageText", "has %1 characters, a locator has 6 (like JN97KR)")},
    {MessageCode::locator_leading_blank, QT_TRANSLATE_NOOP("MessageText", "begins with a blank")},
    {MessageCode::locator_needs_field_letter,
     QT_TRANSLATE_NOOP("MessageText", "needs a letter A-R as character %1")},
    {MessageCode::locator_needs_digit, QT_TRANSLATE_NOOP("MessageText", "needs a digit 0-9 as character %1")},
    {MessageCode::locator_needs_subsquare_letter,
     QT_TRANSLATE_NOOP("MessageText", "needs a letter A-X as character %1")},
    {MessageCode::locator_small_letters,
     QT_TRANSLATE_NOOP("MessageText", "is in small letters; write it in capitals: %1")},
    {MessageCode::not_log_file, QT_TRANSLATE_NOOP("MessageText", "Nem LOG file!")},
    {MessageCode::log_without_end, QT_TRANSLATE_NOOP("MessageText", "File vég hiba!")},
    {MessageCode::wrong_header, QT_TRANSLATE_NOOP("MessageText", "Wrong format!")},
    {MessageCode::bad_results, QT_TRANSLATE_NOOP("MessageText", "Bad format!")},
    {MessageCode::results_without_end, QT_TRANSLATE_NOOP("MessageText", "End not found!")},
    {MessageCode::empty_log, QT_TRANSLATE_NOOP("MessageText", "Előbb írja be a LOG-ot!")},
};

// A linear search in which the first row with the code wins: a second row for the same code would
// never be used, and the order of the rows is otherwise free. Nothing at compile time asks for a
// row when a MessageCode is added.
std::string_view pattern_of(MessageCode code) {
    const auto* found = std::find_if(std::begin(kPatterns), std::end(kPatterns),
                                     [code](const Pattern& pattern) { return pattern.code == code; });
    // A code without a row gives an empty view, not an error. MessageCode::lines is such a code,
    // so message_text(const Message&) has to deal with it before it comes here.
    return found != std::end(kPatterns) ? found->text : std::string_view();
}

} // namespace

// Copies the pattern byte by byte in one pass. "%1: más sáv (%2, a LOG sávja %3)" with S51ABC,
// 70cm and 2m becomes "S51ABC: más sáv (70cm, a LOG sávja 2m)".
std::string fill_pattern(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The last byte has no follower; '\0' stands in for it and is no digit, so a '%' that ends
        // the pattern is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // One digit is read and no more: "%10" is the first value followed by "0", while "%0" or a
        // '%' before a letter stays in the text.
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto n = static_cast<std::size_t>(next - '1');
            if (n < values.size()) {
                // The value goes straight to the output and is not scanned again, so a file name
                // holding "%1" keeps it.
                out += values[n];
            }
            // Steps over the digit too; without this "%1 QSO" with the value 3 would come out as
            // "31 QSO".
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The order matters. The lookup needs the pattern with its %n still in place, and the conversion
// is done before the filling because the values are put in unconverted: they have to be in
// Windows-1250 already, as the parts' texts are.
std::string message_text(MessageCode code, const std::vector<std::string>& values) {
    return fill_pattern(utf8_to_cp1250(translated(message_language(), kContext, pattern_of(code))), values);
}

std::string message_text(const Message& message) {
    // A list of messages: each part becomes a line closed with CR LF, the last one included. The
    // message's own values are not used here, and no parts give an empty text.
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
