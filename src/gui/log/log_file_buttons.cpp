// The log panel's file buttons: "Lista mentés" and "Lista beolvasás".

#include "core/log/log_file.hpp"
#include "core/text/file_io.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/log_panel.hpp"

namespace vardex::gui {

namespace {

// Both buttons use this request and differ only in the mode. choose_file() puts the picked name
// into file_path, and the callers take an empty one as a cancel.
FileDialogRequest log_file_request(const AppPaths& paths, int mode) {
    FileDialogRequest request;
    request.start_directory = QString::fromStdString(paths.log_dir.string());
    request.extension = QStringLiteral("log");
    request.mode = mode;
    return request;
}

// Goes through UTF-16 so that accented letters in a name do not depend on the system's narrow
// character set.
std::filesystem::path local_path(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

void LogPanel::save_log_cmd_Click() {
    if (contest_log().empty()) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("Nincs mit menteni!"));
        return;
    }
    FileDialogRequest request = log_file_request(m_paths, kSaveMode);
    m_dialogs.choose_file(request);
    if (request.file_path.isEmpty()) {
        return;
    }
    const std::string text = compose_log_file(m_strip.own_station(), contest_log().lines());
    const IoStatus saved = save_file_atomic(local_path(request.file_path), text);
    if (!saved.ok) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("A mentés nem sikerült!\r\n") +
                          QString::fromStdString(saved.message));
        return;
    }
    // Cleared only after a successful write. After a cancel or a failed save the flag keeps its
    // value, so load_log_cmd_Click() still asks before it replaces a changed log.
    m_state.log_changed = 0;
    m_dialogs.message(QStringLiteral("Elmentve!"));
}

void LogPanel::load_log_cmd_Click() {
    if (m_state.log_changed == 1 && !ask(m_dialogs, QStringLiteral("A LOG megváltozott, folytatja?"))) {
        return;
    }
    FileDialogRequest request = log_file_request(m_paths, kOpenMode);
    m_dialogs.choose_file(request);
    if (request.file_path.isEmpty()) {
        return;
    }
    const ReadResult read = read_file(local_path(request.file_path));
    if (!read.status.ok) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("A beolvasás nem sikerült!\r\n") +
                          QString::fromStdString(read.status.message));
        return;
    }
    // Parsed into a value of its own, so the returns below come before the own-station fields or
    // the log are touched.
    LogFileRead file = parse_log_file(read.bytes);
    // A file that is not a log, or that ends before its own-station line, leaves the log as it was.
    if (file.outcome == LogFileRead::Outcome::not_log_file) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("Nem LOG file!"));
        return;
    }
    if (!file.has_station) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("File vég hiba!"));
        return;
    }
    m_strip.set_own_station(file.station);
    // Taken before the move on the next line, which hands the lines over to the model.
    const bool has_lines = !file.lines.empty();
    m_model->replace(std::move(file.lines));
    // The claimed score is taken from the total: it follows the loaded log at once.
    ossz_pontszam_szamolas();
    // A file with an own-station line but no QSO lines still empties the list, and the flag then
    // stays as it stood.
    if (has_lines) {
        m_state.log_changed = 0;
    }
    // A missing end line does not stop the load: what was read is already in the list when the
    // operator is told.
    if (file.outcome == LogFileRead::Outcome::no_end) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("File vég hiba!"));
    }
}

} // namespace vardex::gui
