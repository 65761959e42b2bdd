#pragma once

// The main window: the top strip, the four panels at one place (one shown at a time), the
// 200 ms timer and the quit command. It owns the contest state and wires the panels to it and to
// each other.

#include <QLabel>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/app/app_paths.hpp"
#include "core/dxcc/dxcc.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "core/results/claimed_results.hpp"
#include "gui/common/contest_state.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "session/entry_state.hpp"

class QGroupBox;
class QStackedWidget;
class QTimer;

namespace vardex::station {
struct DeviceReason;
} // namespace vardex::station

namespace vardex::gui {

class DataSheetPanel;
class MapPanel;
class SessionKeeper;
class EdiPanel;
class GuidePanel;
class KnownStations;
class LogPanel;
class TopStrip;
class StationControl;
class WsjtxBridge;
enum class StationDevice;

class Vardex_form : public QWidget {
    Q_OBJECT
public:
    enum class Panel { guide, log, data_sheet, report, map };
    Q_ENUM(Panel)

    // Start-up. `program_dir` is where the bundled DXCC list lies (the executable's folder when
    // empty).
    Vardex_form(const std::filesystem::path& root, OperatorDialogs& dialogs, Clock& clock,
                const std::filesystem::path& program_dir = {}, QWidget* parent = nullptr);
    ~Vardex_form() override;

    // False when another program runs on the same working folder: this one must end at once.
    bool started() const { return m_started; }

    // What the other panels read and write.
    const ContestLog& contest_log() const;
    OwnStation own_station() const;
    const AppPaths& paths() const { return m_paths; }
    const DxccTable& dxcc_table() const { return m_dxcc; }
    bool log_changed() const { return m_state.log_changed; }

    QWidget* panel(Panel panel) const;
    // Shows one panel and hides the other three; the map opens in its own window instead.
    void show_panel(Panel panel);

    TopStrip* top_strip() const { return m_strip; }
    // Where OperatorDialogs::notice() writes in the running program.
    QLabel* status_line() const { return m_status_line; }
    LogPanel* log_panel() const { return m_log_panel; }
    // The session store has not yet taken a big change (an import, a load) whole: it waits for the
    // event loop or is being written on the store's worker thread. A kill now gives back the state
    // before it.
    bool storing() const;
    // The longest time the window's thread spent on such a write at once: starting it, or taking
    // its result; zero without a session store.
    std::chrono::nanoseconds store_longest_hold() const;
    // For tests: runs on the store's worker thread inside each big write, before its commit.
    void set_big_write_hook(std::function<void()> before_commit);
    StationControl* station() const { return m_station; }
    // The WSJT-X link with what it is tied to.
    WsjtxBridge* wsjtx() const { return m_wsjtx; }
    // Where the radio and rotator settings are kept.
    std::filesystem::path station_file() const;

    // The own-station check: true when complete, false after telling the operator what is missing.
    bool sajat_adat_vizsgalat();

public Q_SLOTS:
    void Timer1_Timer();
    void help_cmd_Click();
    void log_cmd_Click();
    void adatlap_cmd_Click();
    void jegyzokonyv_cmd_Click();
    void map_cmd_Click();
    void quit_Click();
    // "Állomás": the radio and rotator settings, in a window that does not block the program.
    void station_cmd_Click();
    // "Forgat" and F5: the rotator turns to the bearing of the selected logged QSO while the log
    // list has the focus, else to the bearing beside the distance.
    void turn_cmd_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load(const std::filesystem::path& program_dir);
    void build();
    void build_contest_panels();
    // The EDI panel's repeat rule into its box and the log panel's running total.
    void apply_repeat_rule(RepeatRule rule);
    bool may_quit();
    void start_session();
    void start_known_locators();
    void refresh_map();
    QString map_place_file() const;
    void keep_map_place();
    // The map window's place before it opens: where the operator left it, while that lies on the
    // screen and off the entry fields, else beside the main window.
    void place_map();
    // The entry fields on the screen, which the map window must not cover; the whole window while
    // the log panel is not shown.
    QRect entry_area() const;
    // The keys beside the buttons: the panels, the lists of the entry and the map.
    void add_keys();
    // Shows a panel from the keyboard, the cursor in its first control.
    void panel_key(Panel which);
    QRect screen_area() const;
    QSize first_size() const;
    void build_station();
    void start_station();
    void station_failed(StationDevice device, const station::DeviceReason& why);
    // The log's mode list takes the radio's last mode (when it has one of the list's names).
    void follow_radio_mode();
    std::optional<int> turn_target() const;

    OperatorDialogs& m_dialogs;
    Clock& m_clock;
    AppPaths m_paths;
    DxccTable m_dxcc;
    DxccLookup m_dxcc_lookup;
    ContestState m_state;
    bool m_quit_confirmed = false;
    bool m_started = true;
    std::unique_ptr<SessionKeeper> m_session;
    // Set while a log file's own-station values go into the strip.
    bool m_setting_loaded_station = false;
    QTimer* m_entry_store_timer = nullptr;
    // The entry line of a restored session, put back once more after the log panel first opens.
    std::optional<EntryState> m_restored_entry;
    // The stations worked before, read from LOG and REPORT off the window's thread.
    KnownStations* m_known = nullptr;

    TopStrip* m_strip = nullptr;
    QLabel* m_status_line = nullptr;
    QStackedWidget* m_panels = nullptr;
    GuidePanel* m_help_keret = nullptr;
    LogPanel* m_log_panel = nullptr;
    DataSheetPanel* m_adat_keret = nullptr;
    EdiPanel* m_riport_keret = nullptr;
    MapPanel* m_map_panel = nullptr;
    QTimer* m_timer = nullptr;
    StationControl* m_station = nullptr;
    WsjtxBridge* m_wsjtx = nullptr;
    // The radio's last mode, so the mode list follows changes only.
    QString m_radio_mode;
    bool m_radio_connected = false;
};

} // namespace vardex::gui
