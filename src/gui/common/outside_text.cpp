/*
 * Turns outside text into label text piece by piece: each character or byte becomes either itself
 * or a visible code, and one shared helper adds the pieces until the length limit is reached. The
 * refusal messages pass the values they quote through the byte version, so a refused value is
 * escaped and cut before it enters the translated sentence.
 */
#include "gui/common/outside_text.hpp"

#include <QCoreApplication>

namespace vardex::gui {

namespace {

const QChar kEllipsis(0x2026);

// Decides by Unicode category, so tabs and line ends count as well as invisible marks such as
// U+202E, which would reverse the text after it.
bool acts_on_text(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString code_of(unsigned value, int digits) {
    const QString number = QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
    return (digits == 2 ? QStringLiteral("\\x") : QStringLiteral("\\u")) + number;
}

// Appends the piece when the text stays within `max_chars`; otherwise ends the text in "…".
bool append_within(QString& text, const QString& piece, int max_chars) {
    // A piece goes in whole or not at all, so a code is never cut in half: with a limit of 5,
    // "abcd" and a line feed give "abcd…". The ellipsis is not counted in the limit. After false
    // the caller must stop, or later pieces would follow the ellipsis.
    if (text.size() + piece.size() > max_chars) {
        text += kEllipsis;
        return false;
    }
    text += piece;
    return true;
}

} // namespace

QString shown_outside(QStringView text, int max_chars) {
    QString out;
    for (const QChar c : text) {
        const QString piece =
            !acts_on_text(c) ? QString(c) : code_of(c.unicode(), c.unicode() < 0x100 ? 2 : 4);
        if (!append_within(out, piece, max_chars)) {
            break;
        }
    }
    return out;
}

QString shown_outside_bytes(std::string_view bytes, int max_chars) {
    QString out;
    for (const char byte : bytes) {
        // Plain char may be signed; without the cast a byte such as 0xE1 could turn negative and
        // come out as a long wrong code.
        const auto u = static_cast<unsigned char>(byte);
        // 0x7f is the delete control character, so it is escaped too. A UTF-8 "á" shows as
        // "\xC3\xA1".
        const QString piece = u >= 0x20 && u < 0x7f ? QString(QLatin1Char(byte)) : code_of(u, 2);
        if (!append_within(out, piece, max_chars)) {
            break;
        }
    }
    return out;
}

QString external_refusal_text(ExternalRefusal why, std::string_view value, int this_year) {
    // Counted in shown characters: an escaped byte takes four, so ten of them fill the limit.
    constexpr int kShownValue = 40;
    switch (why) {
    case ExternalRefusal::callsign_byte:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal",
                                           "a hívójelben nem betű, szám vagy / is áll");
    case ExternalRefusal::callsign_shape:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal", "a hívójel nem hívójel alakú");
    case ExternalRefusal::locator_shape:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal", "a lokátor nem lokátor alakú");
    case ExternalRefusal::grid_only:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal", "4 jegyű lokátor: %1")
            .arg(shown_outside_bytes(value, kShownValue));
    case ExternalRefusal::sent_serial:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal",
                                           "a küldött sorszám nem fér el négy jegyen");
    case ExternalRefusal::received_serial:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal",
                                           "a vett sorszám nem fér el négy jegyen");
    // The upper bound is the year after `this_year`: 2030 gives 2031 as the last year named.
    case ExternalRefusal::date_outside:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal", "a dátum nem %1 és %2 közé esik")
            .arg(kFirstQsoYear)
            .arg(this_year + 1);
    case ExternalRefusal::sent_report:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal",
                                           "a küldött riport nem fér el változatlanul a LOG-ban: %1")
            .arg(shown_outside_bytes(value, kShownValue));
    case ExternalRefusal::received_report:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal",
                                           "a vett riport nem fér el változatlanul a LOG-ban: %1")
            .arg(shown_outside_bytes(value, kShownValue));
    case ExternalRefusal::mode_byte:
        return QCoreApplication::translate("vardex::gui::ExternalRefusal",
                                           "a módban nem ASCII jel is áll: %1")
            .arg(shown_outside_bytes(value, kShownValue));
    }
    // Reached only by a value that matches no case; the switch has no default, so compilers can
    // warn when a new reason lacks its text.
    return {};
}

} // namespace vardex::gui
