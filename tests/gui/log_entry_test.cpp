/*
 * Drives the log entry panel of a radio contact log through its named widgets and checks the
 * texts, list positions, beeps and messages that result. Each test builds its own LogPanelFixture
 * and calls open_log before it reads or changes a widget, so no test relies on what an earlier one
 * left in the panel. Input goes in through pick, type, click or key events, and results are read
 * back from the widgets or from the dialogs the fixture records. The order of picks matters,
 * because picking a mode can rewrite the multiplier.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "gui/support/gui_fixture.hpp"

using vardex::gui::testing::FormFixture;
using vardex::gui::testing::LogPanelFixture;

namespace {

// The named widget that holds the focus (a drop-down list's own edit field counts as the list).
QString focused_name() {
    // Walks up from the focused widget to the first usable name. Inner parts of a compound widget
    // have no name or one that Qt starts with qt_, such as qt_spinbox_lineedit, so the outer
    // widget answers for them.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            return w->objectName();
        }
    }
    // An empty name means that nothing has the focus or that no parent carries a usable name.
    return {};
}

} // namespace

// Qt Test runs these private slots in the order they are declared, and calls cleanup after each
// test and after each data row. A slot ending in _data is not run as a test: it fills the table
// for the slot of the same name.
class LogEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A question or a file request that no script answered fails the test that met it.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void opening_an_empty_log();
    void opening_resets_the_lists_and_finds_the_next_serial();
    void cw_gives_599_on_clearing();
    void multiplier_rule_data();
    void multiplier_rule();
    void yl_om_shows_the_received_sex();
    void typed_list_texts_select_no_entry();
    void key_filters();
    void distance_on_leaving_the_locator_and_by_button();
    void bad_multiplier_is_told_and_changes_nothing();
    void yl_om_points_by_sex_data();
    void yl_om_points_by_sex();
    void caption_click_beeps();
    void focus_order();
    void list_and_heading_share_a_bold_fixed_font();
};

void LogEntryTest::opening_an_empty_log() {
    LogPanelFixture f;
    f.open_log();
    // The log serial is padded to five digits and the total to six, while the serial to be sent
    // has no padding.
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00001"));
    QCOMPARE(f.field("kuldott_sorszam_text")->text(), QStringLiteral("1"));
    QCOMPARE(f.field("kapott_riport_text")->text(), QStringLiteral("59"));
    QCOMPARE(f.field("kuldott_riport_text")->text(), QStringLiteral("59"));
    QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("0"));
    QCOMPARE(f.field("pontszam_text")->text(), QStringLiteral("0"));
    QCOMPARE(f.field("ossz_pontszam_text")->text(), QStringLiteral("000000"));
    QCOMPARE(f.find<QLabel>("log_label")->text(),
             QStringLiteral("Időpont              Hívójel             Kapott            Küldött        Táv   "
                            "Pont  Sorsz."));
    // text() returns the raw caption, so the ampersand that marks the shortcut letter is part of
    // the comparison.
    QCOMPARE(f.find<QLabel>("Label12")->text(), QStringLiteral("Kapott &hívójel:"));
    // Only a lower limit is checked here and for the size below, so the exact shade and size may
    // change. The font must be sized in points, as pointSize() gives -1 for one sized in pixels.
    QVERIFY(f.field("log_sorszam_text")->palette().color(QPalette::Text).red() > 200);
    QVERIFY(f.field("log_sorszam_text")->font().pointSize() >= 20);
}

void LogEntryTest::opening_resets_the_lists_and_finds_the_next_serial() {
    LogPanelFixture f;
    // The highest serial, 10, is neither first nor last, and the last line ends in letters instead
    // of a number. The next serial must therefore come from the maximum, 10 + 1 = 11, and the
    // unreadable one must not upset it.
    f.log()->model()->replace({
        "2011-03-15/12:00:00=A                   =599/0001/JN97KR/.=599/0003=CW =.=00100/00100=00003=",
        "2011-03-15/12:01:00=B                   =599/0001/JN97KR/.=599/0010=CW =.=00200/00200=00010=",
        "2011-03-15/12:02:00=C                   =599/0001/JN97KR/.=599/0007=CW =.=00300/00300=00007=",
        "2011-03-15/12:03:00=D                   =599/0001/JN97KR/.=599/0007=CW =.=00001/00001=ABCDE=",
    });
    f.open_log();
    // Each list is moved off position 0 first; otherwise the check after the second opening would
    // pass without any reset.
    f.pick("mod_combo", 2);
    f.pick("szorzo_combo", 4);
    f.pick("szabaly_combo", 2);
    f.pick("kapott_sex_combo", 1);
    f.open_log();
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00011"));
    QCOMPARE(f.field("kuldott_sorszam_text")->text(), QStringLiteral("11"));
    // The total is taken from the lines already in the log: 100 + 200 + 300 + 1 = 601.
    QCOMPARE(f.field("ossz_pontszam_text")->text(), QStringLiteral("000601"));
    for (const char* list : {"mod_combo", "szorzo_combo", "szabaly_combo", "kapott_sex_combo"}) {
        QCOMPARE(f.combo(list)->currentIndex(), 0);
    }
    // isHidden() is true only for a widget that is itself hidden, whereas isVisible() would also
    // be false if just a parent were not shown.
    QVERIFY(f.find("kapott_sex_combo")->isHidden());
    QVERIFY(f.find("kapott_sex_label")->isHidden());
}

void LogEntryTest::cw_gives_599_on_clearing() {
    LogPanelFixture f;
    f.open_log();
    f.type("kapott_hivojel_text", QStringLiteral("HA1AA"));
    f.pick("mod_combo", 2);
    // The reports are checked after clearing, which picks them by mode: 599 for CW, and 59 again
    // once position 1 is chosen.
    f.click("torles_cmd");
    QCOMPARE(f.field("kapott_riport_text")->text(), QStringLiteral("599"));
    QCOMPARE(f.field("kuldott_riport_text")->text(), QStringLiteral("599"));
    QCOMPARE(f.field("kapott_hivojel_text")->text(), QString());
    f.pick("mod_combo", 1);
    f.click("torles_cmd");
    QCOMPARE(f.field("kapott_riport_text")->text(), QStringLiteral("59"));
}

void LogEntryTest::multiplier_rule_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("multiplier");
    // The multiplier stands at "4" before the mode is picked.
    QTest::newRow("CQ-BP SSB") << 3 << 1 << QStringLiteral("2");
    QTest::newRow("CQ-BP CW") << 3 << 2 << QStringLiteral("3");
    QTest::newRow("CQ-BP FM") << 3 << 3 << QStringLiteral("1");
    QTest::newRow("CQ-BP ...") << 3 << 0 << QStringLiteral("1");
    QTest::newRow("IARU CW") << 1 << 2 << QStringLiteral("1");
    QTest::newRow("YL-OM SSB keeps") << 2 << 1 << QStringLiteral("4");
    QTest::newRow("... CW keeps") << 0 << 2 << QStringLiteral("4");
}

void LogEntryTest::multiplier_rule() {
    QFETCH(int, rule);
    QFETCH(int, mode);
    QFETCH(QString, multiplier);
    LogPanelFixture f;
    f.open_log();
    f.pick("szabaly_combo", rule);
    // Position 3 holds "4", since the entries run one ahead of their positions. It is picked after
    // the rule and before the mode, so that the last pick alone accounts for the result: with
    // CQ-BP and CW the 4 becomes 3, with YL-OM it stays 4.
    f.pick("szorzo_combo", 3);
    QCOMPARE(f.combo("szorzo_combo")->currentText(), QStringLiteral("4"));
    f.pick("mod_combo", mode);
    QCOMPARE(f.combo("szorzo_combo")->currentText(), multiplier);
}

void LogEntryTest::yl_om_shows_the_received_sex() {
    LogPanelFixture f;
    f.open_log();
    QVERIFY(!f.find("kapott_sex_combo")->isVisible());
    f.pick("szabaly_combo", 2);
    // isVisible() needs the parents to be shown too, so this also relies on open_log having put
    // the panel on screen.
    QVERIFY(f.find("kapott_sex_combo")->isVisible());
    QVERIFY(f.find("kapott_sex_label")->isVisible());
    QCOMPARE(f.find<QLabel>("kapott_sex_label")->text(), QStringLiteral("Kapott sex:"));
    f.pick("szabaly_combo", 1);
    QVERIFY(!f.find("kapott_sex_combo")->isVisible());
    QVERIFY(!f.find("kapott_sex_label")->isVisible());
}

void LogEntryTest::typed_list_texts_select_no_entry() {
    // A typed rule is position -1: picking CW then keeps the multiplier; a typed mode is written
    // into the line by its first three characters.
    LogPanelFixture f;
    f.open_log();
    f.pick("szabaly_combo", 3);
    f.type("szabaly_combo", QStringLiteral("CQ-BP"));
    f.pick("szorzo_combo", 4);
    f.pick("mod_combo", 2);
    // The typed text equals an existing entry, and the CQ-BP rule still applies: the multiplier
    // goes from 5 to 3. The unknown text further down leaves the 5 alone.
    QCOMPARE(f.combo("szorzo_combo")->currentText(), QStringLiteral("3"));
    f.type("szabaly_combo", QStringLiteral("SAJAT"));
    f.pick("szorzo_combo", 4);
    f.pick("mod_combo", 2);
    QCOMPARE(f.combo("szorzo_combo")->currentText(), QStringLiteral("5"));
    f.type("mod_combo", QStringLiteral("RTTY"));
    f.click("torles_cmd");
    QCOMPARE(f.field("kapott_riport_text")->text(), QStringLiteral("59"));
    f.add_qso(QStringLiteral("20110315123456"), QStringLiteral("HA1AA"));
    // Column 68 is where the mode starts: 19 characters of time, 20 of call sign, 17 received and
    // 8 sent, plus four separators. The field is three wide, so RTTY loses its last letter.
    QCOMPARE(f.line(0).mid(68, 3), QStringLiteral("RTT"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void LogEntryTest::key_filters() {
    LogPanelFixture f;
    f.open_log();
    for (const char* name : {"kapott_hivojel_text", "kapott_riport_text", "kapott_sorszam_text",
                             "kapott_QRA_text", "kuldott_riport_text", "kuldott_sorszam_text"}) {
        // The text covers a space and an accented letter, so upper-casing has to work beyond ASCII
        // and must not drop blanks.
        f.type(name, QStringLiteral("jn97kr ő"));
        QCOMPARE(f.field(name)->text(), QStringLiteral("JN97KR Ő"));
    }
    const QString distance = f.field("tavolsag_text")->text();
    f.type("tavolsag_text", QStringLiteral("12"));
    QCOMPARE(f.field("tavolsag_text")->text(), distance);
    // The count also shows that typing into the six fields above made no beep, as nothing has
    // reset it since the panel opened.
    QCOMPARE(f.dialogs.beeps, 3); // Delete, "1", "2"
    QTest::keyClick(f.field("tavolsag_text"), Qt::Key_Backspace);
    QCOMPARE(f.dialogs.beeps, 4);
    f.dialogs.reset();
    for (const char* name : {"pontszam_text", "ossz_pontszam_text"}) {
        const QString before = f.field(name)->text();
        f.type(name, QStringLiteral("99"));
        QCOMPARE(f.field(name)->text(), before);
    }
    // These two fields refuse typing as the distance field does, but silently.
    QCOMPARE(f.dialogs.beeps, 0);
    // Other fields take what is typed as it is.
    f.type("log_sorszam_text", QStringLiteral("abc"));
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("abc"));
}

void LogEntryTest::distance_on_leaving_the_locator_and_by_button() {
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    f.pick("szorzo_combo", 1);
    f.type("kapott_QRA_text", QStringLiteral("jn96mm"));
    // Typing alone calculates nothing; the distance appears only when Tab takes the focus out of
    // the field.
    QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("0"));
    QTest::keyClick(f.field("kapott_QRA_text"), Qt::Key_Tab);
    // JN96MM lies one degree of latitude south of JN97MM, about 111 km. The points are distance
    // times multiplier, 111 * 2 = 222.
    QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("00111"));
    QCOMPARE(f.field("pontszam_text")->text(), QStringLiteral("00222"));
    f.field("kapott_QRA_text")->setText(QStringLiteral("JN97MM"));
    f.click("tavolsag_szamolo_cmd");
    // The station's own locator counts as 5, not 0, which gives 5 * 2 = 10 points.
    QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("00005"));
    QCOMPARE(f.field("pontszam_text")->text(), QStringLiteral("00010"));
    f.field("kapott_QRA_text")->setText(QStringLiteral("JN97"));
    f.click("tavolsag_szamolo_cmd");
    // A locator of four characters gives a distance of zero and no message.
    QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("00000"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void LogEntryTest::bad_multiplier_is_told_and_changes_nothing() {
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    f.field("kapott_QRA_text")->setText(QStringLiteral("JN96MM"));
    // A first valid calculation with multiplier 1 puts 111 in both fields, the values that must
    // survive the refusals below.
    f.click("tavolsag_szamolo_cmd");
    for (const QString& typed : {QStringLiteral("x"), QStringLiteral(""), QStringLiteral("10"),
                                 QStringLiteral("0"), QStringLiteral("1.5")}) {
        f.dialogs.reset();
        f.type("szorzo_combo", typed);
        // The locator changes to one that is not 111 km away, so a recalculation that slipped
        // through would show in the distance.
        f.field("kapott_QRA_text")->setText(QStringLiteral("KN07AA"));
        f.click("tavolsag_szamolo_cmd");
        // One message and one beep per attempt; the reset at the top of the loop keeps the counts
        // from adding up. Being a number is not enough, as 10, 0 and 1.5 are refused like the
        // letter and the empty text.
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Szorzó hiba")});
        QCOMPARE(f.dialogs.beeps, 1);
        QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("00111"));
        QCOMPARE(f.field("pontszam_text")->text(), QStringLiteral("00111"));
    }
}

void LogEntryTest::yl_om_points_by_sex_data() {
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("received");
    QTest::addColumn<QString>("points");
    // Positions 1 and 2 are female and male. Different positions give 5 points and equal ones 1,
    // and an unset received value, position 0, counts as different from 1.
    QTest::newRow("Nő-Férfi") << 1 << 2 << QStringLiteral("00005");
    QTest::newRow("Férfi-Férfi") << 2 << 2 << QStringLiteral("00001");
    QTest::newRow("Nő-none") << 1 << 0 << QStringLiteral("00005");
}

void LogEntryTest::yl_om_points_by_sex() {
    QFETCH(int, own);
    QFETCH(int, received);
    QFETCH(QString, points);
    LogPanelFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), own);
    f.open_log();
    f.pick("szabaly_combo", 2);
    f.pick("kapott_sex_combo", received);
    // Under this rule neither the multiplier nor the distance counts: the bad text raises no
    // message, and a locator more than a thousand kilometres away still gives 5 or 1.
    f.type("szorzo_combo", QStringLiteral("not a number"));
    f.field("kapott_QRA_text")->setText(QStringLiteral("IO91WM"));
    f.click("tavolsag_szamolo_cmd");
    QCOMPARE(f.field("tavolsag_text")->text(), points);
    QCOMPARE(f.field("pontszam_text")->text(), points);
    QVERIFY(f.dialogs.messages.isEmpty());
}

void LogEntryTest::caption_click_beeps() {
    LogPanelFixture f;
    f.open_log();
    QTest::mouseClick(f.find("Label12"), Qt::LeftButton);
    QCOMPARE(f.dialogs.beeps, 1);
    QVERIFY(f.dialogs.messages.isEmpty());
}

void LogEntryTest::focus_order() {
    LogPanelFixture f;
    f.open_log();
    // The YL-OM rule makes kapott_sex_combo visible. Tab skips hidden widgets, so without this
    // pick the expected order would break at that entry.
    f.pick("szabaly_combo", 2);
    const QStringList order = {QStringLiteral("log_lista"),
                               QStringLiteral("log_ido"),
                               QStringLiteral("real_time_check"),
                               QStringLiteral("log_hozzaad_cmd"),
                               QStringLiteral("edit_cmd"),
                               QStringLiteral("QSO_torol_cmd"),
                               QStringLiteral("kapott_hivojel_text"),
                               QStringLiteral("kapott_sorszam_text"),
                               QStringLiteral("kapott_riport_text"),
                               QStringLiteral("kapott_QRA_text"),
                               QStringLiteral("szorzo_combo"),
                               QStringLiteral("kuldott_riport_text"),
                               QStringLiteral("kuldott_sorszam_text"),
                               QStringLiteral("save_log_cmd"),
                               QStringLiteral("load_log_cmd"),
                               QStringLiteral("log_felulir_cmd"),
                               QStringLiteral("torles_cmd"),
                               QStringLiteral("tavolsag_text"),
                               QStringLiteral("pontszam_text"),
                               QStringLiteral("ossz_pontszam_text"),
                               QStringLiteral("log_sorszam_text"),
                               QStringLiteral("mod_combo"),
                               QStringLiteral("kapott_sex_combo"),
                               QStringLiteral("szabaly_combo"),
                               QStringLiteral("tavolsag_szamolo_cmd"),
                               QStringLiteral("uj_lista_cmd")};
    f.find("log_lista")->setFocus(Qt::TabFocusReason);
    // A match here also proves that some widget has the focus, which the first key click in the
    // loop needs as its target.
    QCOMPARE(focused_name(), order.front());
    for (qsizetype i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget holds the focus at that moment, so each step depends on
        // the one before. QCOMPARE leaves the test at the first mismatch.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused_name(), order[i]);
    }
}

void LogEntryTest::list_and_heading_share_a_bold_fixed_font() {
#ifdef Q_OS_WIN
    QSKIP("Wine's own fonts have no fixed-pitch face for the list");
#endif
    LogPanelFixture f;
    f.open_log();
    const QFont list = f.find("log_lista")->font();
    const QFont heading = f.find("log_label")->font();
    // The heading spaces its columns with blanks, so they line up with the list only while both
    // use the same font.
    QCOMPARE(list, heading);
    QVERIFY(list.bold());
    // QFontInfo describes the font actually found on the system, while QFont holds only what was
    // asked for, so a proportional substitute fails here.
    QVERIFY(QFontInfo(list).fixedPitch());
}

// Supplies main() with a QApplication. The moc file has to be included below because the Q_OBJECT
// class is declared in this source file and not in a header; without it the program would not
// link.
QTEST_MAIN(LogEntryTest)
#include "log_entry_test.moc"
