#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "core/station/station_settings.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/station/station_control.hpp"
#include "gui/station/station_dialog.hpp"
#include "gui/support/gui_fixture.hpp"
#include "station/station_worker.hpp"
#include "support/fake_station.hpp"
#include "support/hamlib_daemons.hpp"

using vardex::DeviceSettings;
using vardex::StationSettings;
using vardex::gui::NoticeKind;
using vardex::gui::StationControl;
using vardex::gui::StationDialog;
using vardex::gui::TopStrip;
using vardex::gui::testing::FormFixture;
using vardex::testing::daemon_command;
using vardex::testing::FakeClock;
using vardex::testing::FakeDevice;
using vardex::testing::FakeDrivers;
using vardex::testing::HamlibDaemon;

namespace {

// CI is a loaded two-core machine: every wait is generous, no verdict hangs on timing.
constexpr int kWait = 30000;
// A dummy rotator turns a few degrees a second.
constexpr int kTurnWait = 90000;

QString loopback(int port) {
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

DeviceSettings device(int model, const std::string& port = {}) {
    return DeviceSettings{true, model, port, 9600};
}

std::filesystem::path station_file(const FormFixture& f) {
    return f.form->station_file();
}

QString radio_text(const FormFixture& f) {
    return f.form->top_strip()->radio_text()->text();
}

QString rotor_text(const FormFixture& f) {
    return f.form->top_strip()->rotor_text()->text();
}

// Fills one device's part of the open "Állomás" window as the operator does.
void fill_device(StationDialog* dialog, const char* prefix, int model, const QString& port) {
    const QString name = QString::fromLatin1(prefix);
    dialog->findChild<QCheckBox*>(name + QStringLiteral("_enabled"))->setChecked(true);
    auto* models = dialog->findChild<QComboBox*>(name + QStringLiteral("_model"));
    models->setCurrentIndex(models->findData(model));
    auto* field = dialog->findChild<QLineEdit*>(name + QStringLiteral("_port"));
    field->setText(port);
}

QColor colour_of(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// The window with fake devices and a clock that moves only when told: nothing is used until
// `settings` are applied.
struct FakeStation {
    std::shared_ptr<FakeDrivers> drivers = std::make_shared<FakeDrivers>();
    FakeClock clock;

    void attach(FormFixture& f, const StationSettings& settings) {
        f.form->station()->use_drivers(drivers, clock.function(), 5);
        f.form->station()->apply(settings);
    }
    FakeDevice& radio() const { return *drivers->radio_device; }
    FakeDevice& rotator() const { return *drivers->rotator_device; }
};

// Several passes of the worker's reading loop, however long they take.
bool passes(const FormFixture& f, std::uint64_t n) {
    const std::uint64_t from = f.form->station()->polls();
    return QTest::qWaitFor([&] { return f.form->station()->polls() >= from + n; }, kWait);
}

// Starts the window again over the same root, as the program does at its next start.
void restart_with(FormFixture& f, const StationSettings& settings) {
    f.form.reset();
    const auto root = std::filesystem::path(f.root().toStdString());
    std::filesystem::create_directories(root / "SYSTEM");
    QVERIFY(vardex::save_station_settings(root / "SYSTEM" / "station.txt", settings).ok);
    f.start();
    f.form->station()->set_retry_interval(1000);
}

} // namespace

class StationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void dialog_settings_drive_the_strip_and_the_log_panel();
    void lost_daemon_is_told_once_and_reconnects();
    void in_process_dummies_turn_to_the_selected_qso();
    void nothing_starts_until_a_device_is_used();
    void loss_is_told_once_in_the_strip_and_retried_by_the_clock();
    void turning_with_the_rotator_unreachable_beeps_and_says_so();
    void model_name_that_matches_no_model_is_refused();
    void closing_while_a_device_hangs_is_bounded();
    void reasons_with_a_value_name_it();
};

// The words for a reason carry its value; no reason has no words, so the strip says only
// "nincs kapcsolat".
void StationTest::reasons_with_a_value_name_it() {
    using vardex::station::DeviceFault;
    QCOMPARE(vardex::gui::device_reason_text({DeviceFault::no_such_model, 987654}),
             QStringLiteral("nincs ilyen modell (987654)"));
    QCOMPARE(vardex::gui::device_reason_text({DeviceFault::unknown_code, -99}),
             QStringLiteral("ismeretlen hiba (-99)"));
    QCOMPARE(vardex::gui::device_reason_text({DeviceFault::no_answer, 0}), QStringLiteral("nem válaszol"));
    QCOMPARE(TopStrip::lost_text(vardex::gui::device_reason_text({})), TopStrip::no_connection_text());
}

// Both devices through their daemons, set in the "Állomás" window: the frequency and mode of the
// radio reach the strip and the mode list (with its multiplier rule), the band check colours the
// frequency, and F5 turns the rotator to the bearing beside the distance.
void StationTest::dialog_settings_drive_the_strip_and_the_log_panel() {
    HamlibDaemon rig("rigctld");
    HamlibDaemon rot("rotctld");
    QVERIFY(rig.start());
    QVERIFY(rot.start());
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    // Nothing is used until set.
    QVERIFY(!f.form->top_strip()->radio_text()->isVisible());
    QVERIFY(!f.find<QPushButton>("turn_cmd")->isEnabled());

    f.click("station_cmd");
    auto* dialog = f.form->findChild<StationDialog*>(QStringLiteral("station_dialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    // The model lists come from Hamlib, loaded on the worker thread.
    auto* models = dialog->findChild<QComboBox*>(QStringLiteral("radio_model"));
    QTRY_VERIFY_WITH_TIMEOUT(models->findData(2) >= 0, kWait);
    QVERIFY(models->itemText(models->findData(2)).contains(QStringLiteral("NET rigctl")));
    fill_device(dialog, "radio", 2, loopback(rig.port()));
    fill_device(dialog, "rotator", 2, loopback(rot.port()));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("station_ok")), Qt::LeftButton);
    const StationSettings kept = vardex::read_station_settings(station_file(f));
    QCOMPARE(kept.radio, device(2, loopback(rig.port()).toStdString()));
    QCOMPARE(kept.rotator, device(2, loopback(rot.port()).toStdString()));

    QCOMPARE(QString::fromStdString(daemon_command(rig.port(), "F 144300000\n")), QStringLiteral("RPRT 0"));
    QCOMPARE(QString::fromStdString(daemon_command(rig.port(), "M USB 0\n")), QStringLiteral("RPRT 0"));
    QTRY_COMPARE_WITH_TIMEOUT(radio_text(f), QStringLiteral("144,3000 MHz USB"), kWait);
    QCOMPARE(f.combo("mod_combo")->currentText(), QStringLiteral("SSB"));
    QVERIFY(!f.form->top_strip()->radio_out_of_band());

    // Under CQ-BP a CW QSO counts three times, as when the operator picks CW.
    f.pick("szabaly_combo", 3);
    QCOMPARE(QString::fromStdString(daemon_command(rig.port(), "M CW 0\n")), QStringLiteral("RPRT 0"));
    QTRY_COMPARE_WITH_TIMEOUT(f.combo("mod_combo")->currentText(), QStringLiteral("CW"), kWait);
    QCOMPARE(f.combo("szorzo_combo")->currentText(), QStringLiteral("3"));
    // A mode the log does not know leaves the list as it is.
    QCOMPARE(QString::fromStdString(daemon_command(rig.port(), "M AM 0\n")), QStringLiteral("RPRT 0"));
    QTRY_VERIFY_WITH_TIMEOUT(radio_text(f).endsWith(QStringLiteral(" AM")), kWait);
    QCOMPARE(f.combo("mod_combo")->currentText(), QStringLiteral("CW"));

    QCOMPARE(QString::fromStdString(daemon_command(rig.port(), "F 432200000\n")), QStringLiteral("RPRT 0"));
    QTRY_VERIFY_WITH_TIMEOUT(f.form->top_strip()->radio_out_of_band(), kWait);
    f.form->top_strip()->tx_PBand()->setText(QStringLiteral("432 MHz"));
    QVERIFY(!f.form->top_strip()->radio_out_of_band());

    QTRY_COMPARE_WITH_TIMEOUT(rotor_text(f), QStringLiteral("0°"), kWait);
    f.type("kapott_QRA_text", QStringLiteral("JN97NP"));
    f.click("tavolsag_szamolo_cmd");
    QCOMPARE(f.field("bearing_text")->text(), QStringLiteral("24"));
    // The main window is active again once the settings window has gone.
    QTRY_VERIFY(f.form->findChild<StationDialog*>(QStringLiteral("station_dialog")) == nullptr);
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.field("kapott_QRA_text"), Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(rotor_text(f), QStringLiteral("24°"), kTurnWait);
    QCOMPARE(f.dialogs.messages, QStringList());
}

// A daemon that dies: "nincs kapcsolat" while the clock keeps ticking, one message, the program
// comes back by itself when the daemon does, and a later loss is told again.
void StationTest::lost_daemon_is_told_once_and_reconnects() {
    HamlibDaemon rig("rigctld");
    QVERIFY(rig.start());
    FormFixture f;
    StationSettings settings;
    settings.radio = device(2, loopback(rig.port()).toStdString());
    restart_with(f, settings);
    QTRY_VERIFY_WITH_TIMEOUT(radio_text(f).contains(QStringLiteral("MHz")), kWait);

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);

    rig.stop();
    QTRY_VERIFY_WITH_TIMEOUT(radio_text(f).startsWith(TopStrip::no_connection_text()), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.notices.size(), 1, kWait);
    QVERIFY(f.dialogs.notices.first().first.startsWith(QStringLiteral("A rádió nem érhető el")));
    // Several attempts pass (one a second, a reading every half second) without another
    // notice, and the window lives.
    const int before = ticks;
    QVERIFY(passes(f, 8));
    QTRY_VERIFY_WITH_TIMEOUT(ticks - before >= 20, kWait);
    QCOMPARE(f.dialogs.notices.size(), 1);
    QVERIFY(radio_text(f).startsWith(TopStrip::no_connection_text()));

    QVERIFY(rig.start());
    QTRY_VERIFY_WITH_TIMEOUT(radio_text(f).contains(QStringLiteral("MHz")), kWait);
    QCOMPARE(f.dialogs.notices.size(), 1);
    rig.stop();
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.notices.size(), 2, kWait);
    QVERIFY(radio_text(f).startsWith(TopStrip::no_connection_text()));
    QCOMPARE(f.dialogs.messages, QStringList());
}

// The dummies inside the program, set by the file in SYSTEM: the radio's FM reaches the mode
// list, and "Forgat" turns to the selected logged QSO while the log list has the focus.
void StationTest::in_process_dummies_turn_to_the_selected_qso() {
    FormFixture f;
    StationSettings settings;
    settings.radio = device(1);
    settings.rotator = device(1);
    restart_with(f, settings);
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    QTRY_VERIFY_WITH_TIMEOUT(radio_text(f).contains(QStringLiteral("MHz")), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(rotor_text(f), QStringLiteral("0°"), kWait);
    // The dummy radio starts in FM.
    QTRY_COMPARE_WITH_TIMEOUT(f.combo("mod_combo")->currentText(), QStringLiteral("FM"), kWait);
    // Opening the panel again starts its lists afresh, yet the mode stays the radio's.
    f.open_log();
    QCOMPARE(f.combo("mod_combo")->currentText(), QStringLiteral("FM"));

    f.add_qso(QStringLiteral("2026-05-02/10:00:00"), QStringLiteral("HA1AA"), QStringLiteral("JN97NO"));
    QCOMPARE(f.contest_log().size(), std::size_t{1});
    f.type("kapott_QRA_text", QStringLiteral("JN97NP"));
    f.click("tavolsag_szamolo_cmd");
    QCOMPARE(f.field("bearing_text")->text(), QStringLiteral("24"));
    auto* list = f.find<QAbstractItemView>("log_lista");
    list->setFocus();
    f.select_row(0);
    QVERIFY(list->hasFocus());
    f.click("turn_cmd");
    // The logged QSO's bearing (34), not the one beside the distance (24).
    QTRY_COMPARE_WITH_TIMEOUT(rotor_text(f), QStringLiteral("34°"), kTurnWait);

    // The window shows what the file holds.
    f.click("station_cmd");
    auto* dialog = f.form->findChild<StationDialog*>(QStringLiteral("station_dialog"));
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->settings(), settings);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("station_cancel")), Qt::LeftButton);
    QCOMPARE(f.dialogs.messages, QStringList());
}

// No device in use: no worker thread and no Hamlib in the window; the "Állomás" window starts
// it for the model lists.
void StationTest::nothing_starts_until_a_device_is_used() {
    FormFixture f;
    QVERIFY(!f.form->station()->running());
    f.form->station()->apply(StationSettings{});
    QVERIFY(!f.form->station()->running());
    FakeStation fake;
    f.form->station()->use_drivers(fake.drivers, fake.clock.function(), 5);
    f.click("station_cmd");
    QVERIFY(f.form->station()->running());
    auto* dialog = f.form->findChild<StationDialog*>(QStringLiteral("station_dialog"));
    QVERIFY(dialog != nullptr);
    auto* models = dialog->findChild<QComboBox*>(QStringLiteral("rotator_model"));
    QTRY_COMPARE_WITH_TIMEOUT(models->count(), 2, kWait);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("station_cancel")), Qt::LeftButton);
    QCOMPARE(fake.radio().get(&FakeDevice::opens) + fake.rotator().get(&FakeDevice::opens), 0);
}

// A radio that can not be reached: the strip says "nincs kapcsolat" in red with the reason, the
// status line tells it once with one beep and no modal box, every retry waits for the clock,
// the radio comes back by itself, and a later loss is told again.
void StationTest::loss_is_told_once_in_the_strip_and_retried_by_the_clock() {
    FormFixture f;
    FakeStation fake;
    fake.attach(f, StationSettings{device(1), {}, {}});
    QLabel* label = f.form->top_strip()->radio_text();
    QTRY_COMPARE_WITH_TIMEOUT(radio_text(f), QStringLiteral("nincs kapcsolat: nem válaszol"), kWait);
    QVERIFY(label->isVisible());
    QCOMPARE(colour_of(label), TopStrip::loss_colour());
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.notices.size(), 1, kWait);
    QCOMPARE(
        f.dialogs.notices.first(),
        (std::pair<QString, NoticeKind>{
            QStringLiteral("A rádió nem érhető el (nem válaszol). A program a háttérben tovább próbálkozik."),
            NoticeKind::warning}));
    QCOMPARE(f.dialogs.beeps, 1);
    QCOMPARE(f.dialogs.messages, QStringList());

    QVERIFY(passes(f, 30));
    QCOMPARE(fake.radio().get(&FakeDevice::opens), 1);
    for (int tries = 2; tries <= 4; ++tries) {
        fake.clock.advance(std::chrono::milliseconds(StationControl::kRetryMs));
        QTRY_COMPARE_WITH_TIMEOUT(fake.radio().get(&FakeDevice::opens), tries, kWait);
    }
    QVERIFY(passes(f, 10));
    QCOMPARE(f.dialogs.notices.size(), 1);
    QCOMPARE(f.dialogs.beeps, 1);

    fake.radio().set([](FakeDevice& d) { d.reachable = true; });
    fake.clock.advance(std::chrono::milliseconds(StationControl::kRetryMs));
    QTRY_COMPARE_WITH_TIMEOUT(radio_text(f), QStringLiteral("144,3000 MHz USB"), kWait);
    QVERIFY(colour_of(label) != TopStrip::loss_colour());
    fake.radio().set([](FakeDevice& d) {
        d.reachable = false;
        d.reason = {vardex::station::DeviceFault::port_unreachable, 0};
    });
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.notices.size(), 2, kWait);
    QCOMPARE(radio_text(f), QStringLiteral("nincs kapcsolat: a port nem érhető el"));
    QCOMPARE(f.dialogs.beeps, 2);
}

// F5 and "Forgat" with the rotator unreachable: a beep and a line on the status line, nothing
// sent; once the rotator answers, F5 turns it.
void StationTest::turning_with_the_rotator_unreachable_beeps_and_says_so() {
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    FakeStation fake;
    fake.attach(f, [] {
        StationSettings settings;
        settings.rotator = device(1);
        return settings;
    }());
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.notices.size(), 1, kWait);
    QVERIFY(rotor_text(f).startsWith(TopStrip::no_connection_text()));
    QCOMPARE(colour_of(f.form->top_strip()->rotor_text()), TopStrip::loss_colour());
    f.type("kapott_QRA_text", QStringLiteral("JN97NP"));
    f.click("tavolsag_szamolo_cmd");
    QCOMPARE(f.field("bearing_text")->text(), QStringLiteral("24"));

    const int beeps = f.dialogs.beeps;
    QTest::keyClick(f.field("kapott_QRA_text"), Qt::Key_F5);
    QCOMPARE(f.dialogs.beeps, beeps + 1);
    QCOMPARE(f.dialogs.status_line, QStringLiteral("A rotor nem érhető el, nem forgat."));
    f.click("turn_cmd");
    QCOMPARE(f.dialogs.beeps, beeps + 2);
    QCOMPARE(f.dialogs.notices.size(), 3);
    QVERIFY(fake.rotator().get(&FakeDevice::turns).empty());
    QCOMPARE(f.dialogs.messages, QStringList());

    fake.rotator().set([](FakeDevice& d) { d.reachable = true; });
    fake.clock.advance(std::chrono::milliseconds(StationControl::kRetryMs));
    QTRY_COMPARE_WITH_TIMEOUT(rotor_text(f), QStringLiteral("0°"), kWait);
    QTest::keyClick(f.field("kapott_QRA_text"), Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(rotor_text(f), QStringLiteral("24°"), kWait);
    QCOMPARE(fake.rotator().get(&FakeDevice::turns), std::vector<int>{24});
}

// A typed model name that is none of the list: OK is refused with "nincs ilyen modell" beside
// it, nothing is saved or used; a name of the list (or its number) is taken.
void StationTest::model_name_that_matches_no_model_is_refused() {
    FormFixture f;
    FakeStation fake;
    f.form->station()->use_drivers(fake.drivers, fake.clock.function(), 5);
    f.click("station_cmd");
    auto* dialog = f.form->findChild<StationDialog*>(QStringLiteral("station_dialog"));
    QVERIFY(dialog != nullptr);
    auto* models = dialog->findChild<QComboBox*>(QStringLiteral("rotator_model"));
    QTRY_COMPARE_WITH_TIMEOUT(models->count(), 2, kWait);
    dialog->findChild<QCheckBox*>(QStringLiteral("rotator_enabled"))->setChecked(true);
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("rotator_model_error"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("station_ok"));
    QVERIFY(!error->isVisible());

    const QString refused[] = {QStringLiteral("Nincs ilyen rotor"), QStringLiteral("Dummy"),
                               QStringLiteral("3"), QString()};
    for (const QString& typed : refused) {
        models->setEditText(typed);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY2(dialog->isVisible(), qPrintable(typed));
        QVERIFY2(error->isVisible(), qPrintable(typed));
        QCOMPARE(error->text(), QStringLiteral("nincs ilyen modell"));
    }
    QVERIFY(!std::filesystem::exists(station_file(f)));
    QVERIFY(!f.form->station()->settings().rotator.enabled);
    models->setEditText(QStringLiteral("hamlib net rotctl (2)"));
    QVERIFY(!error->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(f.form->findChild<StationDialog*>(QStringLiteral("station_dialog")) == nullptr);
    QCOMPARE(vardex::read_station_settings(station_file(f)).rotator.model, 2);
    QCOMPARE(f.form->station()->settings().rotator.model, 2);
}

// A device that hangs inside its library: the window keeps running meanwhile, closing comes
// back within the worker's bound and leaves the worker behind (counted), and the worker ends by
// itself once the device lets go.
void StationTest::closing_while_a_device_hangs_is_bounded() {
    FormFixture f;
    FakeStation fake;
    fake.radio().set([](FakeDevice& d) { d.hang_in_open = true; });
    fake.attach(f, StationSettings{device(1), {}, {}});
    QTRY_COMPARE_WITH_TIMEOUT(fake.radio().get(&FakeDevice::opens), 1, kWait);

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 10, kWait);
    // The window's timer keeps the clock field going.
    f.clock.now = f.clock.now.addSecs(1);
    QTRY_COMPARE_WITH_TIMEOUT(f.form->top_strip()->pontos_ido()->text(),
                              QStringLiteral("2011-03-15/12:34:57"), kWait);

    const int before = vardex::station::workers_left_behind();
    QVERIFY(f.form->close());
    f.form.reset();
    QCOMPARE(vardex::station::workers_left_behind(), before + 1);
    QCOMPARE(fake.radio().get(&FakeDevice::opens), 1);
    fake.radio().release();
    QTRY_COMPARE_WITH_TIMEOUT(vardex::station::workers_left_behind(), before, kWait);
}

QTEST_MAIN(StationTest)
#include "station_test.moc"
