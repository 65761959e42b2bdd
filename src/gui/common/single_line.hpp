#pragma once

#include <QLineEdit>

namespace vardex::gui {

// Every value of the header and result files is one line of the file, so a line break pasted into
// a field becomes a blank instead of splitting the value over two lines.
inline void keep_single_line(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
            const int cursor = edit->cursorPosition();
            QString single = text;
            single.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            edit->setText(single);
            edit->setCursorPosition(cursor);
        }
    });
}

} // namespace vardex::gui
