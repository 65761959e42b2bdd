#pragma once

// Files for core and command-line tests: a unique temporary folder, whole-file bytes, and
// running the built vardex-cli (through the shell; on Windows as a child process of its own).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <cwchar>
#include <random>
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace vardex::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
#ifdef _WIN32
        // A name nobody else has made: create_directory fails on one that exists.
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const auto path = std::filesystem::temp_directory_path() /
                              ("vardex-test-" + std::to_string(random() % 1000000000000u));
            std::error_code error;
            if (std::filesystem::create_directory(path, error)) {
                m_path = path;
            }
        }
        if (m_path.empty()) {
            ADD_FAILURE() << "no temporary folder";
        }
#else
        std::string pattern = (std::filesystem::temp_directory_path() / "vardex-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
        }
        m_path = pattern;
#endif
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& path() const {
        return m_path;
    }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return m_path / name;
    }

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

#ifdef _WIN32
namespace detail {

// One argument as the C runtime's command-line parser reads it back.
inline std::wstring quoted_argument(const std::wstring& arg) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

// This process's environment without the locale's variables and HOME, then `extra`: a block
// for CreateProcessW.
inline std::wstring environment_with(const std::vector<std::wstring>& extra) {
    std::wstring block;
    wchar_t* const all = ::GetEnvironmentStringsW();
    for (const wchar_t* entry = all; entry != nullptr && *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring text(entry);
        const std::wstring name = text.substr(0, text.find(L'='));
        if (name != L"LC_ALL" && name != L"LC_MESSAGES" && name != L"LANG" && name != L"HOME") {
            block += text + L'\0';
        }
    }
    ::FreeEnvironmentStringsW(all);
    for (const auto& entry : extra) {
        block += entry + L'\0';
    }
    return block + L'\0';
}

inline HANDLE inheritable_file(const std::filesystem::path& path, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                         write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace detail
#endif

inline CliRun run_cli(const TempFolder& folder, const std::vector<std::string>& args,
                      const CliOptions& options = {}) {
#ifdef _WIN32
    // The program's root folder is C:\Vardex whatever HOME says; LANG still chooses the language.
    // A run that hangs is ended after two minutes (exit 124).
    const auto out = folder / "cli.out";
    const auto err = folder / "cli.err";
    std::filesystem::remove(out);
    std::wstring command = detail::quoted_argument(std::filesystem::path(VARDEX_CLI_PATH).wstring());
    for (const auto& arg : args) {
        command += L" " + detail::quoted_argument(std::filesystem::path(arg).wstring());
    }
    std::wstring environment =
        detail::environment_with({L"LANG=" + std::filesystem::path(options.lang).wstring()});
    const HANDLE input = detail::inheritable_file(
        options.stdin_from.empty() ? std::filesystem::path("NUL") : std::filesystem::path(options.stdin_from),
        false);
    const HANDLE output = detail::inheritable_file(
        options.stdout_to.empty() ? out : std::filesystem::path(options.stdout_to), true);
    const HANDLE error = detail::inheritable_file(err, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    CliRun result;
    if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                         environment.data(), nullptr, &startup, &process)) {
        DWORD code = 124;
        if (::WaitForSingleObject(process.hProcess, 120000) != WAIT_OBJECT_0) {
            ::TerminateProcess(process.hProcess, 124);
            ::WaitForSingleObject(process.hProcess, INFINITE);
        }
        ::GetExitCodeProcess(process.hProcess, &code);
        result.exit_code = static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "cannot start " << VARDEX_CLI_PATH << ": error " << ::GetLastError();
    }
    for (const HANDLE handle : {input, output, error}) {
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
        }
    }
    result.out = read_bytes(out);
    result.err = read_bytes(err);
    return result;
#else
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
#endif
}

} // namespace vardex::testing
