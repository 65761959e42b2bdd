#include "gui/app/vardex_form.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <system_error>

#include "core/aids/bearing.hpp"
#include "core/log/entry_rules.hpp"
#include "core/log/log_line.hpp"
#include "core/station/station_settings.hpp"
#include "core/text/text.hpp"
#include "gui/aids/known_stations.hpp"
#include "gui/app/guide_panel.hpp"
#include "gui/app/language.hpp"
#include "gui/app/session_keeper.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/datasheet/data_sheet_panel.hpp"
#include "gui/edi/edi_panel.hpp"
#include "gui/log/log_line_view.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/map/map_panel.hpp"
#include "gui/station/station_control.hpp"
#include "gui/station/station_dialog.hpp"
#include "gui/wsjtx/wsjtx_bridge.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// Puts the bundled DXCC list into SYSTEM when SYSTEM has none; an existing list is never touched.
void install_bundled_dxcc_list(const AppPaths& paths, const std::filesystem::path& program_dir) {
    copy_bundled_dxcc_list(paths, program_dir);
}

// The repeat rule of the EDI panel, kept with the entry line in the session store ("1": repeats
// get 0 points and the duplicate mark).
constexpr const char* kRepeatRuleKey = "repeat_rule";

} // namespace

Vardex_form::Vardex_form(const std::filesystem::path& root, OperatorDialogs& dialogs, Clock& clock,
                         const std::filesystem::path& program_dir, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_clock(clock), m_paths(make_app_paths(root)) {
    build();
    Form_Load(program_dir);
}

Vardex_form::~Vardex_form() {
    // The panels and the strip go after the keeper they tell their changes to.
    m_log_panel->set_journal(nullptr);
    disconnect(m_strip, nullptr, this, nullptr);
    disconnect(m_map_panel, nullptr, this, nullptr);
    disconnect(m_log_panel->model(), nullptr, this, nullptr);
    disconnect(m_log_panel, nullptr, this, nullptr);
}

void Vardex_form::build() {
    setObjectName(QStringLiteral("Vardex_form"));
    setWindowTitle(QStringLiteral("Vardex by Korlin")); // i18n: the program's name

    m_strip = new TopStrip(this);
    m_panels = new QStackedWidget(this);
    m_help_keret = new GuidePanel(m_panels);
    TopStrip* strip = m_strip;
    OwnStationAccess station{[strip] { return strip->own_station(); },
                             [this, strip](const OwnStation& values) {
                                 // Only a log file's values come here: its load stores them with its
                                 // list in one change, so the fields' own changes are not stored apart.
                                 m_setting_loaded_station = true;
                                 strip->set_own_station(values);
                                 m_setting_loaded_station = false;
                             },
                             [strip] { return strip->sex_combo()->currentText(); }};
    m_log_panel = new LogPanel(std::move(station), m_state, m_paths, m_dialogs, m_panels);
    build_contest_panels();
    m_map_panel = new MapPanel(this);
    // Each panel scrolls when the window is smaller than the panel needs, so that every control
    // stays reachable on a small screen.
    for (QWidget* panel :
         std::initializer_list<QWidget*>{m_help_keret, m_log_panel, m_adat_keret, m_riport_keret}) {
        auto* page = new QScrollArea(m_panels);
        page->setFrameShape(QFrame::NoFrame);
        page->setWidgetResizable(true);
        page->setWidget(panel);
        m_panels->addWidget(page);
    }

    // The status line keeps its height when empty, so no panel moves when a notice comes.
    m_status_line = new QLabel(this);
    m_status_line->setObjectName(QStringLiteral("status_line"));
    m_status_line->setTextFormat(Qt::PlainText);
    m_status_line->setMinimumHeight(m_status_line->fontMetrics().height() + 4);
    m_status_line->setTextInteractionFlags(Qt::NoTextInteraction);
    m_status_line->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_strip);
    layout->addWidget(m_panels, 1);
    layout->addWidget(m_status_line);

    connect(m_strip->help_cmd(), &QPushButton::clicked, this, &Vardex_form::help_cmd_Click);
    connect(m_strip->log_cmd(), &QPushButton::clicked, this, &Vardex_form::log_cmd_Click);
    connect(m_strip->adatlap_cmd(), &QPushButton::clicked, this, &Vardex_form::adatlap_cmd_Click);
    connect(m_strip->jegyzokonyv_cmd(), &QPushButton::clicked, this, &Vardex_form::jegyzokonyv_cmd_Click);
    connect(m_strip->quit(), &QToolButton::clicked, this, &Vardex_form::quit_Click);
    connect(m_strip->map_cmd(), &QPushButton::clicked, this, &Vardex_form::map_cmd_Click);
    for (auto signal : {&LogListModel::rowsInserted, &LogListModel::rowsRemoved}) {
        connect(m_log_panel->model(), signal, this, &Vardex_form::refresh_map);
    }
    connect(m_log_panel->model(), &LogListModel::modelReset, this, &Vardex_form::refresh_map);
    // The path follows the locator being typed.
    connect(m_log_panel, &LogPanel::received_locator_changed, this, &Vardex_form::refresh_map);
    connect(m_map_panel, &MapPanel::hidden, this, &Vardex_form::keep_map_place);
    connect(m_strip, &TopStrip::own_station_changed, this, &Vardex_form::refresh_map);

    // The clock first in the focus order, the panels after the strip.
    setTabOrder(m_strip->tx_PBand(), m_panels);

    build_station();

    m_timer = new QTimer(this);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &Vardex_form::Timer1_Timer);
    add_keys();
    resize(first_size());
}

QRect Vardex_form::screen_area() const {
    const QScreen* shown_on = screen();
    return shown_on != nullptr ? shown_on->availableGeometry() : QRect(0, 0, 1200, 800);
}

// Room for every panel without scrolling, within the free area of the screen less the frame the
// window manager adds (not known before the window is first shown).
QSize Vardex_form::first_size() const {
    // Room for a scroll bar too: a page that scrolls one way must not need the other.
    const QMargins margins = layout()->contentsMargins();
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize around(margins.left() + margins.right() + scroll_bar,
                       margins.top() + margins.bottom() + m_strip->sizeHint().height() +
                           m_status_line->sizeHint().height() + 2 * layout()->spacing() + scroll_bar);
    QSize wanted(1200, 800);
    for (const QWidget* page :
         std::initializer_list<const QWidget*>{m_help_keret, m_log_panel, m_adat_keret, m_riport_keret}) {
        wanted = wanted.expandedTo(page->minimumSizeHint() + around);
    }
    const QSize frame(8, 36);
    return wanted.boundedTo(screen_area().size() - frame);
}

// The data sheet and EDI panels, tied to the own-station fields and the log.
void Vardex_form::build_contest_panels() {
    TopStrip* strip = m_strip;
    DataSheetPanel::BandAccess band{[strip] { return strip->tx_PBand()->text(); },
                                    [strip](const QString& value) { strip->tx_PBand()->setText(value); }};
    m_adat_keret = new DataSheetPanel(m_dialogs, m_paths, std::move(band), m_panels);

    LogPanel* log = m_log_panel;
    DataSheetPanel* sheet = m_adat_keret;
    EdiPanelSources sources;
    sources.contest_log = [log]() -> const ContestLog& { return log->contest_log(); };
    sources.total_score_text = [log] { return log->ossz_pontszam_text()->text(); };
    sources.data_sheet = [sheet] { return sheet->data_sheet(); };
    sources.dxcc_table = [this]() -> const DxccTable& { return m_dxcc; };
    sources.select_log_line = [log](std::size_t row) { log->select_row(static_cast<int>(row)); };
    m_riport_keret = new EdiPanel(m_dialogs, m_paths, std::move(sources), m_panels);
    // The repeat rule of the EDI panel also rules the log panel's running total.
    connect(m_riport_keret, &EdiPanel::repeat_rule_changed, this, [this] {
        apply_repeat_rule(m_riport_keret->repeat_rule());
        if (m_session) {
            m_session->entry_changed();
        }
    });
    m_log_panel->set_contest_name_source([sheet] { return from_core(sheet->data_sheet().tx_TName); });
}

void Vardex_form::Form_Load(const std::filesystem::path& program_dir) {
    m_strip->form_inic();
    const FolderCreation folders = ensure_working_folders(m_paths);
    if (!folders.failures.empty()) {
        QString text = tr("A munkamappák nem hozhatók létre:");
        for (const auto& failure : folders.failures) {
            text += QStringLiteral("\r\n") + QString::fromStdString(failure);
        }
        m_dialogs.beep();
        m_dialogs.message(text);
    }
    install_bundled_dxcc_list(
        m_paths, program_dir.empty()
                     ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String())
                     : program_dir);
    show_panel(Panel::guide);
    m_dxcc = dxcc_beolvasas(m_paths.dxcc_list_file).parse.table;
    m_dxcc_lookup = DxccLookup(edi_dxcc_lista_toltes(m_dxcc));
    m_log_panel->model()->set_entity_lookup(
        [this](std::string_view callsign) { return m_dxcc_lookup.dxcc_kereses(callsign); });
    start_session();
    if (!m_started) {
        return;
    }
    start_known_locators();
    start_station();
    Timer1_Timer();
    m_timer->start();
}

// The session store: a second program on the same folder stops here; a crash of the last one is
// offered for restoring; from now on every change of the log and the own station is kept on disk.
bool Vardex_form::storing() const {
    return m_session && m_session->big_write_due();
}

std::chrono::nanoseconds Vardex_form::store_longest_hold() const {
    return m_session ? m_session->store_longest_hold() : std::chrono::nanoseconds{0};
}

void Vardex_form::set_big_write_hook(std::function<void()> before_commit) {
    if (m_session) {
        m_session->set_big_write_hook(std::move(before_commit));
    }
}

void Vardex_form::start_session() {
    // The keeper makes TEMP when it can; without it the session is told to be in memory only.
    SessionKeeper::Sources sources;
    sources.contest_log = [this]() -> const ContestLog& { return contest_log(); };
    sources.station = [this] { return own_station(); };
    sources.log_changed = [this] { return m_state.log_changed; };
    sources.entry = [this] {
        EntryState entry = m_log_panel->entry_state();
        entry.values[kRepeatRuleKey] = m_riport_keret->repeat_rule() == RepeatRule::zero_points ? "1" : "0";
        return entry;
    };
    m_session = std::make_unique<SessionKeeper>(m_paths, m_dialogs, std::move(sources),
                                                [this] { return m_clock.now_utc().toSecsSinceEpoch(); });
    switch (m_session->start()) {
    case SessionKeeper::Start::refused:
        m_started = false;
        m_session.reset();
        return;
    case SessionKeeper::Start::restore: {
        const StoredSession& restored = m_session->restored();
        m_strip->set_own_station(restored.station);
        m_log_panel->restore(restored.lines, m_session->restored_log_file());
        if (const auto rule = restored.entry.values.find(kRepeatRuleKey);
            rule != restored.entry.values.end()) {
            apply_repeat_rule(rule->second == "1" ? RepeatRule::zero_points : RepeatRule::refuse);
        }
        // The operator is back where the session was: on the log panel with the entry line as it
        // was (opening the panel sets the fields for a next QSO, the restored ones go back after it),
        // and once the window stands, at the newest QSO with the map window as it was.
        m_restored_entry = restored.entry;
        log_cmd_Click();
        QTimer::singleShot(0, this, [this, map_open = restored.map_open] {
            m_log_panel->log_lista()->scrollToBottom();
            m_log_panel->entry_form()->focus_callsign();
            if (map_open) {
                map_cmd_Click();
            }
        });
        m_session->restore_applied();
        break;
    }
    case SessionKeeper::Start::fresh:
        break;
    }
    m_log_panel->set_journal(m_session.get());
    m_session->keep_map_window(m_map_panel);
    connect(m_strip, &TopStrip::own_station_changed, this, [this] {
        if (!m_setting_loaded_station) {
            m_session->station_changed();
        }
    });
    // A burst of typing in the entry line is stored once, a moment after it began.
    m_entry_store_timer = new QTimer(this);
    m_entry_store_timer->setObjectName(QStringLiteral("entry_store_timer"));
    m_entry_store_timer->setSingleShot(true);
    m_entry_store_timer->setInterval(300);
    connect(m_entry_store_timer, &QTimer::timeout, this, [this] {
        if (m_session) {
            m_session->entry_changed();
        }
    });
    connect(m_log_panel, &LogPanel::entry_state_changed, this, [this] {
        if (!m_entry_store_timer->isActive()) {
            m_entry_store_timer->start();
        }
    });
}

void Vardex_form::apply_repeat_rule(RepeatRule rule) {
    m_riport_keret->set_repeat_rule(rule);
    m_log_panel->entry_form()->set_repeat_rule(rule);
    m_log_panel->entry_form()->ossz_pontszam_szamolas(contest_log());
}

const ContestLog& Vardex_form::contest_log() const {
    return m_log_panel->contest_log();
}

OwnStation Vardex_form::own_station() const {
    return m_strip->own_station();
}

QWidget* Vardex_form::panel(Panel which) const {
    switch (which) {
    case Panel::guide:
        return m_help_keret;
    case Panel::log:
        return m_log_panel;
    case Panel::data_sheet:
        return m_adat_keret;
    case Panel::report:
        return m_riport_keret;
    case Panel::map:
        return m_map_panel;
    }
    return nullptr;
}

void Vardex_form::show_panel(Panel which) {
    if (which == Panel::map) {
        map_cmd_Click();
        return;
    }
    QWidget* shown = panel(which);
    for (int i = 0; i < m_panels->count(); ++i) {
        const auto* page = static_cast<QScrollArea*>(m_panels->widget(i));
        if (page->widget() == shown) {
            m_panels->setCurrentIndex(i);
        }
    }
}

void Vardex_form::start_known_locators() {
    KnownStations::LiveLog live;
    live.log = [this]() -> const ContestLog& { return contest_log(); };
    live.band = [this] { return own_station().tx_PBand; };
    m_known = new KnownStations({m_paths.log_dir, m_paths.report_dir},
                                m_paths.system_dir / "known_stations.db", std::move(live), this);
    m_known->attach(m_log_panel);
    m_known->start();
}

// The radio and the rotator: their worker, what the strip shows of them, the button and the key.
void Vardex_form::build_station() {
    m_station = new StationControl(this);
    connect(m_station, &StationControl::rotator_changed, m_strip, &TopStrip::show_rotator);
    connect(m_station, &StationControl::radio_changed, this, [this](const RadioView& view) {
        m_strip->show_radio(view);
        m_radio_connected = view.state == DeviceState::connected;
        if (m_radio_connected && view.mode != m_radio_mode) {
            m_radio_mode = view.mode;
            follow_radio_mode();
        }
    });
    connect(m_station, &StationControl::device_failed, this, &Vardex_form::station_failed);
    connect(m_station, &StationControl::turn_refused, this, [this](const station::DeviceReason& reason) {
        m_dialogs.notice(tr("A rotor nem forgat: %1.").arg(device_reason_text(reason)), NoticeKind::warning);
    });
    connect(m_strip->station_cmd(), &QPushButton::clicked, this, &Vardex_form::station_cmd_Click);
    connect(m_strip->turn_cmd(), &QPushButton::clicked, this, &Vardex_form::turn_cmd_Click);

    m_wsjtx = new WsjtxBridge(
        *m_log_panel, [this] { return own_station(); }, m_dialogs, this);
    connect(m_wsjtx->link(), &WsjtxLink::state_changed, m_strip,
            [this](const WsjtxLinkState& state) { m_strip->show_wsjtx(wsjtx_state_text(state)); });
}

std::filesystem::path Vardex_form::station_file() const {
    return m_paths.system_dir / kStationFileName;
}

void Vardex_form::start_station() {
    const StationSettingsRead read = read_station_file(station_file());
    for (const StationProblem& problem : read.problems) {
        m_dialogs.notice(station_problem_text(problem), NoticeKind::warning);
    }
    const StationSettings& settings = read.settings;
    m_station->apply(settings);
    m_wsjtx->set_dxcc(m_dxcc);
    m_wsjtx->apply(settings.wsjtx);
}

// Told once for each loss, on the status line with one beep: the operator's keys stay in the log.
// The strip shows "nincs kapcsolat" meanwhile and the worker keeps trying.
void Vardex_form::station_failed(StationDevice device, const station::DeviceReason& why) {
    const QString reason = device_reason_text(why);
    const QString shown = reason.isEmpty() ? TopStrip::no_connection_text() : reason;
    m_dialogs.notice(
        device == StationDevice::radio
            ? tr("A rádió nem érhető el (%1). A program a háttérben tovább próbálkozik.").arg(shown)
            : tr("A rotor nem érhető el (%1). A program a háttérben tovább próbálkozik.").arg(shown),
        NoticeKind::warning);
}

void Vardex_form::station_cmd_Click() {
    auto* dialog = new StationDialog(m_station->settings(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    offer_language_choice(*dialog, m_paths.system_dir, m_dialogs);
    if (m_station->models_loaded()) {
        dialog->set_models(m_station->radio_models(), m_station->rotator_models());
    } else {
        connect(m_station, &StationControl::models_ready, dialog, [this, dialog] {
            dialog->set_models(m_station->radio_models(), m_station->rotator_models());
        });
        m_station->request_models();
    }
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const StationSettings settings = dialog->settings();
        const IoStatus saved = save_station_settings(station_file(), settings);
        if (!saved.ok) {
            warn(m_dialogs, QString::fromStdString(message_text(saved.message)));
        }
        // The link starts anew only when its settings changed, so its state stays otherwise.
        const bool wsjtx_changed = settings.wsjtx != m_station->settings().wsjtx;
        m_station->apply(settings);
        if (wsjtx_changed) {
            m_wsjtx->apply(settings.wsjtx);
        }
    });
    dialog->open();
}

std::optional<int> Vardex_form::turn_target() const {
    const QWidget* list = m_log_panel->log_lista();
    const int row = m_log_panel->selected_row();
    if (list->hasFocus() && row >= 0 && static_cast<std::size_t>(row) < contest_log().size()) {
        const std::string& line = contest_log().at(static_cast<std::size_t>(row));
        return locator_bearing(own_station().QRA_text,
                               trim_blanks(field(line, log_columns::received_locator)));
    }
    return m_log_panel->entry_form()->aids()->bearing();
}

void Vardex_form::turn_cmd_Click() {
    const std::optional<int> bearing = turn_target();
    if (!m_station->settings().rotator.enabled || !bearing) {
        m_dialogs.beep();
        return;
    }
    if (!m_station->rotator_connected()) {
        m_dialogs.notice(tr("A rotor nem érhető el, nem forgat."), NoticeKind::warning);
        return;
    }
    m_station->turn_to(*bearing);
}

void Vardex_form::Timer1_Timer() {
    const QString now = m_clock.now_utc().toUTC().toString(QStringLiteral("yyyy-MM-dd/HH:mm:ss"));
    m_strip->pontos_ido()->setText(now);
    m_log_panel->follow_clock(now);
    m_strip->set_changed_indicator(m_state.log_changed);
    if (m_session) {
        m_session->watch();
    }
}

void Vardex_form::help_cmd_Click() {
    show_panel(Panel::guide);
}

void Vardex_form::log_cmd_Click() {
    show_panel(Panel::log);
    m_log_panel->open_panel();
    if (m_restored_entry) {
        m_log_panel->restore_entry_state(*m_restored_entry);
        m_restored_entry.reset();
    }
    // Opening starts the mode list afresh; a connected radio's mode stands for it at once.
    if (m_radio_connected) {
        follow_radio_mode();
    }
}

void Vardex_form::follow_radio_mode() {
    const QString mode = log_mode_of(m_radio_mode);
    if (!mode.isEmpty()) {
        m_log_panel->entry_form()->follow_radio_mode(mode);
    }
}

bool Vardex_form::sajat_adat_vizsgalat() {
    const OwnStation station = m_strip->own_station();
    const OwnStationCheck check = vardex::sajat_adat_vizsgalat(station.hivojel_text, station.QRA_text,
                                                               station.kezelo_text, station.sex_index);
    if (check.complete()) {
        return true;
    }
    warn(m_dialogs, from_core(message_text(check.message())));
    return false;
}

void Vardex_form::adatlap_cmd_Click() {
    if (!sajat_adat_vizsgalat()) {
        return;
    }
    show_panel(Panel::data_sheet);
    // The data sheet takes the own callsign and locator.
    m_adat_keret->open_from(own_station());
}

void Vardex_form::jegyzokonyv_cmd_Click() {
    if (!sajat_adat_vizsgalat()) {
        return;
    }
    if (contest_log().empty()) {
        warn(m_dialogs, tr("Előbb írja be a LOG-ot!"));
        return;
    }
    show_panel(Panel::report);
    m_riport_keret->edi_dxcc_lista_toltes();
}

bool Vardex_form::may_quit() {
    if (!m_state.log_changed) {
        return true;
    }
    return ask(m_dialogs, tr("A LOG megváltozott, folytatja?"));
}

void Vardex_form::quit_Click() {
    if (!may_quit()) {
        return;
    }
    m_quit_confirmed = true;
    close();
}

void Vardex_form::closeEvent(QCloseEvent* event) {
    // Closing by the window frame asks as the quit button does.
    if (!m_quit_confirmed && !may_quit()) {
        event->ignore();
        return;
    }
    m_quit_confirmed = true;
    m_timer->stop();
    m_station->stop();
    m_map_panel->close();
    if (m_session) {
        // Unsaved QSOs left now were dropped by the operator's answer; the store keeps them aside.
        m_session->end(m_state.log_changed);
    }
    event->accept();
}

} // namespace vardex::gui
