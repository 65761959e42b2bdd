// "ADIF beolvasás" cut by SIGKILL: a program with three QSOs imports a big file and is killed
// inside the import, inside the store's write of it (held on the store's worker thread just before
// its commit), after all of it, or after a cancel. The child says when the kill may come, so each
// kill is known to have landed where the row says. A restart gives back the log before the
// import, the whole import, or what went in before the cancel; never a part of an import.
//
// Each program runs in a child process of its own with its own QApplication; this process starts
// none, so forking is safe.

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "gui/app/vardex_form.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/support/restart_child.hpp"
#include "gui/support/scripted_dialogs.hpp"
#include "gui/support/test_files.hpp"
#include "support/adif_records.hpp"
#include "support/child_process.hpp"

using vardex::gui::testing::ScriptedClock;
using vardex::gui::testing::ScriptedDialogs;

namespace {

constexpr int kRecords = 20000;

int argc_for_qt = 1;
char program_name[] = "import_kill_test";
char* argv_for_qt[] = {program_name, nullptr};

void tell(int fd, char mark) {
    [[maybe_unused]] const ssize_t written = ::write(fd, &mark, 1);
}

} // namespace

class ImportKillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void a_kill_lands_before_the_import_or_after_all_of_it_data();
    void a_kill_lands_before_the_import_or_after_all_of_it();
};

// A child runs a program with three QSOs, imports the file, and tells when the kill may come:
// 'M' inside the import (it then stops there), 'W' when the window has the whole import and the
// store's worker has written all of its lines but not committed them (both stop there), 'C' after
// a cancel, 'E' after the summary and the store's write.
void ImportKillTest::a_kill_lands_before_the_import_or_after_all_of_it_data() {
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("restored");
    QTest::newRow("inside the import") << 'M' << QStringLiteral("3");
    QTest::newRow("inside the store's write") << 'W' << QStringLiteral("3");
    QTest::newRow("after the whole import") << 'E' << QString::number(kRecords + 3);
    QTest::newRow("after a cancel") << 'C' << QStringLiteral("cancelled");
}

void ImportKillTest::a_kill_lands_before_the_import_or_after_all_of_it() {
    QFETCH(char, mark);
    QFETCH(QString, restored);
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("big.adi"));
    vardex::gui::testing::write_bytes(file, vardex::testing::adif_file(kRecords));
    int fds[2];
    QVERIFY(::pipe(fds) == 0);
    const std::string root = files.filePath(QStringLiteral("Vardex")).toStdString();
    vardex::testing::TiedChild child(
        [&]() -> int {
            ::close(fds[0]);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            QApplication app(argc_for_qt, argv_for_qt);
            ScriptedDialogs dialogs;
            ScriptedClock clock;
            vardex::gui::Vardex_form form(root, dialogs, clock, root + "/program");
            form.show();
            auto* panel = form.log_panel();
            for (const auto& [name, text] :
                 {std::pair{"hivojel_text", "HA5XYZ"}, std::pair{"QRA_text", "JN97MM"},
                  std::pair{"tx_PBand", "145 MHZ"}}) {
                form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
            }
            form.log_cmd_Click();
            for (const char* call : {"HA1AA", "HA2BB", "HA3CC"}) {
                form.findChild<QLineEdit*>(QStringLiteral("log_ido"))
                    ->setText(QStringLiteral("2026-04-01/12:00:00"));
                form.findChild<QLineEdit*>(QStringLiteral("kapott_hivojel_text"))
                    ->setText(QString::fromLatin1(call));
                panel->log_hozzaad_cmd_Click();
            }
            std::atomic<bool> before_commit{false};
            if (mark == 'W') {
                form.set_big_write_hook([&before_commit] {
                    before_commit = true;
                    for (;;) {
                        ::pause();
                    }
                });
            }
            dialogs.files.enqueue(file);
            panel->adif_load_cmd_Click();
            if (mark == 'M') {
                [[maybe_unused]] const bool waited0 =
                    QTest::qWaitFor([&] { return panel->contest_log().size() > 3; }, 60000);
                tell(fds[1], panel->importing() ? 'M' : 'x');
                for (;;) {
                    ::pause();
                }
            }
            if (mark == 'C') {
                [[maybe_unused]] const bool waited1 =
                    QTest::qWaitFor([&] { return panel->contest_log().size() > 3; }, 60000);
                panel->cancel_import();
                // The count kept goes first, so the parent can compare the restart with it.
                const std::string kept = std::to_string(panel->contest_log().size()) + "\n";
                [[maybe_unused]] const ssize_t written = ::write(fds[1], kept.data(), kept.size());
            }
            [[maybe_unused]] const bool waited2 = QTest::qWaitFor([&] { return !panel->importing(); }, 60000);
            if (mark == 'W') {
                [[maybe_unused]] const bool waited4 =
                    QTest::qWaitFor([&] { return before_commit.load(); }, 60000);
                tell(fds[1], before_commit && form.storing() ? 'W' : 'x');
                for (;;) {
                    ::pause();
                }
            }
            [[maybe_unused]] const bool waited3 = QTest::qWaitFor([&] { return !form.storing(); }, 60000);
            tell(fds[1], mark);
            for (;;) {
                ::pause();
            }
        },
        std::chrono::seconds(120));
    ::close(fds[1]);
    QVERIFY(child.started());
    std::string heard;
    while (heard.find(mark) == std::string::npos && heard.find('x') == std::string::npos) {
        pollfd wait{fds[0], POLLIN, 0};
        QVERIFY2(::poll(&wait, 1, 60000) == 1, heard.c_str());
        char buffer[64];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        QVERIFY2(n > 0, heard.c_str());
        heard.append(buffer, static_cast<std::size_t>(n));
    }
    QVERIFY2(heard.find('x') == std::string::npos, "the kill did not land where the row says");
    QVERIFY(child.kill());
    ::close(fds[0]);
    if (restored == QStringLiteral("cancelled")) {
        restored = QString::fromStdString(heard.substr(0, heard.find('\n')));
        QVERIFY(restored.toInt() > 3 && restored.toInt() < kRecords + 3);
    }
    // A restart on `root` restores the QSOs.
    const std::string restarted = vardex::gui::testing::restart_report(
        root, root + "/program", [](const vardex::gui::Vardex_form& form, const ScriptedDialogs&) {
            return std::to_string(form.contest_log().size());
        });
    QCOMPARE(QString::fromStdString(restarted), restored);
}

QTEST_APPLESS_MAIN(ImportKillTest)
#include "import_kill_test.moc"
