/*
 * Listens for WSJT-X datagrams on a UDP socket, turns them into link states and logged QSOs, and
 * sends callsign highlights back. apply() opens the socket; each datagram then goes from
 * read_pending through take_datagram and the decoder to handle(). Every sender has a Client entry
 * with its reply address, schema and book of highlights, and m_heartbeat drops the entries after a
 * silence. QSOs, taken or refused, pass through twin_of_recent, so that the two messages WSJT-X
 * sends for one QSO count once.
 */
#include "gui/wsjtx/wsjtx_link.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <variant>

#include "core/edi/bands.hpp"
#include "core/export/adif_import.hpp"
#include "core/wsjtx/logged_qso.hpp"
#include "gui/common/outside_text.hpp"
#include "gui/common/text_bridge.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// Datagrams read for one readiness signal. The socket signals again on the next turn of the
// event loop while more are waiting, so keys and paint events come between the batches of a
// flood. They are read only there: a read at another time (a queued call of its own) leaves the
// socket without its next signal, and the link deaf for good.
constexpr int kBatch = 64;
constexpr int kDefaultHeartbeatTimeout = 45'000;
constexpr std::size_t kRecentQsos = 64;
// The longest callsign or address shown in a notice.
constexpr int kShownValueLength = 40;
constexpr int kShownRefusalLength = 160;

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString shown_value(std::string_view bytes) {
    return shown_outside_bytes(bytes, kShownValueLength);
}

int this_year() {
    return QDateTime::currentDateTimeUtc().date().year();
}

} // namespace

QString wsjtx_state_text(const WsjtxLinkState& state) {
    switch (state.kind) {
    case WsjtxLinkState::Kind::off:
        return {};
    case WsjtxLinkState::Kind::bad_address:
        return QCoreApplication::translate("vardex::gui::WsjtxLink", "WSJT-X: hibás cím");
    case WsjtxLinkState::Kind::waiting:
        return QCoreApplication::translate("vardex::gui::WsjtxLink", "WSJT-X: nincs kapcsolat");
    case WsjtxLinkState::Kind::heard:
        return QCoreApplication::translate("vardex::gui::WsjtxLink", "WSJT-X: kapcsolódva");
    case WsjtxLinkState::Kind::running:
        return QCoreApplication::translate("vardex::gui::WsjtxLink", "WSJT-X: %1 %2")
            .arg(shown_outside(state.mode, kShownModeLength), megahertz_text(state.dial_hz));
    }
    return {};
}

// Rounds to the nearest kHz, then splits at the thousand: 144173500 Hz becomes 144174 kHz and
// shows as "144,174 MHz". The padding to three digits matters for 144050 kHz, which would
// otherwise read "144,50".
QString megahertz_text(std::uint64_t hz) {
    const std::uint64_t khz = (hz + 500) / 1000;
    return QCoreApplication::translate("vardex::gui::WsjtxLink", "%1,%2 MHz")
        .arg(khz / 1000)
        .arg(khz % 1000, 3, 10, QLatin1Char('0'));
}

WsjtxLink::WsjtxLink(QObject* parent) : QObject(parent), m_heartbeat(new QTimer(this)) {
    m_heartbeat->setSingleShot(true);
    m_heartbeat->setInterval(kDefaultHeartbeatTimeout);
    connect(m_heartbeat, &QTimer::timeout, this, &WsjtxLink::lost);
}

// The sockets are children of this object and are destroyed only after this body has run, so the
// farewell datagrams can still be sent.
WsjtxLink::~WsjtxLink() {
    clear_highlights();
}

void WsjtxLink::set_heartbeat_timeout(int msecs) {
    m_heartbeat->setInterval(msecs);
}

bool WsjtxLink::listening() const {
    return m_socket != nullptr && m_socket->state() == QAbstractSocket::BoundState;
}

quint16 WsjtxLink::local_port() const {
    return m_socket != nullptr ? m_socket->localPort() : 0;
}

void WsjtxLink::clear_highlights() {
    for (Client& client : m_clients) {
        for (const wsjtx::HighlightCallsign& highlight : client.book.clear_all()) {
            send(client, highlight);
        }
    }
}

// The order matters: clear_highlights needs both the sockets and the client list, so it comes
// before either is dropped. The sockets go by deleteLater because stop() can be reached from a
// handler of a datagram that the socket is still delivering.
void WsjtxLink::stop() {
    // WSJT-X keeps colours until it is told otherwise: the ones this link sent go with it.
    clear_highlights();
    if (m_socket != nullptr) {
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (m_reply_socket != nullptr) {
        m_reply_socket->deleteLater();
        m_reply_socket = nullptr;
    }
    m_heartbeat->stop();
    m_clients.clear();
    m_drop_told = false;
    set_state(WsjtxLinkState::Kind::off);
}

// Starts from a stopped link whatever the settings, so a changed address or port leaves nothing of
// the old one. A link switched off counts as success; false means the address could not be used.
bool WsjtxLink::apply(const WsjtxSettings& settings) {
    stop();
    if (!settings.enabled) {
        return true;
    }
    const QString address_text = QString::fromStdString(settings.address);
    const QHostAddress address = address_text == QStringLiteral("localhost")
                                     ? QHostAddress(QHostAddress::LocalHost)
                                     : QHostAddress(address_text);
    if (address.isNull() || settings.port < 0 || settings.port > 65535) {
        Q_EMIT notice(tr("WSJT-X: hibás cím: %1:%2").arg(shown_value(settings.address)).arg(settings.port),
                      true);
        set_state(WsjtxLinkState::Kind::bad_address);
        return false;
    }
    m_socket = new QUdpSocket(this);
    const auto port = static_cast<quint16>(settings.port);
    bool bound = false;
    if (address.isMulticast()) {
        // Bound to the group itself, so only the group's datagrams come in; several programs
        // share the port.
        bound = m_socket->bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        if (bound) {
            bound = m_interface.isValid() ? m_socket->joinMulticastGroup(address, m_interface)
                                          : m_socket->joinMulticastGroup(address);
        }
        // The listening socket is bound to the group's address, which is not an address of this
        // machine, so replies leave by a socket of their own.
        m_reply_socket = new QUdpSocket(this);
    } else {
        bound = m_socket->bind(address, port);
    }
    if (!bound) {
        const QString reason = m_socket->errorString();
        m_socket->deleteLater();
        m_socket = nullptr;
        Q_EMIT notice(tr("WSJT-X: a %1:%2 cím nem használható (%3)")
                          .arg(address.toString())
                          .arg(settings.port)
                          .arg(reason),
                      true);
        set_state(WsjtxLinkState::Kind::bad_address);
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &WsjtxLink::read_pending);
    if (!address.isLoopback() && !address.isMulticast()) {
        Q_EMIT notice(tr("WSJT-X: a %1 cím a hálózat felé is megnyitja a kapcsolatot: más gépek "
                         "is küldhetnek rajta")
                          .arg(address.toString()),
                      true);
    }
    set_state(WsjtxLinkState::Kind::waiting);
    return true;
}

// Signals only a real change, so repeated status messages with the same mode and frequency do not
// disturb the listeners.
void WsjtxLink::set_state(WsjtxLinkState state) {
    if (state != m_state) {
        m_state = std::move(state);
        Q_EMIT state_changed(m_state);
    }
}

// The books of highlights go with the clients. A program heard again after the silence gets a new
// entry with an empty book, and its stations are judged afresh. A closed link keeps its state.
void WsjtxLink::lost() {
    m_clients.clear();
    if (m_socket != nullptr) {
        set_state(WsjtxLinkState::Kind::waiting);
    }
}

void WsjtxLink::read_pending() {
    // m_socket is tested on every turn, since handling a datagram can lead to stop(), which sets
    // it to null.
    for (int i = 0; i < kBatch && m_socket != nullptr && m_socket->hasPendingDatagrams(); ++i) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        take_datagram(datagram.data(), datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()));
    }
}

void WsjtxLink::take_datagram(const QByteArray& data, const QHostAddress& sender, quint16 sender_port) {
    ++m_received;
    const wsjtx::DecodeResult result = wsjtx::decode(std::string_view(data.constData(), data.size()));
    if (!result.message) {
        ++m_dropped;
        // Only the first broken datagram is told, so a flood of them can not fill the status line;
        // stop() arms the notice again.
        if (!m_drop_told) {
            m_drop_told = true;
            const std::string_view why = wsjtx::describe(result.error);
            Q_EMIT notice(tr("WSJT-X: hibás csomag eldobva (%1, %2 felől); a további hibás csomagokat "
                             "szó nélkül eldobom")
                              .arg(QString::fromLatin1(why.data(), static_cast<qsizetype>(why.size())),
                                   sender.toString()),
                          true);
        }
        return;
    }
    handle(*result.message, sender, sender_port);
}

// A client is the id, address and port together, so two programs with the same id on different
// ports stay apart. When the list is full, the one heard longest ago makes room; last_heard is a
// running count of messages, not a time. The reference returned holds only until m_clients
// changes.
WsjtxLink::Client& WsjtxLink::client_for(const std::string& id, const QHostAddress& sender,
                                         quint16 sender_port) {
    ++m_heard;
    auto same = [&](const Client& client) {
        return client.id == id && client.port == sender_port && client.address.isEqual(sender);
    };
    auto it = std::find_if(m_clients.begin(), m_clients.end(), same);
    if (it == m_clients.end()) {
        if (m_clients.size() >= kMaxClients) {
            m_clients.erase(
                std::min_element(m_clients.begin(), m_clients.end(), [](const Client& a, const Client& b) {
                    return a.last_heard < b.last_heard;
                }));
        }
        Client client;
        client.id = id;
        client.address = sender;
        client.port = sender_port;
        m_clients.push_back(std::move(client));
        it = std::prev(m_clients.end());
    }
    it->last_heard = m_heard;
    return *it;
}

void WsjtxLink::forget(const std::string& id, const QHostAddress& sender, quint16 sender_port) {
    std::erase_if(m_clients, [&](const Client& client) {
        return client.id == id && client.port == sender_port && client.address.isEqual(sender);
    });
}

void WsjtxLink::handle(const wsjtx::Message& message, const QHostAddress& sender, quint16 sender_port) {
    // Handled before client_for, which would otherwise enter the departing program as a client and
    // start the silence timer for it.
    if (std::holds_alternative<wsjtx::Close>(message.body)) {
        forget(message.id, sender, sender_port);
        if (m_clients.empty()) {
            m_heartbeat->stop();
            set_state(WsjtxLinkState::Kind::waiting);
        }
        return;
    }
    Client& client = client_for(message.id, sender, sender_port);
    client.schema = message.schema;
    m_heartbeat->start();

    if (const auto* heartbeat = std::get_if<wsjtx::Heartbeat>(&message.body)) {
        // Replies are encoded in the client's schema. A heartbeat names the highest one the sender
        // takes, and this is held within the range this program can write.
        client.schema =
            std::min(std::max(heartbeat->max_schema, wsjtx::kLowestSchema), wsjtx::kHighestSchema);
        // A heartbeat says nothing of mode or frequency, so it must not replace a running state
        // that shows them.
        if (m_state.kind == WsjtxLinkState::Kind::waiting) {
            set_state(WsjtxLinkState::Kind::heard);
        }
    } else if (const auto* status = std::get_if<wsjtx::Status>(&message.body)) {
        set_state(
            WsjtxLinkState{WsjtxLinkState::Kind::running, from_utf8(status->mode), status->dial_frequency});
    } else if (const auto* decode = std::get_if<wsjtx::Decode>(&message.body)) {
        if (!m_judge) {
            return;
        }
        const auto station = wsjtx::decoded_station(decode->message);
        if (!station) {
            return;
        }
        for (const wsjtx::HighlightCallsign& highlight : client.book.decoded(*station, m_judge)) {
            send(client, highlight);
        }
    } else if (const auto* logged_qso = std::get_if<wsjtx::QsoLogged>(&message.body)) {
        const ExternalQso qso = wsjtx::external_qso(*logged_qso);
        const std::string band = m_band ? m_band() : std::string();
        // A transmit frequency of 0 skips the band check. The refusal also puts the QSO among the
        // recent ones, so an ADIF twin that follows is passed over instead of being logged by the
        // other path.
        if (logged_qso->tx_frequency > 0 && frequency_in_band(band, logged_qso->tx_frequency) == false) {
            refuse(qso, tr("%1 nem a LOG sávja (%2)")
                            .arg(megahertz_text(logged_qso->tx_frequency), QString::fromStdString(band)));
            return;
        }
        take_logged(qso);
    } else if (const auto* adif = std::get_if<wsjtx::LoggedAdif>(&message.body)) {
        const std::vector<AdifRecord> records = parse_adif(adif->adif);
        if (records.empty()) {
            return;
        }
        // Only the first record of the text is used. The log's band is handed along, empty when no
        // band source is set.
        const AdifQso read = adif_qso(records.front(), m_band ? m_band() : std::string());
        if (!read.ok) {
            if (!twin_of_recent(read.qso)) {
                Q_EMIT notice(
                    tr("WSJT-X: nincs naplózva: %1")
                        .arg(shown_outside(from_core(message_text(read.refusal)), kShownRefusalLength)),
                    true);
            }
            return;
        }
        take_logged(read.qso);
    }
}

// Both forms of a logged QSO meet here. The check comes before the search for a twin, and each
// outcome makes that search exactly once, in refuse() or in logged().
void WsjtxLink::take_logged(const ExternalQso& qso) {
    const int year = this_year();
    if (const auto refusal = check_external_qso(qso, year)) {
        refuse(qso, external_refusal_text(*refusal, refused_value(qso, *refusal), year));
        return;
    }
    logged(qso);
}

// Told once for the QSO: its twin message is refused without a word.
void WsjtxLink::refuse(const ExternalQso& qso, const QString& why) {
    if (!twin_of_recent(qso)) {
        Q_EMIT notice(tr("WSJT-X: %1 nincs naplózva: %2").arg(shown_value(qso.callsign), why), true);
    }
}

// Answers and remembers in one step: a QSO not seen before is stored, so a second call for the
// same message would find it to be its own twin. The callsigns must be equal and the times at most
// kSameQsoSeconds apart, since the two messages need not carry the same second. A QSO whose time
// can not be read is neither stored nor matched, and counts as new every time.
bool WsjtxLink::twin_of_recent(const ExternalQso& qso) {
    const auto at = log_time_seconds(qso.time);
    if (!at) {
        return false;
    }
    for (const auto& [callsign, seconds] : m_recent) {
        if (callsign == qso.callsign && std::abs(seconds - *at) <= kSameQsoSeconds) {
            return true;
        }
    }
    m_recent.emplace_back(qso.callsign, *at);
    // The 65th QSO pushes out the oldest, which keeps the search short.
    if (m_recent.size() > kRecentQsos) {
        m_recent.pop_front();
    }
    return false;
}

void WsjtxLink::logged(const ExternalQso& qso) {
    // WSJT-X sends each QSO twice ("QSO Logged", then "Logged ADIF"): whichever comes first is
    // taken, its twin is passed over.
    if (twin_of_recent(qso)) {
        return;
    }
    Q_EMIT qso_logged(qso);
}

void WsjtxLink::send(const Client& client, const wsjtx::HighlightCallsign& highlight) {
    const std::string bytes = wsjtx::encode(
        wsjtx::Message{client.schema, wsjtx::MessageType::highlight_callsign, client.id, highlight});
    QUdpSocket* socket = m_reply_socket != nullptr ? m_reply_socket : m_socket;
    if (socket == nullptr) {
        return;
    }
    socket->writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()), client.address, client.port);
    // Counts the datagrams handed to the socket; UDP does not tell whether they arrived.
    ++m_highlights_sent;
}

// Judges again the stations in each client's book, as the log may have changed since they were
// decoded.
void WsjtxLink::refresh_highlights() {
    if (!m_judge) {
        return;
    }
    for (Client& client : m_clients) {
        for (const wsjtx::HighlightCallsign& highlight : client.book.refresh(m_judge)) {
            send(client, highlight);
        }
    }
}

} // namespace vardex::gui
