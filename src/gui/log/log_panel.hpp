#pragma once

// The log panel: the QSO entry form, the buttons that change the log, and the log list with its
// column heading. The log itself is the list model; the panel only shows and collects.

#include <QGroupBox>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/app_paths.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/external_qso.hpp"
#include "core/log/log_line.hpp"
#include "gui/common/contest_state.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/dialogs/panel_files.hpp"
#include "gui/log/log_entry_form.hpp"
#include "gui/log/log_list_model.hpp"
#include "session/entry_state.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace vardex::gui {

class LogLineView;
class SlicedWork;
struct ChosenLogFile;

// Told of every change of the log before the handler that made it returns, positions as the log
// list has them: the session store keeps each one on disk at once.
class LogJournal {
public:
    virtual ~LogJournal() = default;
    virtual void added(std::size_t position, const std::string& line) = 0;
    // A line of an import, at the position it took then: the import's lines are held until
    // import_done() and then stored in one transaction, so a kill during the import leaves the log
    // as it was before it. A change of the list told meanwhile stores them first.
    virtual void imported(std::size_t position, const std::string& line) = 0;
    virtual void import_done() = 0;
    virtual void removed(std::size_t position) = 0;
    // Removed at `removed`, then the new line added at `added` of the shorter list.
    virtual void overwritten(std::size_t removed, std::size_t added, const std::string& line) = 0;
    // "Új lista": the list is empty and holds no unsaved change.
    virtual void cleared() = 0;
    // A log file was read: the list as it now stands, the own-station values it set, its path.
    virtual void loaded(const std::vector<std::string>& lines, const OwnStation& station,
                        const QString& file_path) = 0;
    virtual void saved(const QString& file_path) = 0;
};

class LogPanel : public QGroupBox {
    Q_OBJECT
public:
    LogPanel(OwnStationAccess station, ContestState& state, const AppPaths& paths, OperatorDialogs& dialogs,
             QWidget* parent = nullptr);
    ~LogPanel() override;

    const ContestLog& contest_log() const { return m_model->log(); }
    LogListModel* model() const { return m_model; }
    LogEntryForm* entry_form() const { return m_form; }
    LogLineView* log_lista() const { return m_log_lista; }
    QLineEdit* ossz_pontszam_text() const { return m_form->ossz_pontszam_text(); }

    // The panel's opening steps: heading, lists to their first entries, fields for the next QSO,
    // total score.
    void open_panel();

    // The contest name of the data sheet, for the ADIF export.
    void set_contest_name_source(std::function<QString()> contest_name) {
        m_contest_name = std::move(contest_name);
    }

    // Where the changes of the log are told; none when null.
    void set_journal(LogJournal* journal) { m_journal = journal; }
    // Puts back a log kept by the session store, with its unsaved mark and the file it was last
    // read from or written to.
    void restore(std::vector<std::string> lines, const QString& log_file_path);

    // The entry line as the operator left it: mode, multiplier, rule, received sex, "Valós idő"
    // (with what an edit held of it) and the fields of a QSO being typed, as named bytes.
    EntryState entry_state() const { return m_form->entry_state(); }
    // Puts an entry line kept by the session store back into the fields.
    void restore_entry_state(const EntryState& state) { m_form->restore_entry_state(state); }
    // The received locator being typed.
    QString received_locator() const { return m_form->received_locator(); }

    // Finds the first repeated callsign, selects it and tells the operator; true when found.
    bool dupla_ellenorzes();

    // The timer: the QSO time follows the clock while the real-time box is ticked, and the QSO
    // rate follows the clock.
    void follow_clock(const QString& now) {
        m_form->follow_clock(now);
        m_form->aids()->show_rate(now);
    }

    // The file the log was last read from or written to; empty after "Új lista" or none yet.
    const QString& log_file_path() const { return m_log_file_path; }
    // A QSO made in another program (WSJT-X): composed like a typed one under the rule in force,
    // added to the list and the session store, the list scrolled to it. The entry fields the
    // operator may be typing in stay as they are; only the log serial moves on when the QSO took
    // the one it showed. A QSO already in the log (same callsign within two minutes) is kept out.
    struct ExternalAdd {
        enum class Status { added, already_logged, refused };
        Status status = Status::refused;
        int row = -1;
        bool repeat = false; // added, and the log held the callsign already
        QString message;     // for the status line
    };
    ExternalAdd add_external_qso(const ExternalQso& qso);
    // The scoring choices of the entry form as they stand.
    ScoringChoice scoring_choice() const { return m_form->scoring_choice(); }

    // Where the QSO is typed on the screen: the entry fields and the buttons below them, down to
    // the list's heading.
    QRect entry_area() const;

    // "ADIF beolvasás" runs in slices between turns of the event loop, with its progress on the
    // status line and its own cancel button; a small file is taken before the click returns.
    const SlicedWork* import_work() const { return m_import_work; }
    bool importing() const { return m_import != nullptr; }
    // Ends a running import where it stands: what went in so far stays, in the store too, and the
    // summary says how far it got.
    void cancel_import();

    // "Lista beolvasás" of a big file sorts and counts its lines on a worker thread while the
    // window goes on with the log it has, with the progress on the status line and the cancel
    // button; the loaded log then goes in at once. A small file is in before the click returns.
    bool loading() const { return m_load != nullptr; }
    // Gives up a running load: the log stays as it was.
    void cancel_load();
    // Loads given up whose workers have not ended yet.
    bool loads_ending() const { return !m_dropped_loads.empty(); }
    // A change of the log goes into the loaded log: a running load is waited for and put in first.
    void finish_load();

    // The highlighted row, -1 for none.
    int selected_row() const;
    // Selects and shows one line of the list.
    void select_row(int row);

Q_SIGNALS:
    // A log file was written: its QSOs are now known from a file.
    void log_file_saved(const QString& file_path);
    // A field of the entry line changed (typed, picked or set by the program).
    void entry_state_changed();
    // The received locator being typed changed.
    void received_locator_changed(const QString& locator);
    // A log file was read into the list: the log stands for that file now.
    void log_file_loaded(const QString& file_path);

public Q_SLOTS:
    void log_hozzaad_cmd_Click();
    void edit_cmd_Click();
    void log_felulir_cmd_Click();
    void QSO_torol_cmd_Click();
    void torles_cmd_Click();
    void uj_lista_cmd_Click();
    void tavolsag_szamolo_cmd_Click();
    void save_log_cmd_Click();
    void load_log_cmd_Click();
    void adif_save_cmd_Click();
    // "ADIF beolvasás": the QSOs of an ADIF file into the log, as add_external_qso() adds them.
    void adif_load_cmd_Click();
    // Enter in an entry field: the distance when the locator changed, the check, then the QSO is
    // added as "Hozzáad" adds it and the fields are cleared as "Törlés" clears them. `anyway`
    // (Ctrl+Enter) passes over the check.
    void log_from_keyboard(bool anyway);
    // Ctrl+S: the log to the file it was last read from or written to, without asking; the first
    // time as "Lista mentés". Told on the status line.
    void quick_save();
    // Ctrl+L: from the entry to the list (on the QSO picked last, else the newest), and from the
    // list back to the callsign.
    void toggle_list_focus();
    // F2, or Enter in the list: the selected QSO into the entry as "QSO szerkesztés", the cursor
    // in the callsign.
    void edit_from_keyboard();
    // F3: written back as "QSO felülírás", with its question; once written the entry is cleared
    // as "Törlés" clears it.
    void overwrite_from_keyboard();
    // Delete in the list: "QSO törlés", with its question; the entry is then cleared.
    void delete_from_keyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "QSO szerkesztés" of a line whose mode is none of the specified entries (a digital QSO)
    // brings its mode into the list, so the overwrite keeps it; the list gets its text back after
    // the overwrite or "Törlés".
    void take_back_mode(std::string_view line);
    void give_back_mode();
    void build();
    void add_keys();
    bool list_key(int key, Qt::KeyboardModifiers modifiers);
    // "QSO felülírás" and "QSO törlés": true when the log changed.
    bool overwrite(Telling telling);
    bool delete_selected();
    void set_focus_order();
    void connect_handlers();
    // Composes the line of the entry fields; a refused line is told and gives nothing.
    std::optional<std::string> composed_line(Telling telling);
    void clear_selection();
    // After every change of the log: the total score and the unsaved-changes flag.
    void log_changed_by_operator();
    // "Hozzáad" without its button: true when the line went into the log.
    bool add_from_fields(Telling telling);
    // Enter and Esc: the cursor back in the callsign, the fields cleared as "Törlés" clears them.
    void clear_for_next_qso();
    // "Lista mentés", or Ctrl+S the first time, telling on the status line.
    void save_log(Telling telling);
    // The log was written to `file_path`: the file Ctrl+S writes again from now on.
    void log_saved(const QString& file_path);
    // Adds a composed line of another program; the row.
    int add_external_line(const std::string& line);
    // The cancel button of a running import or load, with what it does.
    void show_cancel(const QString& what_it_does);
    // The worker has made the loaded log ready.
    void load_ready();
    // The file's log into the window, the store and the others, as one step.
    void put_in_loaded(ChosenLogFile chosen, LogListModel::PreparedLog prepared);
    // The steps of a running import.
    bool import_step();
    void import_slice_done();
    void import_finished(bool cancelled);
    void show_import_progress();

    OwnStationAccess m_station;
    ContestState& m_state;
    const AppPaths& m_paths;
    OperatorDialogs& m_dialogs;
    LogListModel* m_model = nullptr;
    LogEntryForm* m_form = nullptr;
    LogJournal* m_journal = nullptr;

    QLabel* m_log_label = nullptr;
    QScrollArea* m_log_heading = nullptr;
    LogLineView* m_log_lista = nullptr;

    QPushButton* m_log_hozzaad_cmd = nullptr;
    QPushButton* m_edit_cmd = nullptr;
    QPushButton* m_log_felulir_cmd = nullptr;
    QPushButton* m_QSO_torol_cmd = nullptr;
    QPushButton* m_torles_cmd = nullptr;
    QPushButton* m_uj_lista_cmd = nullptr;
    QPushButton* m_import_cancel_cmd = nullptr;
    struct RunningImport;
    std::unique_ptr<RunningImport> m_import;
    SlicedWork* m_import_work = nullptr;
    struct RunningLoad;
    std::unique_ptr<RunningLoad> m_load;
    // Loads given up whose workers have not ended yet.
    std::vector<std::unique_ptr<RunningLoad>> m_dropped_loads;
    QPushButton* m_tavolsag_szamolo_cmd = nullptr;
    QPushButton* m_save_log_cmd = nullptr;
    QPushButton* m_load_log_cmd = nullptr;
    QPushButton* m_adif_save_cmd = nullptr;
    QPushButton* m_adif_load_cmd = nullptr;
    std::function<QString()> m_contest_name;
    QString m_log_file_path;
    StandingNotice m_refusal; // the fast path's refusal, until its QSO is logged or cleared
    // The mode list's text before an edit brought a digital QSO's mode into it.
    std::optional<QString> m_mode_before_edit;
};

} // namespace vardex::gui
