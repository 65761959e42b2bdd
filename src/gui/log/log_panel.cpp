/*
 * Builds the log panel and turns its buttons and keys into changes of the log. A change runs one
 * path: the line is composed from the entry form, the list model takes it and returns its row, the
 * journal (when one is set) is told the same row, and the score, duplicate warning and unsaved
 * mark follow. Adding, editing, overwriting and deleting first call finish_load(), so they act on
 * the loaded log and not on the one it is about to replace. A big log file is parsed and sorted on
 * a worker thread, which hands its result back through the event loop; a small one takes the same
 * last step, put_in_loaded(), within the click. The click handlers and the keyboard handlers share
 * the same inner routines and differ in where a refusal is told and whether the entry is cleared
 * afterwards.
 */
#include "gui/log/log_panel.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <ctime>
#include <thread>
#include <utility>

#include "gui/common/fixed_font.hpp"
#include "gui/common/key_filters.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/log_files.hpp"
#include "gui/log/log_line_view.hpp"
#include "gui/log/running_import.hpp"
#include "gui/log/running_load.hpp"
#include "platform/process.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// Goes through LogPanel::tr so that this free function uses the panel's translation context.
QString nothing_selected() {
    return LogPanel::tr("Nincs kijelölt QSO!");
}

// The list's heading, its words starting in the columns of the line's values (as log_heading()
// puts them), each cut to the room before the next.
QString list_heading() {
    // Columns count from 1, so a word at column 22 starts at string index 21. The texts are only
    // marked for translation here and are translated each time the heading is built.
    struct Word {
        int column;
        const char* text;
    };
    static constexpr Word kWords[] = {
        {1, QT_TRANSLATE_NOOP("vardex::gui::LogPanel", "Időpont")},
        {22, QT_TRANSLATE_NOOP("vardex::gui::LogPanel", "Hívójel")},
        {42, QT_TRANSLATE_NOOP("vardex::gui::LogPanel", "Kapott")},
        {60, QT_TRANSLATE_NOOP("vardex::gui::LogPanel", "Küldött")},
        {75, QT_TRANSLATE_NOOP("vardex::gui::LogPanel", "Táv")},
        {81, QT_TRANSLATE_NOOP("vardex::gui::LogPanel", "Pont")},
        {87, QT_TRANSLATE_NOOP("vardex::gui::LogPanel", "Sorsz.")},
    };
    const int length = static_cast<int>(log_heading().size());
    QString heading(length, QLatin1Char(' '));
    for (std::size_t i = 0; i < std::size(kWords); ++i) {
        // One blank stays before the next word: "Pont" at column 81 is followed by column 87, so
        // its last usable column is 85 and it is cut to 5 characters. The last word may run to the
        // end of the heading.
        const int end = i + 1 < std::size(kWords) ? kWords[i + 1].column - 2 : length;
        const QString word = LogPanel::tr(kWords[i].text).left(end - kWords[i].column + 1);
        // Replaces as many blanks as the word has characters, so the later columns do not shift.
        heading.replace(kWords[i].column - 1, word.size(), word);
    }
    return heading;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a dialog an auto-default button can be pressed by Enter, a key the entry fields use for
    // logging.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The station accessor is copied into m_station before the parameter is moved into the form, and
// the model exists before the form is handed its log. The order of the members in the class
// decides this, not the order written here, so moving m_station, m_model or m_form there can break
// it.
LogPanel::LogPanel(OwnStationAccess station, ContestState& state, const AppPaths& paths,
                   OperatorDialogs& dialogs, QWidget* parent)
    : QGroupBox(tr("LOG"), parent), m_station(station), m_state(state), m_paths(paths), m_dialogs(dialogs),
      m_model(new LogListModel(this)),
      m_form(new LogEntryForm(dialogs, std::move(station), m_model->log(), this)) {
    setObjectName(QStringLiteral("log_keret"));
    m_form->aids()->set_worked(m_model->worked());
    // The widgets must exist first: the focus order, the connections and the list's event filter
    // below all use pointers that build() fills in.
    build();
    set_focus_order();
    connect_handlers();
    connect(m_form, &LogEntryForm::entry_state_changed, this, &LogPanel::entry_state_changed);
    connect(m_form, &LogEntryForm::received_locator_changed, this, &LogPanel::received_locator_changed);
    for (QLineEdit* field : m_form->entry_fields()) {
        field->installEventFilter(this);
    }
    m_log_lista->installEventFilter(this);
    add_keys();
}

// The keys of the panel beside its buttons: saving again, the way between the entry and the list,
// and the corrections of a logged QSO.
void LogPanel::add_keys() {
    struct Key {
        QKeySequence sequence;
        const char* name;
        void (LogPanel::*action)();
    };
    const Key keys[] = {
        {QKeySequence::Save, "quick_save_key", &LogPanel::quick_save},
        {QKeySequence(Qt::CTRL | Qt::Key_L), "list_key", &LogPanel::toggle_list_focus},
        {QKeySequence(Qt::Key_F2), "edit_key", &LogPanel::edit_from_keyboard},
        {QKeySequence(Qt::Key_F3), "overwrite_key", &LogPanel::overwrite_from_keyboard},
    };
    for (const Key& key : keys) {
        auto* shortcut = new QShortcut(key.sequence, this);
        shortcut->setObjectName(QLatin1String(key.name));
        // The keys work while the focus is on the panel or a widget inside it, so the same keys
        // stay free elsewhere in the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, key.action);
    }
}

// Sees the keys of the list and of the entry fields before they do; returning true keeps the key
// from the widget. What is not handled here goes on to the base class.
bool LogPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The Enter of the number pad arrives with the keypad modifier; without masking it out, it
        // would not count as a plain Enter below.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (watched == m_log_lista) {
            return list_key(key->key(), modifiers) || QGroupBox::eventFilter(watched, event);
        }
        // Enter checks the QSO first, Ctrl+Enter logs it in spite of the check. The key is
        // consumed even when the QSO is refused, so the field never acts on it.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) {
            log_from_keyboard(modifiers == Qt::ControlModifier);
            return true;
        }
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            clear_for_next_qso();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// Enter in the list takes the selected QSO into the entry, Delete deletes it.
bool LogPanel::list_key(int key, Qt::KeyboardModifiers modifiers) {
    // With a modifier held the key is left to the list's own handling, so Ctrl+Delete, for
    // instance, deletes no QSO here.
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        edit_from_keyboard();
        return true;
    }
    if (key == Qt::Key_Delete) {
        delete_from_keyboard();
        return true;
    }
    return false;
}

void LogPanel::build() {
    m_log_label = new QLabel(this);
    m_log_label->setObjectName(QStringLiteral("log_label"));
    m_log_label->setFont(log_font());
    m_log_lista = new LogLineView(this);
    m_log_lista->setObjectName(QStringLiteral("log_lista"));
    m_log_lista->setFont(log_font());
    m_log_lista->setModel(m_model);
    // The heading's text starts where the rows' text starts.
    m_log_label->setIndent(m_log_lista->text_indent());
    // A line is 94 characters: on a narrow window the list scrolls sideways, its heading with it.
    const int line_width = QFontMetrics(log_font()).horizontalAdvance(QString(94, QLatin1Char('0')));
    // The indent is counted on both sides, so that the last of the 94 characters is not cut off.
    m_log_lista->set_line_width(line_width + 2 * m_log_lista->text_indent());
    m_log_heading = new QScrollArea(this);
    m_log_heading->setObjectName(QStringLiteral("log_heading"));
    m_log_heading->setFrameShape(QFrame::NoFrame);
    // The heading has no scroll bars and takes no focus: it moves only with the list, through the
    // connection below.
    m_log_heading->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_log_heading->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_log_heading->setFocusPolicy(Qt::NoFocus);
    m_log_heading->setWidgetResizable(true);
    m_log_heading->setWidget(m_log_label);
    m_log_heading->setFixedHeight(m_log_label->sizeHint().height());
    connect(m_log_lista->horizontalScrollBar(), &QScrollBar::valueChanged,
            m_log_heading->horizontalScrollBar(), &QScrollBar::setValue);

    // The buttons in their row: the QSO's on the left, the list's on the right.
    struct Command {
        // A pointer to the member that receives the button, so one table both creates the buttons
        // and fills in the panel's fields.
        QPushButton* LogPanel::*button;
        const char* name;
        const char* caption;
        const char* tip;
        bool list_side;
    };
    static constexpr Command kCommands[] = {
        {&LogPanel::m_log_hozzaad_cmd, "log_hozzaad_cmd", QT_TR_NOOP("Hozzáad"), "", false},
        {&LogPanel::m_edit_cmd, "edit_cmd", QT_TR_NOOP("QSO szerkesztés"), "", false},
        {&LogPanel::m_log_felulir_cmd, "log_felulir_cmd", QT_TR_NOOP("QSO felülírás"), "", false},
        {&LogPanel::m_QSO_torol_cmd, "QSO_torol_cmd", QT_TR_NOOP("QSO törlés"), "", false},
        {&LogPanel::m_torles_cmd, "torles_cmd", QT_TR_NOOP("Törlés"), "", false},
        {&LogPanel::m_tavolsag_szamolo_cmd, "tavolsag_szamolo_cmd", QT_TR_NOOP("Távolság számolás"), "",
         false},
        {&LogPanel::m_save_log_cmd, "save_log_cmd", QT_TR_NOOP("Lista mentés"), "", true},
        {&LogPanel::m_load_log_cmd, "load_log_cmd", QT_TR_NOOP("Lista beolvasás"), "", true},
        {&LogPanel::m_adif_save_cmd, "adif_save_cmd", QT_TR_NOOP("ADIF mentés"),
         QT_TR_NOOP("A LOG ADIF formában a REPORT mappába, díjakhoz és QSL-hez"), true},
        {&LogPanel::m_adif_load_cmd, "adif_load_cmd", QT_TR_NOOP("ADIF beolvasás"),
         QT_TR_NOOP("Egy ADIF fájl (például a WSJT-X wsjtx_log.adi fájlja) QSO-i a LOG-ba; ami már benne "
                    "van, kimarad"),
         true},
        {&LogPanel::m_uj_lista_cmd, "uj_lista_cmd", QT_TR_NOOP("Új lista"), "", true},
    };
    auto* qso_buttons = new QHBoxLayout;
    bool list_side = false;
    for (const Command& command : kCommands) {
        // The stretch goes in once, before the first button of the list's side: after the six QSO
        // buttons and before "Lista mentés". The table must therefore keep all entries of the
        // QSO's side ahead of the others.
        if (command.list_side && !list_side) {
            qso_buttons->addStretch(1);
            list_side = true;
        }
        QPushButton* b = button(this, QLatin1String(command.name), tr(command.caption));
        b->setToolTip(*command.tip != '\0' ? tr(command.tip) : QString());
        this->*command.button = b;
        qso_buttons->addWidget(b);
    }

    // Stands beside the list's buttons while an ADIF file is being read.
    m_import_cancel_cmd = button(this, QStringLiteral("import_cancel_cmd"), tr("Beolvasás leállítása"));
    m_import_cancel_cmd->hide();
    qso_buttons->addWidget(m_import_cancel_cmd);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addLayout(qso_buttons);
    layout->addSpacing(6);
    layout->addWidget(m_log_heading);
    // The stretch factor gives the list the spare height; the form and the buttons keep theirs.
    layout->addWidget(m_log_lista, 1);
    layout->setSpacing(4);
}

void LogPanel::set_focus_order() {
    using Control = LogEntryForm::Control;
    const auto form = [this](Control control) { return m_form->control(control); };
    QWidget* const order[] = {m_log_lista,
                              form(Control::log_ido),
                              form(Control::real_time_check),
                              m_log_hozzaad_cmd,
                              m_edit_cmd,
                              m_QSO_torol_cmd,
                              form(Control::kapott_hivojel_text),
                              form(Control::kapott_sorszam_text),
                              form(Control::kapott_riport_text),
                              form(Control::kapott_QRA_text),
                              form(Control::szorzo_combo),
                              form(Control::kuldott_riport_text),
                              form(Control::kuldott_sorszam_text),
                              m_save_log_cmd,
                              m_load_log_cmd,
                              m_log_felulir_cmd,
                              m_torles_cmd,
                              form(Control::tavolsag_text),
                              form(Control::pontszam_text),
                              form(Control::ossz_pontszam_text),
                              form(Control::log_sorszam_text),
                              form(Control::mod_combo),
                              form(Control::kapott_sex_combo),
                              form(Control::szabaly_combo),
                              m_tavolsag_szamolo_cmd,
                              m_uj_lista_cmd,
                              m_adif_save_cmd,
                              m_adif_load_cmd};
    // setTabOrder() links two widgets at a time, so the chain is made of neighbouring pairs,
    // beginning with the list and the time field. A new control has to be put into the array to
    // get a definite place in it.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void LogPanel::connect_handlers() {
    connect(m_tavolsag_szamolo_cmd, &QPushButton::clicked, this, &LogPanel::tavolsag_szamolo_cmd_Click);
    connect(m_log_hozzaad_cmd, &QPushButton::clicked, this, &LogPanel::log_hozzaad_cmd_Click);
    connect(m_edit_cmd, &QPushButton::clicked, this, &LogPanel::edit_cmd_Click);
    connect(m_log_felulir_cmd, &QPushButton::clicked, this, &LogPanel::log_felulir_cmd_Click);
    connect(m_QSO_torol_cmd, &QPushButton::clicked, this, &LogPanel::QSO_torol_cmd_Click);
    connect(m_torles_cmd, &QPushButton::clicked, this, &LogPanel::torles_cmd_Click);
    connect(m_uj_lista_cmd, &QPushButton::clicked, this, &LogPanel::uj_lista_cmd_Click);
    connect(m_save_log_cmd, &QPushButton::clicked, this, &LogPanel::save_log_cmd_Click);
    connect(m_load_log_cmd, &QPushButton::clicked, this, &LogPanel::load_log_cmd_Click);
    connect(m_adif_save_cmd, &QPushButton::clicked, this, &LogPanel::adif_save_cmd_Click);
    connect(m_adif_load_cmd, &QPushButton::clicked, this, &LogPanel::adif_load_cmd_Click);
    connect(m_import_cancel_cmd, &QPushButton::clicked, this, [this] {
        // One button serves both kinds of reading, so what it stops is decided at the click: a
        // running load if there is one, else the import.
        if (loading()) {
            cancel_load();
        } else {
            cancel_import();
        }
    });
}

void LogPanel::open_panel() {
    m_log_label->setText(list_heading());
    m_form->open(contest_log());
}

// In screen coordinates. QRect takes its bottom right corner as the last point inside, hence the
// two subtractions of 1: a form 800 wide starting at x = 100 ends at 899, and the area ends one
// pixel above the heading.
QRect LogPanel::entry_area() const {
    const QPoint top_left = m_form->mapToGlobal(QPoint(0, 0));
    const int bottom = m_log_heading->mapToGlobal(QPoint(0, 0)).y() - 1;
    return {top_left, QPoint(top_left.x() + m_form->width() - 1, bottom)};
}

int LogPanel::selected_row() const {
    const QModelIndexList rows = m_log_lista->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void LogPanel::select_row(int row) {
    const QModelIndex index = m_model->index(row);
    m_log_lista->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_log_lista->show_whole(row);
}

void LogPanel::clear_selection() {
    // Drops the current index as well as the selection, so selected_row() gives -1 afterwards.
    m_log_lista->selectionModel()->clear();
}

std::optional<std::string> LogPanel::composed_line(Telling telling) {
    ComposedLine composed = log_sor_osszeallitas(m_form->entry());
    if (composed.status != ComposedLine::Status::ok) {
        refuse(m_dialogs, telling, from_core(message_text(compose_refusal(composed.status))));
        return std::nullopt;
    }
    return std::move(composed.line);
}

// Not used by "Új lista", a load or restore(), which set the unsaved mark in their own way. The
// mark is what makes load_log_cmd_Click() ask before it replaces the log.
void LogPanel::log_changed_by_operator() {
    // The claimed score is taken from the total, so it follows every change of the log.
    m_form->ossz_pontszam_szamolas(contest_log());
    m_form->aids()->check_duplicate();
    m_state.log_changed = true;
}

void LogPanel::log_hozzaad_cmd_Click() {
    if (add_from_fields(Telling::box)) {
        // The fields still hold the QSO just logged: no warning of it until the callsign changes.
        m_form->aids()->quiet_duplicate_of_fields();
        // log_changed_by_operator() has already checked once, before the callsign was quieted; the
        // second check brings the warning in line with that.
        m_form->aids()->check_duplicate();
    }
}

// Each step can stop the QSO and leave the fields as typed: the distance, the check, then the
// composing of the line. Only a QSO that went into the log clears the entry.
void LogPanel::log_from_keyboard(bool anyway) {
    if (m_form->distance_due() && !m_form->tavolsag_szamolo_rutin(Telling::status_line)) {
        return;
    }
    // Ctrl+Enter passes over this check alone; a failed distance or a line that cannot be composed
    // still stops the QSO.
    if (!anyway) {
        if (const std::optional<QString> refusal = m_form->fast_path_refusal()) {
            m_refusal.tell(m_dialogs, tr("%1 Ctrl+Enter: rögzítés mégis.").arg(*refusal), NoticeKind::alert);
            return;
        }
    }
    // Without a locator the QSO goes in at 0 km and 0 points (the YL-OM rule scores without one):
    // said once it is in, so that no zero goes in silently.
    const bool zero =
        !m_form->received_locator_valid() && from_core(m_form->entry().pontszam_text).toInt() == 0;
    if (!add_from_fields(Telling::status_line)) {
        return;
    }
    clear_for_next_qso();
    // The flag was worked out before the QSO was added, because the fields it depends on have been
    // cleared by now.
    if (zero) {
        m_dialogs.notice(tr("Lokátor nélkül rögzítve: 0 km, 0 pont."), NoticeKind::info);
    }
}

void LogPanel::toggle_list_focus() {
    if (m_log_lista->hasFocus()) {
        m_form->focus_callsign();
        return;
    }
    // The list opens on the QSO picked last, or on the newest one.
    if (selected_row() < 0 && m_model->rowCount() > 0) {
        select_row(m_model->rowCount() - 1);
    }
    m_log_lista->setFocus(Qt::ShortcutFocusReason);
}

void LogPanel::edit_from_keyboard() {
    // edit_cmd_Click() looks at the selection again, and needs to: its finish_load() may put in
    // another log after this test.
    if (selected_row() < 0) {
        m_dialogs.notice(nothing_selected(), NoticeKind::warning);
        return;
    }
    edit_cmd_Click();
    m_form->focus_callsign();
}

void LogPanel::overwrite_from_keyboard() {
    // The cursor may still be in the locator field: its distance is worked out first, as leaving
    // the field for the button would.
    if (m_form->distance_due() && !m_form->tavolsag_szamolo_rutin(Telling::status_line)) {
        return;
    }
    // When the overwrite is refused or the question is declined, the entry keeps what was typed,
    // so it can be corrected and written again.
    if (overwrite(Telling::status_line)) {
        clear_for_next_qso();
    }
}

void LogPanel::delete_from_keyboard() {
    if (selected_row() < 0) {
        m_dialogs.notice(nothing_selected(), NoticeKind::warning);
        return;
    }
    // The entry may hold the deleted QSO: it is cleared as "Törlés" clears it.
    if (delete_selected()) {
        clear_for_next_qso();
    }
}

void LogPanel::clear_for_next_qso() {
    // The focus moves first: leaving the locator field works out the distance of what it holds,
    // and the cleared fields must show the cleared distance.
    m_form->focus_callsign();
    torles_cmd_Click();
}

// Without a known file this is a first save; otherwise the same file is written again. If the
// writing does not succeed, log_saved() is not reached and the log still counts as changed.
void LogPanel::quick_save() {
    // Told on the status line: the keys typed next go into the entry, not into a message box.
    if (m_log_file_path.isEmpty()) {
        save_log(Telling::status_line);
    } else if (save_log_file_again(m_dialogs, m_log_file_path, m_station.read(), contest_log())) {
        log_saved(m_log_file_path);
    }
}

void LogPanel::save_log(Telling telling) {
    if (const std::optional<QString> saved =
            save_log_file(m_dialogs, m_paths, m_station.read(), contest_log(), telling)) {
        log_saved(*saved);
    }
}

// The path and the mark are set before the signal goes out, so a receiver that asks the panel
// finds the new state.
void LogPanel::log_saved(const QString& file_path) {
    m_state.log_changed = false;
    m_log_file_path = file_path;
    if (m_journal != nullptr) {
        m_journal->saved(file_path);
    }
    Q_EMIT log_file_saved(file_path);
}

bool LogPanel::add_from_fields(Telling telling) {
    // Comes before the row is worked out: a loaded log put in afterwards would replace the list
    // and lose the new QSO.
    finish_load();
    std::optional<std::string> line = composed_line(telling);
    if (!line) {
        return false;
    }
    // The list is sorted, so the row need not be the last one. The journal gets this same row,
    // which keeps its positions equal to the list's.
    const int row = m_model->add(*line);
    m_log_lista->show_whole(row);
    if (m_journal != nullptr) {
        m_journal->added(static_cast<std::size_t>(row), *line);
    }
    log_changed_by_operator();
    m_form->kovetkezo_sorszam_rutin(contest_log());
    m_refusal.withdraw(m_dialogs); // the line must not go on saying the QSO is wrong
    return true;
}

void LogPanel::edit_cmd_Click() {
    finish_load();
    m_form->hold_real_time();
    const int row = selected_row();
    if (row < 0) {
        warn(m_dialogs, nothing_selected());
        return;
    }
    m_form->take_back(contest_log().at(static_cast<std::size_t>(row)));
    take_back_mode(contest_log().at(static_cast<std::size_t>(row)));
}

void LogPanel::log_felulir_cmd_Click() {
    overwrite(Telling::box);
}

// The QSO to replace is found by the serial in the entry form, not by the highlighted row, so
// moving the highlight during an edit does not change the target.
bool LogPanel::overwrite(Telling telling) {
    finish_load();
    const QString serial = m_form->log_serial();
    const auto found = contest_log().find_serial(to_core(serial));
    if (!found) {
        refuse(m_dialogs, telling, nothing_selected(), NoticeKind::warning);
        return false;
    }
    // Highlights the QSO before the question, so the operator sees which one is meant.
    select_row(static_cast<int>(*found));
    if (!ask(m_dialogs, tr("Felulírja a(z) %1 sorszámu QSO-t?").arg(serial))) {
        return false;
    }
    // The new line is composed first, so a refused line leaves the old one in place.
    std::optional<std::string> line = composed_line(telling);
    if (!line) {
        return false;
    }
    // Removal comes first, so the new row counts in the shortened list. With five lines,
    // overwriting row 2 with a line that now sorts last leaves four and adds at row 4; the journal
    // is told 2 and 4 and must apply them in that order.
    m_model->remove(static_cast<int>(*found));
    const int row = m_model->add(*line);
    if (m_journal != nullptr) {
        m_journal->overwritten(*found, static_cast<std::size_t>(row), *line);
    }
    // The highlight follows the new line, so a following edit or delete hits the QSO just written.
    select_row(row);
    // Ends what hold_real_time() began in edit_cmd_Click(). The refused and declined cases return
    // earlier, so there the edit stays open.
    m_form->restore_real_time();
    // The fields still hold the QSO just written: no warning of it until the callsign changes.
    m_form->aids()->quiet_duplicate_of_fields();
    give_back_mode();
    m_form->kovetkezo_sorszam_rutin(contest_log());
    // Its duplicate check runs after the callsign was quieted above, so no second check is needed
    // as in log_hozzaad_cmd_Click().
    log_changed_by_operator();
    return true;
}

void LogPanel::QSO_torol_cmd_Click() {
    delete_selected();
}

bool LogPanel::delete_selected() {
    finish_load();
    const int row = selected_row();
    if (row < 0) {
        warn(m_dialogs, nothing_selected());
        return false;
    }
    if (!ask(m_dialogs, tr("Törli a kijelölt QSO-t?"))) {
        return false;
    }
    m_model->remove(row);
    if (m_journal != nullptr) {
        // The position is the one the line had before the removal.
        m_journal->removed(static_cast<std::size_t>(row));
    }
    // No neighbour inherits the highlight: the next delete or edit needs a QSO picked anew.
    clear_selection();
    log_changed_by_operator();
    return true;
}

// Resets the entry alone; the log, its unsaved mark and the journal are not touched. An edit in
// progress is given up, so its QSO stays in the list as it was.
void LogPanel::torles_cmd_Click() {
    m_refusal.withdraw(m_dialogs);
    m_form->abandon_edit();
    give_back_mode();
    m_form->log_inic_rutin(contest_log());
}

void LogPanel::uj_lista_cmd_Click() {
    finish_load();
    if (!ask(m_dialogs, tr("Akar új listát készíteni?"))) {
        return;
    }
    // The import must end before the list is emptied, or its next slice would add lines to the new
    // list.
    cancel_import();
    m_model->clear();
    m_form->aids()->check_duplicate();
    m_state.log_changed = false;
    // With no path the next Ctrl+S goes through save_log() and does not write over the previous
    // file.
    m_log_file_path.clear();
    if (m_journal != nullptr) {
        m_journal->cleared();
    }
}

void LogPanel::tavolsag_szamolo_cmd_Click() {
    m_form->tavolsag_szamolo_rutin();
}

void LogPanel::save_log_cmd_Click() {
    save_log(Telling::box);
}

namespace {

// A log file of more bytes than this (some 2,000 QSOs) is read and made ready on a worker thread;
// a smaller one takes less than a frame and goes in before the click returns.
constexpr std::size_t kBytesLoadedAtOnce = 256 * 1024;

} // namespace

void LogPanel::load_log_cmd_Click() {
    // A load still running is put in first, so m_load is free for the new one and the question
    // below is about the log that now stands.
    finish_load();
    if (m_state.log_changed && !ask(m_dialogs, tr("A LOG megváltozott, folytatja?"))) {
        return;
    }
    std::optional<LogFileBytes> read = ask_log_file(m_dialogs, m_paths);
    if (!read) {
        return;
    }
    // An import still running went into the log the load replaces: it ends where it stands.
    cancel_import();
    // The limit itself still counts as small: 262,144 bytes are read here, one more byte goes to
    // the worker.
    if (read->bytes.size() <= kBytesLoadedAtOnce) {
        std::optional<ChosenLogFile> chosen =
            take_log_file(m_dialogs, read->path, parse_log_file(read->bytes));
        if (chosen) {
            // The lines are taken out in a statement of their own, because `chosen` is moved in
            // the call below and the order in which arguments are evaluated is not fixed.
            std::vector<std::string> lines = std::exchange(chosen->file.lines, {});
            put_in_loaded(std::move(*chosen),
                          LogListModel::prepare(std::move(lines), m_model->entity_lookup()));
        }
        return;
    }
    auto load = std::make_unique<RunningLoad>();
    load->path = read->path;
    load->progress = tr("Lista beolvasás folyamatban...");
    m_dialogs.notice(load->progress, NoticeKind::info);
    show_cancel(tr("A lista beolvasása leáll; a LOG a régi marad"));
    // The lookup answers from the DXCC list, which nothing changes while the program runs.
    load->worker = std::thread([this, job = load.get(), entity_of = m_model->entity_lookup(),
                                bytes = std::move(read->bytes)]() mutable {
        platform::lower_this_thread_priority();
        LogFileRead file = parse_log_file(bytes);
        // For a file that is not taken, `prepared` stays empty; finish_load() then tells the
        // refusal from `file` and must not touch `prepared`.
        if (log_file_taken(file)) {
            job->prepared = LogListModel::prepare(std::exchange(file.lines, {}), std::move(entity_of));
        }
        job->file = std::move(file);
        // Set last, after both results are in place, since load_ready() takes this flag as the
        // sign that the worker is done with them.
        job->ready = true;
        // Queued, so load_ready() runs on the panel's thread and not on the worker. It cannot run
        // before this click handler gives control back to the event loop, so m_load is set by then
        // however fast the worker is.
        QMetaObject::invokeMethod(this, &LogPanel::load_ready, Qt::QueuedConnection);
    });
    m_load = std::move(load);
}

void LogPanel::show_cancel(const QString& what_it_does) {
    m_import_cancel_cmd->setToolTip(what_it_does);
    m_import_cancel_cmd->show();
}

void LogPanel::load_ready() {
    // Loads given up are done with once their workers end.
    std::erase_if(m_dropped_loads,
                  [](const std::unique_ptr<RunningLoad>& load) { return load->ready.load(); });
    // The call may come from a load that was given up while a newer one still runs, or after
    // finish_load() has already taken the load. Without the test for `ready`, the window would
    // stand still waiting for the newer worker.
    if (m_load && m_load->ready) {
        finish_load();
    }
}

void LogPanel::finish_load() {
    if (!m_load) {
        return;
    }
    // Taken out of the member first, so loading() is false from here on and a nested call returns
    // at once.
    const std::unique_ptr<RunningLoad> load = std::move(m_load);
    // Blocks until the worker has ended; the file and the prepared log may be read only after
    // this.
    load->wait();
    m_import_cancel_cmd->hide();
    m_dialogs.withdraw_notice(load->progress);
    // A refused file is told now and leaves the log as it was.
    if (std::optional<ChosenLogFile> chosen = take_log_file(m_dialogs, load->path, std::move(*load->file))) {
        put_in_loaded(std::move(*chosen), std::move(*load->prepared));
    }
}

// The worker is neither stopped nor waited for: it runs to its end and load_ready() then throws
// its result away.
void LogPanel::cancel_load() {
    if (!m_load) {
        return;
    }
    m_import_cancel_cmd->hide();
    m_dialogs.withdraw_notice(m_load->progress);
    m_dialogs.notice(tr("Lista beolvasás leállítva; a LOG a régi maradt."), NoticeKind::info);
    // The worker still writes through a plain pointer to this load, so the object has to outlive
    // it. Moving the unique_ptr leaves the object at its address.
    m_dropped_loads.push_back(std::move(m_load));
}

void LogPanel::put_in_loaded(ChosenLogFile chosen, LogListModel::PreparedLog prepared) {
    const LogFileRead& file = chosen.file;
    m_station.write(file.station);
    // Read before `prepared` is moved into the model. An empty log leaves the unsaved mark as it
    // was.
    const bool any = !prepared.log.empty();
    m_model->replace(std::move(prepared));
    // The claimed score is taken from the total: it follows the loaded log at once.
    m_form->ossz_pontszam_szamolas(contest_log());
    m_form->aids()->check_duplicate();
    if (any) {
        m_state.log_changed = false;
    }
    m_log_file_path = chosen.path;
    if (m_journal != nullptr) {
        // The lines come from the model, in their sorted order; both callers have emptied
        // `file.lines` to prepare the log.
        m_journal->loaded(contest_log().lines(), file.station, chosen.path);
    }
    Q_EMIT log_file_loaded(chosen.path);
    tell_missing_end(m_dialogs, file);
}

// An export, not a save: the unsaved mark and the file of Ctrl+S stay as they are. Without a
// contest name source the name is left empty.
void LogPanel::adif_save_cmd_Click() {
    const OwnStation station = m_station.read();
    AdifSource source;
    source.log_lines = contest_log().lines();
    source.own_callsign = station.hivojel_text;
    source.own_locator = station.QRA_text;
    source.band = station.tx_PBand;
    source.contest_name = m_contest_name ? to_core(m_contest_name()) : std::string();
    source.created_timestamp = adif_timestamp(std::time(nullptr));
    save_adif_file(m_dialogs, m_paths, source);
}

void LogPanel::restore(std::vector<std::string> lines, const QString& log_file_path) {
    // Both kinds of reading are ended first, so neither can change the restored log later.
    finish_load();
    cancel_import();
    m_model->replace(std::move(lines));
    m_log_file_path = log_file_path;
    m_form->ossz_pontszam_szamolas(contest_log());
    m_form->aids()->check_duplicate();
    // A restored log counts as unsaved, so loading another file over it asks first. The journal is
    // not told of it.
    m_state.log_changed = true;
}

} // namespace vardex::gui
