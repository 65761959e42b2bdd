#pragma once

// Operator dialogs answered from a script: every beep, message, question and file request is
// recorded in order, and the answers are taken from queues set up by the test.

#include <deque>
#include <vector>

#include <QString>
#include <QStringList>

#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui::testing {

class PanelScriptDialogs : public OperatorDialogs {
public:
    // "beep", "message:<text>", "confirm:<question>" and "file:<mode>" in the order they happened.
    QStringList events;
    std::vector<FileDialogRequest> file_requests;
    std::vector<ConfirmRequest> confirm_requests;
    // Answers, first in first out; an empty queue answers "" (Cancel, No).
    std::deque<QString> file_answers;
    std::deque<QString> confirm_answers;

    void beep() override { events << QStringLiteral("beep"); }

    void message(const QString& text) override { events << QStringLiteral("message:") + text; }

    void confirm(ConfirmRequest& request) override {
        request.answer = next(confirm_answers);
        confirm_requests.push_back(request);
        events << QStringLiteral("confirm:") + request.question_text;
    }

    void choose_file(FileDialogRequest& request) override {
        request.title = request.mode == 2 ? QStringLiteral("Enter name") : QStringLiteral("File select");
        request.file_path = next(file_answers);
        file_requests.push_back(request);
        events << QStringLiteral("file:%1").arg(request.mode);
    }

    // The events after the file requests, which most tests do not need to repeat.
    QStringList told() const {
        QStringList result;
        for (const QString& event : events) {
            if (!event.startsWith(QStringLiteral("file:"))) {
                result << event;
            }
        }
        return result;
    }

    void clear() {
        events.clear();
        file_requests.clear();
        confirm_requests.clear();
    }

private:
    static QString next(std::deque<QString>& answers) {
        if (answers.empty()) {
            return {};
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace vardex::gui::testing
