#include "gui/app/vardex_form.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <system_error>

#include "core/log/entry_rules.hpp"
#include "gui/app/contest_panels.hpp"
#include "gui/app/guide_panel.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/log/log_panel.hpp"

namespace vardex::gui {

namespace {

QGroupBox* placeholder(const QString& name, const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

// Puts the bundled DXCC list into SYSTEM when SYSTEM has none; an existing list is never touched.
void install_bundled_dxcc_list(const AppPaths& paths, const std::filesystem::path& program_dir) {
    copy_bundled_dxcc_list(paths, program_dir);
}

} // namespace

Vardex_form::Vardex_form(const std::filesystem::path& root, OperatorDialogs& dialogs, Clock& clock,
                         const std::filesystem::path& program_dir, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_clock(clock), m_paths(make_app_paths(root)) {
    build();
    install_contest_panels(*this);
    Form_Load(program_dir);
}

void Vardex_form::build() {
    setObjectName(QStringLiteral("Vardex_form"));
    setWindowTitle(QStringLiteral("Vardex by Korlin"));

    m_strip = new TopStrip(this);
    m_panels = new QStackedWidget(this);
    m_help_keret = new GuidePanel(m_panels);
    m_log_panel = new LogPanel(*m_strip, m_state, m_paths, m_dialogs, m_panels);
    m_adat_keret = placeholder(QStringLiteral("adat_keret"), QStringLiteral("Adatlap"), m_panels);
    m_riport_keret = placeholder(QStringLiteral("riport_keret"), QStringLiteral("EDIF készitése"), m_panels);
    for (QWidget* panel : {static_cast<QWidget*>(m_help_keret), static_cast<QWidget*>(m_log_panel),
                           m_adat_keret, m_riport_keret}) {
        m_panels->addWidget(panel);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_strip);
    layout->addWidget(m_panels, 1);

    connect(m_strip->help_cmd(), &QPushButton::clicked, this, &Vardex_form::help_cmd_Click);
    connect(m_strip->log_cmd(), &QPushButton::clicked, this, &Vardex_form::log_cmd_Click);
    connect(m_strip->adatlap_cmd(), &QPushButton::clicked, this, &Vardex_form::adatlap_cmd_Click);
    connect(m_strip->jegyzokonyv_cmd(), &QPushButton::clicked, this, &Vardex_form::jegyzokonyv_cmd_Click);
    connect(m_strip->quit(), &QToolButton::clicked, this, &Vardex_form::quit_Click);

    // The clock first in the focus order, the panels after the strip.
    setTabOrder(m_strip->tx_PBand(), m_panels);

    m_timer = new QTimer(this);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &Vardex_form::Timer1_Timer);
    resize(1200, 800);
}

void Vardex_form::Form_Load(const std::filesystem::path& program_dir) {
    m_strip->form_inic();
    const FolderCreation folders = ensure_working_folders(m_paths);
    if (!folders.failures.empty()) {
        QString text = QStringLiteral("A munkamappák nem hozhatók létre:");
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
    show_panel(Panel::help);
    m_dxcc = dxcc_beolvasas(m_paths.dxcc_list_file).parse.table;
    Timer1_Timer();
    m_timer->start();
}

const ContestLog& Vardex_form::contest_log() const {
    return m_log_panel->contest_log();
}

OwnStation Vardex_form::own_station() const {
    return m_strip->own_station();
}

std::string Vardex_form::ossz_pontszam_text() const {
    return to_core(m_log_panel->ossz_pontszam_text()->text());
}

void Vardex_form::set_band(const std::string& band) {
    m_strip->tx_PBand()->setText(from_core(band));
}

QWidget* Vardex_form::panel(Panel which) const {
    switch (which) {
    case Panel::help:
        return m_help_keret;
    case Panel::log:
        return m_log_panel;
    case Panel::adat:
        return m_adat_keret;
    case Panel::riport:
        return m_riport_keret;
    }
    return nullptr;
}

void Vardex_form::install_panel(Panel which, QWidget* widget) {
    QWidget*& slot = which == Panel::adat ? m_adat_keret : m_riport_keret;
    if (which != Panel::adat && which != Panel::riport) {
        return;
    }
    const bool current = m_panels->currentWidget() == slot;
    const int index = m_panels->indexOf(slot);
    m_panels->insertWidget(index, widget);
    m_panels->removeWidget(slot);
    delete slot;
    slot = widget;
    if (current) {
        m_panels->setCurrentWidget(widget);
    }
}

void Vardex_form::show_panel(Panel which) {
    m_panels->setCurrentWidget(panel(which));
}

void Vardex_form::Timer1_Timer() {
    const QString now = m_clock.now_utc().toUTC().toString(QStringLiteral("yyyy-MM-dd/HH:mm:ss"));
    m_strip->pontos_ido()->setText(now);
    m_log_panel->follow_clock(now);
    m_strip->set_changed_indicator(m_state.log_changed != 0);
}

void Vardex_form::help_cmd_Click() {
    show_panel(Panel::help);
}

void Vardex_form::log_cmd_Click() {
    show_panel(Panel::log);
    m_log_panel->open_panel();
    Q_EMIT panel_opened(Panel::log);
}

int Vardex_form::sajat_adat_vizsgalat() {
    const OwnStation station = m_strip->own_station();
    const OwnStationCheck check = vardex::sajat_adat_vizsgalat(station.hivojel_text, station.QRA_text,
                                                               station.kezelo_text, station.sex_index);
    if (check.complete()) {
        return 1;
    }
    m_dialogs.beep();
    m_dialogs.message(from_core(check.message()));
    return 0;
}

int Vardex_form::dupla_ellenorzes() {
    return m_log_panel->dupla_ellenorzes();
}

void Vardex_form::adatlap_cmd_Click() {
    if (sajat_adat_vizsgalat() == 0) {
        return;
    }
    show_panel(Panel::adat);
    Q_EMIT panel_opened(Panel::adat);
}

void Vardex_form::jegyzokonyv_cmd_Click() {
    if (sajat_adat_vizsgalat() == 0) {
        return;
    }
    if (contest_log().empty()) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("Előbb írja be a LOG-ot!"));
        return;
    }
    show_panel(Panel::riport);
    Q_EMIT panel_opened(Panel::riport);
}

bool Vardex_form::may_quit() {
    if (m_state.log_changed != 1) {
        return true;
    }
    return ask(m_dialogs, QStringLiteral("A LOG megváltozott, folytatja?"));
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
    event->accept();
}

} // namespace vardex::gui
