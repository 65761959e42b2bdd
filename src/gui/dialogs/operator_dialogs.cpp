/*
 * Turns the interface's confirm() and notice() into plain yes/no answers and one-line refusals.
 */
#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

bool ask(OperatorDialogs& dialogs, int question_index, const QString& question_text) {
    ConfirmRequest request;
    request.question_index = question_index;
    request.question_text = question_text;
    dialogs.confirm(request);
    // Any answer but exactly "OK" counts as No, an untouched request included.
    return request.answer == QStringLiteral("OK");
}

bool OperatorDialogs::confirm_list(const QString& lead, const QStringList& items, const QString& question) {
    QStringList lines{lead};
    lines << items << question;
    return ask(*this, lines.join(QLatin1Char('\n')));
}

void refuse(OperatorDialogs& dialogs, Telling telling, const QString& text, NoticeKind kind) {
    if (telling == Telling::box) {
        warn(dialogs, text);
        return;
    }
    // Works on a copy, as replace() edits in place: "a\r\nb" is shown as "a b".
    dialogs.notice(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")), kind);
}

} // namespace vardex::gui
