#pragma once

// The QSO entry fields of the log panel with their captions, key filters and list rules: what the
// operator types for one QSO, the distance and points worked out from it, and the total score.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "core/log/log_line.hpp"
#include "gui/log/call_completion.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vardex::gui {

class OperatorDialogs;

// How the log panel reaches the own-station fields of the main window, wired in one place.
struct OwnStationAccess {
    // The own-station values as they stand.
    std::function<OwnStation()> read;
    // Sets them, after a log file has been read.
    std::function<void(const OwnStation&)> write;
    // The own sex as it stands in its list, a typed text included.
    std::function<QString()> sex_text;
};

// The locator a callsign used in earlier logs and reports, with the hint that says where it came
// from; nothing when unknown (or while the index is still being read).
struct KnownLocatorHint {
    QString locator;
    QString hint;
};
using KnownLocatorLookup = std::function<std::optional<KnownLocatorHint>(const QString& callsign)>;

class LogEntryForm : public QWidget {
    Q_OBJECT
public:
    LogEntryForm(OperatorDialogs& dialogs, OwnStationAccess station, const ContestLog& log,
                 QWidget* parent = nullptr);

    void set_known_locators(KnownLocatorLookup lookup) { m_known_locators = std::move(lookup); }
    // The known callsigns listed beside the received callsign while it is typed.
    void set_call_completion(CompletionSource source) { m_call_completion->set_source(std::move(source)); }
    ~LogEntryForm() override;

    // The lists to their first entries and the fields set for the next QSO.
    void open(const ContestLog& log);
    // Clears the fields for the next QSO of the log.
    void log_inic_rutin(const ContestLog& log);
    // The next log serial and sent serial.
    void kovetkezo_sorszam_rutin(const ContestLog& log);
    // The total score of the log.
    void ossz_pontszam_szamolas(const ContestLog& log);
    // Distance and points from the two locators under the chosen rule and multiplier.
    void tavolsag_szamolo_rutin();

    // The fields as the core reads them.
    QsoEntry entry() const;
    // Puts a logged line back into the fields for editing; every field shows its text from the
    // first character.
    void take_back(const std::string& line);
    QString log_serial() const;

    // The duplicate warning follows the log and the typed callsign.
    void check_duplicate();
    // QSOs in the last hour and the last ten minutes times six, as of `now` (the clock's text).
    void show_rate(const QString& now);

    // "Valós idő": ticked, the QSO time follows the clock. Editing a QSO holds it and the
    // overwrite gives back what stood before.
    void follow_clock(const QString& now);
    void hold_real_time();
    void restore_real_time();

    QLineEdit* ossz_pontszam_text() const { return m_ossz_pontszam_text; }
    // The bearing shown beside the distance; nothing while it is blank.
    std::optional<int> bearing() const;

    // The radio changed its mode: the mode list takes the entry of that name by the same route as
    // the operator's pick, so its multiplier rule runs. Nothing happens when it stands there
    // already or the list has no such entry.
    void follow_radio_mode(const QString& mode);

public Q_SLOTS:
    void mod_combo_Click();
    void szabaly_combo_Click();
    void kapott_QRA_text_LostFocus();
    void Label12_Click();
    void kapott_hivojel_text_LostFocus();

private:
    void build_fields();
    void build_layout();
    void show_bearing();

    OperatorDialogs& m_dialogs;
    OwnStationAccess m_station;
    const ContestLog& m_log;
    KnownLocatorLookup m_known_locators;
    bool m_saved_real_time = false;
    QObject* m_locator_watcher = nullptr;
    QObject* m_callsign_watcher = nullptr;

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
    QLineEdit* m_irany_text = nullptr;
    QLabel* m_dupla_label = nullptr;
    QLabel* m_ismert_label = nullptr;
    QLabel* m_qso_rate_label = nullptr;
    CallCompletion* m_call_completion = nullptr;
};

} // namespace vardex::gui
