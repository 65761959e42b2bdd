#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui/dialogs/igen_nem.hpp"

using vardex::gui::ConfirmRequest;
using vardex::gui::igen_nem;

class IgenNemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void question_by_index_data();
    void question_by_index();
    void enter_answers_no_and_yes_answers_ok();
    void every_showing_starts_without_answer();
    void closing_by_frame_answers_no();
    void looks_as_designed();
};

void IgenNemTest::question_by_index_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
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
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label"))->text(), shown);
    QCOMPARE(request.question_index, index);
    QCOMPARE(request.question_text, text);
}

void IgenNemTest::enter_answers_no_and_yes_answers_ok() {
    ConfirmRequest request;
    request.question_index = 9;
    request.question_text = QStringLiteral("Törli a kijelölt QSO-t?");
    int beeps = 0;
    {
        igen_nem dialog(request, [&beeps] { ++beeps; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(beeps, 1);
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QPushButton*>(QStringLiteral("nem")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.isHidden());
        QCOMPARE(request.answer, QString());
    }
    {
        igen_nem dialog(request, [&beeps] { ++beeps; });
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("igen")), Qt::LeftButton);
        QCOMPARE(request.answer, QStringLiteral("OK"));
        QVERIFY(dialog.isHidden());
        QCOMPARE(beeps, 2);
    }
}

void IgenNemTest::every_showing_starts_without_answer() {
    ConfirmRequest request;
    request.answer = QStringLiteral("OK");
    request.question_index = 2;
    igen_nem dialog(request, {});
    QCOMPARE(request.answer, QString());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(request.answer, QString());
}

void IgenNemTest::closing_by_frame_answers_no() {
    ConfirmRequest request;
    igen_nem dialog(request, {});
    dialog.show();
    dialog.close();
    QCOMPARE(request.answer, QString());
}

void IgenNemTest::looks_as_designed() {
    ConfirmRequest request;
    igen_nem dialog(request, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Confirmation"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label"));
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSizeF(), 14.25);
    QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(128, 0, 0));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("igen"))->text(), QStringLiteral("&Yes"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("nem"))->text(), QStringLiteral("&No"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("nem"))->isDefault());
}

QTEST_MAIN(IgenNemTest)
#include "igen_nem_test.moc"
