/*
 * Checks which windows the operator dialogs open, what they write back into the request, and how
 * the status line follows notices. A modal call does not return until its window closes, so each
 * modal test first makes a driver, whose timer fires inside that window's event loop, and then
 * makes the call. The driver's action works the window and records what it saw in locals of the
 * test, which are compared after the call. Notices open no window, so their test reads a plain
 * label directly.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include "gui/dialogs/qt_operator_dialogs.hpp"

using vardex::gui::ConfirmRequest;
using vardex::gui::FileDialogRequest;
using vardex::gui::QtOperatorDialogs;

namespace {

// Acts on the next modal window from inside its own event loop, then closes it if the action left
// it open. Checks belong after the modal call returns, on what the action recorded: a check that
// fails inside the loop would leave the window open and the test waiting for ever.
class ModalDriver {
public:
    // Polling starts at once, so the driver must exist before the modal call and stay alive until
    // it returns. The lambda may hold this because the connection ends with m_poll, a member.
    explicit ModalDriver(std::function<void(QWidget*)> action) {
        QObject::connect(&m_poll, &QTimer::timeout, [this, action = std::move(action)] {
            // Null while no modal window is up, and also when the active one is not a QDialog;
            // either way the wait goes on.
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr) {
                if (++m_waited > 500) { // five seconds without a modal window
                    m_poll.stop();
                }
                return;
            }
            // Stopped before the action runs, so a tick that arrives while the action lets events
            // through cannot run it twice. One driver therefore serves one window.
            m_poll.stop();
            m_found = true;
            action(modal);
            // A dialog that was accepted or rejected is hidden by now. One still visible is
            // rejected, so that the blocked call returns and the test can fail on left_open()
            // instead of hanging.
            if (modal->isVisible()) {
                m_left_open = true;
                modal->reject();
            }
        });
        m_poll.start(10);
    }

    // left_open() is false as well when no window ever came; this tells the two cases apart.
    bool found() const { return m_found; }
    // The action did not close the window; the driver did.
    bool left_open() const { return m_left_open; }

private:
    QTimer m_poll;
    // Ticks without a modal dialog, 10 ms each, so 500 of them make the five seconds.
    int m_waited = 0;
    bool m_found = false;
    bool m_left_open = false;
};

} // namespace

class QtOperatorDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void confirm_shows_the_confirmation_dialog();
    void choose_file_shows_the_file_dialog();
    void message_shows_a_box_with_ok_only();
    void a_withdrawn_notice_goes_only_while_it_is_shown();
};

// Return closes the window but leaves the answer empty; "OK" comes only from the button igen. The
// same request is used for both calls, so the empty answer is checked before the second.
void QtOperatorDialogsTest::confirm_shows_the_confirmation_dialog() {
    QtOperatorDialogs dialogs(QStringLiteral("/"));
    ConfirmRequest request;
    request.question_index = 9;
    request.question_text = QStringLiteral("Akar új listát készíteni?");
    QString shown;
    {
        const ModalDriver enter([&shown](QWidget* modal) {
            shown = modal->objectName();
            // The key goes to the dialog itself, not to a button that has the focus.
            QTest::keyClick(modal, Qt::Key_Return);
        });
        dialogs.confirm(request);
        QVERIFY(enter.found());
        QVERIFY(!enter.left_open());
    }
    QCOMPARE(shown, QStringLiteral("igen_nem"));
    QCOMPARE(request.answer, QString());

    const ModalDriver yes([](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("igen")), Qt::LeftButton);
    });
    dialogs.confirm(request);
    QVERIFY(!yes.left_open());
    QCOMPARE(request.answer, QStringLiteral("OK"));
}

// The test sets neither the start directory nor the title, yet expects both in the request
// afterwards: the directory is the one given to the constructor. The typed a.log comes back as a
// full path inside it.
void QtOperatorDialogsTest::choose_file_shows_the_file_dialog() {
    QTemporaryDir dir;
    QtOperatorDialogs dialogs(dir.path());
    FileDialogRequest request;
    request.mode = vardex::gui::kSaveMode;
    request.extension = QStringLiteral("log");
    QString shown;
    const ModalDriver driver([&shown](QWidget* modal) {
        shown = modal->objectName();
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("destination_nev"));
        // Without the field nothing is typed, the driver rejects the window, and the left_open()
        // check fails rather than a null pointer being used.
        if (name != nullptr) {
            QTest::keyClicks(name, QStringLiteral("a.log"));
            QTest::keyClick(name, Qt::Key_Return);
        }
    });
    dialogs.choose_file(request);
    QVERIFY(!driver.left_open());
    QCOMPARE(shown, QStringLiteral("file_valasztas"));
    QCOMPARE(request.start_directory, dir.path());
    QCOMPARE(request.title, QStringLiteral("Enter name"));
    QCOMPARE(request.file_path, dir.path() + QStringLiteral("/a.log"));
}

void QtOperatorDialogsTest::message_shows_a_box_with_ok_only() {
    QtOperatorDialogs dialogs(QStringLiteral("/"));
    QString shown;
    // Only the number of buttons is read after the call, since they belong to the box and may be
    // gone with it.
    QList<QAbstractButton*> buttons;
    const ModalDriver driver([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown = box->text();
            buttons = box->buttons();
            // Null if the box has no OK button; the box then stays open for the driver to reject,
            // and the test fails.
            if (auto* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            }
        }
    });
    dialogs.message(QStringLiteral("Elmentve!"));
    QVERIFY(driver.found());
    QVERIFY(!driver.left_open());
    QCOMPARE(shown, QStringLiteral("Elmentve!"));
    QCOMPARE(buttons.size(), 1);
}

// A refusal withdrawn when its QSO is logged must not take away what was told since.
void QtOperatorDialogsTest::a_withdrawn_notice_goes_only_while_it_is_shown() {
    QtOperatorDialogs dialogs(QDir::tempPath());
    QLabel line;
    dialogs.set_status_line(&line);
    const QString refusal = QStringLiteral("Nincs hívójel.");
    const QString store = QStringLiteral("A munkamenet-tár nem írható.");

    dialogs.notice(refusal, vardex::gui::NoticeKind::alert);
    // The text matches the one shown, so both the text and the alert's styling must go.
    dialogs.withdraw_notice(refusal);
    QCOMPARE(line.text(), QString());
    QCOMPARE(line.styleSheet(), QString());

    dialogs.notice(refusal, vardex::gui::NoticeKind::alert);
    dialogs.notice(store, vardex::gui::NoticeKind::alert);
    // The refusal has already been replaced by the second notice, so withdrawing it must change
    // nothing.
    dialogs.withdraw_notice(refusal);
    QCOMPARE(line.text(), store);
    // An empty text does not mean "whatever is shown": the notice stays.
    dialogs.withdraw_notice(QString());
    QCOMPARE(line.text(), store);
}

// Creates the QApplication that widgets need and runs the private slots as tests.
QTEST_MAIN(QtOperatorDialogsTest)
#include "qt_operator_dialogs_test.moc"
