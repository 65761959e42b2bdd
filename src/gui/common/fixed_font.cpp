/*
 * Builds the two fixed-width fonts by naming a preferred family and leaving Qt a fixed-pitch hint
 * to fall back on.
 */
#include "gui/common/fixed_font.hpp"

#include <QFontDatabase>
#include <QStringList>

namespace vardex::gui {

QFont courier_new_font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // family() is read before the list replaces it, so the system font stays second.
    font.setFamilies({QStringLiteral("Courier New"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont mono_font(int point_size, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setBold(bold);
    font.setPointSize(point_size);
    return font;
}

} // namespace vardex::gui
