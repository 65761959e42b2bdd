/*
 * Drives the log panel through its own buttons and entry fields and checks what adding, editing,
 * overwriting, deleting, saving and loading do to the log lines, the total, the serials and the
 * changed flag. A test builds a fixture, fills the log, queues the answers and file names the
 * scripted dialogs will give, clicks, and then compares the log with a copy taken before. The
 * queue has to be filled before the click, because the question is met while the click is handled.
 * Tests share no state: each one starts from a fixture of its own, and cleanup() checks the dialog
 * script after each.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QTest>

#include "core/log/log_file.hpp"
#include "gui/support/gui_fixture.hpp"
#include "support/log_lines.hpp"

using vardex::gui::testing::FormFixture;
using vardex::gui::testing::LogPanelFixture;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::WidgetDriver;
using vardex::gui::testing::write_bytes;

namespace {

// Edit and delete give this message when no row is highlighted, and overwrite gives it when the
// serial in the entry is not in the log.
const QString kNothingSelected = QStringLiteral("Nincs kijelölt QSO!");

// The log as text, in its stored order. Taken before and after a click, it shows whether a refused
// or cancelled action left every line as it was.
QStringList lines(const WidgetDriver& f) {
    QStringList all;
    for (const auto& line : f.contest_log().lines()) {
        all.append(vardex::gui::testing::text_of(line));
    }
    return all;
}

// Three QSOs entered in the order 12:30, 12:10, 12:20 (serials 1, 2, 3).
void three_qsos(const WidgetDriver& f) {
    f.open_log();
    // The log sorts by time, so the rows differ from the serials: row 0 is HA2BB (serial 2), row 1
    // is HA3CC (serial 3) and row 2 is HA1AA (serial 1). The tests that select a row after this
    // rely on that order. The log also counts as changed now, so a load asks before it goes on.
    f.add_qso(QStringLiteral("20110315123000"), QStringLiteral("HA1AA"));
    f.add_qso(QStringLiteral("20110315121000"), QStringLiteral("HA2BB"));
    f.add_qso(QStringLiteral("20110315122000"), QStringLiteral("HA3CC"));
}

} // namespace

// Qt Test runs each private slot as a test, except cleanup(), which it calls after every test, and
// the slot ending in _data, which supplies rows to the test of the same name.
class LogEditingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A question or a file request that no script answered fails the test that met it.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void add_composes_the_line_and_moves_on();
    void add_keeps_time_order();
    void a_qso_whose_points_do_not_fit_is_not_added();
    void edit_takes_the_selected_line_back();
    void edit_without_selection();
    void overwrite_flows();
    void overwrite_that_does_not_fit_keeps_the_old_line();
    void delete_flows();
    void new_list_flows();
    void duplicate_check();
    void save_flows();
    void a_failed_save_says_so();
    void load_round_trip();
    void load_asks_first_when_the_log_changed();
    void a_wrong_file_leaves_the_log_data();
    void a_wrong_file_leaves_the_log();
    void a_file_without_end_keeps_its_lines();
    void an_empty_log_file_keeps_log_changed();
    void the_total_follows_load_overwrite_and_delete();
    void a_big_file_loads_beside_the_window();
};

// Row 2 of the mode list stands for CW. No report is typed, yet the expected line has 599 on both
// sides, where the tests that leave the mode alone get 059.
void LogEditingTest::add_composes_the_line_and_moves_on() {
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    f.pick("mod_combo", 2);
    f.click("torles_cmd");
    f.type("log_ido", QStringLiteral("20110315123456"));
    f.type("kapott_hivojel_text", QStringLiteral("qq1abc"));
    f.type("kapott_sorszam_text", QStringLiteral("12"));
    f.type("kapott_QRA_text", QStringLiteral("jn97kr"));
    f.type("kuldott_sorszam_text", QStringLiteral("5"));
    f.type("log_sorszam_text", QStringLiteral("00005"));
    // Distance and points are put in directly, so the result does not hang on the distance
    // calculation: 123 becomes 00123 twice in the line and 000123 in the total.
    f.field("tavolsag_text")->setText(QStringLiteral("123"));
    f.field("pontszam_text")->setText(QStringLiteral("123"));
    f.click("log_hozzaad_cmd");
    // The line has fixed columns: the time takes 19 characters and a '=', so the callsign starts
    // at 20 and is padded to 20 characters. Typed letters come out as capitals and the serials 12
    // and 5 as 0012 and 0005. Other tests cut their fields out of the line by these positions.
    QCOMPARE(
        lines(f),
        QStringList{QStringLiteral(
            "2011-03-15/12:34:56=QQ1ABC              =599/0012/JN97KR/.=599/0005=CW =.=00123/00123=00005=")});
    QCOMPARE(f.field("ossz_pontszam_text")->text(), QStringLiteral("000123"));
    // Both serials step on after an add, one keeping its five digits and the other without leading
    // zeros. The callsign stays in the entry until it is cleared.
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00006"));
    QCOMPARE(f.field("kuldott_sorszam_text")->text(), QStringLiteral("6"));
    QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("QQ1ABC"));
    QCOMPARE(f.log_changed(), 1);
    // Nothing is tested before adding: an empty entry is logged too.
    f.click("torles_cmd");
    f.click("log_hozzaad_cmd");
    QCOMPARE(f.contest_log().size(), std::size_t{2});
    QVERIFY(f.dialogs.messages.isEmpty());
}

void LogEditingTest::add_keeps_time_order() {
    LogPanelFixture f;
    three_qsos(f);
    // Same time as HA3CC, which is already in the log: the new QSO is expected above it, between
    // 12:10 and 12:30.
    f.add_qso(QStringLiteral("20110315122000"), QStringLiteral("HA0ZZ"));
    const QStringList all = lines(f);
    QCOMPARE(all.size(), 4);
    QCOMPARE(all[0].mid(20, 5), QStringLiteral("HA2BB"));
    QCOMPARE(all[1].mid(20, 5), QStringLiteral("HA0ZZ"));
    QCOMPARE(all[2].mid(20, 5), QStringLiteral("HA3CC"));
    QCOMPARE(all[3].mid(20, 5), QStringLiteral("HA1AA"));
    // The serial follows the order of entry, not the place in the list: the fourth QSO landed in
    // row 1, and the next serial is still 5.
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00005"));
    QCOMPARE(f.find<QAbstractItemView>("log_lista")->model()->rowCount(), 4);
}

void LogEditingTest::a_qso_whose_points_do_not_fit_is_not_added() {
    LogPanelFixture f;
    // AA00AA and RR99XX are opposite corners of the locator grid, one at each pole, about 20000 km
    // apart. With row 8 of szorzo_combo the points then need more than the five digits the line
    // has for them.
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("AA00AA"), QStringLiteral("P"), 1);
    f.open_log();
    f.pick("szorzo_combo", 8);
    f.field("kapott_QRA_text")->setText(QStringLiteral("RR99XX"));
    f.click("tavolsag_szamolo_cmd");
    // Checks the setup itself: with five digits or fewer the add would be accepted and the rest of
    // the test would prove nothing.
    QVERIFY(f.field("pontszam_text")->text().size() > 5);
    f.click("log_hozzaad_cmd");
    QVERIFY(f.contest_log().empty());
    QCOMPARE(f.dialogs.beeps, 1);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages.front().contains(QStringLiteral("nincs rögzítve")));
    // A refused add leaves no trace: the log is not marked as changed and no serial is used up.
    QCOMPARE(f.log_changed(), 0);
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00001"));
}

void LogEditingTest::edit_takes_the_selected_line_back() {
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    f.type("log_ido", QStringLiteral("20110315123456"));
    f.type("kapott_hivojel_text", QStringLiteral("HA1AA"));
    f.type("kapott_sorszam_text", QStringLiteral("7"));
    f.type("kapott_QRA_text", QStringLiteral("JN96MM"));
    // Neither distance nor points are typed. Leaving the locator field is enough to fill them:
    // JN97MM to JN96MM is one degree of latitude, about 111 km, which the edit below brings back
    // as 00111.
    QTest::keyClick(f.field("kapott_QRA_text"), Qt::Key_Tab);
    f.click("log_hozzaad_cmd");
    f.click("torles_cmd");
    QTest::mouseClick(f.find<QCheckBox>("real_time_check"), Qt::LeftButton);
    f.select_row(0);
    f.click("edit_cmd");
    // Edit switches real_time_check off, and edit_without_selection expects the same even when
    // there is no line to take back.
    QVERIFY(!f.find<QCheckBox>("real_time_check")->isChecked());
    QCOMPARE(f.field("log_ido")->displayText(), QStringLiteral("2011-03-15/12:34:56"));
    // The fields get the columns of the line as they stand, so the callsign returns with its 15
    // padding blanks and the serial 7 as 0007.
    QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("HA1AA               "));
    QCOMPARE(f.field("kapott_riport_text")->text(), QStringLiteral("059"));
    QCOMPARE(f.field("kapott_sorszam_text")->text(), QStringLiteral("0007"));
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JN96MM"));
    QCOMPARE(f.field("kuldott_sorszam_text")->text(), QStringLiteral("0001"));
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00001"));
    QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("00111"));
    QCOMPARE(f.field("pontszam_text")->text(), QStringLiteral("00111"));
    // Each field shows its text from the first character, not the end of the padded callsign.
    for (const char* name : {"log_ido", "kapott_hivojel_text", "kapott_riport_text", "kapott_sorszam_text",
                             "kapott_QRA_text", "kuldott_riport_text", "kuldott_sorszam_text",
                             "log_sorszam_text", "tavolsag_text", "pontszam_text"}) {
        // QLineEdit leaves the cursor at the end of a text that is set from code, so the panel has
        // to move it back to the start in each of these fields.
        QVERIFY2(f.field(name)->cursorPosition() == 0, name);
    }
}

void LogEditingTest::edit_without_selection() {
    LogPanelFixture f;
    three_qsos(f);
    QTest::mouseClick(f.find<QCheckBox>("real_time_check"), Qt::LeftButton);
    // HA3CC, still in the entry from the last add. An edit with nothing selected must not touch
    // it.
    const QString before = f.field("kapott_hivojel_text")->text();
    f.click("edit_cmd");
    QCOMPARE(f.dialogs.messages, QStringList{kNothingSelected});
    QCOMPARE(f.dialogs.beeps, 1);
    QVERIFY(!f.find<QCheckBox>("real_time_check")->isChecked());
    QCOMPARE(f.field("kapott_hivojel_text")->text(), before);
}

void LogEditingTest::overwrite_flows() {
    LogPanelFixture f;
    three_qsos(f);
    QTest::mouseClick(f.find<QCheckBox>("real_time_check"), Qt::LeftButton);
    // Delete the 12:10 QSO, then take serial 3 (12:20) back and change its callsign.
    f.select_row(0);
    // The Yes is for the delete question. With HA2BB gone, row 0 is the 12:20 QSO with serial 3.
    f.dialogs.answers.enqueue(true);
    f.click("QSO_torol_cmd");
    f.select_row(0);
    f.click("edit_cmd");
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00003"));
    f.type("kapott_hivojel_text", QStringLiteral("HA9NEW"));
    const QStringList before = lines(f);

    // First the No: the log stays as it was and real_time_check stays off, so the edit is still
    // open. The same click with a Yes then writes the line.
    f.dialogs.answers.enqueue(false);
    f.click("log_felulir_cmd");
    QCOMPARE(f.dialogs.questions.last().question_text,
             QStringLiteral("Felulírja a(z) 00003 sorszámu QSO-t?"));
    QCOMPARE(f.dialogs.questions.last().question_index, 9);
    QCOMPARE(lines(f), before);
    QVERIFY(!f.find<QCheckBox>("real_time_check")->isChecked());

    f.dialogs.answers.enqueue(true);
    f.click("log_felulir_cmd");
    const QStringList after = lines(f);
    QCOMPARE(after.size(), 2);
    QCOMPARE(after[0].mid(20, 6), QStringLiteral("HA9NEW"));
    // Column 86 is where the five-digit serial starts. The overwritten line keeps serial 3 and its
    // place, since its time did not change.
    QCOMPARE(after[0].mid(86, 5), QStringLiteral("00003"));
    QCOMPARE(after[1], before[1]);
    QVERIFY(f.find<QCheckBox>("real_time_check")->isChecked());
    // The edit had put 00003 into this field. It must move on to the next new serial, or the
    // following add would repeat the number of a QSO already in the log.
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00004"));
    // The highlight is on the new line, so a following delete or edit hits the QSO just written.
    QCOMPARE(f.log()->selected_row(), 0);

    // A serial that is not in the log.
    f.dialogs.reset();
    // Row 0 is still highlighted here, yet the message says nothing is selected: overwrite finds
    // its target by the serial in this field, not by the highlight.
    f.field("log_sorszam_text")->setText(QStringLiteral("00099"));
    f.click("log_felulir_cmd");
    QCOMPARE(f.dialogs.messages, QStringList{kNothingSelected});
    QVERIFY(f.dialogs.questions.isEmpty());
    QCOMPARE(lines(f), after);
}

void LogEditingTest::overwrite_that_does_not_fit_keeps_the_old_line() {
    LogPanelFixture f;
    three_qsos(f);
    f.field("log_sorszam_text")->setText(QStringLiteral("00002"));
    // Six digits, one more than the line can hold. The Yes is queued all the same, so it is the
    // points that stop the overwrite and not the answer.
    f.field("pontszam_text")->setText(QStringLiteral("100000"));
    const QStringList before = lines(f);
    f.dialogs.answers.enqueue(true);
    f.click("log_felulir_cmd");
    QCOMPARE(lines(f), before);
    QCOMPARE(f.dialogs.messages.size(), 1);
}

void LogEditingTest::delete_flows() {
    LogPanelFixture f;
    three_qsos(f);
    f.dialogs.answers.enqueue(true);
    f.click("uj_lista_cmd"); // start from log_changed 0
    three_qsos(f);
    // Saving puts the changed flag back to 0, so the flag seen after the delete can only come from
    // the delete. The reset below drops the message of the save, which would otherwise stand in
    // the list compared next.
    f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/saved.log"));
    f.click("save_log_cmd");
    QCOMPARE(f.log_changed(), 0);
    f.dialogs.reset();

    // Neither adding nor saving highlights a row, so this delete has no target and no question is
    // asked.
    f.click("QSO_torol_cmd");
    QCOMPARE(f.dialogs.messages, QStringList{kNothingSelected});
    QVERIFY(f.dialogs.questions.isEmpty());

    // Row 1 is HA3CC at 12:20. Once it is deleted, row 1 is HA1AA at 12:30.
    f.select_row(1);
    f.dialogs.answers.enqueue(false);
    f.click("QSO_torol_cmd");
    QCOMPARE(f.dialogs.questions.last().question_text, QStringLiteral("Törli a kijelölt QSO-t?"));
    QCOMPARE(f.contest_log().size(), std::size_t{3});
    QCOMPARE(f.log_changed(), 0);

    const QString total = f.field("ossz_pontszam_text")->text();
    const QString serial = f.field("log_sorszam_text")->text();
    f.dialogs.answers.enqueue(true);
    f.click("QSO_torol_cmd");
    QCOMPARE(f.contest_log().size(), std::size_t{2});
    QCOMPARE(lines(f)[1].mid(20, 5), QStringLiteral("HA1AA"));
    QCOMPARE(f.log_changed(), 1);
    // No neighbour inherits the highlight: a second delete asks for a QSO to be picked.
    QCOMPARE(f.log()->selected_row(), -1);
    f.dialogs.reset();
    f.click("QSO_torol_cmd");
    QCOMPARE(f.dialogs.messages, QStringList{kNothingSelected});
    QCOMPARE(f.contest_log().size(), std::size_t{2});
    // The total follows the deletion (the claimed score is read from it).
    QCOMPARE(f.field("ossz_pontszam_text")->text(),
             vardex::gui::testing::text_of(vardex::ossz_pontszam_szamolas(f.contest_log())));
    // The total must also have moved, which shows that the deleted QSO had points and that the
    // check above did not pass on an unchanged field.
    QVERIFY(f.field("ossz_pontszam_text")->text() != total);
    // A deleted QSO does not give its serial back.
    QCOMPARE(f.field("log_sorszam_text")->text(), serial);
    QVERIFY(!f.dialogs.unexpected);
}

void LogEditingTest::new_list_flows() {
    LogPanelFixture f;
    three_qsos(f);
    f.dialogs.answers.enqueue(false);
    f.click("uj_lista_cmd");
    QCOMPARE(f.dialogs.questions.last().question_text, QStringLiteral("Akar új listát készíteni?"));
    QCOMPARE(f.contest_log().size(), std::size_t{3});
    QCOMPARE(f.log_changed(), 1);
    f.dialogs.answers.enqueue(true);
    f.click("uj_lista_cmd");
    QVERIFY(f.contest_log().empty());
    QCOMPARE(f.log_changed(), 0);
    // A new list empties the log but does not restart the serials: after three QSOs the next one
    // is still 4.
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00004"));
}

void LogEditingTest::duplicate_check() {
    // The only test here on FormFixture, because the search for repeated callsigns is started by
    // edi_calculate_cmd and not by a button of the log panel tests.
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    // A QSO without a callsign stands first in the log, and the search has to get past it without
    // reporting it.
    f.add_qso(QStringLiteral("20110315120000"), QString());
    f.add_qso(QStringLiteral("20110315120100"), QStringLiteral("HA1AA"));
    f.add_qso(QStringLiteral("20110315120200"), QStringLiteral("HA2BB"));
    f.add_qso(QStringLiteral("20110315120300"), QStringLiteral("HA1AA"));
    // The claimed-result calculation finds the repeated callsign and highlights it in the log list.
    f.click("jegyzokonyv_cmd");
    f.click("edi_calculate_cmd");
    // HA1AA has serials 2 and 4. The later one is reported and highlighted, and serial 4 is row 3
    // because rows count from 0.
    QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Dupla hívójelet találtam 00004 !"));
    QCOMPARE(f.log()->selected_row(), 3);
}

void LogEditingTest::save_flows() {
#ifdef Q_OS_WIN
    QSKIP("the expected folder is joined with '/'; on Windows the program joins its folders with '\\'");
#endif
    LogPanelFixture f;
    f.open_log();
    // With an empty log the save stops before it asks for a file name.
    f.click("save_log_cmd");
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Nincs mit menteni!")});
    QCOMPARE(f.dialogs.beeps, 1);
    QVERIFY(f.dialogs.file_requests.isEmpty());

    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    f.dialogs.reset();
    // An empty name is a file request that was given up: no message, no beep, and the log still
    // counts as changed.
    f.dialogs.files.enqueue(QString());
    f.click("save_log_cmd");
    QCOMPARE(f.dialogs.file_requests.size(), 1);
    const auto& request = f.dialogs.file_requests.front();
    // Saving asks with mode 2; load_round_trip expects mode 1 for loading.
    QCOMPARE(request.mode, 2);
    QCOMPARE(request.extension, QStringLiteral("log"));
    QCOMPARE(request.start_directory, f.root() + QStringLiteral("/LOG"));
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.log_changed(), 1);

    // The name has no extension and the file is read back under exactly this name, so the save
    // adds none.
    const QString path = f.root() + QStringLiteral("/LOG/contest");
    f.dialogs.files.enqueue(path);
    f.click("save_log_cmd");
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Elmentve!")});
    QCOMPARE(f.dialogs.beeps, 0);
    QCOMPARE(f.log_changed(), 0);
    const QByteArray bytes = QByteArray::fromStdString(read_bytes(path));
    QVERIFY(bytes.startsWith("Log records:\r\n"));
    QVERIFY(bytes.endsWith("=00001=\r\nEnd\r\n"));
}

void LogEditingTest::a_failed_save_says_so() {
    LogPanelFixture f;
    three_qsos(f);
    const QString path = f.root() + QStringLiteral("/LOG");
    f.dialogs.files.enqueue(path); // a folder stands there
    f.click("save_log_cmd");
    QCOMPARE(f.dialogs.beeps, 1);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages.front() != QStringLiteral("Elmentve!"));
    QVERIFY(f.dialogs.messages.front().contains(path));
    // The flag stays at 1 after a failed save, so a later load still asks before it replaces the
    // QSOs.
    QCOMPARE(f.log_changed(), 1);
    QVERIFY(QFileInfo(path).isDir());
}

void LogEditingTest::load_round_trip() {
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ/P"), QStringLiteral("JN97"), QStringLiteral("PÉTER"), 2);
    f.station.tx_PBand = "432 MHZ";
    three_qsos(f);
    const QStringList saved = lines(f);
    const QString path = f.root() + QStringLiteral("/LOG/round.log");
    f.dialogs.files.enqueue(path);
    f.click("save_log_cmd");

    // A second fixture with a log and a station of its own, so whatever it shows after the load
    // came through the file.
    LogPanelFixture g;
    g.open_log();
    g.dialogs.files.enqueue(path);
    g.click("load_log_cmd");
    QCOMPARE(g.dialogs.file_requests.front().mode, 1);
    QCOMPARE(lines(g), saved);
    QCOMPARE(g.station.hivojel_text, std::string("HA5XYZ/P"));
    // The locator keeps the blanks that fill its six columns, while the callsign comes back
    // without padding. The operator's name is held in CP1250, so the expected text is converted
    // before it is compared.
    QCOMPARE(g.station.QRA_text, std::string("JN97  "));
    QCOMPARE(g.station.kezelo_text, vardex::utf8_to_cp1250("PÉTER"));
    QCOMPARE(g.station.sex_index, 2);
    QCOMPARE(g.station.tx_PBand, std::string("432 MHZ"));
    QCOMPARE(g.log_changed(), false);
    QVERIFY(g.dialogs.messages.isEmpty());
    QVERIFY(g.dialogs.questions.isEmpty());
}

void LogEditingTest::load_asks_first_when_the_log_changed() {
    LogPanelFixture f;
    three_qsos(f);
    const QStringList before = lines(f);
    f.dialogs.answers.enqueue(false);
    f.click("load_log_cmd");
    QCOMPARE(f.dialogs.questions.last().question_text, QStringLiteral("A LOG megváltozott, folytatja?"));
    // The question comes before the file request, so a No ends the load without asking for a name.
    QVERIFY(f.dialogs.file_requests.isEmpty());
    QCOMPARE(lines(f), before);

    // Yes, then a file that is not there: told, and the log stays.
    f.dialogs.answers.enqueue(true);
    f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/missing.log"));
    f.click("load_log_cmd");
    QCOMPARE(f.dialogs.beeps, 1);
    QVERIFY(f.dialogs.messages.last().contains(QStringLiteral("missing.log")));
    QCOMPARE(lines(f), before);
    QCOMPARE(f.log_changed(), 1);
    QVERIFY(!f.dialogs.unexpected);
}

// The first line must match exactly, so one trailing blank already makes it another kind of file.
// A right first line with nothing after it gets the other message, because the file ends where the
// own station should follow.
void LogEditingTest::a_wrong_file_leaves_the_log_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("first line with a trailing blank")
        << QByteArray("Log records: \r\nX,Y\r\nEnd\r\n") << QStringLiteral("Nem LOG file!");
    QTest::newRow("binary bytes") << QByteArray("\x01\x02") << QStringLiteral("Nem LOG file!");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("Nem LOG file!");
    QTest::newRow("ends before the own-station line")
        << QByteArray("Log records:\r\n") << QStringLiteral("File vég hiba!");
}

void LogEditingTest::a_wrong_file_leaves_the_log() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    LogPanelFixture f;
    three_qsos(f);
    f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/saved.log"));
    // The save clears the changed flag, so the load below asks nothing and no answer is queued for
    // it.
    f.click("save_log_cmd");
    const QStringList before = lines(f);
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.dialogs.reset();
    const QString path = f.root() + QStringLiteral("/LOG/wrong.log");
    write_bytes(path, bytes.toStdString());
    f.dialogs.files.enqueue(path);
    f.click("load_log_cmd");
    // The whole record of the dialogs in order: one beep, then the message, and no question.
    QCOMPARE(f.dialogs.told(), (QStringList{QStringLiteral("beep"), QStringLiteral("message:") + message}));
    QCOMPARE(lines(f), before);
    QCOMPARE(f.station.hivojel_text, std::string("HA5XYZ"));
    QCOMPARE(f.log_changed(), false);
}

void LogEditingTest::a_file_without_end_keeps_its_lines() {
    LogPanelFixture f;
    f.open_log();
    const QString path = f.root() + QStringLiteral("/LOG/cut.log");
    write_bytes(path, "Log records:\r\nHA5XYZ              ,JN97MM,PETER          ,1,145 MHZ\r\n"
                      "2011-03-15/12:00:00=B=\r\n2011-03-15/11:00:00=A=\r\n");
    f.dialogs.files.enqueue(path);
    f.click("load_log_cmd");
    // The file has 12:00 before 11:00, and the load sorts them. Lines this short are kept as they
    // stand, even without the usual columns.
    QCOMPARE(lines(f), (QStringList{QStringLiteral("2011-03-15/11:00:00=A="),
                                    QStringLiteral("2011-03-15/12:00:00=B=")}));
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("File vég hiba!")});
    QCOMPARE(f.station.sex_index, 1);
    // Despite the message this counts as a finished load: the station is taken over and the log is
    // unchanged.
    QCOMPARE(f.log_changed(), 0);
}

void LogEditingTest::an_empty_log_file_keeps_log_changed() {
    LogPanelFixture f;
    three_qsos(f);
    const QString path = f.root() + QStringLiteral("/LOG/empty.log");
    write_bytes(path, "Log records:\r\nHA5XYZ              ,JN97MM,PETER          ,1,145 MHZ\r\nEnd\r\n");
    f.dialogs.answers.enqueue(true);
    f.dialogs.files.enqueue(path);
    f.click("load_log_cmd");
    QVERIFY(f.contest_log().empty());
    // The flag was 1 from the three QSOs, and a file without any QSO does not clear it although
    // the log is now empty.
    QCOMPARE(f.log_changed(), 1);
    QVERIFY(f.dialogs.messages.isEmpty());
}

void LogEditingTest::the_total_follows_load_overwrite_and_delete() {
    // The claimed score of the report is read from the total, so it never lags behind the log.
    LogPanelFixture f;
    f.open_log();
    const QString path = f.root() + QStringLiteral("/LOG/points.log");
    write_bytes(
        path,
        "Log records:\r\nHA5XYZ              ,JN97MM,PETER          ,1,145 MHZ\r\n"
        "2011-03-15/11:00:00=HA1AA               =059/0001/JN96MM/.=059/0001=SSB=.=00111/00111=00001=\r\n"
        "2011-03-15/12:00:00=HA2BB               =059/0001/JN97MN/.=059/0002=SSB=.=00004/00004=00002=\r\n"
        "End\r\n");
    f.dialogs.files.enqueue(path);
    f.click("load_log_cmd");
    // 111 + 4 = 115. Changing the second QSO from 4 to 40 points gives 151, and deleting the first
    // leaves 40.
    QCOMPARE(f.field("ossz_pontszam_text")->text(), QStringLiteral("000115"));

    f.select_row(1);
    f.click("edit_cmd");
    // Only the points are changed, not the distance, so the 151 below shows that the total adds up
    // the points.
    f.field("pontszam_text")->setText(QStringLiteral("40"));
    f.dialogs.answers.enqueue(true);
    f.click("log_felulir_cmd");
    QCOMPARE(f.field("ossz_pontszam_text")->text(), QStringLiteral("000151"));

    f.select_row(0);
    f.dialogs.answers.enqueue(true);
    f.click("QSO_torol_cmd");
    QCOMPARE(f.field("ossz_pontszam_text")->text(), QStringLiteral("000040"));
    QVERIFY(!f.dialogs.unexpected);
}

// A file of thousands of QSOs is read and made ready on a worker thread: the click returns with
// the old log still shown and the progress on the status line. The cancel button gives the load
// up and the old log stays; a QSO added while a load runs, typed or from another program, goes
// into the loaded log, after it.
void LogEditingTest::a_big_file_loads_beside_the_window() {
    vardex::OwnStation station;
    station.hivojel_text = "HG0LOAD";
    station.QRA_text = "JN97LM";
    std::vector<std::string> loaded;
    for (int i = 1; i <= 5000; ++i) {
        vardex::testing::Qso qso;
        // Hour and minute stay at two digits without padding: the hour runs from 10 to 18 and the
        // minute from 10 to 59. QSO 5000 gets 5000 / 600 = 8 and 200 / 12 = 16, so 18:26. The
        // times never go back, and all lie on 14 March, before the QSOs added later in this test.
        qso.time =
            "2011-03-14/" + std::to_string(10 + i / 600) + ":" + std::to_string(10 + i % 600 / 12) + ":00";
        qso.callsign = "OK" + std::to_string(i) + "A";
        qso.serial = i;
        loaded.push_back(vardex::testing::log_line(qso));
    }
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    three_qsos(f);
    const QStringList before = lines(f);
    const QString path = f.root() + QStringLiteral("/LOG/big.log");
    write_bytes(path, vardex::compose_log_file(station, loaded));

    f.dialogs.answers.enqueue(true); // "A LOG megváltozott, folytatja?"
    f.dialogs.files.enqueue(path);
    f.click("load_log_cmd");
    QVERIFY(f.log()->loading());
    QCOMPARE(lines(f), before);
    QCOMPARE(f.dialogs.status_line, QStringLiteral("Lista beolvasás folyamatban..."));
    f.click("import_cancel_cmd");
    // The load counts as over as soon as it is cancelled, although its worker may still be
    // running; loads_ending() tells about that one.
    QVERIFY(!f.log()->loading());
    QCOMPARE(f.dialogs.status_line, QStringLiteral("Lista beolvasás leállítva; a LOG a régi maradt."));
    QCOMPARE(lines(f), before);
    // Its worker ends, and nothing of it comes in.
    QTRY_VERIFY(!f.log()->loads_ending());
    // Compared again once the worker has ended, since a result delivered late would show only now.
    QCOMPARE(lines(f), before);
    QCOMPARE(f.station.hivojel_text, std::string("HA5XYZ"));

    f.dialogs.answers.enqueue(true);
    f.dialogs.files.enqueue(path);
    f.click("load_log_cmd");
    QVERIFY(f.log()->loading());
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA9ZZ"));
    // The add does not return with the load still open: the loaded log is brought in first and the
    // QSO goes into it, giving 5000 + 1 lines under the loaded station. The three old QSOs are
    // gone.
    QVERIFY(!f.log()->loading());
    QCOMPARE(f.contest_log().size(), loaded.size() + 1);
    QCOMPARE(f.station.hivojel_text, std::string("HG0LOAD"));
    // The last line is the latest in time, and 15 March comes after every loaded QSO.
    const std::string& added = f.contest_log().lines().back();
    QVERIFY2(added.find("HA9ZZ") != std::string::npos, added.c_str());
    // The added QSO is in no file yet, so the log counts as changed and the next load needs a Yes
    // again.
    QVERIFY(f.log_changed());

    // A QSO another program logs while a load runs goes into the loaded log too.
    f.dialogs.answers.enqueue(true);
    f.dialogs.files.enqueue(path);
    f.click("load_log_cmd");
    QVERIFY(f.log()->loading());
    vardex::ExternalQso qso;
    qso.time = "2011-03-15/12:30:00";
    qso.callsign = "OE5XYZ";
    qso.locator = "JN78AA";
    qso.mode = "FT8";
    QCOMPARE(static_cast<int>(f.log()->add_external_qso(qso).status),
             static_cast<int>(vardex::gui::LogPanel::ExternalAdd::Status::added));
    QVERIFY(!f.log()->loading());
    // 5001 again and not 5002: this load replaced the log that held HA9ZZ, and only the external
    // QSO was added to it.
    QCOMPARE(f.contest_log().size(), loaded.size() + 1);
    QVERIFY(f.contest_log().lines().back().find("OE5XYZ") != std::string::npos);
}

// Makes the QApplication the widgets need and runs the slots. The class with Q_OBJECT is defined
// in this .cpp, so its moc code has to be included below it.
QTEST_MAIN(LogEditingTest)
#include "log_editing_test.moc"
