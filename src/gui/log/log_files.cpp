/*
 * Writes the log as a log file or as ADIF, and takes a log file back in steps. Both kinds of
 * saving refuse an empty log first, and compose the text only once there is a path. Reading is
 * split: ask_log_file() only fetches the bytes, take_log_file() judges the parsed result, and
 * tell_missing_end() speaks once the caller has taken the file. A cancel and a failure look the
 * same to the caller, an empty result, because the operator has already been told of the failure
 * here.
 */
#include "gui/log/log_files.hpp"

#include <QCoreApplication>
#include <QStringList>

#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/dialogs/panel_files.hpp"

namespace vardex::gui {

namespace {

const QString kLogExtension = QStringLiteral("log");
// Serves two cases: a file refused for lack of its own-station line, and a file taken although its
// end line is missing.
QString file_end_error() {
    return QCoreApplication::translate("LogFiles", "File vég hiba!");
}

QString nothing_to_save() {
    return QCoreApplication::translate("LogFiles", "Nincs mit menteni!");
}

} // namespace

std::optional<QString> save_log_file(OperatorDialogs& dialogs, const AppPaths& paths,
                                     const OwnStation& station, const ContestLog& log, Telling telling) {
    if (log.empty()) {
        refuse(dialogs, telling, nothing_to_save(), NoticeKind::warning);
        return std::nullopt;
    }
    const QString file_path = ask_file_name(dialogs, paths.log_dir, kLogExtension, kSaveMode);
    // The order of the test matters: a cancelled question gives an empty path, and then nothing is
    // composed or written.
    if (file_path.isEmpty() || !save_and_tell(dialogs, file_path, compose_log_file(station, log.lines()),
                                              SavedTone::silent, telling)) {
        return std::nullopt;
    }
    return file_path;
}

bool save_log_file_again(OperatorDialogs& dialogs, const QString& file_path, const OwnStation& station,
                         const ContestLog& log) {
    if (log.empty()) {
        refuse(dialogs, Telling::status_line, nothing_to_save(), NoticeKind::warning);
        return false;
    }
    return save_and_tell(dialogs, file_path, compose_log_file(station, log.lines()), SavedTone::silent,
                         Telling::status_line);
}

std::optional<LogFileBytes> ask_log_file(OperatorDialogs& dialogs, const AppPaths& paths) {
    // Not const, so that the path can be moved into the result.
    QString file_path = ask_file_name(dialogs, paths.log_dir, kLogExtension, kOpenMode);
    if (file_path.isEmpty()) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = read_or_tell(dialogs, file_path, vardex::read_limits::log_file);
    if (!bytes) {
        return std::nullopt;
    }
    return LogFileBytes{std::move(file_path), std::move(*bytes)};
}

// Mirrors the three refusals of take_log_file() without telling anything; a change to one must be
// made in the other. An outcome of no_end passes as long as the station was read.
bool log_file_taken(const LogFileRead& file) {
    return file.outcome != LogFileRead::Outcome::not_log_file &&
           file.outcome != LogFileRead::Outcome::junk_line && file.has_station;
}

// The outcome is looked at before the station, so a file with a junk line and no station is told
// as a junk line, not as a missing end.
std::optional<ChosenLogFile> take_log_file(OperatorDialogs& dialogs, const QString& file_path,
                                           LogFileRead file) {
    // A file that is not a log, or that ends before its own-station line, leaves the log as it was.
    if (file.outcome == LogFileRead::Outcome::not_log_file) {
        warn(dialogs, QCoreApplication::translate("LogFiles", "Nem LOG file!"));
        return std::nullopt;
    }
    if (file.outcome == LogFileRead::Outcome::junk_line) {
        tell_junk_line(dialogs, file_path, file.bad_line);
        return std::nullopt;
    }
    if (!file.has_station) {
        warn(dialogs, file_end_error());
        return std::nullopt;
    }
    // A file with outcome no_end gets here without a message.
    return ChosenLogFile{std::move(file), file_path};
}

namespace {

// Both values go into one arg() call, which fills %1 and %2 in a single pass; with chained calls a
// "%2" inside the serial would be taken for a placeholder. An unknown band concerns the whole
// export, so its text names no serial.
QString adif_warning_text(const AdifWarning& warning) {
    const QString value = from_core(warning.value);
    const QString serial = from_core(warning.log_serial);
    switch (warning.code) {
    case AdifWarning::Code::unknown_band:
        return QCoreApplication::translate("LogFiles",
                                           "A sáv (PBand) nem ismert: \"%1\"; a rekordokban nincs BAND.")
            .arg(value);
    case AdifWarning::Code::bad_time:
        return QCoreApplication::translate("LogFiles",
                                           "%1 sorszámú QSO: hibás időpont (%2); nincs QSO_DATE és TIME_ON.")
            .arg(serial, value);
    case AdifWarning::Code::bad_locator:
        return QCoreApplication::translate("LogFiles",
                                           "%1 sorszámú QSO: hibás QRA (%2); nincs GRIDSQUARE és DISTANCE.")
            .arg(serial, value);
    }
    // Reached only by a code without a case above; the bare value is then shown.
    return value;
}

} // namespace

std::optional<QString> save_adif_file(OperatorDialogs& dialogs, const AppPaths& paths,
                                      const AdifSource& source) {
    if (source.log_lines.empty()) {
        warn(dialogs, nothing_to_save());
        return std::nullopt;
    }
    const QString file_path = ask_file_name(dialogs, paths.report_dir, QStringLiteral("adi"), kSaveMode);
    if (file_path.isEmpty()) {
        return std::nullopt;
    }
    const AdifExport exported = adif_export(source);
    if (!save_and_tell(dialogs, file_path, exported.text)) {
        return std::nullopt;
    }
    // Told only after a successful write. Two warnings give a message of three lines: the heading
    // and one line for each. The file still counts as saved, so its path is returned.
    if (!exported.warnings.empty()) {
        QStringList lines{QCoreApplication::translate("LogFiles", "Az ADIF fájlból kimaradt:")};
        for (const AdifWarning& warning : exported.warnings) {
            lines << adif_warning_text(warning);
        }
        dialogs.message(lines.join(QStringLiteral("\r\n")));
    }
    return file_path;
}

// Meant for a file that take_log_file() accepted: one with neither station nor end line was
// already told there and would be told twice.
void tell_missing_end(OperatorDialogs& dialogs, const LogFileRead& file) {
    if (file.outcome == LogFileRead::Outcome::no_end) {
        warn(dialogs, file_end_error());
    }
}

} // namespace vardex::gui
