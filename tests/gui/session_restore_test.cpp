// After a crash and a restore the operator is where the session was: Ctrl+S writes the file the
// log was loaded from or saved to without asking, the log panel is open at the newest QSO, and
// the map window is open when it was.

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <functional>

#include "core/log/log_file.hpp"
#include "gui/support/gui_fixture.hpp"
#include "support/log_lines.hpp"

using vardex::gui::Vardex_form;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::write_bytes;

namespace {

// A log file of `count` QSOs, written where the file dialog would find it.
QString log_file_of(const FormFixture& f, const char* name, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        vardex::testing::Qso qso;
        qso.time = "2011-03-15/" + vardex::zero_padded(10 + i / 60, 2) + ":" +
                   vardex::zero_padded(i % 60, 2) + ":00";
        qso.callsign = "HA" + std::to_string(i % 10) + "A" + std::string(1, static_cast<char>('A' + i % 26));
        qso.serial = i;
        lines.push_back(vardex::testing::log_line(qso));
    }
    vardex::OwnStation station;
    station.hivojel_text = "HA5XYZ";
    station.QRA_text = "JN97MM";
    const QString path = f.root() + QStringLiteral("/LOG/") + QString::fromLatin1(name);
    write_bytes(path, vardex::compose_log_file(station, lines));
    return path;
}

void load_log(FormFixture& f, const QString& path) {
    f.dialogs.files.enqueue(path);
    f.click("load_log_cmd");
}

// The program ends without quitting and the next start restores the session.
void crash_and_restore(FormFixture& f) {
    f.form.reset();
    f.dialogs.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(f.dialogs.questions.size(), 1);
}

void press_ctrl_s(const FormFixture& f) {
    QTest::keyClick(f.field("kapott_hivojel_text"), Qt::Key_S, Qt::ControlModifier);
}

QAbstractItemView* log_list(const FormFixture& f) {
    return f.find<QAbstractItemView>("log_lista");
}

// The last line of the list is shown whole.
bool newest_shown_whole(const FormFixture& f) {
    QAbstractItemView* list = log_list(f);
    const QRect last = list->visualRect(list->model()->index(list->model()->rowCount() - 1, 0));
    return last.isValid() && list->viewport()->rect().contains(last);
}

QWidget* map_window(const FormFixture& f) {
    return f.form->panel(Vardex_form::Panel::map);
}

} // namespace

class SessionRestoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void ctrl_s_after_a_restore_writes_the_sessions_file();
    void a_restore_opens_the_log_panel_at_the_newest_qso_with_the_map_as_it_was();
};

void SessionRestoreTest::ctrl_s_after_a_restore_writes_the_sessions_file() {
    struct Row {
        const char* name;
        // Leaves a log with unsaved QSOs; the file Ctrl+S must write after the restore, or none.
        std::function<QString(FormFixture&)> session;
    };
    const std::vector<Row> rows = {
        {"loaded",
         [](FormFixture& f) {
             const QString path = log_file_of(f, "loaded.log", 3);
             load_log(f, path);
             return path;
         }},
        {"saved",
         [](FormFixture& f) {
             f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
             const QString path = f.root() + QStringLiteral("/LOG/saved.log");
             f.dialogs.files.enqueue(path);
             f.click("save_log_cmd");
             return path;
         }},
        {"saved with Ctrl+S after a load",
         [](FormFixture& f) {
             const QString path = log_file_of(f, "again.log", 2);
             load_log(f, path);
             f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
             press_ctrl_s(f);
             return path;
         }},
        {"a new list after a save belongs to no file",
         [](FormFixture& f) {
             f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
             f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/old.log"));
             f.click("save_log_cmd");
             f.dialogs.answers.enqueue(true); // "Akar új listát készíteni?"
             f.click("uj_lista_cmd");
             return QString();
         }},
    };
    for (const Row& row : rows) {
        FormFixture f;
        f.open_log();
        const QString file = row.session(f);
        f.add_qso(QStringLiteral("20110315130000"), QStringLiteral("OK1KKK"));
        const std::string before = file.isEmpty() ? std::string() : read_bytes(file);
        crash_and_restore(f);
        QVERIFY2(f.log_changed(), row.name);

        const QString asked_for = f.root() + QStringLiteral("/LOG/named.log");
        if (file.isEmpty()) {
            f.dialogs.files.enqueue(asked_for);
        }
        press_ctrl_s(f);
        QVERIFY2(!f.log_changed(), row.name);
        if (file.isEmpty()) {
            // Asked for a name: the file of the list before "Új lista" is left as it was.
            QCOMPARE(f.dialogs.file_requests.size(), 1);
            QCOMPARE(read_bytes(f.root() + QStringLiteral("/LOG/old.log")).find("OK1KKK"), std::string::npos);
            QVERIFY2(read_bytes(asked_for).find("OK1KKK") != std::string::npos, row.name);
            continue;
        }
        QVERIFY2(f.dialogs.file_requests.isEmpty(), row.name);
        const std::string after = read_bytes(file);
        QVERIFY2(after != before && after.find("OK1KKK") != std::string::npos, row.name);
        QCOMPARE(after, vardex::compose_log_file(f.form->own_station(), f.contest_log().lines()));
    }
}

void SessionRestoreTest::a_restore_opens_the_log_panel_at_the_newest_qso_with_the_map_as_it_was() {
    struct Row {
        const char* name;
        std::function<void(FormFixture&)> map; // what the operator did with the map window
        bool open_after;
    };
    const std::vector<Row> rows = {
        {"never opened", [](FormFixture&) {}, false},
        {"open", [](FormFixture& f) { f.click("map_cmd"); }, true},
        {"opened and closed",
         [](FormFixture& f) {
             f.click("map_cmd");
             QVERIFY(map_window(f)->isVisible());
             map_window(f)->close();
         },
         false},
    };
    for (const Row& row : rows) {
        FormFixture f;
        f.open_log();
        // More QSOs than the list shows at once.
        load_log(f, log_file_of(f, "long.log", 80));
        row.map(f);
        f.add_qso(QStringLiteral("20110315235900"), QStringLiteral("OK1KKK"));
        log_list(f)->scrollToTop();
        QVERIFY2(!newest_shown_whole(f), row.name);
        crash_and_restore(f);

        QVERIFY2(f.form->log_panel()->isVisible(), row.name);
        QVERIFY2(!f.form->panel(Vardex_form::Panel::guide)->isVisible(), row.name);
        // Once the window stands: at the newest QSO, the cursor in the callsign field.
        QTRY_VERIFY2(newest_shown_whole(f), row.name);
        QVERIFY2(log_list(f)->verticalScrollBar()->value() > 0, row.name);
        QTRY_COMPARE(map_window(f)->isVisible(), row.open_after);
        if (!row.open_after) {
            QTRY_VERIFY2(f.field("kapott_hivojel_text")->hasFocus(), row.name);
        }
    }

    // A fresh start stays on the guide panel.
    FormFixture f;
    f.open_log();
    f.click("map_cmd");
    f.click("quit");
    f.form.reset();
    f.start();
    QVERIFY(f.form->panel(Vardex_form::Panel::guide)->isVisible());
    QVERIFY(!map_window(f)->isVisible());
}

QTEST_MAIN(SessionRestoreTest)
#include "session_restore_test.moc"
