/*
 * Wraps the panels' file work so that each outcome is told to the operator in the same way. A
 * panel first gets a path from ask_file_name(), stops if it is empty, and then passes it to
 * save_and_tell() or read_or_tell(). Those two report their own failures, so the caller only has
 * to stop and need not tell anything more.
 */
#include "gui/dialogs/panel_files.hpp"

#include <QCoreApplication>

#include "core/text/file_io.hpp"
#include "gui/common/text_bridge.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// The core's status names the file in the system's own encoding.
QString failure_text(const QString& headline, const vardex::IoStatus& status) {
    // The break keeps headline and reason on two lines in a message box; refuse() turns it into a
    // blank for the status line.
    return headline + QStringLiteral("\r\n") +
           QString::fromLocal8Bit(QByteArray::fromStdString(message_text(status.message)));
}

QString saved_message() {
    return QCoreApplication::translate("vardex::gui::PanelFiles", "Elmentve!");
}

} // namespace

QString ask_file_name(OperatorDialogs& dialogs, const std::filesystem::path& start_directory,
                      const QString& extension, int mode) {
    FileDialogRequest request;
    request.start_directory = from_path(start_directory);
    request.extension = extension;
    request.mode = mode;
    dialogs.choose_file(request);
    // The path starts out empty, so a dialog that fills in nothing reads as cancelled.
    return request.file_path;
}

bool save_and_tell(OperatorDialogs& dialogs, const QString& file_path, std::string_view bytes, SavedTone tone,
                   Telling telling) {
    const vardex::IoStatus status = vardex::save_file_atomic(to_path(file_path), bytes);
    if (!status.ok) {
        refuse(dialogs, telling,
               failure_text(QCoreApplication::translate("vardex::gui::PanelFiles", "Mentés sikertelen!"),
                            status));
        return false;
    }
    // The status line comes first and ignores `tone`: a success there is told without a beep.
    if (telling == Telling::status_line) {
        dialogs.notice(saved_message(), NoticeKind::info);
        return true;
    }
    if (tone == SavedTone::beep) {
        dialogs.beep();
    }
    dialogs.message(saved_message());
    return true;
}

std::optional<std::string> read_or_tell(OperatorDialogs& dialogs, const QString& file_path,
                                        std::uint64_t limit) {
    vardex::ReadResult read = vardex::read_file(to_path(file_path), limit);
    if (!read.status.ok) {
        warn(dialogs,
             failure_text(QCoreApplication::translate("vardex::gui::PanelFiles", "Beolvasás sikertelen!"),
                          read.status));
        return std::nullopt;
    }
    // An empty file gives an empty string inside the optional, not nullopt, so callers test the
    // optional and not the text. The move hands the bytes over without copying them.
    return std::move(read.bytes);
}

void tell_junk_line(OperatorDialogs& dialogs, const QString& file_path, std::size_t line) {
    warn(dialogs,
         QCoreApplication::translate("vardex::gui::PanelFiles", "Hibás sor, a fájlt nem töltöttem be!") +
             QStringLiteral("\r\n") +
             QCoreApplication::translate("vardex::gui::PanelFiles",
                                         "%1: %2. sor (vezérlőkarakter vagy túl hosszú sor)")
                 .arg(file_path)
                 .arg(line));
}

} // namespace vardex::gui
