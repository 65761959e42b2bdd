#pragma once

// The link to WSJT-X: its UDP messages heard on the configured address and port (127.0.0.1, or a
// multicast group that several programs share), on Qt's event loop. Heartbeats and status show
// the link's state, logged QSOs are handed on once each (the "QSO Logged" message and its twin
// "Logged ADIF" alike), and every decoded station's standing goes back as a "Highlight Callsign"
// reply to the WSJT-X that sent it, at the address and port its datagrams come from. A datagram
// that is not a sound message is dropped and counted; the first one is told. A flood is read in
// small batches, one for each readiness signal of the socket, so typing never waits for it and
// nothing waits for a signal that does not come. At most kMaxClients programs are kept. WSJT-X
// keeps every highlight until it is told otherwise, across a restart of this program: each
// station a client names is sent its standing once at first, a plain one as a clear (an invalid
// colour: WSJT-X's "Clear" message empties its windows, not its highlights), and what the link
// coloured is cleared when it stops.

#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/log/external_qso.hpp"
#include "core/station/station_settings.hpp"
#include "core/wsjtx/highlight.hpp"
#include "core/wsjtx/wsjtx_message.hpp"

class QNetworkDatagram;
class QTimer;
class QUdpSocket;

namespace vardex::gui {

// What the link is doing, as a value; its text is made where it is shown (wsjtx_state_text).
struct WsjtxLinkState {
    enum class Kind {
        off,         // not used
        bad_address, // the address could not be listened on
        waiting,     // listening, nothing heard (or nothing lately)
        heard,       // heartbeats come, no status yet
        running,     // the last status: mode and dial frequency
    };
    Kind kind = Kind::off;
    QString mode; // as WSJT-X sent it: outside text
    std::uint64_t dial_hz = 0;
    bool operator==(const WsjtxLinkState&) const = default;
};

// "WSJT-X: FT8 144,174 MHz", "WSJT-X: nincs kapcsolat"; empty while the link is off. The mode is
// shown as one short line of plain text whatever WSJT-X sent.
QString wsjtx_state_text(const WsjtxLinkState& state);

// The longest mode text shown; WSJT-X's own names are at most six characters.
inline constexpr int kShownModeLength = 12;
// How many WSJT-X programs the link keeps at once; one more drops the one heard least lately.
inline constexpr std::size_t kMaxClients = 8;

class WsjtxLink : public QObject {
    Q_OBJECT
public:
    using Judge = std::function<wsjtx::Standing(const wsjtx::DecodedStation&)>;

    explicit WsjtxLink(QObject* parent = nullptr);
    ~WsjtxLink() override;

    // Stops listening, then listens as the settings say (not at all when off). Port 0 takes a free
    // port (see local_port()). False when the address can not be bound; the reason is told. An
    // address that is neither loopback ("localhost" is taken as 127.0.0.1) nor a multicast group
    // opens the link to the network: it is used as the operator set it, and the operator is told.
    bool apply(const WsjtxSettings& settings);
    void stop();
    bool listening() const;
    quint16 local_port() const;

    // How a decoded station stands in the log; none: nothing is highlighted.
    void set_judge(Judge judge) { m_judge = std::move(judge); }
    // The log's band (the PBand text), to refuse a QSO logged on another band.
    void set_band_source(std::function<std::string()> band) { m_band = std::move(band); }
    // The interface a multicast group is joined on (the system's choice when not set).
    void set_multicast_interface(const QNetworkInterface& network) { m_interface = network; }
    // How long without a message before the link counts as lost (WSJT-X beats every 15 s).
    void set_heartbeat_timeout(int msecs);

    // The log changed: every highlighted station is judged again and the changes are sent.
    void refresh_highlights();

    const WsjtxLinkState& state() const { return m_state; }
    std::size_t clients() const { return m_clients.size(); }
    std::size_t received() const { return m_received; }
    std::size_t dropped() const { return m_dropped; }
    std::size_t highlights_sent() const { return m_highlights_sent; }

    // A datagram as the socket would hand it over; public for the benchmark.
    void take_datagram(const QByteArray& data, const QHostAddress& sender, quint16 sender_port);

Q_SIGNALS:
    void state_changed(const vardex::gui::WsjtxLinkState& state);
    // A QSO WSJT-X logged, once.
    void qso_logged(const vardex::ExternalQso& qso);
    // Something for the status line.
    void notice(const QString& text, bool warning);

private:
    // One WSJT-X program: its id together with the address and port its datagrams come from, so
    // another socket that names the same id is another client and gets none of its highlights.
    struct Client {
        std::string id;
        QHostAddress address;
        quint16 port = 0;
        std::uint32_t schema = wsjtx::kHighestSchema;
        wsjtx::HighlightBook book;
        std::uint64_t last_heard = 0;
    };

    void read_pending();
    void handle(const wsjtx::Message& message, const QHostAddress& sender, quint16 sender_port);
    Client& client_for(const std::string& id, const QHostAddress& sender, quint16 sender_port);
    void forget(const std::string& id, const QHostAddress& sender, quint16 sender_port);
    void take_logged(const ExternalQso& qso);
    void refuse(const ExternalQso& qso, const QString& why);
    void logged(const ExternalQso& qso);
    void send(const Client& client, const wsjtx::HighlightCallsign& highlight);
    // Clears what this link coloured in every WSJT-X it knows.
    void clear_highlights();
    void set_state(WsjtxLinkState state);
    void set_state(WsjtxLinkState::Kind kind) { set_state(WsjtxLinkState{kind, {}, 0}); }
    void lost();
    bool twin_of_recent(const ExternalQso& qso);

    QUdpSocket* m_socket = nullptr;
    QUdpSocket* m_reply_socket = nullptr;
    QTimer* m_heartbeat = nullptr;
    QNetworkInterface m_interface;
    Judge m_judge;
    std::function<std::string()> m_band;
    std::vector<Client> m_clients;
    std::uint64_t m_heard = 0;
    // QSOs handed on lately: callsign and time in seconds, to know the twin message of each.
    std::deque<std::pair<std::string, long long>> m_recent;
    WsjtxLinkState m_state;
    bool m_drop_told = false;
    std::size_t m_received = 0;
    std::size_t m_dropped = 0;
    std::size_t m_highlights_sent = 0;
};

// "144,174 MHz" of a frequency in Hz.
QString megahertz_text(std::uint64_t hz);

} // namespace vardex::gui
