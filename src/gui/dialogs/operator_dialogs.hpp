#pragma once

// Every beep, message, yes/no question and file choice of the program goes through this one
// interface, so that tests can answer them from a script instead of a modal window.

#include <QDateTime>
#include <QString>

namespace vardex::gui {

struct FileDialogRequest {
    QString file_path; // the answer: folder, separator and name; empty after Cancel or a declined overwrite
    QString start_directory; // set by the caller; blank means the root folder
    int mode = 1;            // 1 open an existing file, 2 save under a name
    QString title;           // set by the dialog: "File select" or "Enter name"
    QString extension;       // without its dot
};

struct ConfirmRequest {
    QString answer; // "OK" after Yes, "" after No
    int question_index = 9;
    QString question_text;
};

class OperatorDialogs {
public:
    virtual ~OperatorDialogs() = default;
    virtual void beep() = 0;
    // A message box with the text and an OK button only.
    virtual void message(const QString& text) = 0;
    // Shows `igen_nem` modally; sets request.answer.
    virtual void confirm(ConfirmRequest& request) = 0;
    // Shows `file_valasztas` modally; sets request.file_path and request.title.
    virtual void choose_file(FileDialogRequest& request) = 0;
};

// The time source of the clock and of the real-time QSO time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now_utc() const = 0;
};

} // namespace vardex::gui
