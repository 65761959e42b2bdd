/*
 * Keeps m_worked, an index of the log's lines, in step with the log and lets the WSJT-X link judge
 * decoded stations by it. Row signals of the log model add or remove single lines, while a model
 * reset or a new DXCC table starts a recount in slices. During a recount m_counted divides the log
 * into lines already in the index and lines still to come. Changes arm m_refresh, which has the
 * link judge its highlights again.
 */
#include "gui/wsjtx/wsjtx_bridge.hpp"

#include <QTimer>

#include <algorithm>

#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/log/sliced_work.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"

namespace vardex::gui {

WsjtxBridge::WsjtxBridge(LogPanel& panel, std::function<OwnStation()> own_station, OperatorDialogs& dialogs,
                         QObject* parent)
    : QObject(parent), m_panel(panel), m_own_station(std::move(own_station)), m_dialogs(dialogs),
      m_link(new WsjtxLink(this)), m_refresh(new QTimer(this)), m_recount(new SlicedWork(this)) {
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
    connect(m_refresh, &QTimer::timeout, this, [this] {
        // A recount may have begun after the timer was started; log_rebuilt asks for a refresh of
        // its own when that ends.
        if (!counting()) {
            m_link->refresh_highlights();
        }
    });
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
    // m_worked points to m_dxcc and so sees the new table at once, but the lines counted by the
    // old one have to be counted again.
    m_dxcc = DxccLookup(edi_dxcc_lista_toltes(table));
    log_rebuilt();
}

bool WsjtxBridge::apply(const WsjtxSettings& settings) {
    return m_link->apply(settings);
}

wsjtx::Standing WsjtxBridge::standing(const wsjtx::DecodedStation& station) {
    // With only part of the log counted, a worked station could pass for a new one.
    m_recount->finish_now();
    // The own station, heard in its own messages, is left alone.
    if (station.callsign == to_upper(trim_blanks(m_own_station().hivojel_text))) {
        return wsjtx::Standing::plain;
    }
    return m_worked.standing(m_panel.contest_log(), station);
}

// With m_counted at 256, new rows 10 to 12 are added here and m_counted becomes 259, as the
// counted part grew by three. Rows inserted at 256 or later are left to recount_step, or they
// would be counted twice.
void WsjtxBridge::rows_added(int first, int last) {
    const auto begin = static_cast<std::size_t>(first);
    const auto count = static_cast<std::size_t>(last - first + 1);
    if (counting() && begin >= m_counted) {
        return; // the count comes to them
    }
    const ContestLog& log = m_panel.contest_log();
    for (std::size_t row = begin; row < begin + count; ++row) {
        m_worked.add(log.at(row));
    }
    if (counting()) {
        m_counted += count; // they went in before the lines still to count
    }
    log_changed();
}

// With m_counted at 256, removing rows 250 to 259 takes only 250 to 255 out of the index and
// leaves m_counted at 250.
void WsjtxBridge::rows_leaving(int first, int last) {
    const auto begin = static_cast<std::size_t>(first);
    // While counting, only the lines counted so far are taken out.
    const auto end = counting() ? std::min(static_cast<std::size_t>(last) + 1, m_counted)
                                : static_cast<std::size_t>(last) + 1;
    const ContestLog& log = m_panel.contest_log();
    for (std::size_t row = begin; row < end; ++row) {
        m_worked.remove(log.at(row));
    }
    if (counting() && end > begin) {
        m_counted -= end - begin;
    }
}

void WsjtxBridge::log_rebuilt() {
    // The old count is stopped before the index is emptied, so none of its steps adds lines to the
    // new one.
    m_recount->cancel();
    m_worked.rebuild(ContestLog());
    m_counted = 0;
    m_recount->start({[this] { return recount_step(); },
                      {},
                      [this](bool cancelled) {
                          if (!cancelled) {
                              log_changed();
                          }
                      }});
}

bool WsjtxBridge::counting() const {
    return m_recount->running();
}

// Returns true while lines remain: a log of 600 lines takes three steps, ending at 256, 512 and
// 600. The size is read anew in each step, because rows can come and go in between.
bool WsjtxBridge::recount_step() {
    constexpr std::size_t kLinesInStep = 256;
    const ContestLog& log = m_panel.contest_log();
    for (const std::size_t end = std::min(log.size(), m_counted + kLinesInStep); m_counted < end;
         ++m_counted) {
        m_worked.add(log.at(m_counted));
    }
    return m_counted < log.size();
}

void WsjtxBridge::log_changed() {
    // Judged again once the count is whole.
    if (counting()) {
        return;
    }
    m_refresh->start();
}

} // namespace vardex::gui
