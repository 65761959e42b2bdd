#pragma once

// The QSO entry fields of the log panel with their captions, key filters and list rules: what the
// operator types for one QSO, the distance and points worked out from it, and the total score.
// What is shown beside the fields while typing is the typing aids' (typing_aids.hpp).

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/contest_log.hpp"
#include "core/log/external_qso.hpp"
#include "core/log/log_file.hpp"
#include "core/log/log_line.hpp"
#include "core/results/claimed_results.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/typing_aids.hpp"
#include "session/entry_state.hpp"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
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

class LogEntryForm : public QWidget {
    Q_OBJECT
public:
    LogEntryForm(OperatorDialogs& dialogs, OwnStationAccess station, const ContestLog& log,
                 QWidget* parent = nullptr);

    ~LogEntryForm() override;

    TypingAids* aids() const { return m_aids; }
    // The known stations' locators and callsigns, for the aids.
    void set_known_locators(KnownLocatorLookup lookup) { m_aids->set_known_locators(std::move(lookup)); }
    void set_call_completion(CompletionSource source) { m_aids->set_call_completion(std::move(source)); }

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
    // the multiplier was refused ("Szorzó hiba", told as `telling` says).
    bool tavolsag_szamolo_rutin(Telling telling = Telling::box);
    // True when the received locator changed since the distance was last worked out (or taken
    // back from the log).
    bool distance_due() const;

    // The fields as the core reads them.
    QsoEntry entry() const;
    // Puts a logged line back into the fields for editing; every field shows its text from the
    // first character.
    void take_back(const std::string& line);
    QString log_serial() const;
    // A QSO of another program took `serial`: when the form shows it, the log serial moves on to
    // the log's next, so the QSO being typed gets its own; with no QSO being typed the offered
    // sent serial moves on with it. Nothing else of the form changes.
    void pass_taken_serial(std::string_view serial);
    // The received locator as typed.
    QString received_locator() const;
    // Whether the received locator is one a distance can be worked out from.
    bool received_locator_valid() const;
    // The scoring choices as they stand: the own locator and sex, the rule and the multiplier.
    ScoringChoice scoring_choice() const;

    // The entry line as the operator left it: mode, multiplier, rule, received sex, "Valós idő"
    // (with what an edit held of it) and the fields of a QSO being typed, each named by its
    // field's object name. The total score is left out: it follows the log.
    EntryState entry_state() const;
    // Puts an entry line kept by the session store back into the fields.
    void restore_entry_state(const EntryState& state);

    // The form's controls, for the keyboard order of the panel around it.
    enum class Control {
        log_ido,
        real_time_check,
        log_sorszam_text,
        mod_combo,
        szorzo_combo,
        szabaly_combo,
        kapott_hivojel_text,
        kapott_riport_text,
        kapott_sorszam_text,
        kapott_QRA_text,
        kapott_sex_combo,
        kuldott_riport_text,
        kuldott_sorszam_text,
        tavolsag_text,
        pontszam_text,
        ossz_pontszam_text,
    };
    QWidget* control(Control which) const;

    // Why the QSO in the fields should not be logged by Enter; nothing when it may.
    std::optional<QString> fast_path_refusal() const;
    // The received and sent fields where Enter logs and Esc clears.
    std::vector<QLineEdit*> entry_fields() const;
    void focus_callsign();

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

    // The radio changed its mode: the mode list takes the entry of that name by the same route as
    // the operator's pick, so its multiplier rule runs. Nothing happens when it stands there
    // already or the list has no such entry.
    void follow_radio_mode(const QString& mode);

Q_SIGNALS:
    // A field of the entry line changed (typed, picked or set by the program).
    void entry_state_changed();
    void received_locator_changed(const QString& locator);

public Q_SLOTS:
    void mod_combo_Click();
    void szabaly_combo_Click();
    void kapott_QRA_text_LostFocus();
    void Label12_Click();

private:
    void build_fields();
    void build_top_row(QBoxLayout* row);
    void build_grid(QGridLayout* grid);
    void watch_entry_state();
    // What the entry state keeps, lists in the order they are put back: the mode's multiplier
    // first, then the multiplier as it stood, then the rule that shows or hides the received sex.
    std::vector<QLineEdit*> kept_texts() const;
    std::vector<QComboBox*> kept_lists() const;
    // The orange status-line warning while "Valós idő" is off and the QSO time lags the clock.
    void check_time_behind();

    OperatorDialogs& m_dialogs;
    OwnStationAccess m_station;
    const ContestLog& m_log;
    bool m_saved_real_time = false;
    bool m_edit_open = false;
    // The locator the distance was last worked out from (or taken back with); none after clearing.
    std::optional<QString> m_distance_locator;
    QString m_now;
    StandingNotice m_time_behind;
    QObject* m_locator_watcher = nullptr;
    TypingAids* m_aids = nullptr;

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
};

} // namespace vardex::gui
