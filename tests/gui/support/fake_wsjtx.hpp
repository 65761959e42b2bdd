#pragma once

// A stand-in for WSJT-X on loopback: its datagrams written with Qt's own QDataStream as WSJT-X
// writes them, and its Highlight Callsign replies read back the same way.

#include <QColor>
#include <QDataStream>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <functional>
#include <optional>

#include "core/station/station_settings.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/wsjtx/wsjtx_bridge.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"

namespace vardex::gui::testing {

inline constexpr quint32 kMagic = 0xadbccbda;

inline QByteArray datagram(quint32 type, const std::function<void(QDataStream&)>& body, quint32 schema = 3,
                           const QByteArray& id = "WSJT-X") {
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setVersion(schema == 3 ? QDataStream::Qt_5_4 : QDataStream::Qt_5_2);
    stream << kMagic << schema << type << id;
    body(stream);
    return out;
}

inline QByteArray heartbeat() {
    return datagram(0, [](QDataStream& s) { s << quint32(3) << QByteArray("2.6.1") << QByteArray("a1b2"); });
}

// A Status message: the dial frequency and the mode as WSJT-X shows them.
inline QByteArray status(const QByteArray& mode = "FT8", quint64 dial_hz = 144'174'000) {
    return datagram(1, [&](QDataStream& s) {
        s << dial_hz << mode << QByteArray("OE3ABC") << QByteArray("-05") << mode << true << false << false
          << quint32(1500) << quint32(1500) << QByteArray("HG0VDX") << QByteArray("JN97LM")
          << QByteArray("JN88") << false << QByteArray() << false << quint8(2) << quint32(0xffffffff)
          << quint32(15) << QByteArray("Default") << QByteArray();
    });
}

// WSJT-X 2.6 in the "EU VHF Contest" activity: sent "570001 JN97LM", received "550007 JN88NE".
struct LoggedFields {
    QDate date{2026, 5, 2};
    QByteArray grid = "JN88";
    QByteArray sent = "570001 JN97LM";
    QByteArray received = "550007 JN88NE";
    QByteArray mode = "FT8";
};

inline QByteArray qso_logged(const QByteArray& call, const QTime& off, const LoggedFields& fields = {}) {
    const QDateTime time_off(fields.date, off, Qt::UTC);
    return datagram(5, [&](QDataStream& s) {
        s << time_off << call << fields.grid << quint64(144'174'000) << fields.mode << QByteArray("57")
          << QByteArray("55") << QByteArray("100") << QByteArray() << QByteArray() << time_off.addSecs(-75)
          << QByteArray() << QByteArray("HG0VDX") << QByteArray("JN97LM") << fields.sent << fields.received
          << QByteArray();
    });
}

inline QByteArray logged_adif(const QByteArray& call) {
    const QByteArray adif =
        "\n<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n<call:" + QByteArray::number(call.size()) + ">" +
        call +
        " <gridsquare:4>JN88 <mode:3>FT8 <rst_sent:2>57 <rst_rcvd:2>55 <qso_date:8>20260502 "
        "<time_on:6>140355 <qso_date_off:8>20260502 <time_off:6>140510 <band:2>2m "
        "<stx:4>0001 <srx:4>0007 <eor>";
    return datagram(12, [&](QDataStream& s) { s << adif; });
}

inline QByteArray decode(const QByteArray& message) {
    return datagram(2, [&](QDataStream& s) {
        s << true << quint32(50'400'000) << qint32(-7) << 0.2 << quint32(1200) << QByteArray("~") << message
          << false << false;
    });
}

struct Highlight {
    QByteArray id;
    QString callsign;
    QColor background;
    QColor foreground;
};

// A Highlight Callsign reply read with Qt's QDataStream, independent of the program's encoder.
inline std::optional<Highlight> read_highlight(const QByteArray& bytes) {
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_5_4);
    quint32 magic = 0, schema = 0, type = 0;
    QByteArray call;
    Highlight h;
    bool last = true;
    s >> magic >> schema >> type >> h.id >> call >> h.background >> h.foreground >> last;
    if (s.status() != QDataStream::Ok || magic != kMagic || schema != 3 || type != 13 || last) {
        return std::nullopt;
    }
    h.callsign = QString::fromUtf8(call);
    return h;
}

// WSJT-X as the program meets it: a socket on loopback that sends to the link and hears its
// replies.
class FakeWsjtx {
public:
    explicit FakeWsjtx(quint16 link_port) : m_port(link_port) {
        QVERIFY(m_socket.bind(QHostAddress::LocalHost, 0));
    }
    void send(const QByteArray& bytes) {
        QCOMPARE(m_socket.writeDatagram(bytes, QHostAddress::LocalHost, m_port), bytes.size());
    }
    // Sends without a check: for floods, where the kernel may drop what it can not queue.
    bool try_send(const QByteArray& bytes) {
        return m_socket.writeDatagram(bytes, QHostAddress::LocalHost, m_port) == bytes.size();
    }
    // The highlight replies heard so far.
    QList<Highlight>& heard() {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = m_socket.receiveDatagram();
            if (const auto h = read_highlight(d.data())) {
                m_heard.append(*h);
            } else {
                ++m_unreadable;
            }
        }
        return m_heard;
    }
    int unreadable() const { return m_unreadable; }

private:
    QUdpSocket m_socket;
    quint16 m_port;
    QList<Highlight> m_heard;
    int m_unreadable = 0;
};

// The window's link listening on a free port of loopback.
inline WsjtxLink* start_link(FormFixture& f) {
    WsjtxLink* link = f.form->wsjtx()->link();
    if (!f.form->wsjtx()->apply(WsjtxSettings{true, "127.0.0.1", 0})) {
        qFatal("link not started");
    }
    return link;
}

// An IARU contest log of HG0VDX in JN97LM, open on the log panel.
inline void contest_station(FormFixture& f) {
    f.own_station(QStringLiteral("HG0VDX"), QStringLiteral("JN97LM"), QStringLiteral("PÉTER"), 2);
    f.open_log();
    f.pick("szabaly_combo", 1); // IARU
}

} // namespace vardex::gui::testing
