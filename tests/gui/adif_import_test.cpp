// "ADIF beolvasás" of a big file: it runs in slices between turns of the event loop with its
// progress on the status line, a cancel keeps what went in, the store takes the import in one
// transaction, and the list model hears of each slice once.

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>

#include "core/text/text.hpp"
#include "gui/log/log_list_model.hpp"
#include "gui/support/gui_fixture.hpp"
#include "support/adif_records.hpp"
#include "support/log_lines.hpp"

using vardex::gui::LogPanel;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::LogPanelFixture;
using vardex::gui::testing::ScriptedClock;
using vardex::gui::testing::ScriptedDialogs;

namespace {

constexpr int kRecords = 20000;

// What the panel tells the store.
struct JournalSpy : vardex::gui::LogJournal {
    int added_lines = 0, imported_lines = 0, imports_done = 0;
    void added(std::size_t, const std::string&) override { ++added_lines; }
    void imported(std::size_t, const std::string&) override { ++imported_lines; }
    void import_done() override { ++imports_done; }
    void removed(std::size_t) override {}
    void overwritten(std::size_t, std::size_t, const std::string&) override {}
    void cleared() override {}
    void loaded(const std::vector<std::string>&, const vardex::OwnStation&, const QString&) override {}
    void saved(const QString&) override {}
};

// The progress notices told so far: how many records had been taken in each.
QList<int> progress_taken(const ScriptedDialogs& dialogs) {
    QList<int> taken;
    const QString lead = QStringLiteral("ADIF beolvasás: ");
    for (const auto& [text, kind] : dialogs.notices) {
        if (text.startsWith(lead) && text.endsWith(QStringLiteral(" / %1").arg(kRecords))) {
            taken << text.mid(lead.size()).section(QLatin1Char(' '), 0, 0).toInt();
        }
    }
    return taken;
}

void start_import(vardex::gui::testing::WidgetDriver& f, const QString& file) {
    f.dialogs.files.enqueue(file);
    f.log()->adif_load_cmd_Click();
}

} // namespace

// The log panel open for the own station, the journal spy listening, and a file of kRecords
// records: the file's path.
QString ready_for_big_import(LogPanelFixture& f, JournalSpy& journal) {
    f.log()->set_journal(&journal);
    f.own_station(QStringLiteral("HG0VDX"), QStringLiteral("JN97LM"), QString(), 0);
    f.station.tx_PBand = "145 MHZ";
    f.open_log();
    const QString file = f.dir.filePath(QStringLiteral("big.adi"));
    vardex::gui::testing::write_bytes(file, vardex::testing::adif_file(kRecords));
    return file;
}

class AdifImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void a_big_import_turns_the_event_loop_and_shows_its_progress();
    void a_cancel_keeps_what_went_in_and_says_how_far();
    void the_views_hear_of_a_batch_once_data();
    void the_views_hear_of_a_batch_once();
};

void AdifImportTest::a_big_import_turns_the_event_loop_and_shows_its_progress() {
    LogPanelFixture f;
    JournalSpy journal;
    const QString file = ready_for_big_import(f, journal);

    start_import(f, file);
    QVERIFY(f.log()->importing());
    QVERIFY(f.find<QPushButton>("import_cancel_cmd")->isVisibleTo(f.top()));
    // A zero timer set now fires while the import still runs: the event loop turns meanwhile.
    bool turned_inside = false, fired = false;
    QTimer::singleShot(0, f.top(), [&] {
        fired = true;
        turned_inside = f.log()->importing();
    });
    QTRY_VERIFY(fired);
    QVERIFY(turned_inside);
    QTRY_VERIFY_WITH_TIMEOUT(!f.log()->importing(), 60000);

    const QList<int> taken = progress_taken(f.dialogs);
    QVERIFY2(std::any_of(taken.begin(), taken.end(), [](int n) { return n > 0 && n < kRecords; }),
             qPrintable(QString::number(taken.size())));
    QVERIFY(std::is_sorted(taken.begin(), taken.end()));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.front(),
             QStringLiteral("%1 QSO hozzáadva, 0 kihagyva (már a LOG-ban), 0 elutasítva").arg(kRecords));
    // Each record saw the ones before it: the serials run on, the log is in time order.
    const vardex::ContestLog& log = f.log()->contest_log();
    QCOMPARE(log.size(), std::size_t{kRecords});
    QCOMPARE(log.highest_serial(), kRecords);
    QVERIFY(std::is_sorted(log.lines().begin(), log.lines().end(), [](const auto& a, const auto& b) {
        return vardex::compare_ignoring_case(a, b) < 0;
    }));
    // The store is told the import as one: its lines, then once that it is over.
    QCOMPARE(journal.imported_lines, kRecords);
    QCOMPARE(journal.imports_done, 1);
    QCOMPARE(journal.added_lines, 0);
    QVERIFY(!f.find<QPushButton>("import_cancel_cmd")->isVisibleTo(f.top()));
    QVERIFY(f.find<QPushButton>("adif_load_cmd")->isEnabled());
}

void AdifImportTest::a_cancel_keeps_what_went_in_and_says_how_far() {
    LogPanelFixture f;
    JournalSpy journal;
    const QString file = ready_for_big_import(f, journal);

    start_import(f, file);
    QTRY_VERIFY(!progress_taken(f.dialogs).isEmpty() && progress_taken(f.dialogs).back() > 0);
    QVERIFY(f.log()->importing());
    f.click("import_cancel_cmd");
    QVERIFY(!f.log()->importing());

    const std::size_t kept = f.log()->contest_log().size();
    QVERIFY(kept > 0 && kept < std::size_t{kRecords});
    QCOMPARE(journal.imported_lines, static_cast<int>(kept));
    QCOMPARE(journal.imports_done, 1);
    const QString stopped =
        QStringLiteral("ADIF beolvasás leállítva: %1 / %2 rekord, %1 QSO felvéve").arg(kept).arg(kRecords);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(
        f.dialogs.messages.front().startsWith(stopped + QStringLiteral("\r\n%1 QSO hozzáadva").arg(kept)),
        qPrintable(f.dialogs.messages.front()));
    QCOMPARE(f.dialogs.notices.back().first, stopped);
    QVERIFY(f.log_changed());
}

void AdifImportTest::the_views_hear_of_a_batch_once_data() {
    QTest::addColumn<QStringList>("batch");
    QTest::addColumn<int>("inserts");
    QTest::addColumn<int>("resets");
    QTest::newRow("after the known rows")
        << QStringList{QStringLiteral("13:00:00"), QStringLiteral("12:30:00")} << 1 << 0;
    QTest::newRow("among the known rows")
        << QStringList{QStringLiteral("13:00:00"), QStringLiteral("11:00:00")} << 0 << 1;
}

void AdifImportTest::the_views_hear_of_a_batch_once() {
    QFETCH(QStringList, batch);
    QFETCH(int, inserts);
    QFETCH(int, resets);
    const auto line = [](const QString& time, const char* call) {
        vardex::testing::Qso qso;
        qso.time = "2011-03-15/" + time.toStdString();
        qso.callsign = call;
        return vardex::testing::log_line(qso);
    };
    vardex::gui::LogListModel model;
    model.add(line(QStringLiteral("10:00:00"), "HA1AA"));
    model.add(line(QStringLiteral("12:00:00"), "HA2BB"));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy lines(&model, &vardex::gui::LogListModel::lines_added);
    model.begin_batch();
    for (const QString& time : batch) {
        model.add(line(time, "OK1XX"));
    }
    // The views still see the rows they knew until the batch ends.
    QCOMPARE(model.rowCount(), resets > 0 ? 4 : 2);
    model.end_batch();
    QCOMPARE(inserted.size(), inserts);
    QCOMPARE(reset.size(), resets);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(model.rowCount(), 4);
    if (inserts > 0) {
        QCOMPARE(inserted.front().at(1).toInt(), 2);
        QCOMPARE(inserted.front().at(2).toInt(), 3);
    }
    QVERIFY(std::is_sorted(model.log().lines().begin(), model.log().lines().end()));
}

QTEST_MAIN(AdifImportTest)
#include "adif_import_test.moc"
