#include "gui/dialogs/qt_operator_dialogs.hpp"

#include <QApplication>
#include <QMessageBox>

#include <utility>

#include "gui/dialogs/file_valasztas.hpp"
#include "gui/dialogs/igen_nem.hpp"

namespace vardex::gui {

QtOperatorDialogs::QtOperatorDialogs(QString root_dir) : m_root_dir(std::move(root_dir)) {}

void QtOperatorDialogs::beep() {
    QApplication::beep();
}

void QtOperatorDialogs::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vardex"), text, QMessageBox::Ok, m_parent);
    box.exec();
}

void QtOperatorDialogs::confirm(ConfirmRequest& request) {
    igen_nem dialog(
        request, [] { QApplication::beep(); }, m_parent);
    dialog.exec();
}

void QtOperatorDialogs::choose_file(FileDialogRequest& request) {
    file_valasztas dialog(request, m_root_dir, *this, m_parent);
    dialog.exec();
}

} // namespace vardex::gui
