#pragma once

// Ties the WSJT-X link to the rest of the program: a logged QSO goes to the log panel and the
// status line, and the standings of decoded stations come from the log (kept beside it as worked
// squares and entities, and judged again after each change). The link's state is a value its
// owner shows (WsjtxLink::state_changed).

#include <QObject>

#include <functional>

#include "core/dxcc/dxcc.hpp"
#include "core/log/log_file.hpp"
#include "core/station/station_settings.hpp"
#include "core/wsjtx/highlight.hpp"

class QTimer;

namespace vardex::gui {

class LogPanel;
class OperatorDialogs;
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

    // How a decoded station stands in the log now.
    wsjtx::Standing standing(const wsjtx::DecodedStation& station) const;

private:
    void rows_added(int first, int last);
    void rows_leaving(int first, int last);
    void log_rebuilt();
    void log_changed();

    LogPanel& m_panel;
    std::function<OwnStation()> m_own_station;
    OperatorDialogs& m_dialogs;
    WsjtxLink* m_link = nullptr;
    QTimer* m_refresh = nullptr;
    DxccLookup m_dxcc;
    wsjtx::WorkedIndex m_worked{&m_dxcc};
};

} // namespace vardex::gui
