/*
 * Lays out the working folders under one root, creates those that are missing and finds the DXCC
 * list to use. make_app_paths only composes paths and touches no disk. ensure_working_folders has
 * to run before copy_bundled_dxcc_list on a new root, because the copy does not create the system
 * folder.
 */
#include "core/app/app_paths.hpp"

#include "platform/process.hpp"

#include <system_error>

namespace vardex {

AppPaths make_app_paths(const std::filesystem::path& root) {
    AppPaths p;
    p.root_dir = root;
    p.adatok_dir = root / "ADATOK";
    p.log_dir = root / "LOG";
    p.report_dir = root / "REPORT";
    p.system_dir = root / "SYSTEM";
    p.temp_dir = root / "TEMP";
    p.dxcc_list_file = p.system_dir / "dxcc_list.txt";
    return p;
}

std::filesystem::path default_root_dir() {
    return platform::home_folder() / "Vardex";
}

FolderCreation ensure_working_folders(const AppPaths& paths) {
    FolderCreation result;
    // The root comes first, since create_directory makes a single level and the others lie inside
    // it. A failure is noted and the loop goes on, so one bad folder does not keep the rest from
    // being tried.
    for (const auto* folder : {&paths.root_dir, &paths.adatok_dir, &paths.system_dir, &paths.log_dir,
                               &paths.report_dir, &paths.temp_dir}) {
        std::error_code error;
        // Looks at the entry itself without following links, so a link whose target is gone counts
        // as present and is left alone.
        const auto status = std::filesystem::symlink_status(*folder, error);
        if (std::filesystem::exists(status)) {
            continue;
        }
        if (std::filesystem::create_directory(*folder, error)) {
            result.created.push_back(*folder);
        } else {
            result.failures.push_back(folder->string() + ": " + error.message());
        }
    }
    return result;
}

} // namespace vardex

namespace vardex {

std::filesystem::path find_bundled_dxcc_list(const std::filesystem::path& executable_dir) {
    std::error_code error;
    // The list beside the executable wins over the shared one; an empty path means neither is a
    // regular file.
    for (const auto& candidate :
         {executable_dir / "dxcc_list.txt", executable_dir / ".." / "share" / "vardex" / "dxcc_list.txt"}) {
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

std::filesystem::path choose_dxcc_list(const AppPaths& paths, const std::filesystem::path& executable_dir) {
    std::error_code error;
    // This test follows links, so a link without a target falls through to the bundled list.
    if (std::filesystem::exists(paths.dxcc_list_file, error)) {
        return paths.dxcc_list_file;
    }
    return find_bundled_dxcc_list(executable_dir);
}

DxccListInstall copy_bundled_dxcc_list(const AppPaths& paths, const std::filesystem::path& executable_dir) {
    using Outcome = DxccListInstall::Outcome;
    std::error_code error;
    // Here such a link does count as present, and nothing is copied over it.
    const auto status = std::filesystem::symlink_status(paths.dxcc_list_file, error);
    if (std::filesystem::exists(status)) {
        return {Outcome::already_there, {}};
    }
    const std::filesystem::path bundled = find_bundled_dxcc_list(executable_dir);
    if (bundled.empty()) {
        return {Outcome::no_bundled_list, {}};
    }
    // Without overwrite: a list that appears meanwhile is kept and the copy fails.
    if (!std::filesystem::copy_file(bundled, paths.dxcc_list_file, std::filesystem::copy_options::none,
                                    error)) {
        return {Outcome::failed, paths.dxcc_list_file.string() + ": " + error.message()};
    }
    return {Outcome::copied, {}};
}

} // namespace vardex
