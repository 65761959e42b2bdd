#include "gui/log/log_panel.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <ctime>
#include <utility>

#include "gui/common/fixed_font.hpp"
#include "gui/common/key_filters.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/log_files.hpp"
#include "gui/log/log_line_view.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

const QString kNothingSelected = QStringLiteral("Nincs kijelölt QSO!");

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

LogPanel::LogPanel(OwnStationAccess station, ContestState& state, const AppPaths& paths,
                   OperatorDialogs& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("LOG"), parent), m_station(station), m_state(state), m_paths(paths),
      m_dialogs(dialogs), m_model(new LogListModel(this)),
      m_form(new LogEntryForm(dialogs, std::move(station), m_model->log(), this)) {
    setObjectName(QStringLiteral("log_keret"));
    m_form->aids()->set_worked(m_model->worked());
    build();
    set_focus_order();
    connect_handlers();
    connect(m_form, &LogEntryForm::entry_state_changed, this, &LogPanel::entry_state_changed);
    connect(m_form, &LogEntryForm::received_locator_changed, this, &LogPanel::received_locator_changed);
    for (QLineEdit* field : m_form->entry_fields()) {
        field->installEventFilter(this);
    }
    auto* save_key = new QShortcut(QKeySequence::Save, this);
    save_key->setObjectName(QStringLiteral("quick_save_key"));
    save_key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(save_key, &QShortcut::activated, this, &LogPanel::quick_save);
}

bool LogPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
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
    const int line_width = QFontMetrics(log_font()).horizontalAdvance(QString(94, QLatin1Char('0')));
    m_log_lista->setMinimumWidth(line_width + 2 * m_log_lista->text_indent() +
                                 m_log_lista->verticalScrollBar()->sizeHint().width());

    // The buttons in their row: the QSO's on the left, the list's on the right.
    struct Command {
        QPushButton* LogPanel::*button;
        const char* name;
        const char* caption;
        const char* tip;
        bool list_side;
    };
    static constexpr Command kCommands[] = {
        {&LogPanel::m_log_hozzaad_cmd, "log_hozzaad_cmd", "Hozzáad", "", false},
        {&LogPanel::m_edit_cmd, "edit_cmd", "QSO szerkesztés", "", false},
        {&LogPanel::m_log_felulir_cmd, "log_felulir_cmd", "QSO felülírás", "", false},
        {&LogPanel::m_QSO_torol_cmd, "QSO_torol_cmd", "QSO törlés", "", false},
        {&LogPanel::m_torles_cmd, "torles_cmd", "Törlés", "", false},
        {&LogPanel::m_tavolsag_szamolo_cmd, "tavolsag_szamolo_cmd", "Távolság számolás", "", false},
        {&LogPanel::m_save_log_cmd, "save_log_cmd", "Lista mentés", "", true},
        {&LogPanel::m_load_log_cmd, "load_log_cmd", "Lista beolvasás", "", true},
        {&LogPanel::m_adif_save_cmd, "adif_save_cmd", "ADIF mentés",
         "A LOG ADIF formában a REPORT mappába, díjakhoz és QSL-hez", true},
        {&LogPanel::m_adif_load_cmd, "adif_load_cmd", "ADIF beolvasás",
         "Egy ADIF fájl (például a WSJT-X wsjtx_log.adi fájlja) QSO-i a LOG-ba; ami már benne van, kimarad",
         true},
        {&LogPanel::m_uj_lista_cmd, "uj_lista_cmd", "Új lista", "", true},
    };
    auto* qso_buttons = new QHBoxLayout;
    bool list_side = false;
    for (const Command& command : kCommands) {
        if (command.list_side && !list_side) {
            qso_buttons->addStretch(1);
            list_side = true;
        }
        QPushButton* b = button(this, QLatin1String(command.name), QString::fromUtf8(command.caption));
        b->setToolTip(QString::fromUtf8(command.tip));
        this->*command.button = b;
        qso_buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addLayout(qso_buttons);
    layout->addSpacing(6);
    layout->addWidget(m_log_label);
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
}

void LogPanel::open_panel() {
    m_log_label->setText(from_core(log_heading()));
    m_form->open(contest_log());
}

int LogPanel::selected_row() const {
    const QModelIndexList rows = m_log_lista->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void LogPanel::select_row(int row) {
    const QModelIndex index = m_model->index(row);
    m_log_lista->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_log_lista->scrollTo(index);
}

void LogPanel::clear_selection() {
    m_log_lista->selectionModel()->clear();
}

std::optional<std::string> LogPanel::composed_line() {
    ComposedLine composed = log_sor_osszeallitas(m_form->entry());
    if (composed.status != ComposedLine::Status::ok) {
        warn(m_dialogs, from_core(message_text(compose_refusal(composed.status))));
        return std::nullopt;
    }
    return std::move(composed.line);
}

void LogPanel::log_changed_by_operator() {
    // The claimed score is taken from the total, so it follows every change of the log.
    m_form->ossz_pontszam_szamolas(contest_log());
    m_form->aids()->check_duplicate();
    m_state.log_changed = true;
}

void LogPanel::log_hozzaad_cmd_Click() {
    if (add_from_fields()) {
        // The fields still hold the QSO just logged: no warning of it until the callsign changes.
        m_form->aids()->quiet_duplicate_of_fields();
        m_form->aids()->check_duplicate();
    }
}

void LogPanel::log_from_keyboard(bool anyway) {
    if (m_form->distance_due() && !m_form->tavolsag_szamolo_rutin()) {
        return;
    }
    if (!anyway) {
        if (const std::optional<QString> refusal = m_form->fast_path_refusal()) {
            m_refusal.tell(m_dialogs, *refusal + QStringLiteral(" Ctrl+Enter: rögzítés mégis."),
                           NoticeKind::alert);
            return;
        }
    }
    if (!add_from_fields()) {
        return;
    }
    clear_for_next_qso();
}

void LogPanel::clear_for_next_qso() {
    // The focus moves first: leaving the locator field works out the distance of what it holds,
    // and the cleared fields must show the cleared distance.
    m_form->focus_callsign();
    torles_cmd_Click();
}

void LogPanel::quick_save() {
    if (m_log_file_path.isEmpty()) {
        save_log_cmd_Click();
        return;
    }
    if (save_log_file_again(m_dialogs, m_log_file_path, m_station.read(), contest_log())) {
        m_state.log_changed = false;
        if (m_journal != nullptr) {
            m_journal->saved(m_log_file_path);
        }
        Q_EMIT log_file_saved(m_log_file_path);
    }
}

bool LogPanel::add_from_fields() {
    std::optional<std::string> line = composed_line();
    if (!line) {
        return false;
    }
    const int row = m_model->add(*line);
    m_log_lista->scrollTo(m_model->index(row));
    if (m_journal != nullptr) {
        m_journal->added(static_cast<std::size_t>(row), *line);
    }
    log_changed_by_operator();
    m_form->kovetkezo_sorszam_rutin(contest_log());
    m_refusal.withdraw(m_dialogs); // the line must not go on saying the QSO is wrong
    return true;
}

void LogPanel::edit_cmd_Click() {
    m_form->hold_real_time();
    const int row = selected_row();
    if (row < 0) {
        warn(m_dialogs, kNothingSelected);
        return;
    }
    m_form->take_back(contest_log().at(static_cast<std::size_t>(row)));
    take_back_mode(contest_log().at(static_cast<std::size_t>(row)));
}

void LogPanel::log_felulir_cmd_Click() {
    const QString serial = m_form->log_serial();
    const auto found = contest_log().find_serial(to_core(serial));
    if (!found) {
        warn(m_dialogs, kNothingSelected);
        return;
    }
    select_row(static_cast<int>(*found));
    if (!ask(m_dialogs, QStringLiteral("Felulírja a(z) ") + serial + QStringLiteral(" sorszámu QSO-t?"))) {
        return;
    }
    // The new line is composed first, so a refused line leaves the old one in place.
    std::optional<std::string> line = composed_line();
    if (!line) {
        return;
    }
    m_model->remove(static_cast<int>(*found));
    const int row = m_model->add(*line);
    if (m_journal != nullptr) {
        m_journal->overwritten(*found, static_cast<std::size_t>(row), *line);
    }
    // The highlight follows the new line, so a following edit or delete hits the QSO just written.
    select_row(row);
    m_form->restore_real_time();
    give_back_mode();
    m_form->kovetkezo_sorszam_rutin(contest_log());
    log_changed_by_operator();
}

void LogPanel::QSO_torol_cmd_Click() {
    const int row = selected_row();
    if (row < 0) {
        warn(m_dialogs, kNothingSelected);
        return;
    }
    if (!ask(m_dialogs, QStringLiteral("Törli a kijelölt QSO-t?"))) {
        return;
    }
    m_model->remove(row);
    if (m_journal != nullptr) {
        m_journal->removed(static_cast<std::size_t>(row));
    }
    // No neighbour inherits the highlight: the next delete or edit needs a QSO picked anew.
    clear_selection();
    log_changed_by_operator();
}

void LogPanel::torles_cmd_Click() {
    m_refusal.withdraw(m_dialogs);
    m_form->abandon_edit();
    give_back_mode();
    m_form->log_inic_rutin(contest_log());
}

void LogPanel::uj_lista_cmd_Click() {
    if (!ask(m_dialogs, QStringLiteral("Akar új listát készíteni?"))) {
        return;
    }
    m_model->clear();
    m_form->aids()->check_duplicate();
    m_state.log_changed = false;
    m_log_file_path.clear();
    if (m_journal != nullptr) {
        m_journal->cleared();
    }
}

void LogPanel::tavolsag_szamolo_cmd_Click() {
    m_form->tavolsag_szamolo_rutin();
}

void LogPanel::save_log_cmd_Click() {
    if (const std::optional<QString> saved =
            save_log_file(m_dialogs, m_paths, m_station.read(), contest_log())) {
        m_state.log_changed = false;
        m_log_file_path = *saved;
        if (m_journal != nullptr) {
            m_journal->saved(*saved);
        }
        Q_EMIT log_file_saved(*saved);
    }
}

void LogPanel::load_log_cmd_Click() {
    if (m_state.log_changed && !ask(m_dialogs, QStringLiteral("A LOG megváltozott, folytatja?"))) {
        return;
    }
    std::optional<ChosenLogFile> chosen = read_log_file(m_dialogs, m_paths);
    if (!chosen) {
        return;
    }
    const LogFileRead& file = chosen->file;
    m_station.write(file.station);
    m_model->replace(file.lines);
    // The claimed score is taken from the total: it follows the loaded log at once.
    m_form->ossz_pontszam_szamolas(contest_log());
    m_form->aids()->check_duplicate();
    if (!file.lines.empty()) {
        m_state.log_changed = false;
    }
    m_log_file_path = chosen->path;
    if (m_journal != nullptr) {
        m_journal->loaded(contest_log().lines(), file.station, chosen->path);
    }
    Q_EMIT log_file_loaded(chosen->path);
    tell_missing_end(m_dialogs, file);
}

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

void LogPanel::restore(std::vector<std::string> lines) {
    m_model->replace(std::move(lines));
    m_form->ossz_pontszam_szamolas(contest_log());
    m_form->aids()->check_duplicate();
    m_state.log_changed = true;
}

} // namespace vardex::gui
