// The WSJT-X link against what a hostile or broken peer sends over loopback: bursts and floods
// that must never leave it deaf, texts that must never reach a label as commands or change the
// window's size, callsigns and values the log can not hold, and more clients than it keeps.

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QUdpSocket>

#include "core/station/station_settings.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/support/fake_wsjtx.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/wsjtx/wsjtx_bridge.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"

using vardex::gui::testing::FormFixture;
using namespace vardex::gui::testing;

namespace {

vardex::gui::WsjtxLink* start_link(FormFixture& f) {
    vardex::gui::WsjtxLink* link = f.form->wsjtx()->link();
    if (!f.form->wsjtx()->apply(vardex::WsjtxSettings{true, "127.0.0.1", 0})) {
        qFatal("link not started");
    }
    return link;
}

void contest_station(FormFixture& f) {
    f.own_station(QStringLiteral("HG0VDX"), QStringLiteral("JN97LM"), QStringLiteral("PÉTER"), 2);
    f.open_log();
    f.pick("szabaly_combo", 1); // IARU
}

} // namespace

class WsjtxAttackTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    void a_burst_never_leaves_the_link_deaf_data();
    void a_burst_never_leaves_the_link_deaf();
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

QTEST_MAIN(WsjtxAttackTest)
#include "wsjtx_attack_test.moc"
