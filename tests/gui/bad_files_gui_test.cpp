// The program with bad files around it: it starts with a FIFO, a device-sized sparse file or junk
// in SYSTEM, LOG and REPORT, and a bad file picked for loading is refused with its name, the log
// left as it was. A reader that waited would hang the test: the alarm ends it with a failure.

#include <QDir>
#include <QTest>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/support/gui_fixture.hpp"

using vardex::gui::Vardex_form;
using vardex::gui::testing::LogPanelFixture;
using vardex::gui::testing::write_bytes;

namespace {

// A failed QVERIFY2 returns from this helper alone, so the caller runs on with the failure
// recorded. Mode 0600 lets the test's own user read and write the pipe, so a reader that opened it
// would block for want of a writer, not fail for want of permission.
void make_fifo(const QString& path) {
    QVERIFY2(::mkfifo(path.toLocal8Bit().constData(), 0600) == 0, qPrintable(path));
}

// The file is created empty first because resize_file works on an existing file. Growing it then
// sets the length without writing data, which on a file system with sparse files costs next to no
// disk space.
void make_sparse(const QString& path, std::uintmax_t size) {
    write_bytes(path, "");
    std::filesystem::resize_file(path.toStdString(), size);
}

const std::string kStation = "HA5XYZ              ,JN97MM,PETER          ,1,145 MHZ        ";

} // namespace

// Every case puts its bad files in place before the step that meets them: before the form is
// built, or before the load button is clicked.
class BadFilesGuiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so every row has
    // its own 120 seconds.
    void init() { ::alarm(120); }
    void cleanup() {
        ::alarm(0);
        // The alarm is already off here, so a failed check is reported by the test itself and the
        // timer cannot end the process meanwhile.
        vardex::gui::testing::verify_all_scripted();
    }

    void starts_with_fifos_and_huge_files_in_its_folders() {
        QTemporaryDir dir;
        vardex::gui::testing::ScriptedDialogs dialogs;
        vardex::gui::testing::ScriptedClock clock;
        const QString root = dir.filePath(QStringLiteral("Vardex"));
        // The empty name makes the root folder itself, the others its subfolders.
        for (const char* folder : {"", "/ADATOK", "/LOG", "/REPORT", "/SYSTEM", "/TEMP"}) {
            QDir().mkpath(root + QString::fromLatin1(folder));
        }
        make_fifo(root + QStringLiteral("/SYSTEM/dxcc_list.txt"));
        make_fifo(root + QStringLiteral("/SYSTEM/station.txt"));
        make_fifo(root + QStringLiteral("/LOG/pipe.log"));
        make_fifo(root + QStringLiteral("/REPORT/pipe.edi"));
        // 100ULL << 30 is 107,374,182,400 bytes. The ULL suffix matters: the same shift on a plain
        // int would overflow.
        make_sparse(root + QStringLiteral("/LOG/huge.log"), 100ULL << 30);
        make_sparse(root + QStringLiteral("/REPORT/huge.edi"), 100ULL << 30);
        // The NUL bytes come from the counting constructor, since a string literal handed over as
        // a C string would end at its first NUL.
        write_bytes(root + QStringLiteral("/LOG/nul.log"),
                    "Log records:\r\n" + kStation + "\r\n" + std::string(4000, '\0') + "\r\nEnd\r\n");

        // The form is built after the bad files are in place, so its start-up has to cope with
        // them.
        Vardex_form form(root.toStdString(), dialogs, clock,
                         dir.filePath(QStringLiteral("program")).toStdString());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The FIFO is no DXCC list: the program goes on without one and never waits for a writer.
        QVERIFY(form.dxcc_table().empty());
        struct stat info {};
        // lstat reads the directory entry without opening it, so the check cannot block on the
        // pipe itself.
        QCOMPARE(::lstat((root + QStringLiteral("/SYSTEM/dxcc_list.txt")).toLocal8Bit().constData(), &info),
                 0);
        QVERIFY(S_ISFIFO(info.st_mode)); // left as it is
    }

    // The last column, told, is the piece of the message that gives the reason. For bad bytes that
    // is the line number.
    void a_bad_log_file_is_refused_naming_it_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // fifo, sparse, bytes
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        QTest::newRow("FIFO") << QStringLiteral("pipe.log") << QStringLiteral("fifo") << QByteArray()
                              << QStringLiteral("not a regular file");
        QTest::newRow("sparse 100 GB") << QStringLiteral("huge.log") << QStringLiteral("sparse")
                                       << QByteArray() << QStringLiteral("too large");
        // The head is two good lines, so the bad line put after it is the third and the message
        // must say "3. sor".
        const QByteArray head = QByteArray("Log records:\r\n") + QByteArray::fromStdString(kStation) + "\r\n";
        QTest::newRow("NUL line") << QStringLiteral("nul.log") << QStringLiteral("bytes")
                                  << head + QByteArray(40, '\0') + "\r\nEnd\r\n"
                                  << QStringLiteral("3. sor");
        QTest::newRow("line of 2 MB") << QStringLiteral("long.log") << QStringLiteral("bytes")
                                      << head + QByteArray(2'000'000, 'x') + "\r\nEnd\r\n"
                                      << QStringLiteral("3. sor");
        // Here the bad bytes stand in the second line, hence "2. sor".
        QTest::newRow("escape in the own-station line")
            << QStringLiteral("esc.log") << QStringLiteral("bytes")
            << QByteArray("Log records:\r\nHA5\x1b]0;x\a\r\nEnd\r\n") << QStringLiteral("2. sor");
    }

    void a_bad_log_file_is_refused_naming_it() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        LogPanelFixture f;
        f.open_log();
        // A station other than the HA5XYZ of the file's head, so that a load that took over only
        // the first lines would show.
        f.own_station(QStringLiteral("HA1AAA"), QStringLiteral("JN97AA"), QStringLiteral("A"), 1);
        const QString path = f.root() + QStringLiteral("/LOG/") + name;
        if (kind == QStringLiteral("fifo")) {
            make_fifo(path);
        } else if (kind == QStringLiteral("sparse")) {
            make_sparse(path, 100ULL << 30);
        } else {
            write_bytes(path, bytes.toStdString());
        }
        // The path is queued before the click, because the load asks for its file while the click
        // is being handled.
        f.dialogs.files.enqueue(path);
        f.click("load_log_cmd");
        // A big file is read beside the window and refused once read.
        QTRY_VERIFY(!f.log()->loading());
        // One beep and one message: the refusal is told once, not again by a later step of the
        // load.
        QCOMPARE(f.dialogs.beeps, 1);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.front().contains(path), qPrintable(f.dialogs.messages.front()));
        QVERIFY2(f.dialogs.messages.front().contains(told), qPrintable(f.dialogs.messages.front()));
        QVERIFY(f.contest_log().empty());
        QCOMPARE(f.station.hivojel_text, std::string("HA1AAA"));
    }
};

QTEST_MAIN(BadFilesGuiTest)
#include "bad_files_gui_test.moc"
