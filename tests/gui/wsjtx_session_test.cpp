// The WSJT-X link over a whole session, against a stand-in for WSJT-X on loopback (datagrams as
// WSJT-X writes them): a station keeps the standing its last locator gave, the highlights never
// stop however many stations are heard, colours an earlier run may have left are cleared, a
// digital QSO keeps its mode through an edit, and the sent serial moves on past a WSJT-X QSO.

#include <QComboBox>
#include <QTest>

#include <algorithm>

#include "gui/app/top_strip.hpp"
#include "gui/support/fake_wsjtx.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/wsjtx/wsjtx_bridge.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"

namespace {

using namespace vardex::gui::testing;

const QColor kGrey(0xd8, 0xd8, 0xd8);
const QColor kOrange(0xff, 0xa5, 0x00);

// "DL1ABC orange", "OE5XYZ cleared": a highlight as the table names it.
QString shown(const Highlight& h) {
    const QString colour = !h.background.isValid()   ? QStringLiteral("cleared")
                           : h.background == kGrey   ? QStringLiteral("grey")
                           : h.background == kOrange ? QStringLiteral("orange")
                                                     : h.background.name();
    return h.callsign + QLatin1Char(' ') + colour;
}

QStringList shown(const QList<Highlight>& heard, qsizetype from = 0) {
    QStringList out;
    for (qsizetype i = from; i < heard.size(); ++i) {
        out << shown(heard[i]);
    }
    return out;
}

// Sends the decodes, then a marker whose reply is known: every reply of the decodes has come
// when the marker's has.
QStringList replies_to(FakeWsjtx& wsjtx, const QList<QByteArray>& messages) {
    const qsizetype before = wsjtx.heard().size();
    for (const QByteArray& message : messages) {
        wsjtx.send(decode(message));
    }
    static int marker = 0;
    const QString call = QStringLiteral("ZZ%1ZZ").arg(++marker);
    wsjtx.send(decode("CQ " + call.toLatin1() + " RR01"));
    const auto marker_heard = [&] {
        return std::any_of(wsjtx.heard().begin() + before, wsjtx.heard().end(),
                           [&](const Highlight& h) { return h.callsign == call; });
    };
    [&] { QTRY_VERIFY(marker_heard()); }();
    QStringList out = shown(wsjtx.heard(), before);
    out.removeIf([&](const QString& reply) { return reply.startsWith(call + QLatin1Char(' ')); });
    return out;
}

} // namespace

class WsjtxSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { verify_all_scripted(); }

    void a_station_keeps_the_standing_of_its_last_locator_data();
    void a_station_keeps_the_standing_of_its_last_locator();
    void colouring_never_stops_however_many_stations();
    void colours_of_an_earlier_run_are_cleared();
    void an_edit_keeps_the_mode_of_a_digital_qso_data();
    void an_edit_keeps_the_mode_of_a_digital_qso();
    void the_sent_serial_moves_on_past_a_wsjtx_qso_data();
    void the_sent_serial_moves_on_past_a_wsjtx_qso();
    void grids_and_repeats_are_told_on_the_status_line();
};

void WsjtxSessionTest::a_station_keeps_the_standing_of_its_last_locator_data() {
    QTest::addColumn<QList<QByteArray>>("decodes");
    QTest::addColumn<QStringList>("replies");
    // OE3ABC (JN88NE) is in the log.
    QTest::newRow("report after CQ") << QList<QByteArray>{"CQ DL2XYZ JO62", "OK1KIM DL2XYZ -05",
                                                          "OK1KIM DL2XYZ R-07", "OK1KIM DL2XYZ RR73"}
                                     << QStringList{QStringLiteral("DL2XYZ orange")};
    QTest::newRow("RR73 after a grid") << QList<QByteArray>{"HG5XYZ DK5EW JO51", "HG5XYZ DK5EW RR73"}
                                       << QStringList{QStringLiteral("DK5EW orange")};
    QTest::newRow("worked square stays plain")
        << QList<QByteArray>{"CQ OE5XYZ JN88", "DL1ABC OE5XYZ -12", "DL1ABC OE5XYZ 73"}
        << QStringList{QStringLiteral("OE5XYZ cleared")};
    QTest::newRow("new locator is judged")
        << QList<QByteArray>{"CQ DL2XYZ JO62", "OK1KIM DL2XYZ -05", "CQ DL2XYZ JN88", "OK1KIM DL2XYZ RR73"}
        << QStringList{QStringLiteral("DL2XYZ orange"), QStringLiteral("DL2XYZ cleared")};
    QTest::newRow("duplicate without a locator") << QList<QByteArray>{"HG0VDX OE3ABC -03", "CQ OE3ABC JN88"}
                                                 << QStringList{QStringLiteral("OE3ABC grey")};
}

void WsjtxSessionTest::a_station_keeps_the_standing_of_its_last_locator() {
    QFETCH(QList<QByteArray>, decodes);
    QFETCH(QStringList, replies);
    FormFixture f;
    contest_station(f);
    f.add_qso(QStringLiteral("20260502120000"), QStringLiteral("OE3ABC"), QStringLiteral("JN88NE"));
    FakeWsjtx wsjtx(start_link(f)->local_port());
    wsjtx.send(heartbeat());
    QCOMPARE(replies_to(wsjtx, decodes), replies);
}

void WsjtxSessionTest::colouring_never_stops_however_many_stations() {
    FormFixture f;
    contest_station(f);
    vardex::gui::WsjtxLink* link = start_link(f);
    FakeWsjtx wsjtx(link->local_port());
    wsjtx.send(heartbeat());
    // 300 stations, each in a square of its own (JO00..JO99, JN00.., IO00..), all new squares,
    // in periods of 50 decodes (so the kernel's queue drops none).
    QStringList replies;
    const char* fields[] = {"JO", "JN", "IO"};
    for (int period = 0; period < 6; ++period) {
        QList<QByteArray> decodes;
        for (int i = period * 50; i < period * 50 + 50; ++i) {
            decodes << QByteArray("CQ DL") + QByteArray::number(i) + "AB " + fields[i / 100] +
                           QByteArray::number(i % 100).rightJustified(2, '0');
        }
        replies << replies_to(wsjtx, decodes);
    }
    QCOMPARE(replies.size(), 300);
    QCOMPARE(replies.back(), QStringLiteral("DL299AB orange"));
    QCOMPARE(replies.filter(QStringLiteral(" orange")).size(), 300);

    // Logging the last one still greys it.
    f.add_qso(QStringLiteral("20260502121000"), QStringLiteral("DL299AB"), QStringLiteral("IO99AA"));
    QTRY_VERIFY(shown(wsjtx.heard()).contains(QStringLiteral("DL299AB grey")));
}

// WSJT-X keeps a highlight until it is told otherwise, across a restart of this program: the
// link clears each plain station it is told about once, clears what it coloured when it stops,
// and starts afresh for a new client.
void WsjtxSessionTest::colours_of_an_earlier_run_are_cleared() {
    FormFixture f;
    contest_station(f);
    vardex::gui::WsjtxLink* link = start_link(f);
    FakeWsjtx wsjtx(link->local_port());
    wsjtx.send(heartbeat());
    QCOMPARE(replies_to(wsjtx, {"CQ DL1ABC JO62", "CQ S51XYZ JN75"}),
             (QStringList{QStringLiteral("DL1ABC orange"), QStringLiteral("S51XYZ orange")}));
    f.add_qso(QStringLiteral("20260502121000"), QStringLiteral("S51ABC"), QStringLiteral("JN75AA"));
    QTRY_VERIFY(shown(wsjtx.heard()).contains(QStringLiteral("S51XYZ cleared")));

    // Stopping clears every colour the link sent.
    const qsizetype before = wsjtx.heard().size();
    QVERIFY(f.form->wsjtx()->apply(vardex::WsjtxSettings{}));
    QTRY_VERIFY(shown(wsjtx.heard(), before).contains(QStringLiteral("DL1ABC cleared")));
    // (the markers of replies_to are coloured stations too)
    const QStringList stopped = shown(wsjtx.heard(), before).filter(QStringLiteral("ZZ"), Qt::CaseSensitive);
    QCOMPARE(shown(wsjtx.heard(), before).size() - stopped.size(), 1);
    QCOMPARE(stopped.filter(QStringLiteral(" cleared")).size(), stopped.size());

    // Started again (as after a crash): a plain station heard is cleared, a coloured one coloured.
    FakeWsjtx again(start_link(f)->local_port());
    again.send(heartbeat());
    QCOMPARE(replies_to(again, {"HG5XYZ S51XYZ RR73", "CQ DL1ABC JO62", "CQ S51XYZ JN75"}),
             (QStringList{QStringLiteral("S51XYZ cleared"), QStringLiteral("DL1ABC orange")}));
}

void WsjtxSessionTest::an_edit_keeps_the_mode_of_a_digital_qso_data() {
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("logged");       // the mode column of the line
    QTest::addColumn<QString>("while_edited"); // the mode list's text during the edit
    QTest::newRow("FT8") << QByteArray("FT8") << QStringLiteral("FT8") << QStringLiteral("FT8");
    QTest::newRow("FT4") << QByteArray("FT4") << QStringLiteral("FT4") << QStringLiteral("FT4");
    QTest::newRow("MSK144") << QByteArray("MSK144") << QStringLiteral("MSK") << QStringLiteral("MSK144");
    QTest::newRow("Q65") << QByteArray("Q65") << QStringLiteral("Q65") << QStringLiteral("Q65");
    QTest::newRow("JT65") << QByteArray("JT65") << QStringLiteral("JT6") << QStringLiteral("JT65");
    QTest::newRow("not in the list") << QByteArray("PSK31") << QStringLiteral("PSK") << QStringLiteral("PSK");
    QTest::newRow("specified mode") << QByteArray("CW") << QStringLiteral("SSB") << QStringLiteral("SSB");
}

void WsjtxSessionTest::an_edit_keeps_the_mode_of_a_digital_qso() {
    QFETCH(QByteArray, mode);
    QFETCH(QString, logged);
    QFETCH(QString, while_edited);
    FormFixture f;
    contest_station(f);
    // The specified entries come first, unchanged; the digital modes follow.
    QComboBox* modes = f.combo("mod_combo");
    QStringList entries;
    for (int i = 0; i < modes->count(); ++i) {
        entries << modes->itemText(i);
    }
    QCOMPARE(entries.mid(0, 4), (QStringList{QStringLiteral("..."), QStringLiteral("SSB"),
                                             QStringLiteral("CW"), QStringLiteral("FM")}));
    for (const char* digital : {"FT8", "FT4", "MSK144", "Q65", "JT65"}) {
        QVERIFY(entries.mid(4).contains(QLatin1String(digital)));
    }

    f.pick("mod_combo", 1); // the operator works SSB
    FakeWsjtx wsjtx(start_link(f)->local_port());
    LoggedFields fields;
    fields.mode = mode;
    wsjtx.send(qso_logged("OE3ABC", QTime(14, 5, 10), fields));
    QTRY_COMPARE(f.contest_log().size(), 1U);
    const auto mode_of = [&f] { return f.line(0).mid(68, 3).trimmed(); };
    // A specified mode from WSJT-X is what the edit would give anyway: the case of a typed QSO.
    const QString in_line = mode == "CW" ? QStringLiteral("CW") : logged;
    QCOMPARE(mode_of(), in_line);

    f.select_row(0);
    f.click("edit_cmd");
    QCOMPARE(modes->currentText(), mode == "CW" ? QStringLiteral("SSB") : while_edited);
    f.type("kapott_QRA_text", QStringLiteral("JN88NF"));
    f.dialogs.answers.enqueue(true);
    f.click("log_felulir_cmd");
    QCOMPARE(f.contest_log().size(), 1U);
    QVERIFY(f.line(0).contains(QStringLiteral("JN88NF")));
    // A digital QSO keeps its mode; one of the specified modes takes the list's, as specified.
    QCOMPARE(mode_of(), mode == "CW" ? QStringLiteral("SSB") : logged);
    // The list is back on the operator's mode for the next typed QSO.
    QCOMPARE(modes->currentText(), QStringLiteral("SSB"));
}

void WsjtxSessionTest::the_sent_serial_moves_on_past_a_wsjtx_qso_data() {
    QTest::addColumn<QString>("callsign"); // typed before the WSJT-X QSO comes
    QTest::addColumn<QString>("sent");     // sent serial typed before it ("" as offered)
    QTest::addColumn<QString>("sent_after");
    QTest::newRow("untouched") << QString() << QString() << QStringLiteral("2");
    QTest::newRow("QSO being typed") << QStringLiteral("S51AB") << QString() << QStringLiteral("1");
    QTest::newRow("own sent serial") << QString() << QStringLiteral("7") << QStringLiteral("7");
}

void WsjtxSessionTest::the_sent_serial_moves_on_past_a_wsjtx_qso() {
    QFETCH(QString, callsign);
    QFETCH(QString, sent);
    QFETCH(QString, sent_after);
    FormFixture f;
    contest_station(f);
    QCOMPARE(f.field("kuldott_sorszam_text")->text(), QStringLiteral("1"));
    if (!callsign.isEmpty()) {
        f.type("kapott_hivojel_text", callsign);
    }
    if (!sent.isEmpty()) {
        f.type("kuldott_sorszam_text", sent);
    }
    FakeWsjtx wsjtx(start_link(f)->local_port());
    wsjtx.send(qso_logged("OE3ABC", QTime(14, 5, 10)));
    QTRY_COMPARE(f.contest_log().size(), 1U);
    QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00002"));
    QCOMPARE(f.field("kuldott_sorszam_text")->text(), sent_after);
    QCOMPARE(f.field("kapott_hivojel_text")->text(), callsign);

    // The next typed QSO goes out with a serial the log does not hold yet.
    if (callsign.isEmpty() && sent.isEmpty()) {
        f.add_qso(QStringLiteral("20260502141000"), QStringLiteral("S51AB"), QStringLiteral("JN76TO"));
        QCOMPARE(f.contest_log().size(), 2U);
        QVERIFY(f.line(1).contains(QStringLiteral("=S51AB ")));
        QCOMPARE(f.line(1).mid(63, 4), QStringLiteral("0002"));
    }
}

// A four-character grid is refused with its reason (the operator types the QSO with the whole
// locator); a repeated callsign is logged with the warning a typed one gets.
void WsjtxSessionTest::grids_and_repeats_are_told_on_the_status_line() {
    FormFixture f;
    contest_station(f);
    f.add_qso(QStringLiteral("20260502140000"), QStringLiteral("DL1ABC"), QStringLiteral("JO62QM"));
    FakeWsjtx wsjtx(start_link(f)->local_port());

    LoggedFields plain; // not a contest: no exchanges, the grid of the decodes
    plain.sent.clear();
    plain.received.clear();
    plain.grid = "JN86";
    wsjtx.send(qso_logged("S59ABC", QTime(14, 20, 0), plain));
    QTRY_COMPARE(f.dialogs.status_line,
                 QStringLiteral("WSJT-X: S59ABC nincs naplózva: 4 jegyű lokátor: JN86"));
    QCOMPARE(f.dialogs.notices.back().second, vardex::gui::NoticeKind::warning);
    QCOMPARE(f.contest_log().size(), 1U);

    wsjtx.send(qso_logged("DL1ABC", QTime(14, 30, 0)));
    QTRY_COMPARE(f.contest_log().size(), 2U);
    QCOMPARE(f.dialogs.status_line, QStringLiteral("WSJT-X: DL1ABC naplózva, DUPLA! 14:00 00001 (a WSJT-X 1. "
                                                   "sorszámot küldött, a LOG szerint a 2. következett)"));
    QCOMPARE(f.dialogs.notices.back().second, vardex::gui::NoticeKind::warning);
}

QTEST_MAIN(WsjtxSessionTest)
#include "wsjtx_session_test.moc"
