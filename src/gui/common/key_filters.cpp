/*
 * Changes how stock Qt fields react without subclassing them: a validator rewrites the text, and
 * event filters see events before the watched widget does. A filter that returns true ends the
 * event there; otherwise the widget handles it as usual. The field helpers make their validator or
 * filter a child of the field, so it is deleted with it.
 */
#include "gui/common/key_filters.hpp"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace vardex::gui {

QValidator::State UpperCaseValidator::validate(QString& input, int& position) const {
    Q_UNUSED(position)
    input = input.toUpper();
    return Acceptable;
}

void upper_case_typing(QLineEdit* field) {
    field->setValidator(new UpperCaseValidator(field));
}

KeyRefuser::KeyRefuser(QObject* parent, std::function<void()> on_refused)
    : QObject(parent), m_on_refused(std::move(on_refused)) {}

bool KeyRefuser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab, Return and Escape can carry text too, so they are excepted by key code before the
        // text test below would refuse them.
        const bool focus_key = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                               key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                               key->key() == Qt::Key_Escape;
        const bool edits = !key->text().isEmpty() || key->key() == Qt::Key_Delete ||
                           key->key() == Qt::Key_Backspace || key->matches(QKeySequence::Paste) ||
                           key->matches(QKeySequence::Cut);
        if (!focus_key && edits) {
            if (m_on_refused) {
                m_on_refused();
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void refuse_typing(QLineEdit* field, std::function<void()> on_refused) {
    // Read-only also keeps pasting by the context menu and dropping out.
    field->setReadOnly(true);
    field->installEventFilter(new KeyRefuser(field, std::move(on_refused)));
}

int combo_position(const QComboBox* combo) {
    const int index = combo->currentIndex();
    // An editable list can keep its index while other text is typed, so the index counts only if
    // the text still equals that entry: entry "ABC" with "AB" typed gives -1.
    if (index < 0 || combo->currentText() != combo->itemText(index)) {
        return -1;
    }
    return index;
}

void select_entry(QComboBox* combo, int position) {
    combo->setCurrentIndex(position);
    if (combo->isEditable()) {
        // Selecting the index that is already current changes nothing, so typed text would stay
        // without this.
        combo->setEditText(combo->itemText(position));
    }
}

FocusLossWatcher::FocusLossWatcher(QObject* parent, std::function<void()> action)
    : QObject(parent), m_action(std::move(action)) {}

bool FocusLossWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_action) {
            m_action();
        }
    }
    return QObject::eventFilter(watched, event);
}

ClickWatcher::ClickWatcher(QObject* parent, std::function<void()> action)
    : QObject(parent), m_action(std::move(action)) {}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event) {
    // The release is consumed only when an action ran; without one it goes on to the widget.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_action) {
        m_action();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vardex::gui
