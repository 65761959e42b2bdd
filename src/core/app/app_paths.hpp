#pragma once

// The working folder tree under the root folder.

#include <filesystem>
#include <string>
#include <vector>

namespace vardex {

struct AppPaths {
    std::filesystem::path root_dir;
    std::filesystem::path adatok_dir;
    std::filesystem::path log_dir;
    std::filesystem::path report_dir;
    std::filesystem::path system_dir;
    std::filesystem::path temp_dir;
    std::filesystem::path dxcc_list_file;
};

AppPaths make_app_paths(const std::filesystem::path& root);

// The root of design: C:\Vardex on Windows, $HOME/Vardex elsewhere (the current folder when
// HOME is not set).
std::filesystem::path default_root_dir();

struct FolderCreation {
    std::vector<std::filesystem::path> created;
    std::vector<std::string> failures; // "<path>: <reason>" for each folder that could not be made
};

// Makes the working folders present in the order root, ADATOK, SYSTEM, LOG, REPORT, TEMP. Anything
// already at a folder's path, a plain file included, counts as present and is left untouched.
FolderCreation ensure_working_folders(const AppPaths& paths);

} // namespace vardex

namespace vardex {

// The DXCC list shipped with the program: beside the executable, or in ../share/vardex when
// installed. Empty when neither exists.
std::filesystem::path find_bundled_dxcc_list(const std::filesystem::path& executable_dir);

// The DXCC list a program should read: the user's SYSTEM list when present, else the bundled one.
std::filesystem::path choose_dxcc_list(const AppPaths& paths, const std::filesystem::path& executable_dir);

struct DxccListInstall {
    enum class Outcome {
        copied,          // SYSTEM had no list; it now holds a copy of the bundled one
        already_there,   // something stands at the list's name (a dangling link too): left alone
        no_bundled_list, // nothing to copy
        failed,          // the copy could not be made; `message` says why
    };
    Outcome outcome = Outcome::copied;
    std::string message; // "<path>: <reason>" when failed
};

// First start: puts the bundled DXCC list into SYSTEM when SYSTEM has none. An existing list is
// never touched.
DxccListInstall copy_bundled_dxcc_list(const AppPaths& paths, const std::filesystem::path& executable_dir);

} // namespace vardex
