#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "gui/dialogs/qt_operator_dialogs.hpp"

using vardex::gui::ConfirmRequest;
using vardex::gui::FileDialogRequest;
using vardex::gui::QtOperatorDialogs;

namespace {

// Acts on the modal window once it is up, from inside its own event loop.
void when_modal(const std::function<void(QWidget*)>& action) {
    QTimer::singleShot(0, qApp, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        action(modal);
    });
}

} // namespace

class QtOperatorDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void confirm_shows_the_confirmation_dialog();
    void choose_file_shows_the_file_dialog();
    void message_shows_a_box_with_ok_only();
};

void QtOperatorDialogsTest::confirm_shows_the_confirmation_dialog() {
    QtOperatorDialogs dialogs(QStringLiteral("/"));
    ConfirmRequest request;
    request.question_index = 9;
    request.question_text = QStringLiteral("Akar új listát készíteni?");
    when_modal([](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("igen_nem"));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    dialogs.confirm(request);
    QCOMPARE(request.answer, QString());
    when_modal([](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("igen")), Qt::LeftButton);
    });
    dialogs.confirm(request);
    QCOMPARE(request.answer, QStringLiteral("OK"));
}

void QtOperatorDialogsTest::choose_file_shows_the_file_dialog() {
    QTemporaryDir dir;
    QtOperatorDialogs dialogs(dir.path());
    FileDialogRequest request;
    request.mode = 2;
    request.extension = QStringLiteral("log");
    when_modal([](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("file_valasztas"));
        QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("destination_nev")),
                         QStringLiteral("a.log"));
        QTest::keyClick(modal->findChild<QLineEdit*>(QStringLiteral("destination_nev")), Qt::Key_Return);
    });
    dialogs.choose_file(request);
    QCOMPARE(request.start_directory, dir.path());
    QCOMPARE(request.title, QStringLiteral("Enter name"));
    QCOMPARE(request.file_path, dir.path() + QStringLiteral("/a.log"));
}

void QtOperatorDialogsTest::message_shows_a_box_with_ok_only() {
    QtOperatorDialogs dialogs(QStringLiteral("/"));
    QString shown;
    when_modal([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        shown = box->text();
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.message(QStringLiteral("Elmentve!"));
    QCOMPARE(shown, QStringLiteral("Elmentve!"));
}

QTEST_MAIN(QtOperatorDialogsTest)
#include "qt_operator_dialogs_test.moc"
