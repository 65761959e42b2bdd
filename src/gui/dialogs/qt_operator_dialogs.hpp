#pragma once

// The operator dialogs of the running program: the system beep, message boxes, `igen_nem` and
// `file_valasztas`, each shown modally over the main window; and the system clock.

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

class QtOperatorDialogs : public OperatorDialogs {
public:
    // `root_dir` is where the file dialog opens when the caller names no folder.
    explicit QtOperatorDialogs(QString root_dir);

    // The window the dialogs are centred on.
    void set_parent_window(QWidget* window) { m_parent = window; }
    // The label that shows notice(); without one a notice only beeps.
    void set_status_line(QLabel* line) { m_status_line = line; }

    void beep() override;
    void message(const QString& text) override;
    void confirm(ConfirmRequest& request) override;
    void choose_file(FileDialogRequest& request) override;
    bool confirm_list(const QString& lead, const QStringList& items, const QString& question) override;
    void notice(const QString& text, NoticeKind kind) override;
    void withdraw_notice(const QString& text) override;

private:
    QString m_root_dir;
    QPointer<QWidget> m_parent;
    QPointer<QLabel> m_status_line;
};

class SystemClock : public Clock {
public:
    QDateTime now_utc() const override { return QDateTime::currentDateTimeUtc(); }
};

} // namespace vardex::gui
