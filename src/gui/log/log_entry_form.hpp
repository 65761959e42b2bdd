#pragma once

// The QSO entry fields of the log panel with their captions, key filters and list rules: what the
// operator types for one QSO, the distance and points worked out from it, and the total score.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/aids/worked_squares.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "core/log/log_line.hpp"
#include "core/results/claimed_results.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/call_completion.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vardex::gui {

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
    // The squares and entities of the log, for "ÚJ NÉGYZET" / "ÚJ DXCC" while typing.
    void set_worked(const WorkedIndex& worked) { m_worked = &worked; }
    // The known callsigns listed beside the received callsign while it is typed.
    void set_call_completion(CompletionSource source) { m_call_completion->set_source(std::move(source)); }
    ~LogEntryForm() override;

    // The lists to their first entries and the fields set for the next QSO.
    void open(const ContestLog& log);
    // Clears the fields for the next QSO of the log.
    void log_inic_rutin(const ContestLog& log);
    // The next log serial and sent serial.
    void kovetkezo_sorszam_rutin(const ContestLog& log);
    // The total score of the log, each repeat counted as 0 when the rule says so.
    void ossz_pontszam_szamolas(const ContestLog& log);
    void set_repeat_rule(RepeatRule rule) { m_repeat_rule = rule; }
    // Distance and points from the two locators under the chosen rule and multiplier; false when
    // the multiplier was refused.
    bool tavolsag_szamolo_rutin();
    // True when the received locator changed since the distance was last worked out (or taken
    // back from the log).
    bool distance_due() const;

    // The fields as the core reads them.
    QsoEntry entry() const;
    // Puts a logged line back into the fields for editing; every field shows its text from the
    // first character.
    void take_back(const std::string& line);
    QString log_serial() const;

    // The duplicate warning and "ÚJ NÉGYZET" / "ÚJ DXCC" follow the log and the typed fields.
    void check_duplicate();
    // The QSO in the fields was just logged: "DUPLA!" keeps quiet about it until the callsign is
    // typed into.
    void quiet_duplicate_of_fields();

    // Why the QSO in the fields should not be logged by Enter; nothing when it may.
    std::optional<QString> fast_path_refusal() const;
    // The received and sent fields where Enter logs and Esc clears.
    std::vector<QLineEdit*> entry_fields() const;
    void focus_callsign();
    // QSOs in the last hour and the last ten minutes times six, as of `now` (the clock's text).
    void show_rate(const QString& now);

    // "Valós idő": ticked, the QSO time follows the clock. Editing a QSO holds it and the
    // overwrite gives back what stood before.
    void follow_clock(const QString& now);
    void hold_real_time();
    void restore_real_time();
    // What "Valós idő" stood at before an edit held it, for the session store.
    bool saved_real_time() const { return m_saved_real_time; }
    void set_saved_real_time(bool ticked) { m_saved_real_time = ticked; }
    // "Törlés": an edit left without an overwrite gives the box back as an overwrite does.
    void abandon_edit();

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
    void show_new();
    // The orange status-line warning while "Valós idő" is off and the QSO time lags the clock.
    void check_time_behind();

    OperatorDialogs& m_dialogs;
    OwnStationAccess m_station;
    const ContestLog& m_log;
    KnownLocatorLookup m_known_locators;
    const WorkedIndex* m_worked = nullptr;
    bool m_saved_real_time = false;
    bool m_edit_open = false;
    QString m_distance_locator;
    QString m_quiet_callsign;
    bool m_quiet_duplicate = false;
    QString m_now;
    StandingNotice m_time_behind;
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
    RepeatRule m_repeat_rule = RepeatRule::refuse;
    QLineEdit* m_irany_text = nullptr;
    QLabel* m_dupla_label = nullptr;
    QLabel* m_uj_label = nullptr;
    QLabel* m_ismert_label = nullptr;
    QLabel* m_qso_rate_label = nullptr;
    CallCompletion* m_call_completion = nullptr;
};

} // namespace vardex::gui
