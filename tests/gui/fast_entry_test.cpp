// The operator's fast path beside the buttons, driven through the real widgets by key events:
// Enter logs and clears, the check before it, Esc, the abandoned edit, the alerts while typing,
// the map window beside the log, repeats in red and Ctrl+S.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include "core/log/log_line.hpp"
#include "gui/map/map_panel.hpp"
#include "gui/support/gui_fixture.hpp"

using vardex::gui::NoticeKind;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::LogPanelFixture;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::text_of;
using vardex::gui::testing::WidgetDriver;
using vardex::gui::testing::write_bytes;

namespace {

// Finds a label by its object name and gives the text it shows now, so the alert checks read what
// the operator would see and not the form's inner state.
QString label(const WidgetDriver& f, const char* name) {
    return f.find<QLabel>(name)->text();
}

// The own station and the log panel open, mode CW, real time off: a QSO may be typed.
void ready(WidgetDriver& f) {
    // Distances in the tests below count from JN97MM, which is why a QSO with JO70AA comes out as
    // 459 km.
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("Joe"), 2);
    f.open_log();
    // Index 2 is CW, so a cleared entry offers 599 as its report; index 0 is the "..." entry,
    // which the check before logging refuses.
    f.pick("mod_combo", 2);
}

// One QSO typed field by field as the operator types it (the received serial before the report).
void type_qso(const WidgetDriver& f, const QString& time, const QString& call, const QString& locator) {
    // The locator goes in last, so the entry stands as it does just before the operator presses
    // Enter. The received serial is 7 for every QSO typed here; no test tells QSOs apart by it.
    f.type("log_ido", time);
    f.type("kapott_hivojel_text", call);
    f.type("kapott_sorszam_text", QStringLiteral("7"));
    f.type("kapott_QRA_text", locator);
}

// Moves the focus to the named field before sending the key, so pressing in another field also
// leaves the one typed in last. The key comes as an int because the data tables hold it so, and is
// cast back here. With Qt::ControlModifier, Return is the "log anyway" key.
void press(const WidgetDriver& f, const char* field, int key,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QLineEdit* target = f.field(field);
    target->setFocus();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Reads one column of a logged QSO, counting rows from 0 in log order. The result is a std::string
// of its own, so it can be compared with a literal and outlives later changes of the log.
std::string column(const WidgetDriver& f, int row, vardex::Column column) {
    return std::string(vardex::field(f.contest_log().at(static_cast<std::size_t>(row)), column));
}

} // namespace

class FastEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test and after each data row, when the test's local fixture is
    // already gone. An unscripted question or file request therefore fails the row that raised it.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    void enter_logs_the_qso_and_readies_the_next_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("Return in the locator") << QByteArray("kapott_QRA_text") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter in the callsign")
            << QByteArray("kapott_hivojel_text") << int(Qt::Key_Enter);
        QTest::newRow("Return in the sent serial")
            << QByteArray("kuldott_sorszam_text") << int(Qt::Key_Return);
    }
    void enter_logs_the_qso_and_readies_the_next() {
        QFETCH(QByteArray, field);
        QFETCH(int, key);
        FormFixture f;
        ready(f);
        type_qso(f, QStringLiteral("20110315120000"), QStringLiteral("ok1kkk"), QStringLiteral("jo70aa"));
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        press(f, field.constData(), key, keypad);

        QCOMPARE(f.contest_log().size(), std::size_t{1});
        QCOMPARE(column(f, 0, vardex::log_columns::callsign).substr(0, 6), std::string("OK1KKK"));
        QCOMPARE(column(f, 0, vardex::log_columns::received_locator), std::string("JO70AA"));
        // The distance was worked out although the locator field never lost the focus.
        QCOMPARE(column(f, 0, vardex::log_columns::distance), std::string("00459"));
        QCOMPARE(column(f, 0, vardex::log_columns::log_serial), std::string("00001"));
        QVERIFY(f.log_changed());
        // Cleared as "Törlés" clears, the cursor back in the callsign, the new line in view.
        QCOMPARE(f.field("kapott_hivojel_text")->text(), QString());
        QCOMPARE(f.field("kapott_QRA_text")->text(), QString());
        QCOMPARE(f.field("kapott_riport_text")->text(), QStringLiteral("599"));
        QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00002"));
        QCOMPARE(f.field("tavolsag_text")->text(), QStringLiteral("0"));
        QTRY_VERIFY(f.field("kapott_hivojel_text")->hasFocus());
        QCOMPARE(label(f, "duplicate_label"), QString());
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void the_check_refuses_in_the_status_line_and_ctrl_enter_logs_anyway_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("told");
        const QString time = QStringLiteral("20110315123000"); // near the clock: no lag told
        QTest::newRow("empty callsign")
            << time << QString() << QStringLiteral("JO70AA") << 2 << QStringLiteral("Nincs hívójel.");
        QTest::newRow("time cut short")
            << QStringLiteral("2011031512") << QStringLiteral("OK1KKK") << QStringLiteral("JO70AA") << 2
            << QStringLiteral("Hiányos vagy hibás QSO idő.");
        QTest::newRow("no such day") << QStringLiteral("20110231120000") << QStringLiteral("OK1KKK")
                                     << QStringLiteral("JO70AA") << 2
                                     << QStringLiteral("Hiányos vagy hibás QSO idő.");
        QTest::newRow("mode ...") << time << QStringLiteral("OK1KKK") << QStringLiteral("JO70AA") << 0
                                  << QStringLiteral("Nincs mód kiválasztva.");
        QTest::newRow("no locator") << time << QStringLiteral("OK1KKK") << QString() << 2
                                    << QStringLiteral("Hibás vagy hiányzó kapott QRA.");
        QTest::newRow("locator out of range") << time << QStringLiteral("OK1KKK") << QStringLiteral("JZ70AA")
                                              << 2 << QStringLiteral("Hibás vagy hiányzó kapott QRA.");
    }
    void the_check_refuses_in_the_status_line_and_ctrl_enter_logs_anyway() {
        QFETCH(QString, time);
        QFETCH(QString, call);
        QFETCH(QString, locator);
        QFETCH(int, mode);
        QFETCH(QString, told);
        FormFixture f;
        ready(f);
        f.pick("mod_combo", mode);
        type_qso(f, time, call, locator);
        press(f, "kapott_QRA_text", Qt::Key_Return);

        QCOMPARE(f.contest_log().size(), std::size_t{0});
        QCOMPARE(f.dialogs.notices.size(), 1);
        QCOMPARE(f.dialogs.notices.front().first, told + QStringLiteral(" Ctrl+Enter: rögzítés mégis."));
        QCOMPARE(f.dialogs.notices.front().second, NoticeKind::alert);
        QCOMPARE(f.form->status_line()->text(), QString()); // the scripted dialogs stand for it
        QVERIFY(f.dialogs.messages.isEmpty());
        // Nothing was cleared: the operator mends the field and goes on.
        QCOMPARE(f.field("kapott_hivojel_text")->text(), call);

        press(f, "kapott_QRA_text", Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.contest_log().size(), std::size_t{1});
        QCOMPARE(f.field("kapott_hivojel_text")->text(), QString());
        // The QSO went in: the line no longer says it is wrong (a QSO without a locator is told
        // as logged at 0 km).
        QVERIFY(!f.dialogs.status_line.startsWith(told));
    }

    // The line holds four places for each serial: the button cuts a longer one to its first four
    // ("10005" goes in as "1000"), Enter says so first. The offered sent serial passes 9999 once the
    // log holds 9999 QSOs (a big ADIF import), a received one may be mistyped.
    void enter_refuses_a_serial_longer_than_four_places_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("sent 10005") << QByteArray("kuldott_sorszam_text") << QStringLiteral("10005")
                                    << QStringLiteral("A küldött sorszám (10005) nem fér el négy jegyen.")
                                    << QByteArray("1000");
        QTest::newRow("received 12345")
            << QByteArray("kapott_sorszam_text") << QStringLiteral("12345")
            << QStringLiteral("A kapott sorszám (12345) nem fér el négy jegyen.") << QByteArray("1234");
        QTest::newRow("sent text of five")
            << QByteArray("kuldott_sorszam_text") << QStringLiteral("12A45")
            << QStringLiteral("A küldött sorszám (12A45) nem fér el négy jegyen.") << QByteArray("12A4");
        QTest::newRow("sent 9999 fits") << QByteArray("kuldott_sorszam_text") << QStringLiteral("9999")
                                        << QString() << QByteArray("9999");
        QTest::newRow("received 9999.5 rounds to 10000")
            << QByteArray("kapott_sorszam_text") << QStringLiteral("9999.5")
            << QStringLiteral("A kapott sorszám (9999.5) nem fér el négy jegyen.") << QByteArray("1000");
    }
    void enter_refuses_a_serial_longer_than_four_places() {
        QFETCH(QByteArray, field);
        QFETCH(QString, serial);
        QFETCH(QString, told);
        QFETCH(QByteArray, logged);
        FormFixture f;
        ready(f);
        type_qso(f, QStringLiteral("20110315123000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        f.field(field.constData())->setText(serial);
        press(f, "kapott_QRA_text", Qt::Key_Return);
        const vardex::Column serial_column = field == "kuldott_sorszam_text"
                                                 ? vardex::log_columns::sent_serial
                                                 : vardex::log_columns::received_serial;
        if (told.isEmpty()) {
            QCOMPARE(f.contest_log().size(), std::size_t{1});
            QCOMPARE(column(f, 0, serial_column), logged.toStdString());
            return;
        }
        QCOMPARE(f.contest_log().size(), std::size_t{0});
        QCOMPARE(f.dialogs.notices.size(), 1);
        QCOMPARE(f.dialogs.notices.front().first, told + QStringLiteral(" Ctrl+Enter: rögzítés mégis."));
        QCOMPARE(f.field(field.constData())->text(), serial);
        // Ctrl+Enter logs it as the button does.
        press(f, "kapott_QRA_text", Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.contest_log().size(), std::size_t{1});
        QCOMPARE(column(f, 0, serial_column), logged.toStdString());
    }

    // What the buttons tell in a box, Enter tells on the status line: a multiplier refused, points
    // that do not fit their column.
    void enter_tells_every_refusal_on_the_status_line_data() {
        QTest::addColumn<QString>("own_locator");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("told");
        QTest::newRow("multiplier") << QStringLiteral("JN97MM") << QStringLiteral("x")
                                    << QStringLiteral("Szorzó hiba");
        QTest::newRow("points too large")
            << QStringLiteral("AA00AA") << QStringLiteral("9") << QStringLiteral("nincs rögzítve");
    }
    void enter_tells_every_refusal_on_the_status_line() {
        QFETCH(QString, own_locator);
        QFETCH(QString, multiplier);
        QFETCH(QString, told);
        FormFixture f;
        ready(f);
        f.field("QRA_text")->setText(own_locator);
        f.type("szorzo_combo", multiplier);
        type_qso(f, QStringLiteral("20110315123000"), QStringLiteral("OK1KKK"), QStringLiteral("RR99XX"));
        f.dialogs.reset();
        press(f, "kapott_QRA_text", Qt::Key_Return);
        QCOMPARE(f.contest_log().size(), std::size_t{0});
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY2(f.dialogs.status_line.contains(told), qPrintable(f.dialogs.status_line));
        QCOMPARE(f.dialogs.beeps, 1);
    }

    // Two stations of one site: the second QSO's locator is the first one's, and the fields were
    // cleared between them. Each QSO goes in with its own distance, never 0.
    void a_qso_in_the_last_qsos_locator_gets_its_distance() {
        FormFixture f;
        ready(f);
        type_qso(f, QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        press(f, "kapott_QRA_text", Qt::Key_Return);
        type_qso(f, QStringLiteral("20110315120100"), QStringLiteral("OK1KKL"), QStringLiteral("JO70AA"));
        press(f, "kapott_QRA_text", Qt::Key_Return);
        type_qso(f, QStringLiteral("20110315120200"), QStringLiteral("OK1KKM"), QStringLiteral("JO70AA"));
        press(f, "kapott_hivojel_text", Qt::Key_Return);

        QCOMPARE(f.contest_log().size(), std::size_t{3});
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(column(f, row, vardex::log_columns::distance), std::string("00459"));
            QCOMPARE(column(f, row, vardex::log_columns::points), column(f, 0, vardex::log_columns::points));
        }
    }

    // After "QSO szerkesztés" the fields hold a logged QSO's serial: Enter would log it twice.
    void enter_refuses_a_serial_already_logged() {
        LogPanelFixture f;
        ready(f);
        type_qso(f, QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        press(f, "kapott_QRA_text", Qt::Key_Return);
        // Editing row 0 brings its serial 00001 back into the entry. The Enter that follows must
        // leave the log at one QSO, since only an overwrite may reuse that serial.
        f.select_row(0);
        f.click("edit_cmd");
        press(f, "kapott_hivojel_text", Qt::Key_Return);
        QCOMPARE(f.contest_log().size(), std::size_t{1});
        // Only the start of the notice is compared, as far as the serial and the reason; the
        // wording after it may change without breaking this test.
        QVERIFY(
            f.dialogs.status_line.startsWith(QStringLiteral("A(z) 00001 sorszámú QSO már a LOG-ban van")));
    }

    void esc_clears_the_entry() {
        LogPanelFixture f;
        ready(f);
        type_qso(f, QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        // Without a mode the next Enter is refused, which puts a notice in the status line for Esc
        // to take away. It also keeps the QSO in the fields, so there is something to clear.
        f.pick("mod_combo", 0);
        press(f, "kapott_QRA_text", Qt::Key_Return); // refused: no mode
        QVERIFY(!f.dialogs.status_line.isEmpty());
        // Esc is pressed in the serial field on purpose: the focus check at the end then shows
        // that the cursor was moved to the callsign and had not merely stayed there.
        press(f, "kapott_sorszam_text", Qt::Key_Escape);
        QCOMPARE(f.dialogs.status_line, QString());
        for (const char* name : {"kapott_hivojel_text", "kapott_sorszam_text", "kapott_QRA_text"}) {
            QCOMPARE(f.field(name)->text(), QString());
        }
        QCOMPARE(f.contest_log().size(), std::size_t{0});
        QTRY_VERIFY(f.field("kapott_hivojel_text")->hasFocus());
    }

    // "Törlés" (or Esc) after "QSO szerkesztés" without an overwrite: the clock runs again when it
    // ran before the edit.
    void an_abandoned_edit_gives_the_clock_back_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("by_esc");
        QTest::newRow("ticked, Törlés") << true << false;
        QTest::newRow("ticked, Esc") << true << true;
        QTest::newRow("unticked, Törlés") << false << false;
    }
    void an_abandoned_edit_gives_the_clock_back() {
        QFETCH(bool, ticked);
        QFETCH(bool, by_esc);
        FormFixture f;
        ready(f);
        f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        auto* real_time = f.find<QCheckBox>("real_time_check");
        // Must be set before the edit begins, because "QSO szerkesztés" unticks the box itself and
        // the state to give back is the one it finds at that moment.
        real_time->setChecked(ticked);
        f.select_row(0);
        f.click("edit_cmd");
        // While an edit is open the clock must stand still, or the next tick would write the
        // present time over the logged QSO's time.
        QVERIFY(!real_time->isChecked());
        if (by_esc) {
            press(f, "kapott_hivojel_text", Qt::Key_Escape);
        } else {
            f.click("torles_cmd");
        }
        QCOMPARE(real_time->isChecked(), ticked);
        // An hour's step makes the tick visible: with the box ticked log_ido follows the clock to
        // the new time, and unticked it stays behind, so the two fields differ.
        f.clock.now = f.clock.now.addSecs(3600);
        f.form->Timer1_Timer();
        QCOMPARE(f.field("log_ido")->text() ==
                     f.form->findChild<QLineEdit*>(QStringLiteral("pontos_ido"))->text(),
                 ticked);
    }

    void no_false_duplicate_after_an_add() {
        LogPanelFixture f;
        ready(f);
        f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        // The fields still hold the QSO just logged: no warning of it.
        QCOMPARE(label(f, "duplicate_label"), QString());
        // Typed into again, the same callsign is the duplicate it is.
        QLineEdit* call = f.field("kapott_hivojel_text");
        call->setFocus();
        call->end(false);
        QTest::keyClick(call, Qt::Key_Backspace);
        QTest::keyClick(call, 'K');
        QCOMPARE(label(f, "duplicate_label"), QStringLiteral("DUPLA! 12:00 00001"));
        // And after Enter has cleared the fields, typing it again warns as well.
        press(f, "kapott_QRA_text", Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.contest_log().size(), std::size_t{2});
        f.type("kapott_hivojel_text", QStringLiteral("OK1KKK"));
        QCOMPARE(label(f, "duplicate_label"), QStringLiteral("DUPLA! 12:00 00001"));
    }

    void new_square_and_entity_are_told_while_typing() {
        FormFixture f;
        write_bytes(f.root() + QStringLiteral("/SYSTEM/dxcc_list.txt"),
                    "239,HA,Hungary,EU,,,\r\n206,OE,Austria,EU,,,\r\n503,OK,Czech Republic,EU,,,\r\n");
        f.form.reset();
        f.start();
        ready(f);
        f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA5KDR"), QStringLiteral("JN97KR"));
        f.click("torles_cmd");
        struct Case {
            const char* call;
            const char* locator;
            const char* shown;
        };
        const Case cases[] = {
            {"HA1X", "JN97AA", ""},
            {"OE3ABC", "JN97AA", "ÚJ DXCC"},
            {"HA1X", "JN88NE", "ÚJ NÉGYZET"},
            {"OK1KKK", "JO70AA", "ÚJ NÉGYZET  ÚJ DXCC"},
            {"G4ABC", "JN9", ""}, // no entity known, no whole locator
        };
        for (const Case& c : cases) {
            f.type("kapott_hivojel_text", QString::fromUtf8(c.call));
            f.type("kapott_QRA_text", QString::fromUtf8(c.locator));
            QCOMPARE(label(f, "new_label"), QString::fromUtf8(c.shown));
        }
        // Logged, the square and the entity are no longer new; deleted, they are again.
        f.type("kapott_hivojel_text", QStringLiteral("OK1KKK"));
        f.type("kapott_QRA_text", QStringLiteral("JO70AA"));
        press(f, "kapott_QRA_text", Qt::Key_Return);
        f.type("kapott_hivojel_text", QStringLiteral("OK2X"));
        f.type("kapott_QRA_text", QStringLiteral("JO70BB"));
        QCOMPARE(label(f, "new_label"), QString());
        f.select_row(1);
        f.dialogs.answers.enqueue(true);
        f.click("QSO_torol_cmd");
        f.type("kapott_QRA_text", QStringLiteral("JO70BC"));
        QCOMPARE(label(f, "new_label"), QStringLiteral("ÚJ NÉGYZET  ÚJ DXCC"));
    }

    // The lag is told in whole minutes, rounded down: from 12:00:00 to 12:34:56 is 34 minutes 56
    // seconds and reads 34. A lag of exactly 9 minutes passes silently, so the limit lies
    // somewhere between the two rows.
    void the_time_behind_the_clock_is_told_once_in_orange_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("told");
        // The scripted clock stands at 2011-03-15 12:34:56.
        QTest::newRow("34 minutes behind")
            << QStringLiteral("20110315120000") << false
            << QStringList{QStringLiteral("A QSO ideje 34 perccel a pontos idő mögött jár, a Valós "
                                          "idő ki van kapcsolva.")};
        QTest::newRow("9 minutes behind") << QStringLiteral("20110315122556") << false << QStringList();
        QTest::newRow("real time on") << QString() << true << QStringList();
    }
    void the_time_behind_the_clock_is_told_once_in_orange() {
        QFETCH(QString, time);
        QFETCH(bool, ticked);
        QFETCH(QStringList, told);
        FormFixture f;
        ready(f);
        // Drops whatever the setup left in the scripted dialogs, so that the notices collected
        // below come from the lag alone.
        f.dialogs.reset();
        if (ticked) {
            f.find<QCheckBox>("real_time_check")->setChecked(true);
            f.form->Timer1_Timer();
            // The time field is now an hour behind the clock, far more than in the row that warns.
            // With real time on this is only the gap between two ticks, so it must not be told.
            f.clock.now = f.clock.now.addSecs(3600); // the tick has not come yet
        } else {
            f.type("log_ido", time);
        }
        // The tick and the two fields typed after it each give the form a chance to repeat itself.
        // The whole list of notices is compared with the expected one, so a second telling would
        // fail.
        f.form->Timer1_Timer();
        f.type("kapott_hivojel_text", QStringLiteral("OK1KKK"));
        f.type("kapott_QRA_text", QStringLiteral("JO70AA"));
        QStringList texts;
        for (const auto& [text, kind] : f.dialogs.notices) {
            QCOMPARE(kind, NoticeKind::warning);
            texts << text;
        }
        QCOMPARE(texts, told);
        // The clock running again takes the warning away.
        f.find<QCheckBox>("real_time_check")->setChecked(true);
        QCOMPARE(f.dialogs.status_line, QString());
    }

    void the_map_window_follows_the_log_beside_the_entry() {
        FormFixture f;
        ready(f);
        f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        f.type("kapott_hivojel_text", QStringLiteral("G4ABC"));
        f.type("kapott_QRA_text", QStringLiteral("IO91"));
        f.click("map_cmd");
        auto* window = f.find("map_panel");
        auto* map = f.find<vardex::gui::SquaresMap>("squares_map");
        QVERIFY(window->isWindow());
        QVERIFY(window->isVisible());
        // The log panel and the QSO being typed stay as they were.
        QVERIFY(f.find("log_keret")->isVisible());
        QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("G4ABC"));
        QCOMPARE(map->picture().worked.size(), std::size_t{1});
        QCOMPARE(map->picture().path.size(), std::size_t{65}); // to IO91's centre

        f.type("kapott_QRA_text", QStringLiteral("IO91WM"));
        press(f, "kapott_QRA_text", Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(map->picture().worked.size(), std::size_t{2});
        QCOMPARE(map->picture().best_dx_label, QStringLiteral("G4ABC 1448 km"));
        QVERIFY(map->picture().path.empty()); // the entry was cleared
        f.select_row(0);
        f.dialogs.answers.enqueue(true);
        f.click("QSO_torol_cmd");
        QCOMPARE(map->picture().worked.size(), std::size_t{1});

        // Only the wheel's up and down zooms.
        const double scale = map->scale();
        const auto wheel = [map](QPoint delta) {
            QWheelEvent event(QPointF(50, 50), map->mapToGlobal(QPointF(50, 50)), QPoint(), delta,
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(map, &event);
        };
        wheel(QPoint(120, 0));
        QCOMPARE(map->scale(), scale);
        wheel(QPoint(0, 120));
        QVERIFY(map->scale() > scale);

        // Its size and place are kept in SYSTEM for the next opening, also by the next start.
        window->setGeometry(120, 140, 640, 480);
        window->close();
        QVERIFY(QFileInfo::exists(f.root() + QStringLiteral("/SYSTEM/terkep_ablak.ini")));
        f.dialogs.answers.enqueue(true);
        f.click("quit");
        f.form.reset();
        f.start();
        f.click("map_cmd");
        QCOMPARE(f.find("map_panel")->size(), QSize(640, 480));
    }

    void repeats_are_drawn_red() {
        LogPanelFixture f;
        ready(f);
        f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
        f.add_qso(QStringLiteral("20110315121000"), QStringLiteral("HA2BB"));
        f.add_qso(QStringLiteral("20110315122000"), QStringLiteral("HA1AA"));
        f.add_qso(QStringLiteral("20110315123000"), QStringLiteral("HA1AA"));
        // Tells for each row whether the list gives it a text colour of its own; an ordinary row
        // has none, so a valid foreground marks a repeat. It reads the model on each call, so it
        // can be used again after a deletion.
        const auto red = [&f] {
            QList<bool> rows;
            QAbstractItemModel* model = f.find<QAbstractItemView>("log_lista")->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                rows << model->data(model->index(row, 0), Qt::ForegroundRole).isValid();
            }
            return rows;
        };
        // The first HA1AA stays plain and only the later ones, rows 2 and 3, are marked. The extra
        // parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(red(), (QList<bool>{false, false, true, true}));
        f.select_row(0);
        f.dialogs.answers.enqueue(true);
        f.click("QSO_torol_cmd");
        // With the first HA1AA gone, the next one becomes the first and loses its mark, so the
        // colours must be worked out again for the whole log and not just for the removed row.
        QCOMPARE(red(), (QList<bool>{false, false, true}));
    }

    // Ctrl+S tells everything on the status line: no message box takes the keys typed next.
    void ctrl_s_saves_again_without_asking() {
        LogPanelFixture f;
        ready(f);
        const auto ctrl_s = [&f] { QTest::keySequence(f.field("kapott_hivojel_text"), QKeySequence::Save); };
        ctrl_s(); // an empty log
        QCOMPARE(f.dialogs.notices.back(),
                 std::make_pair(QStringLiteral("Nincs mit menteni!"), NoticeKind::warning));
        QCOMPARE(f.dialogs.file_requests.size(), 0);

        f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
        const QString path = f.root() + QStringLiteral("/LOG/contest.log");
        f.dialogs.files.enqueue(path);
        ctrl_s(); // the first time a name is asked
        QCOMPARE(f.dialogs.file_requests.size(), 1);
        QVERIFY(!f.log_changed());
        f.add_qso(QStringLiteral("20110315121000"), QStringLiteral("HA2BB"));
        ctrl_s();
        QCOMPARE(f.dialogs.file_requests.size(), 1);
        QCOMPARE(f.dialogs.questions.size(), 0); // no overwrite question either
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.dialogs.notices.back(), std::make_pair(QStringLiteral("Elmentve!"), NoticeKind::info));
        QCOMPARE(f.dialogs.beeps, 1); // the empty log's refusal only
        QVERIFY(!f.log_changed());
        QVERIFY(read_bytes(path).find("HA2BB") != std::string::npos);

        // A save that fails says so in red with one beep; the log stays unsaved.
        QVERIFY(QDir(f.root() + QStringLiteral("/LOG"))
                    .rename(QStringLiteral("contest.log"), QStringLiteral("x")));
        QVERIFY(QDir(f.root() + QStringLiteral("/LOG")).mkpath(QStringLiteral("contest.log/in")));
        f.add_qso(QStringLiteral("20110315121500"), QStringLiteral("HA4DD"));
        ctrl_s();
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(f.dialogs.notices.back().first.startsWith(QStringLiteral("Mentés sikertelen! ")));
        QCOMPARE(f.dialogs.notices.back().second, NoticeKind::alert);
        QCOMPARE(f.dialogs.beeps, 2);
        QVERIFY(f.log_changed());

        // "Lista mentés" keeps its box.
        f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/other.log"));
        f.click("save_log_cmd");
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Elmentve!")});

        // After "Új lista" the next Ctrl+S asks for a name again.
        f.dialogs.answers.enqueue(true);
        f.click("uj_lista_cmd");
        f.add_qso(QStringLiteral("20110315122000"), QStringLiteral("HA3CC"));
        f.dialogs.files.enqueue(QString()); // cancelled
        ctrl_s();
        QCOMPARE(f.dialogs.file_requests.size(), 3);
    }

    // Ctrl+Enter logs a QSO without a valid locator at 0 km, and says so.
    void ctrl_enter_without_a_locator_tells_the_zero_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("told");
        const QString zero = QStringLiteral("Lokátor nélkül rögzítve: 0 km, 0 pont.");
        QTest::newRow("none") << 0 << QString() << zero;
        QTest::newRow("cut short") << 1 << QStringLiteral("JO70") << zero;
        QTest::newRow("valid") << 0 << QStringLiteral("JO70AA") << QString();
        // The YL-OM rule scores by the operators' sexes without a locator: no zero to tell.
        QTest::newRow("YL-OM") << 2 << QString() << QString();
    }
    void ctrl_enter_without_a_locator_tells_the_zero() {
        QFETCH(int, rule);
        QFETCH(QString, locator);
        QFETCH(QString, told);
        FormFixture f;
        ready(f);
        f.pick("szabaly_combo", rule);
        f.dialogs.reset();
        type_qso(f, QStringLiteral("20110315123000"), QStringLiteral("OK1KKK"), locator);
        press(f, "kapott_QRA_text", Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.contest_log().size(), std::size_t{1});
        QCOMPARE(f.dialogs.status_line, told);
        QCOMPARE(column(f, 0, vardex::log_columns::points) == "00000", !told.isEmpty());
        QVERIFY(f.dialogs.messages.isEmpty());
    }
};

// The class is declared in this source file and not in a header, so the moc output has to be
// included after it, as the next line does.
QTEST_MAIN(FastEntryTest)
#include "fast_entry_test.moc"
