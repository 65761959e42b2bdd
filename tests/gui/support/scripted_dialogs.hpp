#pragma once

// Operator dialogs answered from a script, and a clock set by the test. Every beep, message,
// question and file request is recorded, so a test checks what the operator was told and in
// which order.

#include <QDateTime>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTest>

#include <utility>

#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui::testing {

class ScriptedDialogs : public OperatorDialogs {
public:
    // Answers for the next questions, in order: true is Yes.
    QQueue<bool> answers;
    // Paths the file dialog returns, in order ("" for Cancel).
    QQueue<QString> files;

    int beeps = 0;
    QStringList messages;
    QList<ConfirmRequest> questions;
    QList<FileDialogRequest> file_requests;
    // The lists shown with confirm_list(), each as its lead, its items and its question.
    QList<QStringList> lists;
    // "beep", "message:<text>", "confirm:<question>", "list:<lead>" and "file:<mode>" in the order
    // they came.
    QStringList events;
    // The status-line notices, in order, and the one shown now ("" after a clear).
    QList<std::pair<QString, NoticeKind>> notices;
    QString status_line;
    // Set when a question or a file request came without a scripted answer.
    bool unexpected = false;

    void beep() override {
        ++beeps;
        events << QStringLiteral("beep");
    }
    void message(const QString& text) override {
        messages.append(text);
        events << QStringLiteral("message:") + text;
    }
    void confirm(ConfirmRequest& request) override {
        request.answer.clear();
        if (answers.isEmpty()) {
            refuse(QStringLiteral("question \"%1\" (%2)")
                       .arg(request.question_text)
                       .arg(request.question_index));
        } else if (answers.dequeue()) {
            request.answer = QStringLiteral("OK");
        }
        questions.append(request);
        events << QStringLiteral("confirm:") + request.question_text;
    }
    bool confirm_list(const QString& lead, const QStringList& items, const QString& question) override {
        QStringList shown{lead};
        shown << items << question;
        lists.append(shown);
        events << QStringLiteral("list:") + lead;
        if (answers.isEmpty()) {
            refuse(QStringLiteral("list \"%1\"").arg(lead));
            return false;
        }
        return answers.dequeue();
    }
    void choose_file(FileDialogRequest& request) override {
        request.file_path.clear();
        request.title =
            request.mode == kSaveMode ? QStringLiteral("Enter name") : QStringLiteral("File select");
        if (files.isEmpty()) {
            refuse(QStringLiteral("file request in %1").arg(request.start_directory));
        } else {
            request.file_path = files.dequeue();
        }
        file_requests.append(request);
        events << QStringLiteral("file:%1").arg(request.mode);
    }

    void notice(const QString& text, NoticeKind kind) override {
        status_line = text;
        if (text.isEmpty()) {
            return;
        }
        notices.append({text, kind});
        if (kind != NoticeKind::info) {
            ++beeps;
        }
        events << QStringLiteral("notice:") + text;
    }

    void withdraw_notice(const QString& text) override {
        if (!text.isEmpty() && status_line == text) {
            status_line.clear();
        }
    }

    // What the operator was told: the events without the file requests.
    QStringList told() const {
        QStringList result;
        for (const QString& event : events) {
            if (!event.startsWith(QStringLiteral("file:"))) {
                result << event;
            }
        }
        return result;
    }

    void reset() {
        beeps = 0;
        messages.clear();
        questions.clear();
        file_requests.clear();
        lists.clear();
        events.clear();
        notices.clear();
        status_line.clear();
    }

    // Every question and file request of the running test that no script answered, whichever
    // ScriptedDialogs took it. Each GUI test's cleanup() checks it with verify_all_scripted().
    static QStringList& unscripted() {
        static QStringList list;
        return list;
    }

private:
    void refuse(const QString& what) {
        unexpected = true;
        unscripted() << what;
    }
};

// For cleanup(): fails the test that met a question or a file request nobody scripted.
inline void verify_all_scripted() {
    const QStringList met = std::exchange(ScriptedDialogs::unscripted(), {});
    QVERIFY2(met.isEmpty(), qPrintable(QStringLiteral("unscripted: ") + met.join(QStringLiteral("; "))));
}

class ScriptedClock : public Clock {
public:
    QDateTime now = QDateTime(QDate(2011, 3, 15), QTime(12, 34, 56), Qt::UTC);
    QDateTime now_utc() const override { return now; }
};

} // namespace vardex::gui::testing
