/*
 * Drives the main window through its real widgets, with scripted dialogs and a scripted clock in
 * place of the operator and the system time, then checks widget texts, files on disk and the
 * recorded messages and beeps. The three start-up tests build the form themselves, because the
 * folder must be prepared before the constructor runs; the others get a ready form from
 * FormFixture. Each test has its own form and folder, so no state passes between them. An answer
 * has to be queued before the click or close that asks for it.
 */
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include "gui/app/top_strip.hpp"
#include "gui/support/gui_fixture.hpp"

using vardex::gui::Vardex_form;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::write_bytes;

namespace {

// One record of seven quoted fields ending in CR LF. The tests compare it byte for byte with the
// installed file, and its third field is the name they expect in the table.
const std::string kBundledList = "\"230\",\"DL\",\"Germany\",\"EU\",\"14\",\"28\",\"\"\r\n";

// isVisible() is true only when the ancestors are shown too, so this is meaningful only while the
// form itself is on screen.
bool shown(const FormFixture& f, const char* panel) {
    return f.find(panel)->isVisible();
}

// Names come back in the order of the list below, not in the order of opening. Comparing the
// result with a one-element list therefore proves both that this panel is shown and that the other
// three are hidden. A new panel has to be added here, or it could stay open unnoticed.
QStringList visible_panels(const FormFixture& f) {
    QStringList names;
    for (const char* panel : {"help_keret", "log_keret", "adat_keret", "riport_keret"}) {
        if (shown(f, panel)) {
            names.append(QString::fromLatin1(panel));
        }
    }
    return names;
}

} // namespace

// Qt Test runs the private slots as tests in the order of declaration, and cleanup() after each
// one, which includes each data row.
class VardexFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A question or a file request that no script answered fails the test that met it.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void first_start_builds_the_folder_tree_and_installs_the_dxcc_list();
    void start_with_the_tree_present_changes_nothing();
    void a_folder_that_cannot_be_made_is_told();
    void start_values_and_guide_panel();
    void timer_writes_the_clock_in_utc_and_follows_log_changed();
    // Not a test itself: Qt Test pairs it by name with panel_buttons() and runs that once per row,
    // so the two have to be renamed together.
    void panel_buttons_data();
    void panel_buttons();
    void the_panels_share_the_own_station_and_the_log();
    void quit_without_changes_closes_at_once();
    void closing_with_the_focus_in_the_locator_field();
    void quit_and_frame_close_ask_when_the_log_changed();
};

void VardexFormTest::first_start_builds_the_folder_tree_and_installs_the_dxcc_list() {
#ifdef Q_OS_WIN
    QSKIP("the expected folder is joined with '/'; on Windows the program joins its folders with '\\'");
#endif
    QTemporaryDir dir;
    vardex::gui::testing::ScriptedDialogs dialogs;
    vardex::gui::testing::ScriptedClock clock;
    QDir(dir.path()).mkdir(QStringLiteral("program"));
    // The list has to be in place before the form is built, as the constructor is the only call
    // made before the checks.
    write_bytes(dir.filePath(QStringLiteral("program/dxcc_list.txt")), kBundledList);
    const QString root = dir.filePath(QStringLiteral("Vardex"));
    // The root is passed as a path that does not exist yet, so the folders found below were made
    // by the constructor. The form is declared after dialogs and clock and is thus destroyed
    // before them.
    Vardex_form form(root.toStdString(), dialogs, clock,
                     dir.filePath(QStringLiteral("program")).toStdString());
    // The empty entry stands for the root itself.
    for (const char* folder : {"", "/ADATOK", "/LOG", "/REPORT", "/SYSTEM", "/TEMP"}) {
        QVERIFY2(QFileInfo(root + QString::fromLatin1(folder)).isDir(), folder);
    }
    QCOMPARE(read_bytes(root + QStringLiteral("/SYSTEM/dxcc_list.txt")), kBundledList);
    // The size comes first because a failed QCOMPARE leaves the test, so front() is not reached on
    // an empty table.
    QCOMPARE(form.dxcc_table().size(), std::size_t{1});
    QCOMPARE(form.dxcc_table().front().name, std::string("Germany"));
    QCOMPARE(QString::fromStdString(form.paths().log_dir.string()), root + QStringLiteral("/LOG"));
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(dialogs.beeps, 0);
}

void VardexFormTest::start_with_the_tree_present_changes_nothing() {
    QTemporaryDir dir;
    vardex::gui::testing::ScriptedDialogs dialogs;
    vardex::gui::testing::ScriptedClock clock;
    const QString root = dir.filePath(QStringLiteral("Vardex"));
    for (const char* folder : {"", "/ADATOK", "/LOG", "/REPORT", "/SYSTEM", "/TEMP"}) {
        QDir().mkpath(root + QString::fromLatin1(folder));
    }
    // Differs from the bundled list on purpose: copying that one over it would show both in the
    // bytes and in the table, as Germany instead of United States.
    const std::string own_list = "\"291\",\"K\",\"United States\",\"NA\",\"\",\"\",\"\"\r\n";
    write_bytes(root + QStringLiteral("/SYSTEM/dxcc_list.txt"), own_list);
    write_bytes(root + QStringLiteral("/LOG/kept.log"), "kept");
    QDir(dir.path()).mkdir(QStringLiteral("program"));
    // A bundled list is on offer here too; without it the test could not tell a list that was kept
    // from one that had nothing to replace it.
    write_bytes(dir.filePath(QStringLiteral("program/dxcc_list.txt")), kBundledList);
    Vardex_form form(root.toStdString(), dialogs, clock,
                     dir.filePath(QStringLiteral("program")).toStdString());
    QCOMPARE(read_bytes(root + QStringLiteral("/SYSTEM/dxcc_list.txt")), own_list);
    QCOMPARE(read_bytes(root + QStringLiteral("/LOG/kept.log")), std::string("kept"));
    QCOMPARE(form.dxcc_table().front().name, std::string("United States"));
}

void VardexFormTest::a_folder_that_cannot_be_made_is_told() {
    // A plain file where the root's parent should be: nothing can be created under it.
    QTemporaryDir dir;
    vardex::gui::testing::ScriptedDialogs dialogs;
    vardex::gui::testing::ScriptedClock clock;
    write_bytes(dir.filePath(QStringLiteral("blocked")), "x");
    Vardex_form form(dir.filePath(QStringLiteral("blocked/Vardex")).toStdString(), dialogs, clock,
                     dir.path().toStdString());
    // One message covers the whole tree, not one for each folder that failed.
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.front().contains(QStringLiteral("blocked/Vardex")));
    // The folders' failure, and the session kept in memory only, which stands in the status line.
    QCOMPARE(dialogs.beeps, 2);
    QCOMPARE(dialogs.status_line, QStringLiteral("csak memóriában: a QSO-k nincsenek biztonságban"));
    // The test puts no list in the program folder either, so there is nothing to load.
    QVERIFY(form.dxcc_table().empty());
}

void VardexFormTest::start_values_and_guide_panel() {
    FormFixture f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Vardex by Korlin"));
    QCOMPARE(visible_panels(f), QStringList{QStringLiteral("help_keret")});
    QVERIFY(f.find<QPlainTextEdit>("help_text")->toPlainText().contains(QStringLiteral("LOG készítés")));
    // The version macro is joined to its neighbours as a string literal, so a new version needs no
    // change here. The closing space stops a longer number that merely begins with the same digits
    // from matching.
    QVERIFY(f.find<QPlainTextEdit>("help_text")
                ->toPlainText()
                .startsWith(QStringLiteral("VARDEX " VARDEX_VERSION " ")));
    QVERIFY(f.find<QPlainTextEdit>("help_text")->isReadOnly());
    for (const char* name : {"hivojel_text", "QRA_text", "kezelo_text"}) {
        QCOMPARE(f.field(name)->text(), QString());
    }
    QCOMPARE(f.combo("sex_combo")->currentText(), QStringLiteral("....."));
    QCOMPARE(f.field("tx_PBand")->text(), QStringLiteral("145 MHZ"));
    QCOMPARE(f.log_changed(), 0);
    QCOMPARE(f.form->top_strip()->indicator_colour(), QColor(0, 255, 0));
    QCOMPARE(f.field("pontos_ido")->text(), QStringLiteral("2011-03-15/12:34:56"));
    QCOMPARE(f.find<QLabel>("utc_label")->text(), QStringLiteral("UTC"));
    const QList<QPair<const char*, QString>> captions = {
        {"adatlap_cmd", QStringLiteral("Adatlap")},
        {"log_cmd", QStringLiteral("LOG készítés")},
        {"jegyzokonyv_cmd", QStringLiteral("Jegyzőkönyv készités")},
        {"help_cmd", QStringLiteral("Útmutató")}};
    for (const auto& [name, caption] : captions) {
        QCOMPARE(f.find<QAbstractButton>(name)->text(), caption);
    }
    QVERIFY(f.find<QAbstractButton>("quit")->text().isEmpty());
    QVERIFY(!f.find<QAbstractButton>("quit")->icon().isNull());
    // The own-station fields upper-case what is typed.
    f.type("hivojel_text", QStringLiteral("ha5xyz"));
    // The ő lies outside Latin-1, so this passes only with Unicode upper-casing; the space has to
    // survive as well.
    f.type("QRA_text", QStringLiteral("jn97kr ő"));
    f.type("kezelo_text", QStringLiteral("ödön"));
    QCOMPARE(f.field("hivojel_text")->text(), QStringLiteral("HA5XYZ"));
    QCOMPARE(f.field("QRA_text")->text(), QStringLiteral("JN97KR Ő"));
    QCOMPARE(f.field("kezelo_text")->text(), QStringLiteral("ÖDÖN"));
    // The band takes at most 17 typed characters.
    f.type("tx_PBand", QStringLiteral("1296 MHZ PORTABLE X"));
    // 19 characters were typed: 4 + 1 + 3 + 1 + 8 = 17 reach the end of PORTABLE, and the last
    // space and the X are dropped.
    QCOMPARE(f.field("tx_PBand")->text(), QStringLiteral("1296 MHZ PORTABLE"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void VardexFormTest::timer_writes_the_clock_in_utc_and_follows_log_changed() {
    FormFixture f;
    // Found by type alone, so a second QTimer anywhere below the form could be picked up here
    // instead.
    QCOMPARE(f.form->findChild<QTimer*>()->interval(), 200);
    QVERIFY(f.form->findChild<QTimer*>()->isActive());
    // A clock reading given in another time zone is shown in UTC.
    f.clock.now = QDateTime(QDate(2024, 6, 1), QTime(23, 30, 5), QTimeZone(2 * 3600));
    // Called directly, so the test does not wait for the 200 ms interval. The reading is two hours
    // ahead of UTC, so 23:30:05 becomes 21:30:05.
    f.form->Timer1_Timer();
    QCOMPARE(f.field("pontos_ido")->text(), QStringLiteral("2024-06-01/21:30:05"));

    f.open_log();
    auto* real_time = f.find<QCheckBox>("real_time_check");
    QVERIFY(!real_time->isChecked());
    // While the box is unchecked a tick must leave this field alone, or a time typed by the
    // operator would be overwritten five times a second.
    const QString typed = f.field("log_ido")->displayText();
    f.form->Timer1_Timer();
    QCOMPARE(f.field("log_ido")->displayText(), typed);
    QTest::mouseClick(real_time, Qt::LeftButton);
    f.form->Timer1_Timer();
    QCOMPARE(f.field("log_ido")->displayText(), QStringLiteral("2024-06-01/21:30:05"));

    // Adding turns the indicator red at the next tick; a confirmed new list turns it green.
    f.click("log_hozzaad_cmd");
    QCOMPARE(f.form->top_strip()->indicator_colour(), QColor(0, 255, 0));
    f.form->Timer1_Timer();
    QCOMPARE(f.form->top_strip()->indicator_colour(), QColor(255, 0, 0));
    // The stamp is 10 + 1 + 8 = 19 characters long; it shows that the QSO took the time the tick
    // had written.
    QCOMPARE(f.line(0).left(19), QStringLiteral("2024-06-01/21:30:05"));
    f.dialogs.answers.enqueue(true);
    f.click("uj_lista_cmd");
    f.form->Timer1_Timer();
    QCOMPARE(f.form->top_strip()->indicator_colour(), QColor(0, 255, 0));
}

void VardexFormTest::panel_buttons_data() {
    QTest::addColumn<bool>("own_station");
    QTest::addColumn<bool>("with_qso");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("messages");
    // With nothing filled in, all four complaints arrive as one message, one line each, in this
    // order.
    const QString missing = QStringLiteral("Hívójel hiba\r\nQRA hiba\r\nKezelő név\r\nSex hiba\r\n");
    QTest::newRow("log opens without own station")
        << false << false << QStringLiteral("log_cmd") << QStringLiteral("log_keret") << QStringList{};
    QTest::newRow("guide") << false << false << QStringLiteral("help_cmd") << QStringLiteral("help_keret")
                           << QStringList{};
    // A refused button leaves the open panel as it was, and panel_buttons() opens the log first;
    // hence log_keret here.
    QTest::newRow("data sheet needs own station") << false << true << QStringLiteral("adatlap_cmd")
                                                  << QStringLiteral("log_keret") << QStringList{missing};
    QTest::newRow("data sheet") << true << false << QStringLiteral("adatlap_cmd")
                                << QStringLiteral("adat_keret") << QStringList{};
    // Both the station and the log are missing, yet only the station is told: its check comes
    // first and ends the attempt.
    QTest::newRow("report needs own station, told first")
        << false << false << QStringLiteral("jegyzokonyv_cmd") << QStringLiteral("log_keret")
        << QStringList{missing};
    QTest::newRow("report needs a log")
        << true << false << QStringLiteral("jegyzokonyv_cmd") << QStringLiteral("log_keret")
        << QStringList{QStringLiteral("Előbb írja be a LOG-ot!")};
    QTest::newRow("report") << true << true << QStringLiteral("jegyzokonyv_cmd")
                            << QStringLiteral("riport_keret") << QStringList{};
}

void VardexFormTest::panel_buttons() {
    QFETCH(bool, own_station);
    QFETCH(bool, with_qso);
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(QStringList, messages);
    FormFixture f;
    f.open_log();
    if (with_qso) {
        f.add_qso(QStringLiteral("20110315123456"), QStringLiteral("HA1AA"));
    }
    if (own_station) {
        f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("PÉTER"), 2);
    }
    // Drops whatever the setup recorded, so that the messages and beeps below belong to the button
    // alone.
    f.dialogs.reset();
    // The temporary byte array lives until the end of this statement, which keeps the pointer
    // valid during the click.
    f.click(button.toLatin1().constData());
    QCOMPARE(visible_panels(f), QStringList{panel});
    QCOMPARE(f.dialogs.messages, messages);
    // One beep goes with each message, and none with a panel that opens.
    QCOMPARE(f.dialogs.beeps, messages.size());
}

void VardexFormTest::the_panels_share_the_own_station_and_the_log() {
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    // setText() sends no key events, so the new band must be picked up from the field's content.
    f.field("tx_PBand")->setText(QStringLiteral("432 MHZ"));
    f.click("adatlap_cmd");
    QCOMPARE(visible_panels(f), QStringList{QStringLiteral("adat_keret")});
    QCOMPARE(f.field("tx_PCall")->text(), QStringLiteral("HA5XYZ"));
    QCOMPARE(f.field("tx_PWWLo")->text(), QStringLiteral("JN97MM"));
    QCOMPARE(f.form->own_station().tx_PBand, std::string("432 MHZ"));
    f.click("log_cmd");
    QCOMPARE(visible_panels(f), QStringList{QStringLiteral("log_keret")});
    QCOMPARE(f.field("ossz_pontszam_text")->text(), QStringLiteral("000000"));
}

void VardexFormTest::quit_without_changes_closes_at_once() {
    FormFixture f;
    f.click("quit");
    QVERIFY(!f.form->isVisible());
    // No answer was queued either, so a question would also be caught in cleanup().
    QVERIFY(f.dialogs.questions.isEmpty());
}

void VardexFormTest::closing_with_the_focus_in_the_locator_field() {
    // Tearing the window down moves the focus out of the locator field; nothing may run then.
    FormFixture f;
    f.open_log();
    f.type("szorzo_combo", QStringLiteral("x"));
    f.type("kapott_QRA_text", QStringLiteral("JN96MM"));
    // Without the focus here the teardown would move nothing and the test would prove nothing.
    QCOMPARE(QApplication::focusWidget(), f.field("kapott_QRA_text"));
    // Destroys only the form; the fixture's dialogs live on and can still be read.
    f.form.reset();
    QVERIFY(f.dialogs.messages.isEmpty());
}

// Closes three times, answered no, no and yes. The questions add up to 1, 2 and 3, which shows
// that the quit button and the window frame both ask, and ask again after a refusal.
void VardexFormTest::quit_and_frame_close_ask_when_the_log_changed() {
    FormFixture f;
    f.open_log();
    f.add_qso(QStringLiteral("20110315123456"), QStringLiteral("HA1AA"));
    QCOMPARE(f.log_changed(), 1);

    f.dialogs.answers.enqueue(false);
    f.click("quit");
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.dialogs.questions.last().question_index, 9);
    QCOMPARE(f.dialogs.questions.last().question_text, QStringLiteral("A LOG megváltozott, folytatja?"));
    // A refusal must leave the changed flag and the log untouched, otherwise the next close would
    // go through without a question.
    QCOMPARE(f.log_changed(), 1);
    QCOMPARE(f.form->contest_log().size(), std::size_t{1});

    f.dialogs.answers.enqueue(false);
    // close() returns false when the form ignores the close event.
    QVERIFY(!f.form->close());
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.dialogs.questions.size(), 2);

    f.dialogs.answers.enqueue(true);
    QVERIFY(f.form->close());
    QVERIFY(!f.form->isVisible());
    QCOMPARE(f.dialogs.questions.size(), 3);
    QVERIFY(!f.dialogs.unexpected);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(VardexFormTest)
#include "vardex_form_test.moc"
