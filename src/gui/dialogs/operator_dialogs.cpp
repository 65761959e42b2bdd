#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

bool ask(OperatorDialogs& dialogs, int question_index, const QString& question_text) {
    ConfirmRequest request;
    request.question_index = question_index;
    request.question_text = question_text;
    dialogs.confirm(request);
    return request.answer == QStringLiteral("OK");
}

} // namespace vardex::gui
