// The WSJT-X link in the running program: real datagrams over loopback from a stand-in for WSJT-X,
// written with Qt's own QDataStream as WSJT-X writes them. A logged QSO goes into the list and the
// session store while the operator types another one; decoded stations get their highlights back;
// bad datagrams are dropped and told once.

#include <QCheckBox>
#include <QColor>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSpinBox>
#include <QTest>
#include <QUdpSocket>

#include <functional>

#include "core/station/station_settings.hpp"
#include "core/wsjtx/highlight.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/support/fake_wsjtx.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/wsjtx/wsjtx_bridge.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"
#include "support/log_lines.hpp"

using vardex::gui::testing::FormFixture;
using vardex::gui::testing::text_of;

namespace {

using namespace vardex::gui::testing;

// The line qso_logged("OE3ABC", 14:05:10) has to produce. "550007 JN88NE" becomes 055/0007/JN88NE
// and "570001" becomes 057/0001, the reports filled to three digits; the last field is the serial
// in the log.
const QString kDigitalLine = QStringLiteral(
    "2026-05-02/14:05:10=OE3ABC              =055/0007/JN88NE/.=057/0001=FT8=.=00155/00155=00001=");

} // namespace

class WsjtxLinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    void a_logged_qso_goes_in_while_another_is_typed();
    void stations_get_their_highlights_and_follow_the_log();
    void a_big_log_is_counted_over_turns_with_the_changes_made_meanwhile();
    void bad_datagrams_are_dropped_counted_and_told_once();
    void the_link_is_lost_when_the_heartbeats_stop();
    void adif_file_qsos_go_in_through_the_button();
    void the_station_window_keeps_the_link_settings();
    void a_multicast_group_is_heard_on_the_loopback_interface();
};

void WsjtxLinkTest::a_logged_qso_goes_in_while_another_is_typed() {
    FormFixture f;
    contest_station(f);
    vardex::gui::WsjtxLink* link = start_link(f);
    // Listening alone is not a connection: the strip says there is none until something arrives.
    QCOMPARE(f.form->top_strip()->wsjtx_text()->text(), QStringLiteral("WSJT-X: nincs kapcsolat"));

    // The operator is in the middle of a phone QSO.
    f.type("kapott_hivojel_text", QStringLiteral("s51ab"));
    f.type("kapott_sorszam_text", QStringLiteral("12"));
    f.field("kapott_hivojel_text")->setFocus();
    // The cursor is put inside the word because QLineEdit::setText() moves it to the end. If the
    // link rewrote the field, even with the same text, the position would no longer be 3.
    f.field("kapott_hivojel_text")->setCursorPosition(3);
    // Reads the entry fields that must not change. The log serial is left out, since the logged
    // QSO does move it on.
    const auto typed = [&f] {
        return QStringList{f.field("kapott_hivojel_text")->text(), f.field("kapott_sorszam_text")->text(),
                           f.field("kapott_riport_text")->text(),  f.field("kuldott_sorszam_text")->text(),
                           f.field("kapott_QRA_text")->text(),     f.field("log_ido")->text()};
    };
    const QStringList before = typed();

    FakeWsjtx wsjtx(link->local_port());
    wsjtx.send(heartbeat());
    wsjtx.send(status());
    QTRY_COMPARE(f.form->top_strip()->wsjtx_text()->text(), QStringLiteral("WSJT-X: FT8 144,174 MHz"));
    wsjtx.send(qso_logged("OE3ABC", QTime(14, 5, 10)));
    QTRY_COMPARE(f.contest_log().size(), 1U);
    QCOMPARE(f.line(0), kDigitalLine);
    QCOMPARE(f.dialogs.status_line, QStringLiteral("WSJT-X: OE3ABC naplózva"));
    // The info kind makes no beep, so the operator is not disturbed while typing.
    QCOMPARE(f.dialogs.notices.back().second, vardex::gui::NoticeKind::info);
    QVERIFY(f.log_changed());

    // The entry fields are as the operator left them, the cursor too; only the log serial moved on.
    QCOMPARE(typed(), before);
    QCOMPARE(QApplication::focusWidget(), f.field("kapott_hivojel_text"));
    QCOMPARE(f.field("kapott_hivojel_text")->cursorPosition(), 3);
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00002"));

    // The twin "Logged ADIF" message of the same QSO adds nothing.
    wsjtx.send(logged_adif("OE3ABC"));
    // Heartbeat, status, QSO and ADIF make four. Nothing visible changes when the twin is ignored,
    // so the counter is the sign that it was handled; without this wait the next check could pass
    // before it arrived.
    QTRY_COMPARE(link->received(), std::size_t{4});
    QCOMPARE(f.contest_log().size(), 1U);
    QCOMPARE(f.dialogs.status_line, QStringLiteral("WSJT-X: OE3ABC naplózva"));

    // The typed QSO goes in after it with its own serial.
    f.click("log_hozzaad_cmd");
    QCOMPARE(f.contest_log().size(), 2U);
    // The test does not fix which of the two rows the typed QSO takes, it finds it by its call.
    // The serial at the end shows the order of adding.
    const int typed_row = f.line(0).contains(QStringLiteral("S51AB")) ? 0 : 1;
    QVERIFY(f.line(typed_row).contains(QStringLiteral("=S51AB ")));
    QVERIFY(f.line(typed_row).endsWith(QStringLiteral("=00002=")));

    // A later QSO whose serial WSJT-X counted on its own: taken as sent, and the operator told.
    wsjtx.send(qso_logged("DL1ABC", QTime(14, 30, 0)));
    // The log holds two QSOs, so 3 would be next, while the datagram says 0001. The QSO is taken
    // all the same and the notice names both numbers.
    QTRY_COMPARE(f.contest_log().size(), 3U);
    QCOMPARE(f.dialogs.status_line,
             QStringLiteral(
                 "WSJT-X: DL1ABC naplózva (a WSJT-X 1. sorszámot küldött, a LOG szerint a 3. következett)"));

    // The session store has them at once: after a crash they are offered back.
    QStringList lines;
    // Copied as text now, because the log is gone once the form is destroyed.
    for (const auto& line : f.contest_log().lines()) {
        lines << text_of(line);
    }
    // Destroys the form without closing it, as a crash would: no question is asked and nothing is
    // saved on the way out.
    f.form.reset();
    f.dialogs.reset();
    // The offer to restore comes during start(), so the Yes must be queued before it.
    f.dialogs.answers.enqueue(true);
    f.start();
    QStringList restored;
    for (const auto& line : f.contest_log().lines()) {
        restored << text_of(line);
    }
    QCOMPARE(restored, lines);
    // Makes sure that the equal lists above really contain the QSO from the link.
    QVERIFY(restored.contains(kDigitalLine));
}

void WsjtxLinkTest::stations_get_their_highlights_and_follow_the_log() {
    FormFixture f;
    contest_station(f);
    f.add_qso(QStringLiteral("20260502120000"), QStringLiteral("OE3ABC"), QStringLiteral("JN88NE"));
    vardex::gui::WsjtxLink* link = start_link(f);
    FakeWsjtx wsjtx(link->local_port());
    wsjtx.send(heartbeat());
    wsjtx.send(decode("CQ OE3ABC JN88"));      // in the log: greyed
    wsjtx.send(decode("CQ TEST DL1ABC JO62")); // a new large square
    wsjtx.send(decode("HG0VDX OE5XYZ JN88"));  // a worked square: plain, cleared once
    wsjtx.send(decode("TNX 73 GL"));           // names no station
    wsjtx.send(decode("CQ TEST DL1ABC JO62")); // again: nothing new to tell
    QTRY_COMPARE(link->received(), std::size_t{6});
    QTRY_COMPARE(wsjtx.heard().size(), 3);
    QCOMPARE(wsjtx.unreadable(), 0);
    const QList<Highlight> first = wsjtx.heard();
    QCOMPARE(first[0].callsign, QStringLiteral("OE3ABC"));
    QCOMPARE(first[0].background, QColor(0xd8, 0xd8, 0xd8));
    QCOMPARE(first[0].foreground, QColor(0x80, 0x80, 0x80));
    QCOMPARE(first[1].callsign, QStringLiteral("DL1ABC"));
    QCOMPARE(first[1].background, QColor(0xff, 0xa5, 0x00));
    QCOMPARE(first[2].callsign, QStringLiteral("OE5XYZ"));
    QVERIFY(!first[2].background.isValid());

    // Logging DL1ABC makes it a duplicate: its highlight turns grey without a new decode.
    f.add_qso(QStringLiteral("20260502121000"), QStringLiteral("DL1ABC"), QStringLiteral("JO62QM"));
    QTRY_COMPARE(wsjtx.heard().size(), 4);
    QCOMPARE(wsjtx.heard()[3].callsign, QStringLiteral("DL1ABC"));
    QCOMPARE(wsjtx.heard()[3].background, QColor(0xd8, 0xd8, 0xd8));

    // Deleting OE3ABC leaves its square unworked: OE3ABC is no longer grey, and it and the plain
    // OE5XYZ the link remembers in JN88 are new squares again.
    f.select_row(0);
    f.dialogs.answers.enqueue(true);
    f.click("QSO_torol_cmd");
    QTRY_COMPARE(wsjtx.heard().size(), 6);
    QStringList regained;
    for (int i = 4; i < 6; ++i) {
        QCOMPARE(wsjtx.heard()[i].background, QColor(0xff, 0xa5, 0x00));
        regained << wsjtx.heard()[i].callsign;
    }
    regained.sort();
    QCOMPARE(regained, (QStringList{QStringLiteral("OE3ABC"), QStringLiteral("OE5XYZ")}));
}

// A log put in whole (a load, a restore) is counted again a slice at a time: the adds and deletes
// made meanwhile, before and after the count's place, leave the same worked squares as a count of
// the final log, and the standings are judged against the whole count. Every loaded QSO has a
// square of its own, so a line counted twice or not at all shows.
void WsjtxLinkTest::a_big_log_is_counted_over_turns_with_the_changes_made_meanwhile() {
    FormFixture f;
    contest_station(f);
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i) {
        const std::string square{static_cast<char>('A' + i / 1800), static_cast<char>('A' + i / 100 % 18),
                                 static_cast<char>('0' + i / 10 % 10), static_cast<char>('0' + i % 10)};
        vardex::testing::Qso qso;
        qso.time = "2026-05-02/13:" + std::to_string(10 + i / 600) + ":" + std::to_string(10 + i % 600 / 12);
        qso.callsign = "OK" + std::to_string(i) + "A";
        qso.locator = square + "AA";
        qso.serial = i + 1;
        lines.push_back(vardex::testing::log_line(qso));
    }
    vardex::gui::WsjtxBridge* bridge = f.form->wsjtx();
    f.log()->restore(lines, QString());
    QVERIFY(bridge->counting());
    // Before the count's place (the earliest QSO of all), after it (the latest), and one taken out
    // from before it: the first loaded QSO, now the second line.
    f.add_qso(QStringLiteral("20260502010000"), QStringLiteral("DL1ABC"), QStringLiteral("JO62QM"));
    f.add_qso(QStringLiteral("20260502235900"), QStringLiteral("SP9XYZ"), QStringLiteral("SS00AA"));
    f.select_row(1);
    f.dialogs.answers.enqueue(true);
    f.click("QSO_torol_cmd");
    QVERIFY(bridge->counting());
    QTRY_VERIFY(!bridge->counting());

    vardex::wsjtx::WorkedIndex whole;
    whole.rebuild(f.contest_log());
    QVERIFY(bridge->worked().same_counts(whole));
    QCOMPARE(static_cast<int>(bridge->standing({"HA9NEW", "AA00"})),
             static_cast<int>(vardex::wsjtx::Standing::new_square));
    QCOMPARE(static_cast<int>(bridge->standing({"HA9NEW", "JO62"})),
             static_cast<int>(vardex::wsjtx::Standing::plain));
}

void WsjtxLinkTest::bad_datagrams_are_dropped_counted_and_told_once() {
    FormFixture f;
    contest_station(f);
    vardex::gui::WsjtxLink* link = start_link(f);
    FakeWsjtx wsjtx(link->local_port());

    QByteArray wrong_magic = heartbeat();
    // Index 3 is the last byte of the magic number.
    wrong_magic[3] = 0;
    QByteArray schema_9 = heartbeat();
    // The schema takes bytes 4 to 7, highest first, so index 7 turns the 3 into a 9.
    schema_9[7] = 9;
    // The string claims 5000 bytes, but only four follow.
    QByteArray long_string = datagram(12, [](QDataStream& s) { s << quint32(5000) << quint32(0); });
    QByteArray cut = qso_logged("OE3ABC", QTime(14, 5, 10));
    // The message ends with a null string of 4 bytes and the received exchange of 4 + 13 bytes.
    // Taking 20 off leaves one byte of the exchange's length, so the call and the times are whole
    // but the message is not.
    cut.chop(20);
    const QList<QByteArray> bad{QByteArray("hello"), wrong_magic, schema_9, datagram(99, [](QDataStream&) {}),
                                long_string,         cut};
    for (const QByteArray& bytes : bad) {
        wsjtx.send(bytes);
    }
    // All six are counted one by one, including the type 99, which is well formed but unknown.
    QTRY_COMPARE(link->dropped(), std::size_t{6});
    int told = 0;
    // Counts the notices by their opening words, because the rest of the text may vary. Six drops
    // must give one notice, a warning, which is also the first one shown.
    for (const auto& notice : f.dialogs.notices) {
        told += notice.first.startsWith(QStringLiteral("WSJT-X: hibás csomag eldobva")) ? 1 : 0;
    }
    QCOMPARE(told, 1);
    QCOMPARE(f.dialogs.notices.front().second, vardex::gui::NoticeKind::warning);
    // The cut QSO had a readable call, and still no part of it may reach the log.
    QCOMPARE(f.contest_log().size(), 0U);

    // A sound datagram after them is taken.
    wsjtx.send(status());
    QTRY_COMPARE(f.form->top_strip()->wsjtx_text()->text(), QStringLiteral("WSJT-X: FT8 144,174 MHz"));
    QCOMPARE(link->dropped(), std::size_t{6});
}

void WsjtxLinkTest::the_link_is_lost_when_the_heartbeats_stop() {
    FormFixture f;
    vardex::gui::WsjtxLink* link = start_link(f);
    // Shortened so that the loss comes within the time QTRY_COMPARE is ready to wait.
    link->set_heartbeat_timeout(300);
    FakeWsjtx wsjtx(link->local_port());
    // No heartbeat is sent at all: a status message is enough to bring the link up, and the
    // silence after it brings it down.
    wsjtx.send(status());
    QTRY_COMPARE(f.form->top_strip()->wsjtx_text()->text(), QStringLiteral("WSJT-X: FT8 144,174 MHz"));
    QTRY_COMPARE(f.form->top_strip()->wsjtx_text()->text(), QStringLiteral("WSJT-X: nincs kapcsolat"));
    // A lost link is still shown, as opposed to one that is switched off. isVisibleTo() asks about
    // the label within the form, whether or not the form is on screen.
    QVERIFY(f.form->top_strip()->wsjtx_text()->isVisibleTo(f.form.get()));

    // Switched off, the strip shows nothing of it.
    QVERIFY(f.form->wsjtx()->apply(vardex::WsjtxSettings{}));
    QVERIFY(!link->listening());
    QVERIFY(!f.form->top_strip()->wsjtx_text()->isVisibleTo(f.form.get()));
}

void WsjtxLinkTest::adif_file_qsos_go_in_through_the_button() {
    FormFixture f;
    contest_station(f);
    f.field("tx_PBand")->setText(QStringLiteral("145 MHZ"));
    f.add_qso(QStringLiteral("20260502140500"), QStringLiteral("OE3ABC"), QStringLiteral("JN88NE"));
    f.type("kapott_hivojel_text", QStringLiteral("S51AB"));
    const QString adi = f.dir.filePath(QStringLiteral("wsjtx_log.adi"));
    vardex::gui::testing::write_bytes(
        adi,
        std::string("<eoh>\n") + "<call:6>OE3ABC <qso_date:8>20260502 <time_on:6>140430 <band:2>2m <eor>\n" +
            "<call:6>DL1ABC <gridsquare:6>JO62QM <mode:3>FT8 <rst_sent:2>57 <rst_rcvd:2>55 <stx:1>2 <srx:1>7 "
            "<qso_date:8>20260502 <time_on:4>1500 <band:2>2m <eor>\n" +
            "<call:6>S51XYZ <qso_date:8>20260502 <time_on:4>1510 <band:4>70cm <eor>\n" +
            // a callsign the log could hold only with bytes dropped
            "<call:8>OK1NL\r\nX <qso_date:8>20260502 <time_on:4>1520 <band:2>2m <eor>\n" +
            // a grid without its subsquare: the operator types this one
            "<call:6>S59ABC <gridsquare:4>JN86 <qso_date:8>20260502 <time_on:4>1525 <band:2>2m <eor>\n" +
            // a station logged before, 55 minutes earlier: added, with the warning
            "<call:6>OE3ABC <gridsquare:6>JN88NE <qso_date:8>20260502 <time_on:4>1600 <band:2>2m <eor>\n");
    f.dialogs.files.enqueue(adi);
    f.click("adif_load_cmd");
    QCOMPARE(f.dialogs.file_requests.size(), 1);
    QCOMPARE(f.dialogs.file_requests.front().extension, QStringLiteral("adi"));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.front(),
             QStringLiteral("2 QSO hozzáadva, 1 kihagyva (már a LOG-ban), 3 elutasítva\r\nElutasítva:\r\n"
                            "S51XYZ: más sáv (70cm, a LOG sávja 2m)\r\n"
                            "OK1NL\\x0D\\x0AX: a hívójelben nem betű, szám vagy / is áll\r\n"
                            "S59ABC: 4 jegyű lokátor: JN86\r\n"
                            "Felvéve, de dupla:\r\n"
                            "OE3ABC: DUPLA! 14:05 00001"));
    QCOMPARE(f.contest_log().size(), 3U);
    QCOMPARE(
        f.line(1),
        QStringLiteral(
            "2026-05-02/15:00:00=DL1ABC              =055/0007/JO62QM/.=057/0002=FT8=.=00684/00684=00002="));
    QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("S51AB"));
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00004"));
}

void WsjtxLinkTest::the_station_window_keeps_the_link_settings() {
    FormFixture f;
    // A free port on loopback for the link.
    quint16 port = 0;
    {
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        port = probe.localPort();
    }
    f.click("station_cmd");
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = f.form->findChild<QDialog*>(QStringLiteral("station_dialog"))) != nullptr);
    auto* enabled = dialog->findChild<QCheckBox*>(QStringLiteral("wsjtx_enabled"));
    auto* address = dialog->findChild<QLineEdit*>(QStringLiteral("wsjtx_address"));
    auto* port_box = dialog->findChild<QSpinBox*>(QStringLiteral("wsjtx_port"));
    QVERIFY(enabled != nullptr && address != nullptr && port_box != nullptr);
    QVERIFY(!enabled->isChecked());
    QCOMPARE(address->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(port_box->value(), 2237);
    enabled->setChecked(true);
    port_box->setValue(port);
    auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("station_ok"));
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("wsjtx_address_error"));
    QVERIFY(ok != nullptr && error != nullptr);

    // An address the link can not use is refused in the window, never replaced.
    const QStringList refused{QStringLiteral("1.2.3"), QStringLiteral("256.1.1.1"),
                              QStringLiteral("example.org"), QStringLiteral("1::2::3"), QString()};
    for (const QString& typed : refused) {
        address->setText(typed);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY2(dialog->isVisible(), qPrintable(typed));
        QVERIFY2(error->isVisibleTo(dialog), qPrintable(typed));
        QVERIFY2(error->text().startsWith(QStringLiteral("Nem cím: ") + typed), qPrintable(error->text()));
        QVERIFY(!f.form->wsjtx()->link()->listening());
    }
    QTest::keyClicks(address, QStringLiteral("1")); // typing takes the mark away
    QVERIFY(!error->isVisibleTo(dialog));
    address->setText(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(f.form->wsjtx()->link()->listening());
    QCOMPARE(f.form->wsjtx()->link()->local_port(), port);
    const vardex::StationSettings saved = vardex::read_station_settings(f.form->station_file());
    QCOMPARE(saved.wsjtx, (vardex::WsjtxSettings{true, "127.0.0.1", port}));
}

// Several programs share WSJT-X through a multicast group; here the group lives on the loopback
// interface only, and the replies go to the sender's own address.
void WsjtxLinkTest::a_multicast_group_is_heard_on_the_loopback_interface() {
    QNetworkInterface loopback;
    for (const QNetworkInterface& candidate : QNetworkInterface::allInterfaces()) {
        if (candidate.flags().testFlag(QNetworkInterface::IsLoopBack)) {
            loopback = candidate;
        }
    }
    if (!loopback.isValid()) {
        QSKIP("no loopback interface");
    }
    FormFixture f;
    contest_station(f);
    vardex::gui::WsjtxLink* link = f.form->wsjtx()->link();
    // Chosen before apply(), which starts the listening on the group.
    link->set_multicast_interface(loopback);
    // An address from the 239.x.x.x range, which is set aside for private multicast use.
    const QHostAddress group(QStringLiteral("239.255.0.1"));
    QVERIFY(f.form->wsjtx()->apply(vardex::WsjtxSettings{true, "239.255.0.1", 0}));

    // A plain socket, because FakeWsjtx sends only to the link's loopback address and not to a
    // group.
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    // Qt accepts these settings only on a bound socket, so they follow bind(). A TTL of 0 keeps
    // the datagrams on this computer.
    sender.setMulticastInterface(loopback);
    sender.setSocketOption(QAbstractSocket::MulticastTtlOption, 0);
    const QByteArray bytes = status();
    QCOMPARE(sender.writeDatagram(bytes, group, link->local_port()), bytes.size());
    QTRY_COMPARE(f.form->top_strip()->wsjtx_text()->text(), QStringLiteral("WSJT-X: FT8 144,174 MHz"));

    const QByteArray cq = decode("CQ TEST DL1ABC JO62");
    QCOMPARE(sender.writeDatagram(cq, group, link->local_port()), cq.size());
    // The sender never joined the group, so a reply can reach it only at its own address and port.
    QTRY_VERIFY(sender.hasPendingDatagrams());
    const QNetworkDatagram reply = sender.receiveDatagram();
    const auto highlight = read_highlight(reply.data());
    // Checked before the arrow below, which must not be used on an empty optional.
    QVERIFY(highlight.has_value());
    QCOMPARE(highlight->callsign, QStringLiteral("DL1ABC"));
}

QTEST_MAIN(WsjtxLinkTest)
#include "wsjtx_link_test.moc"
