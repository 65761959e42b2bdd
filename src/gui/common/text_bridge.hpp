#pragma once

// The boundary between Qt texts and the core's Windows-1250 byte strings and paths.

#include <filesystem>
#include <string>
#include <string_view>

#include <QString>

#include "core/text/cp1250.hpp"

namespace vardex::gui {

inline std::string to_core(const QString& text) {
    return vardex::utf8_to_cp1250(text.toStdString());
}

inline QString from_core(std::string_view bytes) {
    return QString::fromStdString(vardex::cp1250_to_utf8(bytes));
}

inline std::filesystem::path to_path(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

inline QString from_path(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

} // namespace vardex::gui
