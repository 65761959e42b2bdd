#include "gui/log/log_entry_form.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "core/aids/bearing.hpp"
#include "core/aids/qso_rate.hpp"
#include "core/geo/locator.hpp"
#include "core/log/entry_rules.hpp"
#include "gui/common/fixed_font.hpp"
#include "gui/common/key_filters.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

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
        combo->addItem(from_core(entry));
    }
    combo->setMinimumWidth(QFontMetrics(log_font()).horizontalAdvance(QStringLiteral("WWWWWW")) + 40);
    return combo;
}

QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Room above the text, so the accents of capitals (Ö, Ú) are not cut off.
    label->setContentsMargins(0, 3, 0, 0);
    return label;
}

} // namespace

LogEntryForm::LogEntryForm(OperatorDialogs& dialogs, OwnStationAccess station, const ContestLog& log,
                           QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_station(std::move(station)), m_log(log) {
    setObjectName(QStringLiteral("log_entry_form"));
    build_fields();
    build_layout();
    connect(m_mod_combo, &QComboBox::activated, this, &LogEntryForm::mod_combo_Click);
    connect(m_szabaly_combo, &QComboBox::activated, this, &LogEntryForm::szabaly_combo_Click);
    connect(m_kapott_QRA_text, &QLineEdit::textChanged, this, &LogEntryForm::received_locator_changed);
    szabaly_combo_Click();
    watch_entry_state();
}

// The locator field loses the focus also while the window is torn down; the distance must not
// run then, when the own-station fields may already be gone.
LogEntryForm::~LogEntryForm() {
    delete m_locator_watcher;
    delete m_callsign_watcher;
}

void LogEntryForm::build_fields() {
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

    // The aids while typing: none takes the focus or goes into the log line.
    m_irany_text = line_field(this, QStringLiteral("irany_text"), 3);
    m_irany_text->setReadOnly(true);
    m_irany_text->setFocusPolicy(Qt::NoFocus);
    m_irany_text->setToolTip(QStringLiteral("Az antenna iránya a kapott QRA felé, fokban (0 = észak)"));
    m_dupla_label = new QLabel(this);
    m_dupla_label->setObjectName(QStringLiteral("dupla_label"));
    QFont warning_font = log_font();
    warning_font.setPointSize(14);
    m_dupla_label->setFont(warning_font);
    // Room for the longest warning from the start, so nothing moves when it appears.
    m_dupla_label->setMinimumWidth(
        QFontMetrics(warning_font).horizontalAdvance(QStringLiteral("DUPLA! 00:00 00000")) + 4);
    QPalette warning = m_dupla_label->palette();
    warning.setColor(QPalette::WindowText, QColor(220, 0, 0));
    m_dupla_label->setPalette(warning);
    m_uj_label = new QLabel(this);
    m_uj_label->setObjectName(QStringLiteral("uj_label"));
    m_uj_label->setFont(warning_font);
    m_uj_label->setMinimumWidth(
        QFontMetrics(warning_font).horizontalAdvance(QStringLiteral("ÚJ NÉGYZET  ÚJ DXCC")) + 4);
    QPalette fresh = m_uj_label->palette();
    fresh.setColor(QPalette::WindowText, QColor(0, 140, 0));
    m_uj_label->setPalette(fresh);
    m_ismert_label = new QLabel(this);
    m_ismert_label->setObjectName(QStringLiteral("ismert_label"));
    // A long hint takes the room there is, on two lines beside the fields, and never narrows them.
    m_ismert_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_ismert_label->setWordWrap(true);
    m_ismert_label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_qso_rate_label = new QLabel(this);
    m_qso_rate_label->setObjectName(QStringLiteral("qso_rate_label"));
    m_qso_rate_label->setToolTip(QStringLiteral("QSO az utolsó 60 percben; az utolsó 10 perc hatszorosa"));
    connect(m_kapott_hivojel_text, &QLineEdit::textChanged, this, &LogEntryForm::check_duplicate);
    connect(m_log_sorszam_text, &QLineEdit::textChanged, this, &LogEntryForm::check_duplicate);
    connect(m_kapott_QRA_text, &QLineEdit::textChanged, this, &LogEntryForm::show_new);
    connect(m_kapott_hivojel_text, &QLineEdit::textEdited, this, [this] {
        m_quiet_duplicate = false;
        check_duplicate();
    });
    for (QLineEdit* field : entry_fields()) {
        connect(field, &QLineEdit::textEdited, this, &LogEntryForm::check_time_behind);
    }
    // Told once while the time lags; told again only after it caught up or the box was touched.
    connect(m_log_ido, &QLineEdit::textEdited, this, &LogEntryForm::check_time_behind);
    connect(m_real_time_check, &QCheckBox::toggled, this, [this] { m_time_behind.withdraw(m_dialogs); });
    connect(m_kapott_QRA_text, &QLineEdit::textEdited, m_ismert_label, &QLabel::clear);
    m_callsign_watcher =
        new FocusLossWatcher(m_kapott_hivojel_text, [this] { kapott_hivojel_text_LostFocus(); });
    m_kapott_hivojel_text->installEventFilter(m_callsign_watcher);
    m_call_completion = new CallCompletion(m_kapott_hivojel_text, this);
}

void LogEntryForm::build_layout() {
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
    top->addSpacing(24);
    // The warning has its own place, so that the fields never move while the operator types.
    top->addWidget(m_dupla_label);
    top->addWidget(m_uj_label);
    top->addStretch(1);
    top->addWidget(m_qso_rate_label);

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
    place(2, 3, caption(this, QStringLiteral("Irány:"), m_irany_text), m_irany_text);
    place(2, 4, caption(this, QStringLiteral("Pontszám:"), m_pontszam_text), m_pontszam_text);
    place(2, 5, caption(this, QStringLiteral("Össz. pontszám:"), m_ossz_pontszam_text), m_ossz_pontszam_text);
    fields->addWidget(m_ismert_label, 0, 5, 2, 2);
    fields->setColumnStretch(6, 1);
    fields->addWidget(m_call_completion, 0, 7, 4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(fields);
}

void LogEntryForm::open(const ContestLog& log) {
    select_entry(m_mod_combo, 0);
    mod_combo_Click();
    select_entry(m_szorzo_combo, 0);
    select_entry(m_szabaly_combo, 0);
    szabaly_combo_Click();
    select_entry(m_kapott_sex_combo, 0);
    log_inic_rutin(log);
    ossz_pontszam_szamolas(log);
}

void LogEntryForm::log_inic_rutin(const ContestLog& log) {
    const NextQsoFields next = vardex::log_inic_rutin(log, combo_position(m_mod_combo));
    m_log_sorszam_text->setText(from_core(next.log_serial));
    m_kuldott_sorszam_text->setText(from_core(next.sent_serial));
    m_kapott_hivojel_text->clear();
    m_kapott_riport_text->setText(from_core(next.received_report));
    m_kuldott_riport_text->setText(from_core(next.sent_report));
    m_kapott_sorszam_text->clear();
    m_kapott_QRA_text->clear();
    m_tavolsag_text->setText(from_core(next.distance));
    m_pontszam_text->setText(from_core(next.points));
    m_irany_text->clear();
    m_ismert_label->clear();
}

void LogEntryForm::kovetkezo_sorszam_rutin(const ContestLog& log) {
    const NextSerial next = vardex::kovetkezo_sorszam_rutin(log);
    m_log_sorszam_text->setText(from_core(next.log_serial));
    m_kuldott_sorszam_text->setText(from_core(next.sent_serial));
}

void LogEntryForm::ossz_pontszam_szamolas(const ContestLog& log) {
    m_ossz_pontszam_text->setText(from_core(vardex::ossz_pontszam_szamolas(log)));
}

void LogEntryForm::mod_combo_Click() {
    if (const auto multiplier =
            multiplier_for(combo_position(m_szabaly_combo), combo_position(m_mod_combo))) {
        select_entry(m_szorzo_combo, *multiplier - 1);
    }
}

void LogEntryForm::follow_radio_mode(const QString& mode) {
    const int position = m_mod_combo->findText(mode);
    if (position < 0 || m_mod_combo->currentText() == mode) {
        return;
    }
    select_entry(m_mod_combo, position);
    Q_EMIT m_mod_combo->activated(position);
}

std::optional<int> LogEntryForm::bearing() const {
    bool number = false;
    const int value = m_irany_text->text().trimmed().toInt(&number);
    return number ? std::optional<int>(value) : std::nullopt;
}

void LogEntryForm::szabaly_combo_Click() {
    const bool visible = received_sex_visible(combo_position(m_szabaly_combo));
    m_kapott_sex_label->setVisible(visible);
    m_kapott_sex_combo->setVisible(visible);
}

bool LogEntryForm::tavolsag_szamolo_rutin() {
    show_bearing();
    m_distance_locator = m_kapott_QRA_text->text();
    const int rule = combo_position(m_szabaly_combo);
    const std::string own_sex = to_core(m_station.sex_text());
    const std::string received_sex = to_core(m_kapott_sex_combo->currentText());
    double distance = 0.0;
    if (rule != static_cast<int>(ContestRule::yl_om)) {
        distance = qrb_distance(to_core(m_kapott_QRA_text->text()), m_station.read().QRA_text);
    }
    const QrbTexts texts =
        qrb_texts(rule, own_sex, received_sex, distance, to_core(m_szorzo_combo->currentText()));
    if (texts.status == QrbTexts::Status::bad_multiplier) {
        warn(m_dialogs, from_core(kMultiplierError));
        return false;
    }
    m_tavolsag_text->setText(from_core(texts.distance));
    m_pontszam_text->setText(from_core(texts.points));
    return true;
}

bool LogEntryForm::distance_due() const {
    return m_kapott_QRA_text->text() != m_distance_locator;
}

void LogEntryForm::kapott_QRA_text_LostFocus() {
    tavolsag_szamolo_rutin();
}

void LogEntryForm::Label12_Click() {
    m_dialogs.beep();
}

void LogEntryForm::follow_clock(const QString& now) {
    m_now = now;
    if (m_real_time_check->isChecked()) {
        m_log_ido->setText(now);
    }
}

void LogEntryForm::hold_real_time() {
    m_edit_open = true;
    m_saved_real_time = m_real_time_check->isChecked();
    m_real_time_check->setChecked(false);
}

void LogEntryForm::restore_real_time() {
    m_edit_open = false;
    m_real_time_check->setChecked(m_saved_real_time);
}

void LogEntryForm::abandon_edit() {
    if (m_edit_open) {
        restore_real_time();
    }
}

QsoEntry LogEntryForm::entry() const {
    QsoEntry e;
    e.log_ido = to_core(m_log_ido->displayText());
    e.kapott_hivojel_text = to_core(m_kapott_hivojel_text->text());
    e.kapott_riport_text = to_core(m_kapott_riport_text->text());
    e.kapott_sorszam_text = to_core(m_kapott_sorszam_text->text());
    e.kapott_QRA_text = to_core(m_kapott_QRA_text->text());
    e.kapott_sex_combo = to_core(m_kapott_sex_combo->currentText());
    e.kuldott_riport_text = to_core(m_kuldott_riport_text->text());
    e.kuldott_sorszam_text = to_core(m_kuldott_sorszam_text->text());
    e.mod_combo = to_core(m_mod_combo->currentText());
    e.tavolsag_text = to_core(m_tavolsag_text->text());
    e.pontszam_text = to_core(m_pontszam_text->text());
    e.log_sorszam_text = to_core(m_log_sorszam_text->text());
    return e;
}

void LogEntryForm::take_back(const std::string& line) {
    const auto take = [&line](QLineEdit* target, Column column) {
        target->setText(from_core(field(line, column)));
        // A callsign comes back with its trailing blanks; the field shows it from its start.
        target->setCursorPosition(0);
    };
    take(m_log_ido, log_columns::time);
    take(m_kapott_hivojel_text, log_columns::callsign);
    take(m_kapott_riport_text, log_columns::received_report);
    take(m_kapott_sorszam_text, log_columns::received_serial);
    take(m_kapott_QRA_text, log_columns::received_locator);
    take(m_kuldott_riport_text, log_columns::sent_report);
    take(m_kuldott_sorszam_text, log_columns::sent_serial);
    take(m_log_sorszam_text, log_columns::log_serial);
    take(m_tavolsag_text, log_columns::distance);
    take(m_pontszam_text, log_columns::points);
    // The distance came back with the line: Enter works it out again only after a new locator.
    m_distance_locator = m_kapott_QRA_text->text();
    show_bearing();
    m_ismert_label->clear();
}

void LogEntryForm::show_bearing() {
    const std::optional<int> bearing =
        locator_bearing(m_station.read().QRA_text, to_core(m_kapott_QRA_text->text()));
    m_irany_text->setText(bearing ? QString::number(*bearing) : QString());
}

void LogEntryForm::check_duplicate() {
    show_new();
    if (m_quiet_duplicate && m_kapott_hivojel_text->text() == m_quiet_callsign) {
        m_dupla_label->clear();
        return;
    }
    m_quiet_duplicate = false;
    const std::optional<LoggedCall> logged =
        m_log.find_callsign(to_core(m_kapott_hivojel_text->text()), to_core(m_log_sorszam_text->text()));
    if (!logged) {
        m_dupla_label->clear();
        return;
    }
    // "DUPLA! 12:05 00002": the time of day and the log serial of the earlier QSO.
    const QString time = from_core(logged->time).mid(11, 5);
    m_dupla_label->setText(QStringLiteral("DUPLA! %1 %2").arg(time, from_core(logged->serial)));
}

void LogEntryForm::quiet_duplicate_of_fields() {
    m_quiet_callsign = m_kapott_hivojel_text->text();
    m_quiet_duplicate = true;
}

void LogEntryForm::show_new() {
    if (m_worked == nullptr) {
        return;
    }
    QStringList news;
    if (m_worked->new_square(to_core(m_kapott_QRA_text->text()))) {
        news << QStringLiteral("ÚJ NÉGYZET");
    }
    if (m_worked->new_entity(to_core(m_kapott_hivojel_text->text()))) {
        news << QStringLiteral("ÚJ DXCC");
    }
    m_uj_label->setText(news.join(QStringLiteral("  ")));
}

std::optional<QString> LogEntryForm::fast_path_refusal() const {
    if (m_kapott_hivojel_text->text().trimmed().isEmpty()) {
        return QStringLiteral("Nincs hívójel.");
    }
    if (!QDateTime::fromString(m_log_ido->displayText(), QStringLiteral("yyyy-MM-dd/HH:mm:ss")).isValid()) {
        return QStringLiteral("Hiányos vagy hibás QSO idő.");
    }
    if (m_mod_combo->currentText() == from_core(kModes.front())) {
        return QStringLiteral("Nincs mód kiválasztva.");
    }
    if (!convertalas(to_core(m_kapott_QRA_text->text().trimmed()))) {
        return QStringLiteral("Hibás vagy hiányzó kapott QRA.");
    }
    // After "QSO szerkesztés" the serial is the edited QSO's: Enter would log it a second time.
    if (m_log.has_serial(to_core(m_log_sorszam_text->text()))) {
        return QStringLiteral("A(z) %1 sorszámú QSO már a LOG-ban van (QSO felülírás vagy Esc).")
            .arg(m_log_sorszam_text->text());
    }
    return std::nullopt;
}

std::vector<QLineEdit*> LogEntryForm::entry_fields() const {
    return {m_kapott_hivojel_text, m_kapott_sorszam_text, m_kapott_riport_text,
            m_kapott_QRA_text,     m_kuldott_riport_text, m_kuldott_sorszam_text};
}

void LogEntryForm::focus_callsign() {
    m_kapott_hivojel_text->setFocus(Qt::OtherFocusReason);
}

void LogEntryForm::check_time_behind() {
    const QDateTime time =
        QDateTime::fromString(m_log_ido->displayText(), QStringLiteral("yyyy-MM-dd/HH:mm:ss"));
    const QDateTime now = QDateTime::fromString(m_now, QStringLiteral("yyyy-MM-dd/HH:mm:ss"));
    if (!time.isValid() || !now.isValid()) {
        return; // a time half typed says nothing yet
    }
    const qint64 behind = time.secsTo(now);
    if (m_real_time_check->isChecked() || behind <= 10 * 60) {
        m_time_behind.withdraw(m_dialogs);
        return;
    }
    if (m_time_behind.told()) {
        return;
    }
    m_time_behind.tell(
        m_dialogs,
        QStringLiteral("A QSO ideje %1 perccel a pontos idő mögött jár, a Valós idő ki van kapcsolva.")
            .arg(behind / 60),
        NoticeKind::warning);
}

void LogEntryForm::kapott_hivojel_text_LostFocus() {
    if (!m_known_locators || !m_kapott_QRA_text->text().trimmed().isEmpty()) {
        return;
    }
    const std::optional<KnownLocatorHint> known = m_known_locators(m_kapott_hivojel_text->text());
    if (!known) {
        return;
    }
    // Selected, so that typing replaces it at once.
    m_kapott_QRA_text->setText(known->locator);
    m_kapott_QRA_text->selectAll();
    m_ismert_label->setText(known->hint);
}

void LogEntryForm::show_rate(const QString& now) {
    const std::optional<QsoRate> rate = qso_rate(m_log, to_core(now));
    m_qso_rate_label->setText(
        rate ? QStringLiteral("QSO/óra: %1   most: %2").arg(rate->last_hour).arg(rate->per_hour_now())
             : QString());
}

QString LogEntryForm::log_serial() const {
    return m_log_sorszam_text->text();
}

void LogEntryForm::pass_taken_serial(std::string_view serial) {
    if (to_core(m_log_sorszam_text->text()) == serial) {
        m_log_sorszam_text->setText(from_core(vardex::kovetkezo_sorszam_rutin(m_log).log_serial));
    }
}

QString LogEntryForm::received_locator() const {
    return m_kapott_QRA_text->text();
}

ScoringChoice LogEntryForm::scoring_choice() const {
    ScoringChoice scoring;
    scoring.own_locator = m_station.read().QRA_text;
    scoring.own_sex = m_station.sex_text ? to_core(m_station.sex_text()) : std::string();
    scoring.rule_index = combo_position(m_szabaly_combo);
    scoring.multiplier = to_core(m_szorzo_combo->currentText());
    return scoring;
}

QWidget* LogEntryForm::control(Control which) const {
    switch (which) {
    case Control::log_ido:
        return m_log_ido;
    case Control::real_time_check:
        return m_real_time_check;
    case Control::log_sorszam_text:
        return m_log_sorszam_text;
    case Control::mod_combo:
        return m_mod_combo;
    case Control::szorzo_combo:
        return m_szorzo_combo;
    case Control::szabaly_combo:
        return m_szabaly_combo;
    case Control::kapott_hivojel_text:
        return m_kapott_hivojel_text;
    case Control::kapott_riport_text:
        return m_kapott_riport_text;
    case Control::kapott_sorszam_text:
        return m_kapott_sorszam_text;
    case Control::kapott_QRA_text:
        return m_kapott_QRA_text;
    case Control::kapott_sex_combo:
        return m_kapott_sex_combo;
    case Control::kuldott_riport_text:
        return m_kuldott_riport_text;
    case Control::kuldott_sorszam_text:
        return m_kuldott_sorszam_text;
    case Control::tavolsag_text:
        return m_tavolsag_text;
    case Control::pontszam_text:
        return m_pontszam_text;
    case Control::ossz_pontszam_text:
        return m_ossz_pontszam_text;
    }
    return nullptr;
}

namespace {

// What an edit held of "Valós idő", kept beside the box.
constexpr const char* kSavedRealTime = "saved_real_time";

std::string key_of(const QObject* control) {
    return control->objectName().toStdString();
}

} // namespace

std::vector<QLineEdit*> LogEntryForm::kept_texts() const {
    return {m_log_ido,
            m_log_sorszam_text,
            m_kapott_hivojel_text,
            m_kapott_riport_text,
            m_kapott_sorszam_text,
            m_kapott_QRA_text,
            m_kuldott_riport_text,
            m_kuldott_sorszam_text,
            m_tavolsag_text,
            m_pontszam_text,
            m_irany_text};
}

std::vector<QComboBox*> LogEntryForm::kept_lists() const {
    return {m_mod_combo, m_szorzo_combo, m_szabaly_combo, m_kapott_sex_combo};
}

EntryState LogEntryForm::entry_state() const {
    EntryState state;
    for (const QLineEdit* field : kept_texts()) {
        state.values[key_of(field)] = to_core(field->text());
    }
    for (const QComboBox* list : kept_lists()) {
        state.values[key_of(list)] = to_core(list->currentText());
    }
    state.values[key_of(m_real_time_check)] = m_real_time_check->isChecked() ? "1" : "0";
    state.values[kSavedRealTime] = m_saved_real_time ? "1" : "0";
    return state;
}

void LogEntryForm::restore_entry_state(const EntryState& state) {
    const auto value = [&state](const std::string& name) -> const std::string* {
        const auto found = state.values.find(name);
        return found != state.values.end() ? &found->second : nullptr;
    };
    for (QComboBox* list : kept_lists()) {
        const std::string* text = value(key_of(list));
        if (text == nullptr) {
            continue;
        }
        const QString shown = from_core(*text);
        if (const int position = list->findText(shown); position >= 0) {
            select_entry(list, position);
        } else {
            list->setEditText(shown);
        }
    }
    szabaly_combo_Click();
    if (const std::string* ticked = value(key_of(m_real_time_check))) {
        m_real_time_check->setChecked(*ticked == "1");
    }
    if (const std::string* saved = value(kSavedRealTime)) {
        m_saved_real_time = *saved == "1";
    }
    for (QLineEdit* field : kept_texts()) {
        if (const std::string* text = value(key_of(field))) {
            field->setText(from_core(*text));
        }
    }
}

void LogEntryForm::watch_entry_state() {
    for (QLineEdit* field : kept_texts()) {
        connect(field, &QLineEdit::textChanged, this, &LogEntryForm::entry_state_changed);
    }
    for (QComboBox* list : kept_lists()) {
        connect(list, &QComboBox::currentTextChanged, this, &LogEntryForm::entry_state_changed);
    }
    connect(m_real_time_check, &QCheckBox::toggled, this, &LogEntryForm::entry_state_changed);
}

} // namespace vardex::gui
