#pragma once

// The log panel's file steps: "Lista mentés" writes the own-station values and the log to a log
// file, "Lista beolvasás" reads one back. The operator is asked for the name and told of failures.

#include <optional>

#include <QString>

#include "core/app/app_paths.hpp"
#include "core/export/adif.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "gui/dialogs/panel_files.hpp"

namespace vardex::gui {

class OperatorDialogs;

// Asks for a name in LOG and writes the file; the file's path when it was written ("Elmentve!",
// no beep). Saving an empty log is refused with "Nincs mit menteni!" before any name is asked.
// Ctrl+S tells all this on the status line.
std::optional<QString> save_log_file(OperatorDialogs& dialogs, const AppPaths& paths,
                                     const OwnStation& station, const ContestLog& log,
                                     Telling telling = Telling::box);

// Ctrl+S: writes the log again to `file_path` without asking for a name; the same refusal of an
// empty log and the same "Elmentve!" as "Lista mentés", on the status line. True when it was
// written.
bool save_log_file_again(OperatorDialogs& dialogs, const QString& file_path, const OwnStation& station,
                         const ContestLog& log);

struct ChosenLogFile {
    LogFileRead file;
    QString path;
};

// Asks for a log file in LOG and reads its bytes; nothing after a cancel or a failed read.
struct LogFileBytes {
    QString path;
    std::string bytes;
};
std::optional<LogFileBytes> ask_log_file(OperatorDialogs& dialogs, const AppPaths& paths);

// The file as the log panel takes it (parse_log_file() read it). Nothing comes back for a file that
// is not a log ("Nem LOG file!"), one with a junk line, or one that ends before its own-station
// line ("File vég hiba!"), each told. A file without its end line comes back with what it holds;
// the caller takes it and then tells the operator with tell_missing_end().
// Whether take_log_file() takes the file.
bool log_file_taken(const LogFileRead& file);
std::optional<ChosenLogFile> take_log_file(OperatorDialogs& dialogs, const QString& file_path,
                                           LogFileRead file);

// "ADIF mentés": asks for a name in REPORT (extension "adi") and writes the log as ADIF; what the
// export had to leave out is told after "Elmentve!". The file's path when it was written.
std::optional<QString> save_adif_file(OperatorDialogs& dialogs, const AppPaths& paths,
                                      const AdifSource& source);
void tell_missing_end(OperatorDialogs& dialogs, const LogFileRead& file);

} // namespace vardex::gui
