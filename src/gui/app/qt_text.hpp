#pragma once

// The boundary between the widgets (QString) and the core (Windows-1250 bytes).

#include <QString>

#include <string>
#include <string_view>

#include "core/text/cp1250.hpp"

namespace vardex::gui {

inline std::string to_cp1250(const QString& text) {
    return vardex::utf8_to_cp1250(text.toStdString());
}

inline QString from_cp1250(std::string_view bytes) {
    return QString::fromStdString(vardex::cp1250_to_utf8(bytes));
}

} // namespace vardex::gui
