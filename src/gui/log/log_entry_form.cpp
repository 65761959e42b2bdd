/*
 * Builds the entry fields of one QSO and keeps them in step with the log, the clock and the own
 * station's data. Values travel as text: the core rules return texts that are put into the fields,
 * entry() gathers the fields for the log, and take_back() spreads a log line over them again. The
 * list positions of mode and rule steer the multiplier, the reports and the scoring. Distance and
 * points are worked out when the locator field loses the focus, and m_distance_locator remembers
 * the locator they belong to. An edit of a logged QSO is bracketed by hold_real_time() and
 * restore_real_time() or abandon_edit().
 */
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

#include "core/geo/locator.hpp"
#include "core/log/entry_rules.hpp"
#include "core/text/text.hpp"
#include "gui/common/fixed_font.hpp"
#include "gui/common/key_filters.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// The list stays editable, so its text may match no entry. NoInsert keeps such typed text out of
// the entries, because other code relies on their positions (the rule's, the mode's, the
// multiplier's).
QComboBox* list_field(QWidget* parent, const QString& name, const std::vector<std::string>& entries) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFont(log_font());
    for (const auto& entry : entries) {
        combo->addItem(from_core(entry));
    }
    // Room for six wide characters of the log font, plus 40 pixels for the arrow and the frame.
    combo->setMinimumWidth(QFontMetrics(log_font()).horizontalAdvance(QStringLiteral("WWWWWW")) + 40);
    return combo;
}

// The buddy link lets a mnemonic in the caption move the focus: the "&h" of "Kapott &hívójel:"
// makes Alt+H jump to the callsign field.
QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Room above the text, so the accents of capitals (Ö, Ú) are not cut off.
    label->setContentsMargins(0, 3, 0, 0);
    return label;
}

} // namespace

// The order of building matters. TypingAids takes pointers to three line fields, so build_fields()
// comes first; the two layout builders place widgets that the aids own, so they come after it.
// `log` and `dialogs` are kept by reference and must outlive the form.
LogEntryForm::LogEntryForm(OperatorDialogs& dialogs, OwnStationAccess station, const ContestLog& log,
                           QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_station(std::move(station)), m_log(log) {
    setObjectName(QStringLiteral("log_entry_form"));
    build_fields();
    m_aids = new TypingAids(
        {m_kapott_hivojel_text, m_kapott_QRA_text, m_log_sorszam_text}, m_log,
        [this] { return m_station.read().QRA_text; }, this);

    auto* top = new QHBoxLayout;
    build_top_row(top);
    auto* grid = new QGridLayout;
    build_grid(grid);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(grid);

    // QComboBox emits activated when the user chooses an entry, not when code sets the index. Code
    // that selects an entry must therefore call the handler or emit the signal itself, as open()
    // and follow_radio_mode() do.
    connect(m_mod_combo, &QComboBox::activated, this, &LogEntryForm::mod_combo_Click);
    connect(m_szabaly_combo, &QComboBox::activated, this, &LogEntryForm::szabaly_combo_Click);
    connect(m_kapott_QRA_text, &QLineEdit::textChanged, this, &LogEntryForm::received_locator_changed);
    // Brings the sex field in line with the rule selected at the start. It needs the caption that
    // build_grid() stored in m_kapott_sex_label.
    szabaly_combo_Click();
    watch_entry_state();
}

// The locator field loses the focus also while the window is torn down; the distance must not
// run then, when the own-station fields may already be gone. The aids go first for the same
// reason.
LogEntryForm::~LogEntryForm() {
    delete m_locator_watcher;
    delete m_aids;
}

// Creates the widgets and their typing behaviour without placing them. The two tables hold
// pointers to members, so a new field of the same kind needs one more row here, and a place in a
// layout builder to be seen in position.
void LogEntryForm::build_fields() {
    // The line fields: object name, width in characters, what typing does.
    enum class Typing { upper_case, refused_with_beep, refused, as_typed };
    struct Line {
        QLineEdit* LogEntryForm::*field;
        const char* name;
        int characters;
        Typing typing;
    };
    static constexpr Line kLines[] = {
        {&LogEntryForm::m_log_ido, "log_ido", 19, Typing::as_typed},
        {&LogEntryForm::m_kapott_hivojel_text, "kapott_hivojel_text", 12, Typing::upper_case},
        {&LogEntryForm::m_kapott_riport_text, "kapott_riport_text", 3, Typing::upper_case},
        {&LogEntryForm::m_kapott_sorszam_text, "kapott_sorszam_text", 4, Typing::upper_case},
        {&LogEntryForm::m_kapott_QRA_text, "kapott_QRA_text", 6, Typing::upper_case},
        {&LogEntryForm::m_kuldott_riport_text, "kuldott_riport_text", 3, Typing::upper_case},
        {&LogEntryForm::m_kuldott_sorszam_text, "kuldott_sorszam_text", 4, Typing::upper_case},
        {&LogEntryForm::m_tavolsag_text, "tavolsag_text", 5, Typing::refused_with_beep},
        {&LogEntryForm::m_pontszam_text, "pontszam_text", 5, Typing::refused},
        {&LogEntryForm::m_ossz_pontszam_text, "ossz_pontszam_text", 6, Typing::refused},
    };
    for (const Line& line : kLines) {
        QLineEdit* field = log_line_field(this, QLatin1String(line.name), line.characters);
        // Fills the member named by the table row, so each field is usable by name after the loop.
        this->*line.field = field;
        switch (line.typing) {
        case Typing::upper_case:
            upper_case_typing(field);
            break;
        case Typing::refused_with_beep:
            refuse_typing(field, [this] { m_dialogs.beep(); });
            break;
        case Typing::refused:
            refuse_typing(field, {});
            break;
        case Typing::as_typed:
            break;
        }
    }
    // In this mask a "0" is a digit that may be missing, and an empty place shows as "_". Readers
    // of this field use displayText(), which keeps those places; text() would drop them and shift
    // what follows.
    m_log_ido->setInputMask(QStringLiteral("0000-00-00/00:00:00;_"));

    struct List {
        QComboBox* LogEntryForm::*field;
        const char* name;
        const std::vector<std::string>& entries;
    };
    const List lists[] = {
        {&LogEntryForm::m_mod_combo, "mod_combo", kModes},
        {&LogEntryForm::m_szorzo_combo, "szorzo_combo", kMultipliers},
        {&LogEntryForm::m_szabaly_combo, "szabaly_combo", kRules},
        {&LogEntryForm::m_kapott_sex_combo, "kapott_sex_combo", kSexes},
    };
    for (const List& list : lists) {
        this->*list.field = list_field(this, QLatin1String(list.name), list.entries);
    }

    m_real_time_check = new QCheckBox(tr("Valós idő"), this);
    m_real_time_check->setObjectName(QStringLiteral("real_time_check"));

    // The log serial stands out: large, red and centred.
    m_log_sorszam_text = new QLineEdit(this);
    m_log_sorszam_text->setObjectName(QStringLiteral("log_sorszam_text"));
    QFont serial_font = log_font();
    serial_font.setPointSize(24);
    m_log_sorszam_text->setFont(serial_font);
    QPalette red = m_log_sorszam_text->palette();
    red.setColor(QPalette::Text, QColor(220, 0, 0));
    m_log_sorszam_text->setPalette(red);
    m_log_sorszam_text->setAlignment(Qt::AlignCenter);
    // Wide enough for six digits in the large font, with 16 pixels over for the frame and margins.
    m_log_sorszam_text->setFixedWidth(QFontMetrics(serial_font).horizontalAdvance(QStringLiteral("000000")) +
                                      16);

    // Leaving the locator field works out the distance, even if the locator did not change. The
    // destructor deletes this watcher explicitly, so it needs its own member.
    m_locator_watcher = new FocusLossWatcher(m_kapott_QRA_text, [this] { kapott_QRA_text_LostFocus(); });
    m_kapott_QRA_text->installEventFilter(m_locator_watcher);
    // textEdited comes from the operator's typing and not from setText(), so filling the form from
    // a log line or moving the clock does not start the check.
    for (QLineEdit* field : entry_fields()) {
        connect(field, &QLineEdit::textEdited, this, &LogEntryForm::check_time_behind);
    }
    // Told once while the time lags; told again only after it caught up or the box was touched.
    connect(m_log_ido, &QLineEdit::textEdited, this, &LogEntryForm::check_time_behind);
    connect(m_real_time_check, &QCheckBox::toggled, this, [this] { m_time_behind.withdraw(m_dialogs); });
}

// Places widgets that build_fields() and the aids have already made; the captions are marked for
// translation here and translated by tr() in the loop.
void LogEntryForm::build_top_row(QBoxLayout* row) {
    row->addWidget(m_log_ido);
    row->addWidget(m_real_time_check);
    row->addSpacing(16);
    row->addWidget(m_log_sorszam_text);
    row->addSpacing(16);
    const std::pair<const char*, QComboBox*> lists[] = {{QT_TR_NOOP("Mód:"), m_mod_combo},
                                                        {QT_TR_NOOP("Szorzó:"), m_szorzo_combo},
                                                        {QT_TR_NOOP("Szabály:"), m_szabaly_combo}};
    for (const auto& [text, list] : lists) {
        row->addWidget(caption(this, tr(text), list));
        row->addWidget(list);
    }
    row->addSpacing(24);
    // The warnings have their own place, one above the other beside the tall serial, so that the
    // fields never move while the operator types and the row fits a narrow screen.
    auto* warnings = new QVBoxLayout;
    warnings->setSpacing(0);
    warnings->addWidget(m_aids->duplicate_label());
    warnings->addWidget(m_aids->new_label());
    row->addLayout(warnings);
    row->addStretch(1);
    row->addWidget(m_aids->rate_label());
}

// Each field under its caption: received values above, sent values and results below.
void LogEntryForm::build_grid(QGridLayout* grid) {
    // `row` is the caption's row and the field goes into the row below it, so the table uses rows
    // 0 and 2 while rows 1 and 3 hold the fields.
    struct Place {
        int row;
        int column;
        const char* caption;
        QWidget* field;
    };
    const Place places[] = {
        {0, 0, QT_TR_NOOP("Kapott &hívójel:"), m_kapott_hivojel_text},
        {0, 1, QT_TR_NOOP("Kapott sorszám:"), m_kapott_sorszam_text},
        {0, 2, QT_TR_NOOP("Kapott riport:"), m_kapott_riport_text},
        {0, 3, QT_TR_NOOP("Kapott QRA:"), m_kapott_QRA_text},
        {0, 4, QT_TR_NOOP("Kapott sex:"), m_kapott_sex_combo},
        {2, 0, QT_TR_NOOP("Küldött riport:"), m_kuldott_riport_text},
        {2, 1, QT_TR_NOOP("Küldött sorszám:"), m_kuldott_sorszam_text},
        {2, 2, QT_TR_NOOP("Távolság:"), m_tavolsag_text},
        {2, 3, QT_TR_NOOP("Irány:"), m_aids->bearing_field()},
        {2, 4, QT_TR_NOOP("Pontszám:"), m_pontszam_text},
        {2, 5, QT_TR_NOOP("Össz. pontszám:"), m_ossz_pontszam_text},
    };
    for (const Place& place : places) {
        QLabel* label = caption(this, tr(place.caption), place.field);
        grid->addWidget(label, place.row, place.column);
        grid->addWidget(place.field, place.row + 1, place.column);
        // Two captions are needed later: one takes clicks, the other is hidden together with its
        // field. Both must be in the table, since they are used right after the loop without a
        // check.
        if (place.field == m_kapott_hivojel_text) {
            m_Label12 = label;
        } else if (place.field == m_kapott_sex_combo) {
            m_kapott_sex_label = label;
        }
    }
    m_Label12->setObjectName(QStringLiteral("Label12"));
    m_Label12->installEventFilter(new ClickWatcher(m_Label12, [this] { Label12_Click(); }));
    m_kapott_sex_label->setObjectName(QStringLiteral("kapott_sex_label"));
    // Takes rows 0 and 1 of columns 5 and 6, above the total score at row 2, column 5. Column 6
    // absorbs spare width, and the completion list runs beside all four rows in column 7.
    grid->addWidget(m_aids->known_label(), 0, 5, 2, 2);
    grid->setColumnStretch(6, 1);
    grid->addWidget(m_aids->call_completion(), 0, 7, 4, 1);
}

// Resets the form for a log. The mode handler still sees the rule selected before, and may set a
// multiplier from it, so the multiplier is put back to its first entry afterwards.
// log_inic_rutin() reads the mode's position and has to follow the mode's reset.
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

// Prepares the fields for the next QSO from the log and the selected mode. The time, the lists and
// the total score are left as they are, so the operator's mode and rule carry over to the next
// QSO.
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
    m_aids->clear_bearing();
    m_aids->clear_hint();
    // The cleared distance belongs to no locator: the next QSO's is worked out whatever it is,
    // the same locator as the last QSO's included, and none at all (the YL-OM rule scores
    // without one).
    m_distance_locator.reset();
}

// Renews the two serials alone; a callsign or a report already typed stays.
void LogEntryForm::kovetkezo_sorszam_rutin(const ContestLog& log) {
    const NextSerial next = vardex::kovetkezo_sorszam_rutin(log);
    m_log_sorszam_text->setText(from_core(next.log_serial));
    m_kuldott_sorszam_text->setText(from_core(next.sent_serial));
}

void LogEntryForm::ossz_pontszam_szamolas(const ContestLog& log) {
    m_ossz_pontszam_text->setText(from_core(vardex::total_score_text(log, m_repeat_rule)));
}

// A pair of rule and mode may have no multiplier of its own; the operator's choice then stays.
void LogEntryForm::mod_combo_Click() {
    if (const auto multiplier =
            multiplier_for(combo_position(m_szabaly_combo), combo_position(m_mod_combo))) {
        // The multiplier counts from one and the list from zero: 1 selects entry 0, 3 selects
        // entry 2.
        select_entry(m_szorzo_combo, *multiplier - 1);
    }
}

// A mode missing from the list is ignored, and the current one is not selected again, so repeated
// reports of the same mode do not overwrite a multiplier the operator chose by hand.
void LogEntryForm::follow_radio_mode(const QString& mode) {
    const int position = m_mod_combo->findText(mode);
    if (position < 0 || m_mod_combo->currentText() == mode) {
        return;
    }
    select_entry(m_mod_combo, position);
    // Runs the handlers of a user's pick, mod_combo_Click() among them, so the multiplier follows
    // the radio too.
    Q_EMIT m_mod_combo->activated(position);
}

void LogEntryForm::szabaly_combo_Click() {
    const bool visible = received_sex_visible(combo_position(m_szabaly_combo));
    m_kapott_sex_label->setVisible(visible);
    m_kapott_sex_combo->setVisible(visible);
}

// Works out bearing, distance and points from the fields as they stand. With a bad multiplier it
// returns false and leaves the old distance and points on show; `telling` is passed on to refuse()
// with the message.
bool LogEntryForm::tavolsag_szamolo_rutin(Telling telling) {
    m_aids->show_bearing();
    // Noted before the calculation can fail, so after a refused multiplier distance_due() is false
    // for this locator as well.
    m_distance_locator = m_kapott_QRA_text->text();
    const int rule = combo_position(m_szabaly_combo);
    const std::string own_sex = to_core(m_station.sex_text());
    const std::string received_sex = to_core(m_kapott_sex_combo->currentText());
    double distance = 0.0;
    // The YL-OM rule does not score by distance: the locators are not read for it and qrb_texts()
    // gets 0.
    if (rule != static_cast<int>(ContestRule::yl_om)) {
        distance = qrb_distance(to_core(m_kapott_QRA_text->text()), m_station.read().QRA_text);
    }
    const QrbTexts texts =
        qrb_texts(rule, own_sex, received_sex, distance, to_core(m_szorzo_combo->currentText()));
    if (texts.status == QrbTexts::Status::bad_multiplier) {
        refuse(m_dialogs, telling, from_core(message_text(MessageCode::multiplier_error)));
        return false;
    }
    m_tavolsag_text->setText(from_core(texts.distance));
    m_pontszam_text->setText(from_core(texts.points));
    return true;
}

// An empty m_distance_locator differs from every text, the empty one included, so after
// log_inic_rutin() the distance is due even with no locator typed. Otherwise it is due once the
// text differs from the one last worked out or taken back.
bool LogEntryForm::distance_due() const {
    return m_kapott_QRA_text->text() != m_distance_locator;
}

void LogEntryForm::kapott_QRA_text_LostFocus() {
    tavolsag_szamolo_rutin();
}

void LogEntryForm::Label12_Click() {
    m_dialogs.beep();
}

// The time is remembered even with the box off, because check_time_behind() measures the typed
// time against it.
void LogEntryForm::follow_clock(const QString& now) {
    m_now = now;
    if (m_real_time_check->isChecked()) {
        m_log_ido->setText(now);
    }
}

// Freezes the time field while a logged QSO is edited, so that clock ticks do not overwrite its
// time. Each call needs its restore first: a second one in a row would save the box as already
// switched off.
void LogEntryForm::hold_real_time() {
    m_edit_open = true;
    m_saved_real_time = m_real_time_check->isChecked();
    m_real_time_check->setChecked(false);
}

void LogEntryForm::restore_real_time() {
    m_edit_open = false;
    m_real_time_check->setChecked(m_saved_real_time);
}

// Does nothing when no edit is open, so the saved state of the box cannot replace the operator's
// present choice.
void LogEntryForm::abandon_edit() {
    if (m_edit_open) {
        restore_real_time();
    }
}

// Copies the texts as shown, with no check or trimming here. The time comes from displayText(), so
// a missing digit reaches the entry as "_" in its own place.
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

// Fills the line fields from the fixed columns of a log line, the log serial included. Mode,
// multiplier, rule and sex lists are not touched; LogPanel::take_back_mode() handles the mode.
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
    m_aids->show_bearing();
    m_aids->clear_hint();
}

// The first reason found is returned, in the order of the checks, and nullopt means no objection.
// The fields are not changed.
std::optional<QString> LogEntryForm::fast_path_refusal() const {
    if (m_kapott_hivojel_text->text().trimmed().isEmpty()) {
        return tr("Nincs hívójel.");
    }
    // A time with a "_" left in it does not parse, nor does a date such as 2023-02-30.
    if (!QDateTime::fromString(m_log_ido->displayText(), QStringLiteral("yyyy-MM-dd/HH:mm:ss")).isValid()) {
        return tr("Hiányos vagy hibás QSO idő.");
    }
    // The first entry of the mode list stands for no mode chosen.
    if (m_mod_combo->currentText() == from_core(kModes.front())) {
        return tr("Nincs mód kiválasztva.");
    }
    if (!received_locator_valid()) {
        return tr("Hibás vagy hiányzó kapott QRA.");
    }
    // The line keeps four places of a serial and cuts the rest ("10005" goes in as "1000"): the
    // offered sent serial passes 9999 once the log holds 9999 QSOs, a received one may be mistyped.
    const std::pair<const QLineEdit*, QString> serials[] = {
        {m_kapott_sorszam_text, tr("A kapott sorszám (%1) nem fér el négy jegyen.")},
        {m_kuldott_sorszam_text, tr("A küldött sorszám (%1) nem fér el négy jegyen.")}};
    for (const auto& [serial, refusal] : serials) {
        // Written in five places, a value that fits four ends in the blank that fills the fifth.
        if (numeric_rule(to_core(serial->text()), 4, 5).back() != ' ') {
            return refusal.arg(serial->text().trimmed());
        }
    }
    // After "QSO szerkesztés" the serial is the edited QSO's: Enter would log it a second time.
    if (m_log.has_serial(to_core(m_log_sorszam_text->text()))) {
        return tr("A(z) %1 sorszámú QSO már a LOG-ban van (QSO felülírás vagy Esc).")
            .arg(m_log_sorszam_text->text());
    }
    return std::nullopt;
}

bool LogEntryForm::received_locator_valid() const {
    return convertalas(to_core(m_kapott_QRA_text->text().trimmed())).has_value();
}

// The fields the operator types a QSO into; the time, the log serial and the calculated fields are
// left out. The pointers are valid only after build_fields() has made the fields.
std::vector<QLineEdit*> LogEntryForm::entry_fields() const {
    return {m_kapott_hivojel_text, m_kapott_sorszam_text, m_kapott_riport_text,
            m_kapott_QRA_text,     m_kuldott_riport_text, m_kuldott_sorszam_text};
}

void LogEntryForm::focus_callsign() {
    m_kapott_hivojel_text->setFocus(Qt::OtherFocusReason);
}

// Warns when the typed time lags more than ten minutes behind the clock while the box is off. With
// 12:00:00 typed, a clock at 12:10:00 gives 600 seconds and no warning; 12:11:30 gives 690 and a
// warning of 11 minutes. A time ahead of the clock gives a negative value and withdraws the
// warning.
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
    // Already on show: further typing must not repeat it, so the minutes in the text stay those of
    // the first telling.
    if (m_time_behind.told()) {
        return;
    }
    m_time_behind.tell(
        m_dialogs,
        tr("A QSO ideje %1 perccel a pontos idő mögött jár, a Valós idő ki van kapcsolva.").arg(behind / 60),
        NoticeKind::warning);
}

QString LogEntryForm::log_serial() const {
    return m_log_sorszam_text->text();
}

// Moves the offered log serial on when a line from elsewhere took it. The line must already be in
// m_log, as the next serial is counted from there; the callers in LogPanel add it first. Any other
// serial in the field, such as that of a QSO under edit, is left alone.
void LogEntryForm::pass_taken_serial(std::string_view serial) {
    if (to_core(m_log_sorszam_text->text()) != serial) {
        return;
    }
    // The sent serial moves on with it while no QSO is being typed and it is the one offered
    // beside the taken log serial ("1" beside "00001"): one already given on the air, or typed
    // by the operator, stays.
    const bool untouched = m_kapott_hivojel_text->text().trimmed().isEmpty() &&
                           m_kapott_sorszam_text->text().trimmed().isEmpty() &&
                           m_kapott_QRA_text->text().trimmed().isEmpty();
    const auto taken = parse_number(serial);
    const auto sent = parse_number(to_core(m_kuldott_sorszam_text->text().trimmed()));
    // Compared as numbers, since the two are written differently: "00012" and "12" match, while a
    // sent serial of "15" beside "00012" stays. Text that is no number never counts as offered.
    const bool sent_offered = untouched && taken && sent && *taken == *sent;
    const NextSerial next = vardex::kovetkezo_sorszam_rutin(m_log);
    m_log_sorszam_text->setText(from_core(next.log_serial));
    if (sent_offered) {
        m_kuldott_sorszam_text->setText(from_core(next.sent_serial));
    }
}

QString LogEntryForm::received_locator() const {
    return m_kapott_QRA_text->text();
}

// A copy of the scoring inputs at this moment; a later change of the lists or the station's data
// does not reach a copy already taken.
ScoringChoice LogEntryForm::scoring_choice() const {
    ScoringChoice scoring;
    scoring.own_locator = m_station.read().QRA_text;
    scoring.own_sex = m_station.sex_text ? to_core(m_station.sex_text()) : std::string();
    scoring.rule_index = combo_position(m_szabaly_combo);
    scoring.multiplier = to_core(m_szorzo_combo->currentText());
    return scoring;
}

// Hands out a field as a plain QWidget, so a caller that needs the combo or line edit casts it and
// checks the result. The switch has no default, which lets a compiler warn about an enumerator
// without a case.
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

} // namespace vardex::gui
