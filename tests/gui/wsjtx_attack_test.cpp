// The WSJT-X link against what a hostile or broken peer sends over loopback: bursts and floods
// that must never leave it deaf, texts that must never reach a label as commands or change the
// window's size, callsigns and values the log can not hold, and more clients than it keeps.

#include <QLabel>
#include <QTest>
#include <QUdpSocket>

#include "core/station/station_settings.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/station/station_dialog.hpp"
#include "gui/support/fake_wsjtx.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/wsjtx/wsjtx_bridge.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"

using vardex::gui::testing::FormFixture;
using namespace vardex::gui::testing;

Q_DECLARE_METATYPE(vardex::gui::testing::LoggedFields)

class WsjtxAttackTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    void a_burst_never_leaves_the_link_deaf_data();
    void a_burst_never_leaves_the_link_deaf();
    void a_status_text_never_reaches_the_strip_as_such_data();
    void a_status_text_never_reaches_the_strip_as_such();
    void a_logged_qso_the_log_would_alter_is_refused_data();
    void a_logged_qso_the_log_would_alter_is_refused();
    void clients_are_bounded_and_highlights_go_to_their_own_sender();
    void station_file_values_are_refused_not_replaced_data();
    void station_file_values_are_refused_not_replaced();
    void only_loopback_and_groups_stay_on_this_machine();
};

void WsjtxAttackTest::a_burst_never_leaves_the_link_deaf_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("empty");
    for (const int count : {64, 65, 100, 1000}) {
        QTest::addRow("%d decodes", count) << count << false;
        QTest::addRow("%d empty", count) << count << true;
    }
}

// However many datagrams come at once, each is read (or dropped by the kernel when its queue is
// full) and the QSO logged after them goes in. It is sent again until it arrives, because the
// kernel may drop it too while the burst fills the queue; its twin check keeps it single.
void WsjtxAttackTest::a_burst_never_leaves_the_link_deaf() {
    QFETCH(int, count);
    QFETCH(bool, empty);
    FormFixture f;
    contest_station(f);
    vardex::gui::WsjtxLink* link = start_link(f);
    FakeWsjtx wsjtx(link->local_port());
    wsjtx.send(heartbeat());
    QTRY_COMPARE(link->received(), std::size_t{1});
    const QByteArray one = empty ? QByteArray() : decode("CQ TEST DL1ABC JO62");
    for (int i = 0; i < count; ++i) {
        wsjtx.try_send(one);
    }
    const QByteArray logged = qso_logged("OE3ABC", QTime(14, 5, 10));
    QTRY_VERIFY_WITH_TIMEOUT((wsjtx.try_send(logged), f.contest_log().size() == 1U), 20000);
    QCOMPARE(f.contest_log().size(), 1U);
    // Nothing stays queued: a later datagram is read as well.
    const std::size_t before = link->received();
    wsjtx.send(status());
    QTRY_VERIFY(link->received() > before);
    QTRY_COMPARE(f.form->top_strip()->wsjtx_text()->text(), QStringLiteral("WSJT-X: FT8 144,174 MHz"));
}

void WsjtxAttackTest::a_status_text_never_reaches_the_strip_as_such_data() {
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("shown");
    QTest::addRow("200 line ends") << QByteArray("FT8") + QByteArray(200, '\n')
                                   << QStringLiteral("FT8\\x0A\\x0A");
    QTest::addRow("escape sequence") << QByteArray("FT8\x1b[31m") << QStringLiteral("FT8\\x1B[31m");
    QTest::addRow("rich text") << QByteArray("<h1>FT8</h1>") << QStringLiteral("<h1>FT8</h1>");
    QTest::addRow("direction mark") << QByteArray("FT8\xe2\x80\xae") << QStringLiteral("FT8\\u202E");
    QTest::addRow("10,000 characters") << QByteArray(10'000, 'W') << QStringLiteral("WWWWWWWWWWWW");
}

// Whatever mode text a Status carries, the strip shows one short line of plain text in a label
// of the same size, and the window does not grow; the next normal Status shows as ever.
void WsjtxAttackTest::a_status_text_never_reaches_the_strip_as_such() {
    QFETCH(QByteArray, mode);
    QFETCH(QString, shown);
    FormFixture f;
    vardex::gui::WsjtxLink* link = start_link(f);
    FakeWsjtx wsjtx(link->local_port());
    QLabel* label = f.form->top_strip()->wsjtx_text();
    wsjtx.send(status());
    QTRY_COMPARE(label->text(), QStringLiteral("WSJT-X: FT8 144,174 MHz"));
    const QSize label_size = label->size();
    const QSize label_hint = label->sizeHint();
    const QSize window_hint = f.form->minimumSizeHint();
    const QSize window_size = f.form->size();

    wsjtx.send(status(mode));
    QTRY_VERIFY(label->text() != QStringLiteral("WSJT-X: FT8 144,174 MHz"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY2(label->text().startsWith(QStringLiteral("WSJT-X: ") + shown.left(8)), qPrintable(label->text()));
    QVERIFY(!label->text().contains(QLatin1Char('\n')) && !label->text().contains(QChar(0x1b)) &&
            !label->text().contains(QChar(0x202e)));
    QVERIFY(label->text().size() <= 60);
    QCOMPARE(label->size(), label_size);
    QCOMPARE(label->sizeHint().height(), label_hint.height());
    QCOMPARE(f.form->minimumSizeHint(), window_hint);
    QCOMPARE(f.form->size(), window_size);

    wsjtx.send(status());
    QTRY_COMPARE(label->text(), QStringLiteral("WSJT-X: FT8 144,174 MHz"));
}

void WsjtxAttackTest::a_logged_qso_the_log_would_alter_is_refused_data() {
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<LoggedFields>("fields");
    QTest::addColumn<QString>("told");
    const LoggedFields plain;
    LoggedFields long_grid;
    long_grid.sent = "";
    long_grid.grid = "JN79XX" + QByteArray(194, 'A');
    LoggedFields in_1900;
    in_1900.date = QDate(1900, 5, 2);
    LoggedFields in_9999;
    in_9999.date = QDate(9999, 5, 2);
    QTest::addRow("accented") << QByteArray("H\xc3\x81"
                                            "5ABC")
                              << plain
                              << QStringLiteral("WSJT-X: H\\xC3\\x815ABC nincs naplózva: a hívójelben");
    QTest::addRow("NUL") << QByteArray("OK1\0ABC", 7) << plain
                         << QStringLiteral("WSJT-X: OK1\\x00ABC nincs naplózva");
    QTest::addRow("line end") << QByteArray("OK1NL\r\nX") << plain
                              << QStringLiteral("WSJT-X: OK1NL\\x0D\\x0AX nincs naplózva");
    QTest::addRow("long locator") << QByteArray("OK1NL") << long_grid
                                  << QStringLiteral("WSJT-X: OK1NL nincs naplózva: a lokátor");
    QTest::addRow("1900") << QByteArray("OK1NL") << in_1900
                          << QStringLiteral("WSJT-X: OK1NL nincs naplózva: a dátum");
    QTest::addRow("9999") << QByteArray("OK1NL") << in_9999
                          << QStringLiteral("WSJT-X: OK1NL nincs naplózva: a dátum");
}

// A QSO whose callsign, locator or serial the log could hold only altered, or dated where no
// contest log is, goes nowhere: the operator is told once (not again for its "Logged ADIF" twin).
void WsjtxAttackTest::a_logged_qso_the_log_would_alter_is_refused() {
    QFETCH(QByteArray, call);
    QFETCH(LoggedFields, fields);
    QFETCH(QString, told);
    FormFixture f;
    contest_station(f);
    vardex::gui::WsjtxLink* link = start_link(f);
    FakeWsjtx wsjtx(link->local_port());
    wsjtx.send(qso_logged(call, QTime(14, 5, 10), fields));
    QTRY_COMPARE(link->received(), std::size_t{1});
    QCOMPARE(f.contest_log().size(), 0U);
    QCOMPARE(f.dialogs.notices.size(), 1);
    QVERIFY2(f.dialogs.notices.front().first.startsWith(told), qPrintable(f.dialogs.notices.front().first));
    QCOMPARE(f.dialogs.notices.front().second, vardex::gui::NoticeKind::warning);
    wsjtx.send(qso_logged(call, QTime(14, 5, 10), fields));
    QTRY_COMPARE(link->received(), std::size_t{2});
    QCOMPARE(f.dialogs.notices.size(), 1);
    QCOMPARE(f.contest_log().size(), 0U);
}

// A flood of client ids keeps at most eight, the one heard least lately going first; a
// highlight goes only to the socket whose own datagrams made it, never to another that names
// the same id.
void WsjtxAttackTest::clients_are_bounded_and_highlights_go_to_their_own_sender() {
    FormFixture f;
    contest_station(f);
    vardex::gui::WsjtxLink* link = start_link(f);
    FakeWsjtx real(link->local_port());
    FakeWsjtx impostor(link->local_port());
    real.send(decode("CQ TEST DL1ABC JO62"));
    QTRY_COMPARE(real.heard().size(), 1);
    std::size_t sent = 1;
    for (int i = 0; i < 1000; ++i) {
        const QByteArray id = "flood" + QByteArray::number(i);
        impostor.send(datagram(
            0, [](QDataStream& s) { s << quint32(3) << QByteArray("2.6.1") << QByteArray(); }, 3, id));
        ++sent;
        if (i % 5 == 0) {
            real.send(heartbeat()); // the real one keeps talking
            ++sent;
        }
        if (i % 100 == 99) {
            QTRY_COMPARE(link->received(), sent); // within what the socket's queue holds
        }
    }
    impostor.send(heartbeat()); // the real one's id from another socket
    ++sent;
    QTRY_COMPARE(link->received(), sent);
    QCOMPARE(link->clients(), vardex::gui::kMaxClients);

    // Logging DL1ABC greys it: one highlight, to the real one only.
    const std::size_t before = link->highlights_sent();
    f.add_qso(QStringLiteral("20260502121000"), QStringLiteral("DL1ABC"), QStringLiteral("JO62QM"));
    QTRY_COMPARE(real.heard().size(), 2);
    QCOMPARE(real.heard()[1].callsign, QStringLiteral("DL1ABC"));
    QCOMPARE(real.heard()[1].id, QByteArray("WSJT-X"));
    QCOMPARE(link->highlights_sent(), before + 1);
    QVERIFY(impostor.heard().isEmpty());
}

void WsjtxAttackTest::station_file_values_are_refused_not_replaced_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("told"); // empty: nothing told, the link listens on loopback
    QTest::addRow("port out of range") << QByteArray("wsjtx.enabled=1\nwsjtx.port=99999\n")
                                       << QStringLiteral("station.txt: a WSJT-X portja (99999)");
    QTest::addRow("not an address") << QByteArray("wsjtx.enabled=1\nwsjtx.address=evil\x1b[2J\n")
                                    << QStringLiteral("station.txt: a WSJT-X címe (evil\\x1B[2J)");
    QTest::addRow("over 64 KB") << QByteArray("wsjtx.enabled=1\n") + QByteArray(70'000, '#')
                                << QStringLiteral("A station.txt nem olvasható (");
    // The port (a free one) is added by the test.
    QTest::addRow("IPv6 loopback") << QByteArray("wsjtx.enabled=1\nwsjtx.address=::1\nwsjtx.port=")
                                   << QString();
    QTest::addRow("localhost") << QByteArray("wsjtx.enabled=1\nwsjtx.address=localhost\nwsjtx.port=")
                               << QString();
}

// A value of station.txt that can not be used leaves the link off and is told, never replaced by a
// default that would listen somewhere the operator did not say; what is valid is used as written.
void WsjtxAttackTest::station_file_values_are_refused_not_replaced() {
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    if (file.endsWith("port=")) {
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        file += QByteArray::number(probe.localPort()) + "\n";
    }
    FormFixture f;
    f.form.reset();
    vardex::gui::testing::write_bytes(f.dir.filePath(QStringLiteral("Vardex/SYSTEM/station.txt")),
                                      file.toStdString());
    f.dialogs.reset();
    f.start();
    vardex::gui::WsjtxLink* link = f.form->wsjtx()->link();
    if (told.isEmpty()) {
        QVERIFY(link->listening());
        QVERIFY(f.dialogs.notices.isEmpty());
        QCOMPARE(link->state().kind, vardex::gui::WsjtxLinkState::Kind::waiting);
        return;
    }
    QVERIFY(!link->listening());
    QCOMPARE(f.dialogs.notices.size(), 1);
    QVERIFY2(f.dialogs.notices.front().first.startsWith(told), qPrintable(f.dialogs.notices.front().first));
    QCOMPARE(f.dialogs.notices.front().second, vardex::gui::NoticeKind::warning);
}

void WsjtxAttackTest::only_loopback_and_groups_stay_on_this_machine() {
    struct Case {
        QString address;
        bool opens;
    };
    const Case cases[] = {
        {QStringLiteral("127.0.0.1"), false},
        {QStringLiteral("127.0.0.2"), false},
        {QStringLiteral("::1"), false},
        {QStringLiteral("localhost"), false},
        {QStringLiteral("239.255.0.1"), false},
        {QStringLiteral("ff02::1"), false},
        {QStringLiteral("0.0.0.0"), true},
        {QStringLiteral("192.168.1.10"), true},
        {QStringLiteral("::"), true},
        {QStringLiteral("junk"), false}, // not an address: refused elsewhere
    };
    for (const Case& c : cases) {
        QVERIFY2(vardex::gui::opens_to_network(c.address) == c.opens, qPrintable(c.address));
    }
}

QTEST_MAIN(WsjtxAttackTest)
#include "wsjtx_attack_test.moc"
