#pragma once

// The always visible top strip of the main window: the clock, the four panel buttons, the
// unsaved-changes indicator, the quit button and the own-station fields.

#include <QWidget>

#include "core/log/log_file.hpp"
#include "gui/station/station_control.hpp"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vardex::gui {

class OperatorDialogs;

// The band takes at most this many typed characters.
inline constexpr int kBandLength = 17;

class TopStrip : public QWidget {
    Q_OBJECT
public:
    explicit TopStrip(QWidget* parent = nullptr);

    QLineEdit* pontos_ido() const { return m_pontos_ido; }
    QPushButton* adatlap_cmd() const { return m_adatlap_cmd; }
    QPushButton* log_cmd() const { return m_log_cmd; }
    QPushButton* jegyzokonyv_cmd() const { return m_jegyzokonyv_cmd; }
    QPushButton* help_cmd() const { return m_help_cmd; }
    QPushButton* map_cmd() const { return m_map_cmd; }
    QToolButton* quit() const { return m_quit; }
    QLineEdit* hivojel_text() const { return m_hivojel_text; }
    QLineEdit* QRA_text() const { return m_QRA_text; }
    QLineEdit* kezelo_text() const { return m_kezelo_text; }
    QComboBox* sex_combo() const { return m_sex_combo; }
    QLineEdit* tx_PBand() const { return m_tx_PBand; }
    QPushButton* turn_cmd() const { return m_turn_cmd; }
    QPushButton* station_cmd() const { return m_station_cmd; }
    QLabel* radio_text() const { return m_radio_text; }
    QLabel* rotor_text() const { return m_rotor_text; }
    QLabel* wsjtx_text() const { return m_wsjtx_text; }

    // The start values: empty callsign, locator and name, sex ".....", band "145 MHZ".
    void form_inic();

    // The own-station values as Windows-1250 texts; the sex as its list position (-1 typed).
    OwnStation own_station() const;
    void set_own_station(const OwnStation& station);

Q_SIGNALS:
    // Any own-station field or the band changed, typed or set.
    void own_station_changed();

public:
    // Red while the log has unsaved changes, green otherwise.
    void set_changed_indicator(bool changed);
    QColor indicator_colour() const;

    // The radio's frequency and mode, red while the frequency lies outside the band of
    // `tx_PBand`; the rotator's azimuth; "nincs kapcsolat" and the reason, in red, for a device
    // that can not be reached.
    // A device that is not used is not shown.
    void show_radio(const RadioView& view);
    void show_rotator(const RotatorView& view);
    bool radio_out_of_band() const { return m_out_of_band; }

    // The WSJT-X link's state ("WSJT-X: FT8 144,174 MHz"); hidden for an empty text (link off).
    void show_wsjtx(const QString& text);

    // The text the strip shows for a device that can not be reached, in red, with the reason
    // when there is one ("nincs kapcsolat: nem válaszol").
    static QString no_connection_text();
    static QString lost_text(const QString& reason);
    static QColor loss_colour();

private:
    QHBoxLayout* build_command_row();
    QHBoxLayout* build_station_row();
    QHBoxLayout* build_device_row();

    QLineEdit* m_pontos_ido = nullptr;
    QPushButton* m_adatlap_cmd = nullptr;
    QPushButton* m_log_cmd = nullptr;
    QPushButton* m_jegyzokonyv_cmd = nullptr;
    QPushButton* m_help_cmd = nullptr;
    QPushButton* m_map_cmd = nullptr;
    QLabel* m_valtozas_jelzo = nullptr;
    QToolButton* m_quit = nullptr;
    QLineEdit* m_hivojel_text = nullptr;
    QLineEdit* m_QRA_text = nullptr;
    QLineEdit* m_kezelo_text = nullptr;
    QComboBox* m_sex_combo = nullptr;
    QLineEdit* m_tx_PBand = nullptr;
    QLabel* m_radio_caption = nullptr;
    QLabel* m_radio_text = nullptr;
    QLabel* m_rotor_caption = nullptr;
    QLabel* m_rotor_text = nullptr;
    QLabel* m_wsjtx_text = nullptr;
    QPushButton* m_turn_cmd = nullptr;
    QPushButton* m_station_cmd = nullptr;
    RadioView m_radio;
    bool m_out_of_band = false;

    void show_band_check();
    void mark(QLabel* label, bool red);
};

// The picture of the quit button.
QIcon quit_icon();

} // namespace vardex::gui
