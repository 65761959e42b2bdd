#pragma once

// The yes/no confirmation dialog: a dark red window with the question in yellow, "&Yes" and
// "&No"; "&No" holds the focus, so Enter answers No.

#include <QDialog>

#include <functional>

#include "gui/dialogs/operator_dialogs.hpp"

class QLabel;
class QPushButton;

namespace vardex::gui {

class igen_nem : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog afresh: `answer` becomes "", the question is chosen by index. `beep`
    // sounds once when the window appears.
    igen_nem(ConfirmRequest& request, std::function<void()> beep, QWidget* parent = nullptr);

    // The question of an index; empty for an index outside the table.
    static QString question_for(int question_index, const QString& question_text);

public Q_SLOTS:
    void igen_Click();
    void nem_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ConfirmRequest& m_request;
    std::function<void()> m_beep;
    bool m_beeped = false;
    QLabel* m_label = nullptr;
    QPushButton* m_igen = nullptr;
    QPushButton* m_nem = nullptr;
};

} // namespace vardex::gui
