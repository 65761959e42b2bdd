/*
 * Checks the yes/no confirmation dialog through the request it is built on: a question index picks
 * the text, and the answer comes back in the same object as "OK" for Yes or an empty string for
 * No. The data functions supply the questions and the ways of answering, and the slots of the same
 * name build one dialog for each row. The other tests cover focus, the beep, closing by the frame
 * and the appearance. Tests that press keys wait for the window to be active first, since focus
 * and shortcuts depend on it.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui/dialogs/igen_nem.hpp"

using vardex::gui::ConfirmRequest;
using vardex::gui::igen_nem;

namespace {

// Kept as int in the test data, so the type need not be registered with Qt's meta-type system;
// answers() casts it back.
enum class Press { Enter, AltN, AltY, ClickNo, ClickYes };

} // namespace

class IgenNemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void question_by_index_data();
    void question_by_index();
    void answers_data();
    void answers();
    void opening_focuses_no_and_beeps_once();
    void every_showing_starts_without_answer();
    void closing_by_frame_answers_no();
    void looks_as_designed();
};

void IgenNemTest::question_by_index_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Every row but one passes this text too, which shows that only index 9 uses it. Its accented
    // letters must come through unchanged.
    const QString own = QStringLiteral("A LOG megváltozott, folytatja?");
    QTest::newRow("1") << 1 << own << QStringLiteral("Create a new database?");
    QTest::newRow("2") << 2 << own << QStringLiteral("Quit?");
    QTest::newRow("3") << 3 << own << QStringLiteral("File exists, owerwrite?");
    QTest::newRow("4") << 4 << own << QStringLiteral("Confirm?");
    QTest::newRow("5") << 5 << own << QStringLiteral("Create a new contest form?");
    QTest::newRow("6") << 6 << own << QStringLiteral("Select station(s) for database?");
    QTest::newRow("7") << 7 << own << QStringLiteral("Delete?");
    QTest::newRow("8") << 8 << own << QStringLiteral("Continue?");
    QTest::newRow("9 own text") << 9 << own << own;
    QTest::newRow("9 empty text") << 9 << QString() << QString();
    QTest::newRow("10") << 10 << own << QStringLiteral("Select link(s) for database?");
    // Indexes 0 and 11 lie just outside the range 1 to 10, and leave the label with the text it
    // was designed with.
    QTest::newRow("0 keeps design text") << 0 << own << QStringLiteral("Label");
    QTest::newRow("11 keeps design text") << 11 << own << QStringLiteral("Label");
}

void IgenNemTest::question_by_index() {
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    ConfirmRequest request;
    request.question_index = index;
    request.question_text = text;
    igen_nem dialog(request, {});
    // The text is set by the constructor, so the dialog need not be shown.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label"))->text(), shown);
    // The dialog only reads these two fields; the caller finds them as they were.
    QCOMPARE(request.question_index, index);
    QCOMPARE(request.question_text, text);
}

void IgenNemTest::answers_data() {
    // Each answer starts from the other one, so an answer that is left alone can not pass.
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    const QString yes = QStringLiteral("OK");
    const int no_result = QDialog::Rejected;
    const int yes_result = QDialog::Accepted;
    QTest::newRow("Enter answers No") << int(Press::Enter) << yes << QString() << no_result;
    QTest::newRow("Alt+N answers No") << int(Press::AltN) << yes << QString() << no_result;
    QTest::newRow("clicking No answers No") << int(Press::ClickNo) << yes << QString() << no_result;
    QTest::newRow("Alt+Y answers Yes") << int(Press::AltY) << QString() << yes << yes_result;
    QTest::newRow("clicking Yes answers Yes") << int(Press::ClickYes) << QString() << yes << yes_result;
}

void IgenNemTest::answers() {
    QFETCH(int, press);
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(int, result);
    ConfirmRequest request;
    request.question_index = 9;
    request.question_text = QStringLiteral("Törli a kijelölt QSO-t?");
    igen_nem dialog(request, {});
    dialog.show();
    // Without an active window focusWidget() may be null, and the Alt shortcuts would not be
    // handled.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Must come after the dialog is built, because construction clears the answer and would wipe
    // the starting value.
    request.answer = before;
    switch (Press(press)) {
    case Press::Enter:
        // Enter goes to whatever has the focus, so this row also depends on the dialog giving it
        // to the No button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Press::AltN:
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        break;
    case Press::AltY:
        QTest::keyClick(&dialog, Qt::Key_Y, Qt::AltModifier);
        break;
    case Press::ClickNo:
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("nem")), Qt::LeftButton);
        break;
    case Press::ClickYes:
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("igen")), Qt::LeftButton);
        break;
    }
    // A mnemonic presses its button with a short animation before the click.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isHidden(), 2000);
    QCOMPARE(dialog.result(), result);
    QCOMPARE(request.answer, answer);
}

void IgenNemTest::opening_focuses_no_and_beeps_once() {
    ConfirmRequest request;
    int beeps = 0;
    // The callback counts its calls. The check after the window is active expects exactly one.
    igen_nem dialog(request, [&beeps] { ++beeps; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.findChild<QPushButton*>(QStringLiteral("nem")));
    QCOMPARE(beeps, 1);
}

void IgenNemTest::every_showing_starts_without_answer() {
    // The first showing ends with Yes; the next one starts without an answer.
    ConfirmRequest request;
    request.question_index = 2;
    {
        igen_nem first(request, {});
        first.show();
        QTest::mouseClick(first.findChild<QPushButton*>(QStringLiteral("igen")), Qt::LeftButton);
        QCOMPARE(request.answer, QStringLiteral("OK"));
    }
    igen_nem second(request, {});
    // The old "OK" is cleared during construction, before anything is shown.
    QCOMPARE(request.answer, QString());
}

void IgenNemTest::closing_by_frame_answers_no() {
    ConfirmRequest request;
    request.answer = QStringLiteral("OK");
    igen_nem dialog(request, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCloseEvent close;
    // sendEvent() delivers the close event at once, so the results can be checked directly after
    // it without a wait.
    QApplication::sendEvent(&dialog, &close);
    QVERIFY(close.isAccepted());
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(request.answer, QString());
}

void IgenNemTest::looks_as_designed() {
    ConfirmRequest request;
    igen_nem dialog(request, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Confirmation"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label"));
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSizeF(), 14.25);
    // family() returns the name that was asked for and not the font found on the system, so this
    // holds where the font is not installed.
    QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(128, 0, 0));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("igen"))->text(), QStringLiteral("&Yes"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("nem"))->text(), QStringLiteral("&No"));
    // As the default button, No is what Enter presses, so a hasty key press does not confirm.
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("nem"))->isDefault());
}

QTEST_MAIN(IgenNemTest)
#include "igen_nem_test.moc"
