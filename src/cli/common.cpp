#include "cli/commands.hpp"

#include "core/app/app_paths.hpp"
#include "core/text/file_io.hpp"

#include <ostream>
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

DxccListChoice load_dxcc_list(const std::string& explicit_path) {
    DxccListChoice choice;
    choice.path = dxcc_list_path(explicit_path);
    if (choice.path.empty()) {
        choice.status = DxccListChoice::Status::none;
        return choice;
    }
    DxccLoad load = dxcc_beolvasas(choice.path);
    if (!load.found || !load.read_ok) {
        choice.status = DxccListChoice::Status::unreadable;
        choice.message = load.status;
        if (explicit_path.empty()) {
            // The user's own list stands in SYSTEM; going on without it would count no DXCC.
            choice.message += "; fix the DXCC list or give one with --dxcc";
        }
        return choice;
    }
    choice.table = std::move(load.parse.table);
    return choice;
}

int finish_output(std::ostream& out, std::ostream& err, std::string_view command) {
    out.flush();
    if (out) {
        return 0;
    }
    err << "vardex-cli " << command << ": cannot write the output\n";
    return 1;
}

int write_output(const std::optional<std::string>& output_file, std::string_view bytes, std::ostream& out,
                 std::ostream& err, std::string_view command) {
    if (!output_file) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return finish_output(out, err, command);
    }
    const IoStatus saved = save_file_atomic(*output_file, bytes);
    if (!saved.ok) {
        err << "vardex-cli " << command << ": cannot write " << saved.message << "\n";
        return 1;
    }
    return 0;
}

} // namespace vardex::cli
