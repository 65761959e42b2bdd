#pragma once

// The log panel: the QSO entry fields, the buttons that change the log, and the log list with
// its column heading. The log itself is the list model; the panel only shows and collects.

#include <QGroupBox>

#include "core/app/app_paths.hpp"
#include "core/log/log_line.hpp"
#include "gui/app/contest_state.hpp"
#include "gui/log/log_list_model.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace vardex::gui {

class OperatorDialogs;
class TopStrip;

class LogPanel : public QGroupBox {
    Q_OBJECT
public:
    LogPanel(TopStrip& strip, ContestState& state, const AppPaths& paths, OperatorDialogs& dialogs,
             QWidget* parent = nullptr);
    ~LogPanel() override;

    const ContestLog& contest_log() const { return m_model->log(); }
    LogListModel* model() const { return m_model; }
    QLineEdit* ossz_pontszam_text() const { return m_ossz_pontszam_text; }

    // The panel's opening steps: heading, lists to their first entries, fields for the next QSO,
    // total score.
    void open_panel();
    void log_inic_rutin();
    void kovetkezo_sorszam_rutin();
    void ossz_pontszam_szamolas();
    void tavolsag_szamolo_rutin();

    // Finds the first repeated callsign, selects it and tells the operator: -1 found, 0 none.
    int dupla_ellenorzes();

    // The timer: the QSO time follows the clock while the real-time box is ticked.
    void follow_clock(const QString& now);

    // The entry fields as the core reads them.
    QsoEntry entry() const;

    // The highlighted row, -1 for none.
    int selected_row() const;
    // Selects and shows one line of the list.
    void select_row(int row);

public Q_SLOTS:
    void mod_combo_Click();
    void szabaly_combo_Click();
    void kapott_QRA_text_LostFocus();
    void tavolsag_szamolo_cmd_Click();
    void Label12_Click();
    void log_hozzaad_cmd_Click();
    void edit_cmd_Click();
    void log_felulir_cmd_Click();
    void QSO_torol_cmd_Click();
    void torles_cmd_Click();
    void uj_lista_cmd_Click();
    void save_log_cmd_Click();
    void load_log_cmd_Click();

private:
    void build_fields();
    void build_layout();
    void set_focus_order();
    void connect_handlers();
    void refuse_compose(ComposedLine::Status status);

    TopStrip& m_strip;
    ContestState& m_state;
    const AppPaths& m_paths;
    OperatorDialogs& m_dialogs;
    LogListModel* m_model = nullptr;
    QObject* m_locator_watcher = nullptr;

    QLineEdit* m_log_ido = nullptr;
    QCheckBox* m_real_time_check = nullptr;
    QLineEdit* m_log_sorszam_text = nullptr;
    QComboBox* m_mod_combo = nullptr;
    QComboBox* m_szorzo_combo = nullptr;
    QComboBox* m_szabaly_combo = nullptr;
    QLabel* m_Label12 = nullptr;
    QLineEdit* m_kapott_hivojel_text = nullptr;
    QLineEdit* m_kapott_riport_text = nullptr;
    QLineEdit* m_kapott_sorszam_text = nullptr;
    QLineEdit* m_kapott_QRA_text = nullptr;
    QLabel* m_kapott_sex_label = nullptr;
    QComboBox* m_kapott_sex_combo = nullptr;
    QLineEdit* m_kuldott_riport_text = nullptr;
    QLineEdit* m_kuldott_sorszam_text = nullptr;
    QLineEdit* m_tavolsag_text = nullptr;
    QLineEdit* m_pontszam_text = nullptr;
    QLineEdit* m_ossz_pontszam_text = nullptr;
    QLabel* m_log_label = nullptr;
    QListView* m_log_lista = nullptr;

    QPushButton* m_log_hozzaad_cmd = nullptr;
    QPushButton* m_edit_cmd = nullptr;
    QPushButton* m_log_felulir_cmd = nullptr;
    QPushButton* m_QSO_torol_cmd = nullptr;
    QPushButton* m_torles_cmd = nullptr;
    QPushButton* m_uj_lista_cmd = nullptr;
    QPushButton* m_tavolsag_szamolo_cmd = nullptr;
    QPushButton* m_save_log_cmd = nullptr;
    QPushButton* m_load_log_cmd = nullptr;
};

// The bold fixed-width font of the log list, its heading and the entry fields.
QFont log_font();

} // namespace vardex::gui
