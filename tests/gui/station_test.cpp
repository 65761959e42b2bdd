#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/station/station_settings.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/station/station_control.hpp"
#include "gui/station/station_dialog.hpp"
#include "gui/support/gui_fixture.hpp"
#include "support/hamlib_daemons.hpp"

using vardex::DeviceSettings;
using vardex::StationSettings;
using vardex::gui::StationDialog;
using vardex::gui::TopStrip;
using vardex::gui::testing::FormFixture;
using vardex::testing::daemon_command;
using vardex::testing::free_loopback_port;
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
    void closing_while_a_device_hangs_is_bounded();
};

// Both devices through their daemons, set in the "Állomás" window: the frequency and mode of the
// radio reach the strip and the mode list (with its multiplier rule), the band check colours the
// frequency, and F5 turns the rotator to the bearing beside the distance.
void StationTest::dialog_settings_drive_the_strip_and_the_log_panel() {
    HamlibDaemon rig("rigctld", free_loopback_port());
    HamlibDaemon rot("rotctld", free_loopback_port());
    QVERIFY(rig.start());
    QVERIFY(rot.start());
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("P"), 1);
    f.open_log();
    // Nothing is used until set.
    QVERIFY(!f.form->top_strip()->radio_text()->isVisible());
    QVERIFY(!f.find<QPushButton>("forgat_cmd")->isEnabled());

    f.click("allomas_cmd");
    auto* dialog = f.form->findChild<StationDialog*>(QStringLiteral("allomas_dialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    // The model lists come from Hamlib, loaded on the worker thread.
    auto* models = dialog->findChild<QComboBox*>(QStringLiteral("radio_model"));
    QTRY_VERIFY_WITH_TIMEOUT(models->findData(2) >= 0, kWait);
    QVERIFY(models->itemText(models->findData(2)).contains(QStringLiteral("NET rigctl")));
    fill_device(dialog, "radio", 2, loopback(rig.port()));
    fill_device(dialog, "rotator", 2, loopback(rot.port()));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("allomas_ok")), Qt::LeftButton);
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
    QCOMPARE(f.field("irany_text")->text(), QStringLiteral("24"));
    // The main window is active again once the settings window has gone.
    QTRY_VERIFY(f.form->findChild<StationDialog*>(QStringLiteral("allomas_dialog")) == nullptr);
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.field("kapott_QRA_text"), Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(rotor_text(f), QStringLiteral("24°"), kTurnWait);
    QCOMPARE(f.dialogs.messages, QStringList());
}

// A daemon that dies: "nincs kapcsolat" while the clock keeps ticking, one message, the program
// comes back by itself when the daemon does, and a later loss is told again.
void StationTest::lost_daemon_is_told_once_and_reconnects() {
    HamlibDaemon rig("rigctld", free_loopback_port());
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
    QTRY_COMPARE_WITH_TIMEOUT(radio_text(f), TopStrip::no_connection_text(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.messages.size(), 1, kWait);
    QVERIFY(f.dialogs.messages.first().startsWith(QStringLiteral("A rádió nem érhető el")));
    // Several attempts pass (one a second here) without another message, and the window lives.
    const int before = ticks;
    QTest::qWait(4000);
    QVERIFY2(ticks - before >= 20, qPrintable(QString::number(ticks - before)));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(radio_text(f), TopStrip::no_connection_text());

    QVERIFY(rig.start());
    QTRY_VERIFY_WITH_TIMEOUT(radio_text(f).contains(QStringLiteral("MHz")), kWait);
    QCOMPARE(f.dialogs.messages.size(), 1);
    rig.stop();
    QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.messages.size(), 2, kWait);
    QCOMPARE(radio_text(f), TopStrip::no_connection_text());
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
    QCOMPARE(f.field("irany_text")->text(), QStringLiteral("24"));
    auto* list = f.find<QListView>("log_lista");
    list->setFocus();
    f.select_row(0);
    QVERIFY(list->hasFocus());
    f.click("forgat_cmd");
    // The logged QSO's bearing (34), not the one beside the distance (24).
    QTRY_COMPARE_WITH_TIMEOUT(rotor_text(f), QStringLiteral("34°"), kTurnWait);

    // The window shows what the file holds.
    f.click("allomas_cmd");
    auto* dialog = f.form->findChild<StationDialog*>(QStringLiteral("allomas_dialog"));
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->settings(), settings);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("allomas_megse")), Qt::LeftButton);
    QCOMPARE(f.dialogs.messages, QStringList());
}

// A "daemon" that takes the connection and never answers: the window keeps running meanwhile,
// and closing the program does not wait for the device beyond a short bound.
void StationTest::closing_while_a_device_hangs_is_bounded() {
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    QCOMPARE(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(silent, 8), 0);
    QCOMPARE(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);

    FormFixture f;
    StationSettings settings;
    settings.radio = device(2, loopback(port).toStdString());
    settings.rotator = device(2, loopback(port).toStdString());
    restart_with(f, settings);

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    QTest::qWait(2000);
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QVERIFY(f.form->top_strip()->pontos_ido()->text().startsWith(QStringLiteral("20")));

    QElapsedTimer closing;
    closing.start();
    QVERIFY(f.form->close());
    f.form.reset();
    QVERIFY2(closing.elapsed() < 8000, qPrintable(QString::number(closing.elapsed())));
    ::close(silent);
}

QTEST_MAIN(StationTest)
#include "station_test.moc"
