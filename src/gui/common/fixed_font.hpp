#pragma once

#include <QFont>
#include <QFontDatabase>

namespace vardex::gui {

// "Courier New" where it is installed, otherwise the system's fixed-pitch font.
inline QFont courier_new_font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Courier New"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace vardex::gui
