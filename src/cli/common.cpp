/*
 * Serves the subcommands with what they share: finding the DXCC list, reading inputs, writing
 * results and making text fit for a terminal. Input failures come back as an empty optional and
 * output failures as exit code 1, both after a message on err, so callers just return. Core texts
 * are Windows-1250 and the terminal gets UTF-8; for_people and shown make that change and escape
 * control bytes.
 */
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"

#include "core/app/app_paths.hpp"
#include "core/text/cp1250.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"
#include "texts/message_text.hpp"

#include <ostream>
#include <system_error>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace vardex::cli {

std::filesystem::path executable_dir() {
    std::error_code error;
#ifdef _WIN32
    std::wstring self(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    // When the path does not fit, the call cuts it and returns the buffer size, so a length equal
    // to the size is a failure as well.
    if (length == 0 || length >= self.size()) {
        return std::filesystem::current_path(error);
    }
    self.resize(length);
    return std::filesystem::path(self).parent_path();
#else
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable /proc the working directory stands in; the error overload keeps
    // current_path from throwing.
    if (error) {
        return std::filesystem::current_path(error);
    }
    return self.parent_path();
#endif
}

void use_binary_standard_streams() {
#ifdef _WIN32
    // In text mode Windows would turn the CR LF of a report into CR CR LF.
    for (FILE* stream : {stdin, stdout, stderr}) {
        _setmode(_fileno(stream), _O_BINARY);
    }
    ::SetConsoleOutputCP(CP_UTF8);
#endif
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
    // A list named on the command line may be a stream; the user's own list is a file.
    DxccLoad load =
        dxcc_beolvasas(choice.path, explicit_path.empty() ? ReadFrom::regular_file : ReadFrom::any_stream);
    // A named path that does not exist ends here too, not as Status::none.
    if (!load.found || !load.read_ok) {
        choice.status = DxccListChoice::Status::unreadable;
        // The message is kept in Windows-1250, while say gives UTF-8, so the hint below is
        // converted before it is joined on.
        choice.message = message_text(load.status);
        if (explicit_path.empty()) {
            // The user's own list stands in SYSTEM; going on without it would count no DXCC.
            choice.message += utf8_to_cp1250(
                "; " + say(QT_TRANSLATE_NOOP(
                           "Cli", "javítsa ki a DXCC listát, vagy adjon meg egyet a --dxcc kapcsolóval")));
        }
        return choice;
    }
    choice.table = std::move(load.parse.table);
    return choice;
}

std::string for_people(std::string_view cp1250_text) {
    const std::string text = cp1250_to_utf8(cp1250_text);
    // For example, "A\r\nB" becomes "A\nB\n", and an empty text stays empty. A CR without an LF
    // after it is escaped.
    std::string out;
    out.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        if (text[i] == '\n') {
            out += '\n';
        } else {
            // Bytes can go through one at a time because NonAscii::keep leaves the parts of a
            // UTF-8 character as they are.
            out += escaped(std::string_view(text).substr(i, 1), NonAscii::keep);
        }
    }
    if (!out.empty() && out.back() != '\n') {
        out += '\n';
    }
    return out;
}

std::string shown(std::string_view cp1250_text, std::size_t max_bytes) {
    // The cut is made while one character is still one byte, so it cannot split a UTF-8 sequence.
    // "ABCDEF" with max_bytes 4 gives "ABCD..."; the limit counts neither the dots nor the growth
    // from escaping.
    const bool cut = cp1250_text.size() > max_bytes;
    std::string text = escaped(cp1250_to_utf8(cut ? cp1250_text.substr(0, max_bytes) : cp1250_text),
                               NonAscii::keep, std::string::npos);
    if (cut) {
        text += "...";
    }
    return text;
}

std::string shown_status(const IoStatus& status) {
    return escaped(message_text(status.message), NonAscii::keep, std::string::npos);
}

std::optional<std::string> read_input(const std::string& path, std::uint64_t limit, std::string_view command,
                                      std::ostream& err) {
    ReadResult read = read_file(path, limit, ReadFrom::any_stream);
    if (!read.status.ok) {
        err << "vardex-cli " << command << ": " << shown_status(read.status) << "\n";
        return std::nullopt;
    }
    return std::move(read.bytes);
}

int finish_output(std::ostream& out, std::ostream& err, std::string_view command) {
    // A write error may show only once the buffer is flushed, so the stream is tested afterwards.
    out.flush();
    if (out) {
        return 0;
    }
    err << "vardex-cli " << command << ": " << say(QT_TRANSLATE_NOOP("Cli", "a kimenet nem írható")) << "\n";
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
        err << "vardex-cli " << command << ": "
            << say(QT_TRANSLATE_NOOP("Cli", "nem írható: %1"), {shown_status(saved)}) << "\n";
        return 1;
    }
    return 0;
}

} // namespace vardex::cli
