#include "gui/log/log_files.hpp"

#include "gui/common/panel_files.hpp"
#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

namespace {

const QString kLogExtension = QStringLiteral("log");
const QString kFileEndError = QStringLiteral("File vég hiba!");

} // namespace

std::optional<QString> save_log_file(OperatorDialogs& dialogs, const AppPaths& paths,
                                     const OwnStation& station, const ContestLog& log) {
    if (log.empty()) {
        warn(dialogs, QStringLiteral("Nincs mit menteni!"));
        return std::nullopt;
    }
    const QString file_path = ask_file_name(dialogs, paths.log_dir, kLogExtension, kSaveMode);
    if (file_path.isEmpty() ||
        !save_and_tell(dialogs, file_path, compose_log_file(station, log.lines()), SavedTone::silent)) {
        return std::nullopt;
    }
    return file_path;
}

std::optional<ChosenLogFile> read_log_file(OperatorDialogs& dialogs, const AppPaths& paths) {
    const QString file_path = ask_file_name(dialogs, paths.log_dir, kLogExtension, kOpenMode);
    if (file_path.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = read_or_tell(dialogs, file_path);
    if (!bytes) {
        return std::nullopt;
    }
    LogFileRead file = parse_log_file(*bytes);
    // A file that is not a log, or that ends before its own-station line, leaves the log as it was.
    if (file.outcome == LogFileRead::Outcome::not_log_file) {
        warn(dialogs, QStringLiteral("Nem LOG file!"));
        return std::nullopt;
    }
    if (!file.has_station) {
        warn(dialogs, kFileEndError);
        return std::nullopt;
    }
    return ChosenLogFile{std::move(file), file_path};
}

void tell_missing_end(OperatorDialogs& dialogs, const LogFileRead& file) {
    if (file.outcome == LogFileRead::Outcome::no_end) {
        warn(dialogs, kFileEndError);
    }
}

} // namespace vardex::gui
