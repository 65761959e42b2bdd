/*
 * Builds the shared fonts from a preferred family plus hints that steer Qt's substitute towards
 * fixed pitch, and sizes entry fields by measuring the log font.
 */
#include "gui/common/fixed_font.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStringList>

namespace vardex::gui {

QFont courier_new_font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The family argument is read before setFamilies replaces the list, so the system's fixed font
    // stays as the second choice.
    font.setFamilies({QStringLiteral("Courier New"), font.family()}); // i18n: font family
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont mono_font(int point_size, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans Mono")); // i18n: font family
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setBold(bold);
    font.setPointSize(point_size);
    return font;
}

QLineEdit* log_line_field(QWidget* parent, const QString& name, int characters) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFont(log_font());
    // Only a minimum: a layout may widen the field, and typing is not limited to `characters`.
    field->setMinimumWidth(QFontMetrics(log_font()).horizontalAdvance(QString(characters, QLatin1Char('W'))) +
                           14);
    return field;
}

} // namespace vardex::gui
