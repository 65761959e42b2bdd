#include "gui/log/log_panel.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

#include "core/geo/locator.hpp"
#include "core/log/entry_rules.hpp"
#include "gui/app/key_filters.hpp"
#include "gui/app/qt_text.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

QFont log_font() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setBold(true);
    font.setPointSize(10);
    return font;
}

namespace {

QLineEdit* line_field(QWidget* parent, const QString& name, int characters) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFont(log_font());
    field->setMinimumWidth(QFontMetrics(log_font()).horizontalAdvance(QString(characters, QLatin1Char('W'))) +
                           14);
    return field;
}

QComboBox* list_field(QWidget* parent, const QString& name, const std::vector<std::string>& entries) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFont(log_font());
    for (const auto& entry : entries) {
        combo->addItem(from_cp1250(entry));
    }
    combo->setMinimumWidth(QFontMetrics(log_font()).horizontalAdvance(QStringLiteral("WWWWWW")) + 40);
    return combo;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Room above the text, so the accents of capitals (Ö, Ú) are not cut off.
    label->setContentsMargins(0, 3, 0, 0);
    return label;
}

} // namespace

LogPanel::LogPanel(TopStrip& strip, ContestState& state, const AppPaths& paths, OperatorDialogs& dialogs,
                   QWidget* parent)
    : QGroupBox(QStringLiteral("LOG"), parent), m_strip(strip), m_state(state), m_paths(paths),
      m_dialogs(dialogs), m_model(new LogListModel(this)) {
    setObjectName(QStringLiteral("log_keret"));
    build_fields();
    build_layout();
    set_focus_order();
    connect_handlers();
    szabaly_combo_Click();
}

// The locator field loses the focus also while the window is torn down; the distance must not
// run then, when the top strip may already be gone.
LogPanel::~LogPanel() {
    delete m_locator_watcher;
}

void LogPanel::build_fields() {
    m_log_ido = line_field(this, QStringLiteral("log_ido"), 19);
    m_log_ido->setInputMask(QStringLiteral("0000-00-00/00:00:00;_"));
    m_real_time_check = new QCheckBox(QStringLiteral("Valós idő"), this);
    m_real_time_check->setObjectName(QStringLiteral("real_time_check"));

    m_log_sorszam_text = new QLineEdit(this);
    m_log_sorszam_text->setObjectName(QStringLiteral("log_sorszam_text"));
    QFont serial_font = log_font();
    serial_font.setPointSize(24);
    m_log_sorszam_text->setFont(serial_font);
    QPalette red = m_log_sorszam_text->palette();
    red.setColor(QPalette::Text, QColor(220, 0, 0));
    m_log_sorszam_text->setPalette(red);
    m_log_sorszam_text->setAlignment(Qt::AlignCenter);
    m_log_sorszam_text->setFixedWidth(QFontMetrics(serial_font).horizontalAdvance(QStringLiteral("000000")) +
                                      16);

    m_mod_combo = list_field(this, QStringLiteral("mod_combo"), kModes);
    m_szorzo_combo = list_field(this, QStringLiteral("szorzo_combo"), kMultipliers);
    m_szabaly_combo = list_field(this, QStringLiteral("szabaly_combo"), kRules);

    m_kapott_hivojel_text = line_field(this, QStringLiteral("kapott_hivojel_text"), 12);
    m_kapott_riport_text = line_field(this, QStringLiteral("kapott_riport_text"), 3);
    m_kapott_sorszam_text = line_field(this, QStringLiteral("kapott_sorszam_text"), 4);
    m_kapott_QRA_text = line_field(this, QStringLiteral("kapott_QRA_text"), 6);
    m_kapott_sex_combo = list_field(this, QStringLiteral("kapott_sex_combo"), kSexes);
    m_kuldott_riport_text = line_field(this, QStringLiteral("kuldott_riport_text"), 3);
    m_kuldott_sorszam_text = line_field(this, QStringLiteral("kuldott_sorszam_text"), 4);
    m_tavolsag_text = line_field(this, QStringLiteral("tavolsag_text"), 5);
    m_pontszam_text = line_field(this, QStringLiteral("pontszam_text"), 5);
    m_ossz_pontszam_text = line_field(this, QStringLiteral("ossz_pontszam_text"), 6);
    for (auto* field : {m_kapott_hivojel_text, m_kapott_riport_text, m_kapott_sorszam_text, m_kapott_QRA_text,
                        m_kuldott_riport_text, m_kuldott_sorszam_text}) {
        upper_case_typing(field);
    }
    refuse_typing(m_tavolsag_text, [this] { m_dialogs.beep(); });
    refuse_typing(m_pontszam_text, {});
    refuse_typing(m_ossz_pontszam_text, {});

    m_Label12 = caption(this, QStringLiteral("Kapott &hívójel:"), m_kapott_hivojel_text);
    m_Label12->setObjectName(QStringLiteral("Label12"));
    m_Label12->installEventFilter(new ClickWatcher(m_Label12, [this] { Label12_Click(); }));
    m_kapott_sex_label = caption(this, QStringLiteral("Kapott sex:"), m_kapott_sex_combo);
    m_kapott_sex_label->setObjectName(QStringLiteral("kapott_sex_label"));
    m_locator_watcher = new FocusLossWatcher(m_kapott_QRA_text, [this] { kapott_QRA_text_LostFocus(); });
    m_kapott_QRA_text->installEventFilter(m_locator_watcher);

    m_log_label = new QLabel(this);
    m_log_label->setObjectName(QStringLiteral("log_label"));
    m_log_label->setFont(log_font());
    m_log_lista = new QListView(this);
    m_log_lista->setObjectName(QStringLiteral("log_lista"));
    m_log_lista->setFont(log_font());
    m_log_lista->setModel(m_model);
    m_log_lista->setUniformItemSizes(true);
    m_log_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_log_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_log_lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The heading's text starts where the rows' text starts.
    const int text_margin =
        m_log_lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_log_lista) + 1;
    m_log_label->setIndent(m_log_lista->frameWidth() + text_margin);
    const int line_width = QFontMetrics(log_font()).horizontalAdvance(QString(94, QLatin1Char('0')));
    m_log_lista->setMinimumWidth(line_width + 2 * (m_log_lista->frameWidth() + text_margin) +
                                 m_log_lista->verticalScrollBar()->sizeHint().width());

    m_log_hozzaad_cmd = button(this, QStringLiteral("log_hozzaad_cmd"), QStringLiteral("Hozzáad"));
    m_edit_cmd = button(this, QStringLiteral("edit_cmd"), QStringLiteral("QSO szerkesztés"));
    m_log_felulir_cmd = button(this, QStringLiteral("log_felulir_cmd"), QStringLiteral("QSO felülírás"));
    m_QSO_torol_cmd = button(this, QStringLiteral("QSO_torol_cmd"), QStringLiteral("QSO törlés"));
    m_torles_cmd = button(this, QStringLiteral("torles_cmd"), QStringLiteral("Törlés"));
    m_uj_lista_cmd = button(this, QStringLiteral("uj_lista_cmd"), QStringLiteral("Új lista"));
    m_tavolsag_szamolo_cmd =
        button(this, QStringLiteral("tavolsag_szamolo_cmd"), QStringLiteral("Távolság számolás"));
    m_save_log_cmd = button(this, QStringLiteral("save_log_cmd"), QStringLiteral("Lista mentés"));
    m_load_log_cmd = button(this, QStringLiteral("load_log_cmd"), QStringLiteral("Lista beolvasás"));
}

void LogPanel::build_layout() {
    auto* top = new QHBoxLayout;
    top->addWidget(m_log_ido);
    top->addWidget(m_real_time_check);
    top->addSpacing(16);
    top->addWidget(m_log_sorszam_text);
    top->addSpacing(16);
    top->addWidget(caption(this, QStringLiteral("Mód:"), m_mod_combo));
    top->addWidget(m_mod_combo);
    top->addWidget(caption(this, QStringLiteral("Szorzó:"), m_szorzo_combo));
    top->addWidget(m_szorzo_combo);
    top->addWidget(caption(this, QStringLiteral("Szabály:"), m_szabaly_combo));
    top->addWidget(m_szabaly_combo);
    top->addStretch(1);

    // Each field under its caption, received values above, sent values and results below.
    auto* fields = new QGridLayout;
    const auto place = [&](int row, int column, QWidget* label, QWidget* field) {
        fields->addWidget(label, row, column);
        fields->addWidget(field, row + 1, column);
    };
    place(0, 0, m_Label12, m_kapott_hivojel_text);
    place(0, 1, caption(this, QStringLiteral("Kapott sorszám:"), m_kapott_sorszam_text),
          m_kapott_sorszam_text);
    place(0, 2, caption(this, QStringLiteral("Kapott riport:"), m_kapott_riport_text), m_kapott_riport_text);
    place(0, 3, caption(this, QStringLiteral("Kapott QRA:"), m_kapott_QRA_text), m_kapott_QRA_text);
    place(0, 4, m_kapott_sex_label, m_kapott_sex_combo);
    place(2, 0, caption(this, QStringLiteral("Küldött riport:"), m_kuldott_riport_text),
          m_kuldott_riport_text);
    place(2, 1, caption(this, QStringLiteral("Küldött sorszám:"), m_kuldott_sorszam_text),
          m_kuldott_sorszam_text);
    place(2, 2, caption(this, QStringLiteral("Távolság:"), m_tavolsag_text), m_tavolsag_text);
    place(2, 3, caption(this, QStringLiteral("Pontszám:"), m_pontszam_text), m_pontszam_text);
    place(2, 4, caption(this, QStringLiteral("Össz. pontszám:"), m_ossz_pontszam_text), m_ossz_pontszam_text);
    fields->setColumnStretch(5, 1);

    auto* qso_buttons = new QHBoxLayout;
    for (auto* b : {m_log_hozzaad_cmd, m_edit_cmd, m_log_felulir_cmd, m_QSO_torol_cmd, m_torles_cmd,
                    m_tavolsag_szamolo_cmd}) {
        qso_buttons->addWidget(b);
    }
    qso_buttons->addStretch(1);
    for (auto* b : {m_save_log_cmd, m_load_log_cmd, m_uj_lista_cmd}) {
        qso_buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addLayout(qso_buttons);
    layout->addSpacing(6);
    layout->addWidget(m_log_label);
    layout->addWidget(m_log_lista, 1);
    layout->setSpacing(4);
}

void LogPanel::set_focus_order() {
    const QList<QWidget*> order = {m_log_lista,
                                   m_log_ido,
                                   m_real_time_check,
                                   m_log_hozzaad_cmd,
                                   m_edit_cmd,
                                   m_QSO_torol_cmd,
                                   m_kapott_hivojel_text,
                                   m_kapott_sorszam_text,
                                   m_kapott_riport_text,
                                   m_kapott_QRA_text,
                                   m_szorzo_combo,
                                   m_kuldott_riport_text,
                                   m_kuldott_sorszam_text,
                                   m_save_log_cmd,
                                   m_load_log_cmd,
                                   m_log_felulir_cmd,
                                   m_torles_cmd,
                                   m_tavolsag_text,
                                   m_pontszam_text,
                                   m_ossz_pontszam_text,
                                   m_log_sorszam_text,
                                   m_mod_combo,
                                   m_kapott_sex_combo,
                                   m_szabaly_combo,
                                   m_tavolsag_szamolo_cmd,
                                   m_uj_lista_cmd};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void LogPanel::connect_handlers() {
    connect(m_mod_combo, &QComboBox::activated, this, &LogPanel::mod_combo_Click);
    connect(m_szabaly_combo, &QComboBox::activated, this, &LogPanel::szabaly_combo_Click);
    connect(m_tavolsag_szamolo_cmd, &QPushButton::clicked, this, &LogPanel::tavolsag_szamolo_cmd_Click);
    connect(m_log_hozzaad_cmd, &QPushButton::clicked, this, &LogPanel::log_hozzaad_cmd_Click);
    connect(m_edit_cmd, &QPushButton::clicked, this, &LogPanel::edit_cmd_Click);
    connect(m_log_felulir_cmd, &QPushButton::clicked, this, &LogPanel::log_felulir_cmd_Click);
    connect(m_QSO_torol_cmd, &QPushButton::clicked, this, &LogPanel::QSO_torol_cmd_Click);
    connect(m_torles_cmd, &QPushButton::clicked, this, &LogPanel::torles_cmd_Click);
    connect(m_uj_lista_cmd, &QPushButton::clicked, this, &LogPanel::uj_lista_cmd_Click);
    connect(m_save_log_cmd, &QPushButton::clicked, this, &LogPanel::save_log_cmd_Click);
    connect(m_load_log_cmd, &QPushButton::clicked, this, &LogPanel::load_log_cmd_Click);
}

void LogPanel::open_panel() {
    m_log_label->setText(from_cp1250(log_heading()));
    select_entry(m_mod_combo, 0);
    mod_combo_Click();
    select_entry(m_szorzo_combo, 0);
    select_entry(m_szabaly_combo, 0);
    szabaly_combo_Click();
    select_entry(m_kapott_sex_combo, 0);
    log_inic_rutin();
    ossz_pontszam_szamolas();
}

void LogPanel::log_inic_rutin() {
    const NextQsoFields next = vardex::log_inic_rutin(contest_log(), combo_position(m_mod_combo));
    m_log_sorszam_text->setText(from_cp1250(next.log_serial));
    m_kuldott_sorszam_text->setText(from_cp1250(next.sent_serial));
    m_kapott_hivojel_text->clear();
    m_kapott_riport_text->setText(from_cp1250(next.received_report));
    m_kuldott_riport_text->setText(from_cp1250(next.sent_report));
    m_kapott_sorszam_text->clear();
    m_kapott_QRA_text->clear();
    m_tavolsag_text->setText(from_cp1250(next.distance));
    m_pontszam_text->setText(from_cp1250(next.points));
}

void LogPanel::kovetkezo_sorszam_rutin() {
    const NextSerial next = vardex::kovetkezo_sorszam_rutin(contest_log());
    m_log_sorszam_text->setText(from_cp1250(next.log_serial));
    m_kuldott_sorszam_text->setText(from_cp1250(next.sent_serial));
}

void LogPanel::ossz_pontszam_szamolas() {
    m_ossz_pontszam_text->setText(from_cp1250(vardex::ossz_pontszam_szamolas(contest_log())));
}

void LogPanel::mod_combo_Click() {
    if (const auto multiplier =
            multiplier_for(combo_position(m_szabaly_combo), combo_position(m_mod_combo))) {
        select_entry(m_szorzo_combo, *multiplier - 1);
    }
}

void LogPanel::szabaly_combo_Click() {
    const bool visible = received_sex_visible(combo_position(m_szabaly_combo));
    m_kapott_sex_label->setVisible(visible);
    m_kapott_sex_combo->setVisible(visible);
}

void LogPanel::tavolsag_szamolo_rutin() {
    const int rule = combo_position(m_szabaly_combo);
    const std::string own_sex = to_cp1250(m_strip.sex_combo()->currentText());
    const std::string received_sex = to_cp1250(m_kapott_sex_combo->currentText());
    double distance = 0.0;
    if (rule != static_cast<int>(ContestRule::yl_om)) {
        distance = qrb_distance(to_cp1250(m_kapott_QRA_text->text()), to_cp1250(m_strip.QRA_text()->text()));
    }
    const QrbTexts texts =
        qrb_texts(rule, own_sex, received_sex, distance, to_cp1250(m_szorzo_combo->currentText()));
    if (texts.status == QrbTexts::Status::bad_multiplier) {
        m_dialogs.beep();
        m_dialogs.message(from_cp1250(kMultiplierError));
        return;
    }
    m_tavolsag_text->setText(from_cp1250(texts.distance));
    m_pontszam_text->setText(from_cp1250(texts.points));
}

void LogPanel::kapott_QRA_text_LostFocus() {
    tavolsag_szamolo_rutin();
}

void LogPanel::tavolsag_szamolo_cmd_Click() {
    tavolsag_szamolo_rutin();
}

void LogPanel::Label12_Click() {
    m_dialogs.beep();
}

void LogPanel::follow_clock(const QString& now) {
    if (m_real_time_check->isChecked()) {
        m_log_ido->setText(now);
    }
}

QsoEntry LogPanel::entry() const {
    QsoEntry e;
    e.log_ido = to_cp1250(m_log_ido->displayText());
    e.kapott_hivojel_text = to_cp1250(m_kapott_hivojel_text->text());
    e.kapott_riport_text = to_cp1250(m_kapott_riport_text->text());
    e.kapott_sorszam_text = to_cp1250(m_kapott_sorszam_text->text());
    e.kapott_QRA_text = to_cp1250(m_kapott_QRA_text->text());
    e.kapott_sex_combo = to_cp1250(m_kapott_sex_combo->currentText());
    e.kuldott_riport_text = to_cp1250(m_kuldott_riport_text->text());
    e.kuldott_sorszam_text = to_cp1250(m_kuldott_sorszam_text->text());
    e.mod_combo = to_cp1250(m_mod_combo->currentText());
    e.tavolsag_text = to_cp1250(m_tavolsag_text->text());
    e.pontszam_text = to_cp1250(m_pontszam_text->text());
    e.log_sorszam_text = to_cp1250(m_log_sorszam_text->text());
    return e;
}

} // namespace vardex::gui
