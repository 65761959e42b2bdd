#pragma once

// Texts that come from outside the program (a datagram, a file, a device) on their way into a
// label: nothing in them may act on the label, and none may grow it.

#include <QString>
#include <QStringView>

#include <string_view>

#include "core/log/external_qso.hpp"

namespace vardex::gui {

// One line of plain text: a control or formatting character (a line end, an escape, a
// direction mark) is shown as its code ("\x0A", "\u202E"), and a text longer than `max_chars`
// is cut and ends in "…".
QString shown_outside(QStringView text, int max_chars);

// A value of a record as bytes of unknown coding (a callsign from WSJT-X or a file): printable
// ASCII as it stands, every other byte as "\xNN", cut like shown_outside.
QString shown_outside_bytes(std::string_view bytes, int max_chars);

// Why a QSO from another program was refused, for the operator: `value` is the refused value
// (refused_value), shown escaped where the reason names it; `this_year` as it was checked.
QString external_refusal_text(ExternalRefusal why, std::string_view value, int this_year);

} // namespace vardex::gui
