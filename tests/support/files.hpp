#pragma once

// Files for core and command-line tests: a unique temporary folder, whole-file bytes, and
// running the built vardex-cli through the shell.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace vardex::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardex-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
        }
        m_path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    // How many entries the folder holds (hidden temporary files included).
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_path), {}));
    }

private:
    std::filesystem::path m_path;
};

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        ADD_FAILURE() << "cannot write " << path;
    }
}

// The text in single quotes for the shell.
inline std::string shell_quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

struct CliRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs vardex-cli with HOME in `folder` (so only a user DXCC list put there is found), standard
// output and error caught in files of `folder`. `stdout_to` sends standard output elsewhere (such
// as /dev/full); `stdin_from` feeds standard input from a file; `lang` is the run's LANG, with
// LC_ALL and LC_MESSAGES unset, so the messages are Hungarian whatever the caller's locale.
struct CliOptions {
    std::string stdout_to;
    std::string stdin_from;
    std::string lang = "C";

    static CliOptions output_to(std::string path) { return {std::move(path), {}}; }
    static CliOptions input_from(std::string path) { return {{}, std::move(path)}; }
    static CliOptions in_locale(std::string lang) { return {{}, {}, std::move(lang)}; }
};

inline CliRun run_cli(const TempFolder& folder, const std::vector<std::string>& args,
                      const CliOptions& options = {}) {
    const auto home = folder / "home";
    std::filesystem::create_directories(home);
    // A run that hangs ends after two minutes (exit 124) instead of holding the test for good.
    std::string command = "env -u LC_ALL -u LC_MESSAGES LANG=" + shell_quoted(options.lang) +
                          " HOME=" + shell_quoted(home.string()) + " timeout -k 5 120 " +
                          shell_quoted(VARDEX_CLI_PATH);
    for (const auto& arg : args) {
        command += " " + shell_quoted(arg);
    }
    const auto out = folder / "cli.out";
    const auto err = folder / "cli.err";
    command += " >" + shell_quoted(options.stdout_to.empty() ? out.string() : options.stdout_to);
    command += " 2>" + shell_quoted(err.string());
    command += " <" + shell_quoted(options.stdin_from.empty() ? "/dev/null" : options.stdin_from);
    std::filesystem::remove(out);
    const int status = std::system(command.c_str());
    CliRun result;
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_bytes(out);
    result.err = read_bytes(err);
    return result;
}

} // namespace vardex::testing
