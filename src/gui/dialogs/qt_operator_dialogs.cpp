/*
 * Carries out the operator's dialogs with real Qt windows. Each modal call builds its window on
 * the stack, blocks in exec() until it closes, and then hands the keyboard back to the main
 * window; answers travel in the request or the return value. Notices go another way: they write to
 * the status label and return at once. Window and label are held by QPointer, so either may be
 * destroyed first and then reads as null.
 */
#include "gui/dialogs/qt_operator_dialogs.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "gui/dialogs/file_valasztas.hpp"
#include "gui/dialogs/igen_nem.hpp"

namespace vardex::gui {

QtOperatorDialogs::QtOperatorDialogs(QString root_dir) : m_root_dir(std::move(root_dir)) {}

namespace {

// After a modal window the main window takes the keys again, also where no window manager hands
// them back, so that its keys (Ctrl+S, Ctrl+L, ...) answer at once.
void give_back_keys(QWidget* window) {
    // The window may be gone or hidden by the time the dialog closes; it is activated only if it
    // still shows.
    if (window != nullptr && window->isVisible()) {
        window->activateWindow();
    }
}

} // namespace

void QtOperatorDialogs::beep() {
    QApplication::beep();
}

void QtOperatorDialogs::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vardex"), text, QMessageBox::Ok, m_parent);
    box.exec();
    give_back_keys(m_parent);
}

void QtOperatorDialogs::confirm(ConfirmRequest& request) {
    igen_nem dialog(
        request, [] { QApplication::beep(); }, m_parent);
    dialog.exec();
    give_back_keys(m_parent);
}

void QtOperatorDialogs::choose_file(FileDialogRequest& request) {
    // The dialog gets this object too, so its own questions and messages open through the
    // functions above while it is still running.
    file_valasztas dialog(request, m_root_dir, *this, m_parent);
    dialog.exec();
    give_back_keys(m_parent);
}

bool QtOperatorDialogs::confirm_list(const QString& lead, const QStringList& items, const QString& question) {
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("confirm_list"));
    dialog.setWindowTitle(QStringLiteral("Vardex"));
    auto* lead_label = new QLabel(lead, &dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("confirm_list_items"));
    list->addItems(items);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A long reason wraps rather than hiding its value at the right.
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* question_label = new QLabel(question, &dialog);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* yes = buttons->addButton(
        QCoreApplication::translate("vardex::gui::QtOperatorDialogs", "&Igen"), QDialogButtonBox::YesRole);
    QPushButton* no = buttons->addButton(
        QCoreApplication::translate("vardex::gui::QtOperatorDialogs", "&Nem"), QDialogButtonBox::NoRole);
    // Without auto-default, Yes does not become the default button when it gets the focus; No
    // keeps that role.
    yes->setAutoDefault(false);
    no->setDefault(true);
    no->setFocus();
    QObject::connect(yes, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(lead_label);
    column->addWidget(list, 1);
    column->addWidget(question_label);
    column->addWidget(buttons);
    dialog.resize(640, 360);
    QApplication::beep();
    // Escape or closing the window ends exec() with Rejected, the same as No.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    give_back_keys(m_parent);
    return accepted;
}

void QtOperatorDialogs::notice(const QString& text, NoticeKind kind) {
    // Beeps before the label is looked at, so a warning is heard even without one; an empty text
    // only clears the line and stays silent.
    if (kind != NoticeKind::info && !text.isEmpty()) {
        QApplication::beep();
    }
    if (m_status_line.isNull()) {
        return;
    }
    m_status_line->setText(text);
    // Keeps the kind on the label as a number (info 0, warning 1, alert 2), readable without
    // parsing the style.
    m_status_line->setProperty("notice_kind", static_cast<int>(kind));
    switch (kind) {
    case NoticeKind::info:
        // The style outlasts the text, so a plain notice has to remove it or it would keep the red
        // of an earlier alert.
        m_status_line->setStyleSheet({});
        break;
    case NoticeKind::warning:
        m_status_line->setStyleSheet(QStringLiteral("color: #c05800; font-weight: bold;"));
        break;
    case NoticeKind::alert:
        m_status_line->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
        break;
    }
}

void QtOperatorDialogs::withdraw_notice(const QString& text) {
    // Only an exact match is cleared, so a newer notice stays. Going through notice() as info also
    // resets the colour without a beep.
    if (!m_status_line.isNull() && !text.isEmpty() && m_status_line->text() == text) {
        notice({}, NoticeKind::info);
    }
}

} // namespace vardex::gui
