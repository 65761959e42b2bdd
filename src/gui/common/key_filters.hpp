#pragma once

// The key filters of the entry fields: upper-casing what is typed, refusing every key, and the
// position of an editable drop-down list (-1 for a typed text).

#include <QObject>
#include <QValidator>

#include <functional>

class QComboBox;
class QLineEdit;

namespace vardex::gui {

// Replaces every typed (or pasted) character by its upper-case form; refuses nothing.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// Makes the line edit upper-case what the operator types.
void upper_case_typing(QLineEdit* field);

// Refuses every character key typed into a field (focus keys still move on). `on_refused` runs
// for each refused key, e.g. a beep; it may be empty.
class KeyRefuser : public QObject {
    Q_OBJECT
public:
    KeyRefuser(QObject* parent, std::function<void()> on_refused);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_on_refused;
};

void refuse_typing(QLineEdit* field, std::function<void()> on_refused);

// The position of the picked entry, or -1 when the text was typed and matches no pick.
int combo_position(const QComboBox* combo);

// Selects the entry and shows its text, also when a typed text stands in the field.
void select_entry(QComboBox* combo, int position);

// Runs `action` when the watched widget loses the keyboard focus to another widget of the
// same window (not when the window itself is deactivated or a popup opens).
class FocusLossWatcher : public QObject {
    Q_OBJECT
public:
    FocusLossWatcher(QObject* parent, std::function<void()> action);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_action;
};

// Runs `action` on a left-button click on the watched widget (labels have no click signal).
class ClickWatcher : public QObject {
    Q_OBJECT
public:
    ClickWatcher(QObject* parent, std::function<void()> action);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_action;
};

} // namespace vardex::gui
