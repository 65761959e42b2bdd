// "Lista beolvasás" cut by SIGKILL: a program with three unsaved QSOs loads a log file of many
// QSOs and is killed at random moments during the load. The child says when the load begins, when
// the window has finished it and when the store has taken it, so each kill is known to have landed
// inside the load or after it. A restart after a kill inside the load gives back the state before
// the load, the old log and its own station, never an empty log; after the store took it, the
// loaded log is in its file and nothing is asked.
//
// Each program runs in a child process of its own with its own QApplication; this process starts
// none, so forking is safe.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>

#include "core/log/log_file.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/support/restart_child.hpp"
#include "support/child_process.hpp"
#include "support/log_lines.hpp"

using vardex::gui::Vardex_form;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::ScriptedClock;
using vardex::gui::testing::ScriptedDialogs;

namespace {

// What the child tells, one byte each.
enum Mark : char {
    begun = 'B',       // the load button is about to be clicked
    last_step = 'L',   // the window has the loaded log and tells the others (the known stations...)
    finished = 'E',    // the window shows the loaded log
    writing = 'W',     // the store's worker has written the load's lines, not committed them yet
    not_writing = 'x', // the store was not seen writing the load: the kill would not land there
    stored = 'C',      // the event loop ran after the load: the store has taken it
    turn = 't',        // the child's event loop turned (every millisecond or so, from the click on)
};

constexpr int kLoadedQsos = 20000;
constexpr int kKills = 10; // the first in the load's last step, the second in the store's write

std::string big_log_file() {
    vardex::OwnStation station;
    station.hivojel_text = "HG0LOAD";
    station.QRA_text = "JN97LM";
    std::vector<std::string> lines;
    for (int i = 1; i <= kLoadedQsos; ++i) {
        vardex::testing::Qso qso;
        qso.callsign = "OK" + std::to_string(i % 10) + "A" + std::string(1, static_cast<char>('A' + i % 26));
        qso.serial = i;
        lines.push_back(vardex::testing::log_line(qso));
    }
    return vardex::compose_log_file(station, lines);
}

int argc_for_qt = 1;
char program_name[] = "load_kill_test";
char* argv_for_qt[] = {program_name, nullptr};

void tell(int fd, const std::string& bytes) {
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
}

// The child: its working folder's path and a newline first, then the marks.
// With `hold_in_last_step` the load stops in its last step, as a long one (the known stations of a
// big archive) holds it, until the kill; with `hold_in_store_write` the store's worker stops in its
// write of the load, every line written and none committed, and so does the window.
[[noreturn]] void load_in_child(const QString& file, int fd, bool hold_in_last_step,
                                bool hold_in_store_write) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc_for_qt, argv_for_qt);
    FormFixture f;
    tell(fd, f.root().toStdString() + "\n");
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("PÉTER"), 2);
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    f.add_qso(QStringLiteral("20110315120100"), QStringLiteral("HA2BB"));
    f.add_qso(QStringLiteral("20110315120200"), QStringLiteral("HA3CC"));
    f.dialogs.answers.enqueue(true); // "A LOG megváltozott, folytatja?"
    f.dialogs.files.enqueue(file);
    std::atomic<bool> before_commit{false};
    if (hold_in_store_write) {
        f.form->set_big_write_hook([&before_commit] {
            before_commit = true;
            for (;;) {
                ::pause();
            }
        });
    }
    if (hold_in_last_step) {
        QObject::connect(f.log(), &vardex::gui::LogPanel::log_file_loaded, f.log(), [fd] {
            tell(fd, std::string(1, last_step));
            for (;;) {
                ::pause();
            }
        });
    }
    // The turns of the event loop are the clock the parent kills by.
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [fd] { tell(fd, std::string(1, turn)); });
    turns.start();
    tell(fd, std::string(1, begun));
    f.click("load_log_cmd");
    // A big file is made ready beside the window: the load is over once the window shows it.
    if (!QTest::qWaitFor([&] { return !f.log()->loading(); }, 60000)) {
        ::_exit(3);
    }
    tell(fd, std::string(1, finished));
    if (hold_in_store_write) {
        const bool held = QTest::qWaitFor([&] { return before_commit.load(); }, 60000);
        tell(fd, std::string(1, held && f.form->storing() ? writing : not_writing));
        for (;;) {
            ::pause();
        }
    }
    // The store has taken the load when its file holds the loaded QSOs: far bigger than before.
    const std::filesystem::path store =
        std::filesystem::path(f.root().toStdString()) / "TEMP" / "vardex-session.db";
    if (QTest::qWaitFor(
            [&] {
                std::error_code error;
                return std::filesystem::file_size(store, error) > kLoadedQsos * std::uintmax_t{90};
            },
            60000)) {
        tell(fd, std::string(1, stored));
    }
    QApplication::exec();
    ::_exit(0);
}

// Whether the child told `mark`: the marks come after the working folder's line.
bool told(const std::string& heard, char mark) {
    const std::size_t line_end = heard.find('\n');
    return line_end != std::string::npos && heard.find(mark, line_end + 1) != std::string::npos;
}

// How many turns of its event loop the child has told.
long long turns_told(const std::string& heard) {
    const std::size_t line_end = heard.find('\n');
    return line_end == std::string::npos
               ? 0
               : std::count(heard.begin() + static_cast<std::ptrdiff_t>(line_end), heard.end(), turn);
}

// Reads what the child said until `done` holds of it, or until `limit` passed or the child ended.
template <class Done>
bool read_until_said(int fd, std::string& heard, const Done& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done(heard)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        char buffer[256];
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) != 1) {
            return false;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        heard.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

bool read_until(int fd, std::string& heard, char wanted, std::chrono::milliseconds limit) {
    return read_until_said(
        fd, heard, [wanted](const std::string& text) { return told(text, wanted); }, limit);
}

void read_rest(int fd, std::string& heard) {
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        heard.append(buffer, static_cast<std::size_t>(n));
    }
}

struct Run {
    std::string root;
    std::string heard;
};

} // namespace

class LoadKillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void a_kill_inside_a_load_gives_back_the_log_before_it();
};

void LoadKillTest::a_kill_inside_a_load_gives_back_the_log_before_it() {
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString file = files.filePath(QStringLiteral("big.log"));
    vardex::gui::testing::write_bytes(file, big_log_file());
    const std::string program_dir = files.path().toStdString();

    // One load to its end measures how long a load takes here, and how many turns of its event loop
    // the child tells meanwhile. The next is killed in the load's last step, the one after in the
    // store's write, and the others after a random number of turns from the load's start to a little
    // past its end: each kill lands where the child has said it is, never after a fixed time.
    std::chrono::microseconds load_time{0};
    long long load_turns = 0;
    std::mt19937 random(20261216u);
    int inside = 0, after = 0;
    for (int kill = -1; kill < kKills; ++kill) {
        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        vardex::testing::TiedChild child(
            [&]() -> int {
                ::close(fds[0]);
                load_in_child(file, fds[1], kill == 0, kill == 1);
            },
            std::chrono::seconds(120));
        ::close(fds[1]);
        QVERIFY(child.started());
        Run run;
        QVERIFY2(read_until(fds[0], run.heard, begun, std::chrono::seconds(60)), run.heard.c_str());
        run.root = run.heard.substr(0, run.heard.find('\n'));
        if (kill < 0) {
            const auto start = std::chrono::steady_clock::now();
            QVERIFY2(read_until(fds[0], run.heard, finished, std::chrono::seconds(60)), run.heard.c_str());
            load_time = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - start);
            QVERIFY(read_until(fds[0], run.heard, stored, std::chrono::seconds(60)));
            load_turns = turns_told(run.heard);
        } else if (kill == 0) {
            QVERIFY2(read_until(fds[0], run.heard, last_step, std::chrono::seconds(60)), run.heard.c_str());
        } else if (kill == 1) {
            QVERIFY2(read_until(fds[0], run.heard, writing, std::chrono::seconds(60)), run.heard.c_str());
        } else {
            std::uniform_int_distribution<long long> pick(0, load_turns * 5 / 4);
            const long long wanted = pick(random);
            QVERIFY2(read_until_said(
                         fds[0], run.heard,
                         [wanted](const std::string& text) { return turns_told(text) >= wanted; },
                         std::chrono::seconds(60)),
                     run.heard.c_str());
        }
        QVERIFY2(child.kill(), "the program ended by itself");
        read_rest(fds[0], run.heard);
        ::close(fds[0]);

        // A restart: the number of questions asked, the QSOs and the own callsign.
        const std::string restarted = vardex::gui::testing::restart_report(
            run.root, program_dir, [](const Vardex_form& form, const ScriptedDialogs& dialogs) {
                return std::to_string(dialogs.questions.size()) + " " +
                       std::to_string(form.contest_log().size()) + " " + form.own_station().hivojel_text;
            });
        const QString old_log = QStringLiteral("1 3 HA5XYZ");
        const QString loaded_log = QStringLiteral("0 0 "); // in its file: nothing to offer
        if (!told(run.heard, finished)) {
            // Inside the load: the old log with its own station, offered and restored.
            QCOMPARE(QString::fromStdString(restarted), old_log);
            ++inside;
        } else if (told(run.heard, writing)) {
            // Inside the store's write of the load: the state before it, whole.
            QCOMPARE(QString::fromStdString(restarted), old_log);
        } else if (!told(run.heard, stored)) {
            // The window had finished; the store was taking the load or had just taken it.
            QVERIFY2(QString::fromStdString(restarted) == old_log ||
                         QString::fromStdString(restarted) == loaded_log,
                     restarted.c_str());
            ++after;
        } else {
            QCOMPARE(QString::fromStdString(restarted), loaded_log);
        }
        // The killed child's temporary folder, which held its working folder, goes too.
        QFileInfo(QString::fromStdString(run.root)).dir().removeRecursively();
    }
    qInfo("one load of %d QSOs takes %lld us and %lld turns; %d of %d kills landed inside the load, %d "
          "after it before the store was seen to take it",
          kLoadedQsos, static_cast<long long>(load_time.count()), load_turns, inside, kKills, after);
    QVERIFY(inside > 0);
}

QTEST_APPLESS_MAIN(LoadKillTest)
#include "load_kill_test.moc"
