/*
 * Checks a Qt installation at run time through the platform plugin, key events into a widget and a
 * UDP datagram on loopback.
 */
#include <QApplication>
#include <QHostAddress>
#include <QLineEdit>
#include <QTest>
#include <QUdpSocket>

class SmokeWidgets : public QObject {
    Q_OBJECT

private slots:
    void runsOnTheOffscreenPlatform() {
        // Needs a start with the offscreen platform chosen, for example QT_QPA_PLATFORM=offscreen.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    }

    void typedTextReachesTheLineEdit() {
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::keyClicks(&edit, QStringLiteral("OK1ABC JN79"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("OK1ABC JN7"));
    }

    void datagramOnLoopbackArrives() {
        QUdpSocket receiver;
        // Port 0 lets the system pick a free port, which localPort() then tells the sender.
        QVERIFY(receiver.bind(QHostAddress::LocalHost, 0));
        QUdpSocket sender;
        const QByteArray payload("73");
        QCOMPARE(sender.writeDatagram(payload, QHostAddress::LocalHost, receiver.localPort()),
                 payload.size());
        // Delivery is asynchronous, so this runs the event loop while it waits for the datagram.
        QTRY_VERIFY(receiver.hasPendingDatagrams());
        QByteArray got(static_cast<int>(receiver.pendingDatagramSize()), '\0');
        QCOMPARE(receiver.readDatagram(got.data(), got.size()), payload.size());
        QCOMPARE(got, payload);
    }
};

QTEST_MAIN(SmokeWidgets)
#include "smoke_widgets.moc"
