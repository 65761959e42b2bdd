// The stations worked before in the running window: the completion list beside the received
// callsign and its key, the hint for conflicting evidence, and the log being kept as evidence.

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "gui/support/gui_fixture.hpp"

using vardex::gui::testing::FormFixture;
using vardex::gui::testing::write_bytes;

namespace {

const char* const kOldLog =
    "Log records:\r\nHA5XYZ              ,JN97MM,PETER          ,1,145 MHZ\r\n"
    "2026-05-02/10:00:00=OK1KKK              =059/0001/JO70AA/.=059/0001=SSB=.=00459/00459=00001=\r\n"
    "2026-05-02/10:05:00=OK1KKA              =059/0002/JO70BB/.=059/0002=SSB=.=00459/00459=00002=\r\n"
    "End\r\n";

// Another logger's report: a UTF-8 mark, blank lines first, and a locator of OK1KKK that differs.
const char* const kOtherReport =
    "\xEF\xBB\xBF\r\n\r\n[REG1TEST;1]\r\nTDate=20260905;20260906\r\nPCall=S51ZZ\r\n"
    "PWWLo=JN75DS\r\nPBand=432 MHz\r\n[QSORECORDS;2]\r\n"
    "260905;1405;OK1KKK;1;59;001;59;001;;JO70AC;155;;N;N;\r\n"
    "260905;1406;HG1KKB;1;59;002;59;002;;JN87AA;155;;N;N;\r\n[END;x]\r\n";

QStringList shown(const FormFixture& f) {
    QStringList calls;
    const auto* list = f.find<QListWidget>("call_completion");
    for (int i = 0; i < list->count(); ++i) {
        calls << list->item(i)->text();
    }
    return calls;
}

void press(const FormFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(f.field("kapott_hivojel_text"), key, modifiers);
}

// The hint for a callsign typed into a cleared entry, as leaving the field shows it.
QString hint_for(const FormFixture& f, const QString& callsign) {
    f.click("torles_cmd");
    f.type("kapott_hivojel_text", callsign);
    QTest::keyClick(f.field("kapott_hivojel_text"), Qt::Key_Tab);
    return f.find<QLabel>("known_label")->text();
}

} // namespace

class KnownStationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void completion_is_listed_and_picked_by_the_keys();
    void conflicting_evidence_is_told_and_the_kept_log_counts_at_once();
    void the_kept_log_and_its_copies_are_no_outside_evidence();
};

void KnownStationsTest::completion_is_listed_and_picked_by_the_keys() {
    FormFixture f;
    QDir().mkpath(f.root() + QStringLiteral("/LOG"));
    QDir().mkpath(f.root() + QStringLiteral("/REPORT"));
    write_bytes(f.root() + QStringLiteral("/LOG/old.log"), kOldLog);
    write_bytes(f.root() + QStringLiteral("/REPORT/s51zz.edi"), kOtherReport);
    f.form.reset();
    f.start();
    f.open_log();
    const auto* list = f.find<QListWidget>("call_completion");
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    f.add_qso(QStringLiteral("20261216120000"), QStringLiteral("OK1KKA"), QStringLiteral("JO70BB"));
    f.click("torles_cmd");

    // Two characters list nothing; from the third the calls containing them, worked ones marked.
    f.type("kapott_hivojel_text", QStringLiteral("kk"));
    QCOMPARE(shown(f), QStringList());
    f.type("kapott_hivojel_text", QStringLiteral("1kk"));
    QTRY_COMPARE_WITH_TIMEOUT(
        shown(f),
        (QStringList{QStringLiteral("HG1KKB"), QStringLiteral("OK1KKA*"), QStringLiteral("OK1KKK")}), 10000);
    // The exact callsign first.
    f.type("kapott_hivojel_text", QStringLiteral("ok1kkk"));
    QCOMPARE(shown(f).first(), QStringLiteral("OK1KKK"));

    // Ctrl+Space takes the first, Ctrl+Down and Ctrl+Up another; the focus stays in the field.
    f.type("kapott_hivojel_text", QStringLiteral("1KK"));
    press(f, Qt::Key_Space);
    QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("HG1KKB"));
    f.type("kapott_hivojel_text", QStringLiteral("1KK"));
    press(f, Qt::Key_Down);
    press(f, Qt::Key_Down);
    press(f, Qt::Key_Down); // past the end stays on the last
    press(f, Qt::Key_Up);
    press(f, Qt::Key_Space);
    QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("OK1KKA"));
    QCOMPARE(QApplication::focusWidget(), f.field("kapott_hivojel_text"));
    QCOMPARE(f.find<QLabel>("duplicate_label")->text(), QStringLiteral("DUPLA! 12:00 00001"));

    // Tab goes on as before: to the received serial, and the list is never on the way.
    press(f, Qt::Key_Tab, Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), f.field("kapott_sorszam_text"));
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JO70BB"));
}

void KnownStationsTest::conflicting_evidence_is_told_and_the_kept_log_counts_at_once() {
    FormFixture f;
    QDir().mkpath(f.root() + QStringLiteral("/LOG"));
    QDir().mkpath(f.root() + QStringLiteral("/REPORT"));
    write_bytes(f.root() + QStringLiteral("/LOG/old.log"), kOldLog);
    write_bytes(f.root() + QStringLiteral("/REPORT/s51zz.edi"), kOtherReport);
    f.form.reset();
    f.start();
    f.open_log();
    const auto leave_callsign = [&] {
        f.field("kapott_hivojel_text")->setFocus();
        QTest::keyClick(f.field("kapott_hivojel_text"), Qt::Key_Tab);
    };
    f.type("kapott_hivojel_text", QStringLiteral("OK1KKK"));
    QTRY_VERIFY_WITH_TIMEOUT((leave_callsign(), !f.field("kapott_QRA_text")->text().isEmpty()), 10000);
    // One log each: the newer wins, the other is named; the newest earlier QSO with its band.
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JO70AC"));
    QCOMPARE(f.find<QLabel>("known_label")->text(),
             QStringLiteral("ismert: JO70AC (1 log) / JO70AA (1); korábban: 2026-09-05, 432 MHz"));
    // The logging station's own header counts.
    f.click("torles_cmd");
    f.type("kapott_hivojel_text", QStringLiteral("S51ZZ"));
    leave_callsign();
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JN75DS"));

    // A QSO of the log being kept is evidence at once, and drops out when it is deleted.
    f.click("torles_cmd");
    f.add_qso(QStringLiteral("20261216120000"), QStringLiteral("YU1NEW"), QStringLiteral("KN04AA"));
    f.click("torles_cmd");
    f.type("kapott_hivojel_text", QStringLiteral("YU1NEW"));
    QCOMPARE(shown(f), QStringList{QStringLiteral("YU1NEW*")});
    leave_callsign();
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("KN04AA"));
    QCOMPARE(f.find<QLabel>("known_label")->text(), QStringLiteral("ismert: KN04AA (ebben a logban)"));
    f.click("torles_cmd");
    f.select_row(0);
    f.dialogs.answers.enqueue(true);
    f.click("QSO_torol_cmd");
    f.type("kapott_hivojel_text", QStringLiteral("YU1NEW"));
    QCOMPARE(shown(f), QStringList());
    leave_callsign();
    QCOMPARE(f.field("kapott_QRA_text")->text(), QString());
}

// The log saved, saved again under a new name and restored after a crash: each copy it left in LOG
// is this log, not an earlier one; the earlier contest's log counts all along.
void KnownStationsTest::the_kept_log_and_its_copies_are_no_outside_evidence() {
    FormFixture f;
    QDir().mkpath(f.root() + QStringLiteral("/LOG"));
    write_bytes(f.root() + QStringLiteral("/LOG/old.log"), kOldLog);
    f.form.reset();
    f.start();
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("PETER"), 1);
    f.field("tx_PBand")->setText(QStringLiteral("145 MHZ"));
    f.open_log();
    const QString earlier = QStringLiteral("ismert: JO70AA (1 log); korábban: 2026-05-02, 145 MHz");
    const QString only_here = QStringLiteral("ismert: KN04FS (ebben a logban)");
    QTRY_COMPARE_WITH_TIMEOUT(hint_for(f, QStringLiteral("OK1KKK")), earlier, 10000);
    f.click("torles_cmd");
    f.add_qso(QStringLiteral("20261218140510"), QStringLiteral("YU1NEW"), QStringLiteral("KN04FS"));
    f.add_qso(QStringLiteral("20261218140620"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
    f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/contest.log"));
    f.click("save_log_cmd");
    QCOMPARE(hint_for(f, QStringLiteral("YU1NEW")), only_here);
    QCOMPARE(hint_for(f, QStringLiteral("OK1KKK")), earlier);

    // Saved under a new name: the first file is read again, and is still this log.
    f.click("torles_cmd");
    f.add_qso(QStringLiteral("20261218140730"), QStringLiteral("S51A"), QStringLiteral("JN75DS"));
    f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/contest-2.log"));
    f.click("save_log_cmd");
    QCOMPARE(hint_for(f, QStringLiteral("YU1NEW")), only_here);
    QCOMPARE(hint_for(f, QStringLiteral("S51A")), QStringLiteral("ismert: JN75DS (ebben a logban)"));

    // A crash and a restore: both saved files are copies of the restored log.
    f.click("torles_cmd");
    f.add_qso(QStringLiteral("20261218140840"), QStringLiteral("DL1ABC"), QStringLiteral("JO62QM"));
    f.form.reset();
    f.dialogs.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    f.open_log();
    QCOMPARE(f.contest_log().size(), std::size_t{4});
    QTRY_COMPARE_WITH_TIMEOUT(hint_for(f, QStringLiteral("OK1KKK")), earlier, 10000);
    QCOMPARE(hint_for(f, QStringLiteral("YU1NEW")), only_here);
    QCOMPARE(hint_for(f, QStringLiteral("S51A")), QStringLiteral("ismert: JN75DS (ebben a logban)"));
}

QTEST_MAIN(KnownStationsTest)
#include "known_stations_test.moc"
