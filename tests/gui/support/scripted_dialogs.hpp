#pragma once

// Operator dialogs answered from a script, and a clock set by the test. Every beep, message,
// question and file request is recorded, so a test checks what the operator was told.

#include <QDateTime>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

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
    // Set when a question or a file request came without a scripted answer.
    bool unexpected = false;

    void beep() override { ++beeps; }
    void message(const QString& text) override { messages.append(text); }
    void confirm(ConfirmRequest& request) override {
        request.answer.clear();
        if (answers.isEmpty()) {
            unexpected = true;
        } else if (answers.dequeue()) {
            request.answer = QStringLiteral("OK");
        }
        questions.append(request);
    }
    void choose_file(FileDialogRequest& request) override {
        request.file_path.clear();
        request.title = request.mode == 2 ? QStringLiteral("Enter name") : QStringLiteral("File select");
        if (files.isEmpty()) {
            unexpected = true;
        } else {
            request.file_path = files.dequeue();
        }
        file_requests.append(request);
    }

    void reset() {
        beeps = 0;
        messages.clear();
        questions.clear();
        file_requests.clear();
    }
};

class ScriptedClock : public Clock {
public:
    QDateTime now = QDateTime(QDate(2011, 3, 15), QTime(12, 34, 56), Qt::UTC);
    QDateTime now_utc() const override { return now; }
};

} // namespace vardex::gui::testing
