#include "cli/commands.hpp"

#include "core/app/app_paths.hpp"

#include <system_error>

namespace vardex::cli {

std::filesystem::path executable_dir() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path(error);
    }
    return self.parent_path();
}

std::filesystem::path dxcc_list_path(const std::string& explicit_path) {
    if (!explicit_path.empty()) {
        return explicit_path;
    }
    return choose_dxcc_list(make_app_paths(default_root_dir()), executable_dir());
}

} // namespace vardex::cli
