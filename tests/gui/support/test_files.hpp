#pragma once

// File helpers for the GUI tests: bytes in and out (the bytes as the core holds them), and a
// working folder tree in a temporary folder.

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <QString>
#include <QTemporaryDir>

#include "core/app/app_paths.hpp"
#include "gui/common/text_bridge.hpp"

namespace vardex::gui::testing {

inline std::string read_bytes(const QString& path) {
    std::ifstream in(to_path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const QString& path, std::string_view bytes) {
    std::ofstream out(to_path(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct WorkingTree {
    QTemporaryDir dir;
    vardex::AppPaths paths = make_tree(dir);

    QString in(const std::filesystem::path& folder, const char* name) const {
        return from_path(folder / name);
    }

private:
    static vardex::AppPaths make_tree(const QTemporaryDir& dir) {
        vardex::AppPaths paths = vardex::make_app_paths(to_path(dir.path()) / "Vardex");
        vardex::ensure_working_folders(paths);
        return paths;
    }
};

} // namespace vardex::gui::testing
