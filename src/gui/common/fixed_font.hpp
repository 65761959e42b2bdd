#pragma once

// The fixed-width fonts of the program, in one place so every column lines up the same way.

#include <QFont>

class QLineEdit;
class QWidget;

namespace vardex::gui {

// "Courier New" where it is installed, otherwise the system's fixed-pitch font: the lists of the
// EDI panel, the report box, the data sheet dates and the file list.
QFont courier_new_font();

// DejaVu Sans Mono (or the system's monospace font) at the size: the clock and the guide.
QFont mono_font(int point_size, bool bold);

// The bold fixed-width font of the log list, its heading and the entry fields.
inline QFont log_font() {
    return mono_font(10, true);
}

// A line edit of the entry form in the log font, wide enough for `characters` wide letters.
QLineEdit* log_line_field(QWidget* parent, const QString& name, int characters);

} // namespace vardex::gui
