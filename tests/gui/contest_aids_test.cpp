// The aids while the contest runs, typed into the real widgets: the bearing, the duplicate
// warning, the locator of a station worked before, the QSO rate, the ADIF export and the map.

#include <QLabel>
#include <QTest>

#include "gui/map/map_panel.hpp"
#include "gui/support/gui_fixture.hpp"

using vardex::gui::KnownLocatorHint;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::LogPanelFixture;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::write_bytes;

namespace {

QString label(const vardex::gui::testing::WidgetDriver& f, const char* name) {
    return f.find<QLabel>(name)->text();
}

// Leaves the field by the keyboard, as the operator does.
void leave(const vardex::gui::testing::WidgetDriver& f, const char* name) {
    // The focus is set first because the field can only be left if it has it. The Tab then moves
    // the focus on, and the steps that depend on leaving the field run.
    f.field(name)->setFocus();
    QTest::keyClick(f.field(name), Qt::Key_Tab);
}

} // namespace

// Tests of the log panel alone use LogPanelFixture; those that need saved logs or the map use
// FormFixture, which brings up the whole form.
class ContestAidsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test and checks that the scripted dialogs were used as planned.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void bearing_follows_the_distance();
    void duplicate_warning_appears_and_clears();
    void known_locator_is_filled_and_replaced_by_typing();
    void qso_rate_follows_the_clock();
    void adif_export_writes_the_log();
    void known_locators_come_from_the_saved_logs();
    void map_shows_the_worked_squares();
};

void ContestAidsTest::bearing_follows_the_distance() {
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    // A result field: it cannot be typed into, and without a focus policy Tab passes over it.
    QVERIFY(f.field("bearing_text")->isReadOnly());
    QCOMPARE(f.field("bearing_text")->focusPolicy(), Qt::NoFocus);
    f.type("kapott_QRA_text", QStringLiteral("IO91WM"));
    leave(f, "kapott_QRA_text");
    // The same numbers as vardex-cli qrb JN97MM IO91WM: 01448 01448 295.
    QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("01448"));
    QCOMPARE(f.field("bearing_text")->text(), QStringLiteral("295"));
    // A four-character locator gives no bearing, so the 295 of the step before must go and not
    // stay beside the new text.
    f.type("kapott_QRA_text", QStringLiteral("IO91"));
    leave(f, "kapott_QRA_text");
    QCOMPARE(f.field("bearing_text")->text(), QString());
    // The button calculates without the field being left, the second way to a bearing.
    f.type("kapott_QRA_text", QStringLiteral("KN18AA"));
    f.click("tavolsag_szamolo_cmd");
    QVERIFY(!f.field("bearing_text")->text().isEmpty());
    f.click("torles_cmd");
    QCOMPARE(f.field("bearing_text")->text(), QString());
    // The bearing is not part of the log line.
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"), QStringLiteral("IO91WM"));
    // This QSO has a locator that gives a bearing, yet its line keeps the fixed 92 characters.
    QCOMPARE(f.line(0).size(), 92);
}

void ContestAidsTest::duplicate_warning_appears_and_clears() {
    LogPanelFixture f;
    f.open_log();
    f.add_qso(QStringLiteral("20110315120500"), QStringLiteral("HA1AA"));
    // The form is cleared so that the warning starts from an empty callsign and not from what
    // add_qso left there.
    f.click("torles_cmd");
    QCOMPARE(label(f, "duplicate_label"), QString());
    // Four of the five characters, in lower case: a mere beginning of a logged callsign raises no
    // warning.
    f.type("kapott_hivojel_text", QStringLiteral("ha1a"));
    QCOMPARE(label(f, "duplicate_label"), QString());
    // The fifth character completes HA1AA, and the warning comes with this key, before the field
    // is left. It names the time and serial of the logged QSO, 12:05 and 00001.
    QTest::keyClick(f.field("kapott_hivojel_text"), Qt::Key_A);
    QCOMPARE(label(f, "duplicate_label"), QStringLiteral("DUPLA! 12:05 00001"));
    QTest::keyClick(f.field("kapott_hivojel_text"), Qt::Key_Backspace);
    QCOMPARE(label(f, "duplicate_label"), QString());
    // Nothing is blocked: the operator may log it again.
    f.type("kapott_hivojel_text", QStringLiteral("HA1AA"));
    f.click("log_hozzaad_cmd");
    QCOMPARE(f.contest_log().size(), std::size_t{2});
    // Taken back for editing, a QSO does not warn of itself, only of the other one.
    f.select_row(0);
    f.click("edit_cmd");
    // Row 0 is QSO 00001. Both QSOs show 12:05, so the serial is what proves that the other one is
    // named.
    QCOMPARE(label(f, "duplicate_label"), QStringLiteral("DUPLA! 12:05 00002"));
    // The warning follows the log: with both QSOs deleted it is gone.
    for (int i = 0; i < 2; ++i) {
        // Row 0 both times: once the first QSO is gone, the second has moved up into its place.
        f.select_row(0);
        // One Yes for each deletion, queued before the click that asks.
        f.dialogs.answers.enqueue(true);
        f.click("QSO_torol_cmd");
    }
    QCOMPARE(label(f, "duplicate_label"), QString());
}

void ContestAidsTest::known_locator_is_filled_and_replaced_by_typing() {
    LogPanelFixture f;
    f.panel->entry_form()->set_known_locators([](const QString& callsign) -> std::optional<KnownLocatorHint> {
        if (callsign.trimmed() == QStringLiteral("OK1KKK")) {
            return KnownLocatorHint{QStringLiteral("JO70AA"), QStringLiteral("ismert: JO70AA, 2026-05-02")};
        }
        return std::nullopt;
    });
    f.open_log();
    // Typed in lower case, yet the lookup above matches only capitals, so the callsign must reach
    // it in capitals.
    f.type("kapott_hivojel_text", QStringLiteral("ok1kkk"));
    leave(f, "kapott_hivojel_text");
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JO70AA"));
    // The whole proposal is selected, which is why the next key typed replaces it instead of
    // adding to it.
    QCOMPARE(f.field("kapott_QRA_text")->selectedText(), QStringLiteral("JO70AA"));
    QCOMPARE(label(f, "known_label"), QStringLiteral("ismert: JO70AA, 2026-05-02"));
    // Typing replaces the proposal at once.
    f.field("kapott_QRA_text")->setFocus();
    QTest::keyClicks(f.field("kapott_QRA_text"), QStringLiteral("jo60"));
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JO60"));
    QCOMPARE(label(f, "known_label"), QString());
    // A locator already typed is never replaced; an unknown station gets none.
    leave(f, "kapott_hivojel_text");
    // The lookup would still offer JO70AA for this callsign, but the locator field is no longer
    // empty and keeps JO60.
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JO60"));
    f.click("torles_cmd");
    f.type("kapott_hivojel_text", QStringLiteral("DL1ABC"));
    leave(f, "kapott_hivojel_text");
    QCOMPARE(f.field("kapott_QRA_text")->text(), QString());
}

void ContestAidsTest::qso_rate_follows_the_clock() {
    LogPanelFixture f;
    f.open_log();
    // At 12:34:56 the QSOs of 11:55, 12:26 and 12:30 are less than an hour old and the one of
    // 11:00 is not, which gives 3. The 12 agrees with the two QSOs of the last ten minutes taken
    // six times.
    for (const char* time : {"20110315110000", "20110315115500", "20110315122600", "20110315123000"}) {
        f.add_qso(QString::fromLatin1(time), QStringLiteral("HA1AA"));
    }
    f.panel->follow_clock(QStringLiteral("2011-03-15/12:34:56"));
    QCOMPARE(label(f, "qso_rate_label"), QStringLiteral("QSO/óra: 3   most: 12"));
}

void ContestAidsTest::adif_export_writes_the_log() {
#ifdef Q_OS_WIN
    QSKIP("the expected folder is joined with '/'; on Windows the program joins its folders with '\\'");
#endif
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    // With an empty log the export stops before it asks for a file: none is queued here, and the
    // message is the only one.
    f.click("adif_save_cmd");
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Nincs mit menteni!")});

    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
    // Clears the message of the refused export, so that front() below is the first entry of the
    // next one.
    f.dialogs.reset();
    const QString path = f.root() + QStringLiteral("/REPORT/contest.adi");
    f.dialogs.files.enqueue(path);
    f.click("adif_save_cmd");
    QCOMPARE(f.dialogs.file_requests.front().extension, QStringLiteral("adi"));
    QCOMPARE(f.dialogs.file_requests.front().start_directory, f.root() + QStringLiteral("/REPORT"));
    QCOMPARE(f.dialogs.messages.front(), QStringLiteral("Elmentve!"));
    const std::string adif = read_bytes(path);
    // In an ADIF field the number after the colon is the length of the value: 6 for OK1KKK, 2 for
    // 2m.
    QVERIFY(adif.find("<CALL:6>OK1KKK") != std::string::npos);
    QVERIFY(adif.find("<BAND:2>2m") != std::string::npos);
    QVERIFY(adif.find("<GRIDSQUARE:6>JO70AA") != std::string::npos);
    QVERIFY(adif.find("<STATION_CALLSIGN:6>HA5XYZ") != std::string::npos);

    // A band the export cannot name is told, and the file is still written.
    f.station.tx_PBand = "VALAMI";
    f.dialogs.reset();
    f.dialogs.files.enqueue(path);
    f.dialogs.answers.enqueue(true); // the file exists
    f.click("adif_save_cmd");
    QCOMPARE(f.dialogs.messages.size(), 2);
    QVERIFY(f.dialogs.messages.last().contains(QStringLiteral("PBand")));
}

void ContestAidsTest::known_locators_come_from_the_saved_logs() {
    FormFixture f;
    QDir().mkpath(f.root() + QStringLiteral("/LOG"));
    write_bytes(
        f.root() + QStringLiteral("/LOG/old.log"),
        "Log records:\r\nHA5XYZ              ,JN97MM,PETER          ,1,145 MHZ\r\n"
        "2026-05-02/10:00:00=OK1KKK              =059/0001/JO70AA/.=059/0001=SSB=.=00459/00459=00001=\r\n"
        "End\r\n");
    // The form the fixture started was running before old.log existed. It is dropped and started
    // again, so that the new one reads the folder with the file in it.
    f.form.reset();
    f.start();
    f.open_log();
    f.type("kapott_hivojel_text", QStringLiteral("OK1KKK"));
    // The index is read off the window's thread; it is there soon after the window.
    QTRY_VERIFY_WITH_TIMEOUT(
        (leave(f, "kapott_hivojel_text"), f.field("kapott_QRA_text")->text() == QStringLiteral("JO70AA")),
        10000);
    QCOMPARE(label(f, "known_label"),
             QStringLiteral("ismert: JO70AA (1 log); korábban: 2026-05-02, 145 MHz"));

    // A log saved now is known at once.
    f.click("torles_cmd");
    // S51A is in neither the old log nor the index read at the start, so its locator can only come
    // from the save that follows.
    f.add_qso(QStringLiteral("20261216120000"), QStringLiteral("S51A"), QStringLiteral("JN76TO"));
    f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/new.log"));
    f.click("save_log_cmd");
    f.click("torles_cmd");
    f.type("kapott_hivojel_text", QStringLiteral("S51A"));
    leave(f, "kapott_hivojel_text");
    QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JN76TO"));
}

void ContestAidsTest::map_shows_the_worked_squares() {
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
    f.add_qso(QStringLiteral("20110315120100"), QStringLiteral("OK1AA"), QStringLiteral("JO70BB"));
    f.add_qso(QStringLiteral("20110315120200"), QStringLiteral("G4ABC"), QStringLiteral("IO91WM"));
    // Typed but not logged: KN18 must not appear among the worked squares below.
    f.type("kapott_QRA_text", QStringLiteral("KN18AA"));
    f.click("map_cmd");
    QVERIFY(f.find("map_panel")->isVisible());
    const vardex::gui::MapPicture& picture = f.find<vardex::gui::SquaresMap>("squares_map")->picture();
    // Three QSOs in two squares, since JO70AA and JO70BB both count for JO70. The list goes by
    // name, not by time: IO91 comes first although it was worked last.
    QCOMPARE(picture.worked.size(), std::size_t{2});
    QCOMPARE(picture.worked[0].name, std::string("IO91"));
    QCOMPARE(picture.worked[1].name, std::string("JO70"));
    QCOMPARE(picture.worked[1].qsos, 2);
    QVERIFY(picture.own.has_value());
    // The distance is the same JN97MM to IO91WM that the bearing test reads as 01448, here without
    // its leading zeros.
    QCOMPARE(picture.best_dx_label, QStringLiteral("G4ABC 1448 km"));
    QCOMPARE(picture.path.size(), std::size_t{65});
    // Zoom and pan by the keyboard.
    auto* map = f.find<vardex::gui::SquaresMap>("squares_map");
    const double scale = map->scale();
    QTest::keyClick(map, Qt::Key_Plus);
    QVERIFY(map->scale() > scale);
    // Taken after the zoom, so that only the pan can account for the difference checked next.
    const QPointF centre = map->centre();
    QTest::keyClick(map, Qt::Key_Left);
    QVERIFY(map->centre().x() < centre.x());
}

QTEST_MAIN(ContestAidsTest)
#include "contest_aids_test.moc"
