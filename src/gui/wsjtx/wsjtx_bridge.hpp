#pragma once

// Ties the WSJT-X link to the rest of the program: a logged QSO goes to the log panel and the
// status line, and the standings of decoded stations come from the log (kept beside it as worked
// squares and entities, and judged again after each change). The link's state is a value its
// owner shows (WsjtxLink::state_changed).

#include <QObject>

#include <cstddef>
#include <functional>

#include "core/dxcc/dxcc.hpp"
#include "core/log/log_file.hpp"
#include "core/station/station_settings.hpp"
#include "core/wsjtx/highlight.hpp"

class QTimer;

namespace vardex::gui {

class LogPanel;
class OperatorDialogs;
class SlicedWork;
class WsjtxLink;

class WsjtxBridge : public QObject {
    Q_OBJECT
public:
    // `own_station` reads the own station as the strip holds it (the callsign and the band).
    WsjtxBridge(LogPanel& panel, std::function<OwnStation()> own_station, OperatorDialogs& dialogs,
                QObject* parent = nullptr);
    ~WsjtxBridge() override;

    WsjtxLink* link() const { return m_link; }

    // The DXCC list the entities are judged by.
    void set_dxcc(const DxccTable& table);
    // Starts or stops the link as the settings say.
    bool apply(const WsjtxSettings& settings);

    // How a decoded station stands in the log now; a count of the log still under way is
    // finished first.
    wsjtx::Standing standing(const wsjtx::DecodedStation& station);
    // The worked squares and entities are being counted again over turns of the event loop.
    bool counting() const;
    const wsjtx::WorkedIndex& worked() const { return m_worked; }

private:
    void rows_added(int first, int last);
    void rows_leaving(int first, int last);
    // The log was replaced: its lines are counted again a slice at a time, so a big log never
    // holds the window; the highlights are judged again once all are counted.
    void log_rebuilt();
    bool recount_step();
    void log_changed();

    LogPanel& m_panel;
    std::function<OwnStation()> m_own_station;
    OperatorDialogs& m_dialogs;
    WsjtxLink* m_link = nullptr;
    QTimer* m_refresh = nullptr;
    DxccLookup m_dxcc;
    wsjtx::WorkedIndex m_worked{&m_dxcc};
    SlicedWork* m_recount = nullptr;
    std::size_t m_counted = 0; // while counting: the lines from the log's start counted so far
};

} // namespace vardex::gui
