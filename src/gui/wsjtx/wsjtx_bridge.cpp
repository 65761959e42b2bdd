#include "gui/wsjtx/wsjtx_bridge.hpp"

#include <QTimer>

#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"

namespace vardex::gui {

WsjtxBridge::WsjtxBridge(LogPanel& panel, std::function<OwnStation()> own_station, OperatorDialogs& dialogs,
                         QObject* parent)
    : QObject(parent), m_panel(panel), m_own_station(std::move(own_station)), m_dialogs(dialogs),
      m_link(new WsjtxLink(this)), m_refresh(new QTimer(this)) {
    m_link->set_judge([this](const wsjtx::DecodedStation& station) { return standing(station); });
    m_link->set_band_source([this] { return m_own_station().tx_PBand; });
    connect(m_link, &WsjtxLink::notice, this, [this](const QString& text, bool warning) {
        m_dialogs.notice(text, warning ? NoticeKind::warning : NoticeKind::info);
    });
    connect(m_link, &WsjtxLink::qso_logged, this, [this](const ExternalQso& qso) {
        const LogPanel::ExternalAdd added = m_panel.add_external_qso(qso);
        const bool plain = added.status == LogPanel::ExternalAdd::Status::added && !added.repeat;
        m_dialogs.notice(added.message, plain ? NoticeKind::info : NoticeKind::warning);
    });

    // A burst of changes (an ADIF file read) is judged once, after it.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, m_link, &WsjtxLink::refresh_highlights);
    LogListModel* model = m_panel.model();
    connect(model, &LogListModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rows_added(first, last); });
    // The lines leaving the log are counted out while they are still there.
    connect(model, &LogListModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { rows_leaving(first, last); });
    connect(model, &LogListModel::rowsRemoved, this, &WsjtxBridge::log_changed);
    connect(model, &LogListModel::modelReset, this, &WsjtxBridge::log_rebuilt);
    m_worked.rebuild(m_panel.contest_log());
}

WsjtxBridge::~WsjtxBridge() = default;

void WsjtxBridge::set_dxcc(const DxccTable& table) {
    m_dxcc = DxccLookup(edi_dxcc_lista_toltes(table));
    log_rebuilt();
}

bool WsjtxBridge::apply(const WsjtxSettings& settings) {
    return m_link->apply(settings);
}

wsjtx::Standing WsjtxBridge::standing(const wsjtx::DecodedStation& station) const {
    // The own station, heard in its own messages, is left alone.
    if (station.callsign == to_upper(trim_blanks(m_own_station().hivojel_text))) {
        return wsjtx::Standing::plain;
    }
    return m_worked.standing(m_panel.contest_log(), station);
}

void WsjtxBridge::rows_added(int first, int last) {
    const ContestLog& log = m_panel.contest_log();
    for (int row = first; row <= last; ++row) {
        m_worked.add(log.at(static_cast<std::size_t>(row)));
    }
    log_changed();
}

void WsjtxBridge::rows_leaving(int first, int last) {
    const ContestLog& log = m_panel.contest_log();
    for (int row = first; row <= last; ++row) {
        m_worked.remove(log.at(static_cast<std::size_t>(row)));
    }
}

void WsjtxBridge::log_rebuilt() {
    m_worked.rebuild(m_panel.contest_log());
    log_changed();
}

void WsjtxBridge::log_changed() {
    m_refresh->start();
}

} // namespace vardex::gui
