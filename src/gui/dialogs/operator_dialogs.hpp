#pragma once

// Every beep, message, yes/no question and file choice of the program goes through this one
// interface, so that tests can answer them from a script instead of a modal window.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <utility>

namespace vardex::gui {

// The file dialog's modes.
inline constexpr int kOpenMode = 1; // choose a file to read
inline constexpr int kSaveMode = 2; // name a file to write; an existing one is asked about first

// The confirmation dialog's questions that the program asks.
inline constexpr int kOverwriteQuestion = 3; // "File exists, owerwrite?"
inline constexpr int kOwnQuestion = 9;       // the caller's own question_text

struct FileDialogRequest {
    QString file_path; // the answer: folder, separator and name; empty after Cancel or a declined overwrite
    QString start_directory; // set by the caller; blank means the root folder
    int mode = kOpenMode;
    QString title;     // set by the dialog: "File select" or "Enter name"
    QString extension; // without its dot
};

// How a status-line notice is drawn: info plain, warning orange, alert red. A warning and an alert
// come with one beep.
enum class NoticeKind { info, warning, alert };

struct ConfirmRequest {
    QString answer; // "OK" after Yes, "" after No
    int question_index = kOwnQuestion;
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
    // Shows the lead, the items in one scrolling list and the question with Yes and No (No the
    // default); tells whether the operator answered Yes. The base asks it all through confirm().
    virtual bool confirm_list(const QString& lead, const QStringList& items, const QString& question);
    // A line in the main window's status line, never a modal window: how the program tells what
    // happens while the operator types (a refused fast-path QSO, a lost device, a store that cannot
    // be written) without taking the next keys. An empty text clears the line.
    virtual void notice(const QString& text, NoticeKind kind) = 0;
    // Clears the status line when it still shows `text`: a refusal or warning that no longer
    // holds goes, anything told since stays.
    virtual void withdraw_notice(const QString& text) = 0;
};

// A status-line notice that stands while what it tells holds: told once, and withdrawn when it no
// longer holds, leaving anything told since.
class StandingNotice {
public:
    bool told() const { return !m_text.isEmpty(); }
    void tell(OperatorDialogs& dialogs, const QString& text, NoticeKind kind) {
        m_text = text;
        dialogs.notice(text, kind);
    }
    void withdraw(OperatorDialogs& dialogs) { dialogs.withdraw_notice(std::exchange(m_text, {})); }

private:
    QString m_text;
};

// Shows igen_nem with the question of `question_index` (the caller's own text for kOwnQuestion)
// and tells whether the operator answered Yes.
bool ask(OperatorDialogs& dialogs, int question_index, const QString& question_text = {});
// The same for the program's own question text.
inline bool ask(OperatorDialogs& dialogs, const QString& question_text) {
    return ask(dialogs, kOwnQuestion, question_text);
}

// A beep and a message box: how every refusal and failure is told.
inline void warn(OperatorDialogs& dialogs, const QString& text) {
    dialogs.beep();
    dialogs.message(text);
}

// Where an outcome is told: in a message box (the buttons), or on the status line for a key
// pressed while typing, so that no modal box takes the keys typed next.
enum class Telling { box, status_line };

// A refusal or failure: a beep and a message box, or one line on the status line with one beep
// (the lines of the text joined by blanks).
void refuse(OperatorDialogs& dialogs, Telling telling, const QString& text,
            NoticeKind kind = NoticeKind::alert);

// The time source of the clock and of the real-time QSO time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now_utc() const = 0;
};

} // namespace vardex::gui
