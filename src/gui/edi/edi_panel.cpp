/*
 * Calculates the claimed results from the contest log, composes the EDI report from them and saves
 * or loads both. Each step works on what the one before left in the panel: a calculation fills the
 * result sub-panel, the report command reads that into the text box, and saving takes the box as
 * it stands. A later change to the results therefore reaches the report only when it is composed
 * again. The log, data sheet and DXCC table are fetched through m_sources when needed. m_lookup is
 * filled by edi_dxcc_lista_toltes(), not by the constructor, so that call belongs before a
 * calculation that needs the table.
 */
#include "gui/edi/edi_panel.hpp"

#include <iterator>
#include <optional>
#include <string>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/edi/ascii_form.hpp"
#include "core/edi/edi_check.hpp"
#include "core/edi/edi_report.hpp"
#include "core/results/claimed_results.hpp"
#include "gui/common/fixed_font.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/panel_files.hpp"
#include "gui/edi/result_sub_panel.hpp"
#include "texts/edi_finding_text.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// The owner becomes the Qt parent and deletes the button; the name is the object name by which it
// can be found.
QPushButton* make_button(QWidget* owner, const QString& caption, const char* name) {
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// Why the EDI check found a line wrong, for the operator.
QString reason_text(vardex::EdiFindingCode code) {
    using Code = vardex::EdiFindingCode;
    // There is no default case, so a compiler that checks enum switches can point out a code added
    // without a text.
    switch (code) {
    case Code::first_line:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "az első sor nem [REG1TEST;1]");
    case Code::not_a_key_line:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem KULCS=érték sor");
    case Code::unknown_key:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "ismeretlen kulcs");
    case Code::repeated_key:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "a kulcs többször szerepel");
    case Code::missing_key:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "hiányzó kulcs");
    case Code::bad_dates:
        return QCoreApplication::translate(
            "vardex::gui::EdiPanel", "nem két dátum (ééééhhnn;ééééhhnn), az első nem lehet a második után");
    case Code::bad_callsign:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem hívójel");
    case Code::bad_locator:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem 6 karakteres QTH lokátor");
    case Code::unknown_band:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "ismeretlen sávnév");
    case Code::bad_numbers:
        return QCoreApplication::translate("vardex::gui::EdiPanel",
                                           "nem \";\"-vel elválasztott egész számok");
    case Code::bad_odx:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem hívójel;lokátor;távolság");
    case Code::missing_remarks:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "hiányzik a [Remarks] sor a QSO-k előtt");
    case Code::missing_records:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "hiányzik a [QSORecords;N] sor");
    case Code::bad_record_count:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "N nem a következő QSO-sorok száma");
    case Code::field_count:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "a QSO-sor nem pontosan 15 mezőből áll");
    case Code::record_date:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem ééhhnn dátum a TDate napjain belül");
    case Code::record_time:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem óópp időpont");
    case Code::mode_code:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem 0-9 üzemmódkód");
    case Code::points:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem egész szám");
    case Code::new_mark:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem \"N\" és nem üres");
    case Code::duplicate_mark:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem \"D\" és nem üres");
    case Code::missing_end:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "hiányzik az [END;...] sor");
    case Code::text_after_end:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "szöveg az [END;...] sor után");
    case Code::line_end:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "a sor vége nem CR LF");
    case Code::non_ascii:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem 7 bites ASCII karakter");
    case Code::bad_report:
        return QCoreApplication::translate(
            "vardex::gui::EdiPanel",
            "nem RS(T) riport (59, 599, 59s); a dB riportot (-05) a kiértékelő elutasítja");
    case Code::claim_disagrees:
        return QCoreApplication::translate("vardex::gui::EdiPanel", "nem egyezik a QSO-sorokkal");
    }
    // Reached by a code that has no case above; the finding is then still listed, with the reason
    // finding_reason() gives.
    return QString::fromUtf8(vardex::finding_reason(code));
}

// The record field's name for the operator, or the key as the format names it.
QString field_name(const std::string& field) {
    // Paired by position with kEdiRecordFields: a match at position 9 gives "lokátor". A field
    // added or moved there needs the same change here, and this list must never be the shorter
    // one, or the index would run past its end.
    static const char* const kNames[15] = {QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "dátum"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "idő"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "hívójel"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "üzemmód"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "adott riport"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "adott sorszám"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "vett riport"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "vett sorszám"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "kód"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "lokátor"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "pont"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "új kód"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "új lokátor"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "új DXCC"),
                                           QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "dupla")};
    for (std::size_t i = 0; i < std::size(vardex::kEdiRecordFields); ++i) {
        if (field == vardex::kEdiRecordFields[i]) {
            return QCoreApplication::translate("vardex::gui::EdiPanel", kNames[i]);
        }
    }
    // Keys of the report's head are not in the record list and are shown as they stand in the
    // file.
    return from_core(field);
}

// One finding as a line of the list: "sor 5, PWWLo: nem 6 karakteres QTH lokátor (JN97)".
QString finding_line(const vardex::EdiFinding& finding) {
    const QString reason = reason_text(finding.code);
    // A key finding's value is the key itself, already named.
    const bool valued = !finding.value.empty() && finding.value != finding.field;
    const QString value = from_core(finding.value);
    if (finding.field.empty()) {
        // Reason and value go in through one arg() call, which fills its markers in a single pass,
        // so a "%" followed by a digit in a text taken from the report is not mistaken for a
        // marker. The same holds for the field below.
        return valued ? QCoreApplication::translate("vardex::gui::EdiPanel", "sor %1: %2 (%3)")
                            .arg(finding.line)
                            .arg(reason, value)
                      : QCoreApplication::translate("vardex::gui::EdiPanel", "sor %1: %2")
                            .arg(finding.line)
                            .arg(reason);
    }
    const QString field = field_name(finding.field);
    return valued ? QCoreApplication::translate("vardex::gui::EdiPanel", "sor %1, %2: %3 (%4)")
                        .arg(finding.line)
                        .arg(field, reason, value)
                  : QCoreApplication::translate("vardex::gui::EdiPanel", "sor %1, %2: %3")
                        .arg(finding.line)
                        .arg(field, reason);
}

// The sub-panels' options, by their number.
constexpr const char* kSubPanels[] = {QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "Eredmények"),
                                      QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "Jegyzőkönyv")};

// The commands in the order they take the keyboard focus: the strip's before the repeat box,
// the strip's after it (at the right), and the report's under its text.
enum class Place { strip_left, strip_right, report };
// Caption and tip are only marked for translation here and are translated when the button is made.
// A null tip means no tooltip.
struct Command {
    const char* name;
    const char* caption;
    void (EdiPanel::*click)();
    Place place;
    const char* tip;
};
// Within one place the order of the rows is both the order on screen and the Tab order. A new
// command needs only a row here and its slot, as add_commands() makes and connects the button.
constexpr Command kCommands[] = {
    {"edi_calculate_cmd", QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "Eredm. kiszámolás"),
     &EdiPanel::edi_calculate_cmd_Click, Place::strip_left, nullptr},
    {"edi_riport_cmd", QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "Jkönyv készités"),
     &EdiPanel::edi_riport_cmd_Click, Place::strip_left, nullptr},
    {"edi_save_cmd", QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "Eredmény mentés"),
     &EdiPanel::edi_save_cmd_Click, Place::strip_right, nullptr},
    {"edi_load_cmd", QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "Eredmény beolvasás"),
     &EdiPanel::edi_load_cmd_Click, Place::strip_right, nullptr},
    {"edi_erase_cmd", QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "Eredmény törlés"),
     &EdiPanel::edi_erase_cmd_Click, Place::strip_right, nullptr},
    {"edi_save_riport_cmd", QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "Jegyzőkönyv mentés"),
     &EdiPanel::edi_save_riport_cmd_Click, Place::report, nullptr},
    {"edi_ascii_cmd", QT_TRANSLATE_NOOP("vardex::gui::EdiPanel", "ASCII-re"), &EdiPanel::edi_ascii_cmd_Click,
     Place::report,
     QT_TRANSLATE_NOOP("vardex::gui::EdiPanel",
                       "Az ékezetes és más nem ASCII betűk helyére alapbetűjük, ennek híján \"?\" kerül")},
};

// The commands of one place, made in the table's order, each connected to its slot.
void add_commands(EdiPanel* panel, Place place, QWidget* owner, QBoxLayout* row) {
    for (const Command& command : kCommands) {
        if (command.place != place) {
            continue;
        }
        // The table marks its texts for the context "vardex::gui::EdiPanel", the one
        // EdiPanel::tr() searches. Looked up in another context they would stay untranslated.
        QPushButton* button = make_button(owner, EdiPanel::tr(command.caption), command.name);
        if (command.tip != nullptr) {
            button->setToolTip(EdiPanel::tr(command.tip));
        }
        QObject::connect(button, &QPushButton::clicked, panel, command.click);
        row->addWidget(button);
    }
}

} // namespace

// Makes the widgets in the order Tab should visit them, since Qt chains the focus by creation,
// then connects them and puts the panel into its erased state. `dialogs` is kept by reference and
// has to outlive the panel.
EdiPanel::EdiPanel(OperatorDialogs& dialogs, vardex::AppPaths paths, EdiPanelSources sources, QWidget* parent)
    : QGroupBox(tr("EDIF készitése"), parent), m_dialogs(dialogs), m_paths(std::move(paths)),
      m_sources(std::move(sources)) {
    setObjectName(QStringLiteral("riport_keret"));

    auto* strip = new QHBoxLayout;
    m_valaszto = new QButtonGroup(this);
    m_valaszto->setObjectName(QStringLiteral("edi_valaszto"));
    // The id of each option is its position in kSubPanels, 0 for the results and 1 for the report.
    // edi_valaszto_Click() and select_sub_panel() rely on these numbers, so reordering the table
    // means changing them too.
    for (int id = 0; id < static_cast<int>(std::size(kSubPanels)); ++id) {
        auto* option = new QRadioButton(tr(kSubPanels[id]), this);
        option->setObjectName(QStringLiteral("edi_valaszto_%1").arg(id));
        m_valaszto->addButton(option, id);
        strip->addWidget(option);
    }
    strip->addSpacing(16);
    add_commands(this, Place::strip_left, this, strip);
    m_repeat_check = new QCheckBox(tr("Ismétlés: 0 pont, D jelölés"), this);
    m_repeat_check->setObjectName(QStringLiteral("ismetles_check"));
    m_repeat_check->setToolTip(tr("Bejelölve az ismételt hívójelű QSO a LOG-ban marad, 0 pontot "
                                  "kap, és a jegyzőkönyvben D jelölést; jelöletlenül "
                                  "a számolás megáll az ismétléseknél."));
    strip->addWidget(m_repeat_check);
    strip->addStretch(1);
    // Made after the repeat box, so that Tab reaches them after it, in the order they stand.
    auto* strip_right = new QHBoxLayout;
    add_commands(this, Place::strip_right, this, strip_right);
    strip->addLayout(strip_right);

    m_result = new ResultSubPanel(this);

    m_riport = new QGroupBox(tr("Jegyzőkönyv"), this);
    m_riport->setObjectName(QStringLiteral("edi_riport_keret"));
    m_riport_text = new QPlainTextEdit(m_riport);
    m_riport_text->setObjectName(QStringLiteral("edi_riport_text"));
    m_riport_text->setFont(courier_new_font());
    m_riport_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_riport_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_riport_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons: the report's own fields are separated by ";", never by tabs.
    m_riport_text->setTabChangesFocus(true);
    auto* riport_column = new QVBoxLayout(m_riport);
    riport_column->addWidget(m_riport_text, 1);
    auto* riport_buttons = new QHBoxLayout;
    add_commands(this, Place::report, m_riport, riport_buttons);
    riport_buttons->addStretch(1);
    riport_column->addLayout(riport_buttons);

    // The lookup list is never shown; the operator neither sees nor uses it.
    m_dxcc_lista = new QListWidget(this);
    m_dxcc_lista->setObjectName(QStringLiteral("dxcc_lista"));
    m_dxcc_lista->setUniformItemSizes(true);
    // The list is a child of the panel but in no layout; unless hidden it would appear over the
    // other widgets in the top left corner.
    m_dxcc_lista->hide();

    // Both sub-panels take the same place; one of them shows at a time.
    auto* place = new QGridLayout;
    place->addWidget(m_result, 0, 0);
    place->addWidget(m_riport, 0, 0);

    auto* column = new QVBoxLayout(this);
    column->addLayout(strip);
    column->addLayout(place, 1);

    // idClicked comes from the operator's clicks only; code that switches the sub-panel goes
    // through select_sub_panel().
    connect(m_valaszto, &QButtonGroup::idClicked, this, &EdiPanel::edi_valaszto_Click);
    // Connected to clicked and not toggled, so set_repeat_rule() can set the box without this
    // being taken for the operator's change.
    connect(m_repeat_check, &QCheckBox::clicked, this, &EdiPanel::repeat_rule_changed);

    // Before any calculation the results hold the erase values and their sub-panel shows.
    edi_erase_rutin();
    select_sub_panel(0);
}

// Loads the DXCC table into the hidden list and into m_lookup from the same lines, so both agree.
// The table is read only here; after it changes, this has to run again before calculations use the
// new one. Repeated calls replace the old content.
void EdiPanel::edi_dxcc_lista_toltes() {
    std::vector<std::string> lines = vardex::edi_dxcc_lista_toltes(m_sources.dxcc_table());
    m_dxcc_lista->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        items.append(from_core(line));
    }
    m_dxcc_lista->addItems(items);
    // An empty table leaves the list without a current row.
    if (m_dxcc_lista->count() > 0) {
        m_dxcc_lista->setCurrentRow(0);
    }
    // Comes last because the lines are moved away; the loop above still needs them.
    m_lookup = vardex::DxccLookup(std::move(lines));
}

// Calculates from the log as it stands now and puts the outcome into the result sub-panel. Repeats
// are handled by the check box: unticked, a repeated callsign ends the run before anything is
// stored; ticked, the rule goes to the calculation and the repeat message is skipped.
void EdiPanel::edi_calculate_cmd_Click() {
    const vardex::ContestLog& log = m_sources.contest_log();
    const vardex::RepeatRule rule = repeat_rule();
    // The score text of the source is taken when one is supplied, so the sheet agrees with it;
    // otherwise the score is summed from the log.
    const std::string total_score = m_sources.total_score_text ? to_core(m_sources.total_score_text())
                                                               : vardex::ossz_pontszam_szamolas(log);
    vardex::ClaimedResults results =
        vardex::calculate_claimed_results(log.lines(), m_lookup, total_score, rule);

    // Refusing repeats, the duplicate check tells its finding in every case and a repeated
    // callsign stops everything; the refusal names every repeat.
    if (rule == vardex::RepeatRule::refuse) {
        // Jumps to the repeat before the message opens, so the operator sees the line in question
        // behind it. The callback is optional.
        if (results.dupe_check.found && m_sources.select_log_line) {
            m_sources.select_log_line(results.dupe_check.position);
        }
        m_dialogs.beep();
        m_dialogs.message(from_core(message_text(vardex::repeats_message(results.repeated_serials))));
        if (results.dupe_check.found) {
            // Leaves the earlier results, lists and records as they were. Without a repeat the
            // message is only information and the calculation goes on.
            return;
        }
    }

    // Starts from the sheet the panel holds and not from a blank one, so whatever
    // apply_claimed_results() does not write keeps its value.
    vardex::ResultSheet sheet = m_result->result_sheet();
    vardex::apply_claimed_results(results, sheet);
    m_result->set_result_sheet(sheet);
    m_result->set_count_lists(results.wwl_list, results.dxcc_list, results.exchange_list);
    // These are the records the report is composed from later. They are moved, so
    // results.qso_lista must not be read after this line; the other members of `results` stay
    // usable.
    m_result->set_qso_lista(std::move(results.qso_lista));
    // Told only after the results are in place: an unknown DXCC warns but stops nothing.
    if (!results.unknown_dxcc.empty()) {
        m_dialogs.beep();
        m_dialogs.message(from_core(message_text(vardex::unknown_dxcc_message(results.unknown_dxcc))));
    }
    select_sub_panel(0);
}

// Composes the report afresh from the data sheet and the result sub-panel. It replaces the whole
// text of the box, along with any edits made there.
void EdiPanel::edi_riport_cmd_Click() {
    const std::string text = vardex::edi_riport_osszeallitas(m_sources.data_sheet(), m_result->result_sheet(),
                                                             m_result->qso_records());
    // The box keeps its lines apart by its own breaks; saving puts CR LF back.
    QString shown = from_core(text);
    // "A\r\nB" becomes "A\nB" here, and save_riport() turns it back. The two steps belong
    // together.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_riport_text->setPlainText(shown);
    select_sub_panel(1);
}

void EdiPanel::edi_save_riport_cmd_Click() {
    // Saves the text of the box, not a newly composed report, so the operator's edits and the
    // ASCII conversion reach the file.
    save_riport(m_riport_text->toPlainText());
}

void EdiPanel::edi_ascii_cmd_Click() {
    // Converts the text in the box itself, so the operator sees the result before saving.
    // setPlainText() also drops the undo history; the accented text comes back only by composing
    // the report again.
    m_riport_text->setPlainText(from_core(vardex::to_ascii(to_core(m_riport_text->toPlainText()))));
}

// Checks the report, lets the operator decide about any findings, and only then asks for a file
// name. Findings do not forbid saving, and answering No ends it with nothing written.
void EdiPanel::save_riport(const QString& text) {
    QString file_text = text;
    // Expects bare line feeds, as toPlainText() gives them: "A\nB" becomes "A\r\nB". A text that
    // already had CR LF would end up with a doubled CR.
    file_text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::string bytes = to_core(file_text);

    // The check runs on the very bytes that are written below, after the line ends and the
    // encoding are settled, so its line numbers fit the saved file.
    const std::vector<vardex::EdiFinding> findings = vardex::check_edi(bytes);
    if (!findings.empty()) {
        QStringList items;
        items.reserve(static_cast<qsizetype>(findings.size()));
        for (const vardex::EdiFinding& finding : findings) {
            items << finding_line(finding);
        }
        // %n is replaced by the number of findings, which also selects the plural form in a
        // translation.
        const QString lead =
            tr("A jegyzőkönyv ellenőrzése %n hibát talált:", nullptr, static_cast<int>(findings.size()));
        if (!m_dialogs.confirm_list(lead, items, tr("Menti így is?"))) {
            return;
        }
    }

    const QString file_path = ask_file_name(m_dialogs, m_paths.report_dir, QStringLiteral("edi"), kSaveMode);
    // An empty path means the operator cancelled or declined to overwrite; there is nothing more
    // to tell.
    if (file_path.isEmpty()) {
        return;
    }
    save_and_tell(m_dialogs, file_path, bytes);
}

void EdiPanel::edi_save_cmd_Click() {
    const QString file_path = ask_file_name(m_dialogs, m_paths.temp_dir, QStringLiteral("txt"), kSaveMode);
    if (file_path.isEmpty()) {
        return;
    }
    // The sheet is read after the file dialog has closed. save_and_tell() reports success and
    // failure alike, so its result is not needed here.
    save_and_tell(m_dialogs, file_path, vardex::compose_result_file(result_sheet()));
}

void EdiPanel::edi_load_cmd_Click() {
    const QString file_path = ask_file_name(m_dialogs, m_paths.temp_dir, QStringLiteral("txt"), kOpenMode);
    if (file_path.isEmpty()) {
        return;
    }
    const std::optional<std::string> bytes =
        read_or_tell(m_dialogs, file_path, vardex::read_limits::result_file);
    // read_or_tell() has already shown the reason, so this leaves without a second message.
    if (!bytes) {
        return;
    }
    const vardex::ResultFileRead read = vardex::parse_result_file(*bytes);
    // The sheet is replaced only in the last two cases. A control byte or a bad format leaves the
    // present results alone, while a file without its end mark is taken as far as it was read and
    // the operator is told. A full success gives just a beep.
    switch (read.outcome) {
    case vardex::ResultFileRead::Outcome::control_byte:
        tell_junk_line(m_dialogs, file_path, read.bad_line);
        return;
    case vardex::ResultFileRead::Outcome::bad_format:
        m_dialogs.beep();
        m_dialogs.message(tr("Bad format!"));
        return;
    case vardex::ResultFileRead::Outcome::end_not_found:
        set_result_sheet(read.sheet);
        m_dialogs.beep();
        m_dialogs.message(tr("End not found!"));
        return;
    case vardex::ResultFileRead::Outcome::ok:
        set_result_sheet(read.sheet);
        m_dialogs.beep();
        return;
    }
}

void EdiPanel::edi_erase_cmd_Click() {
    if (ask(m_dialogs, tr("Erase result data?"))) {
        edi_erase_rutin();
    }
}

// Erases without asking, since the constructor uses it as well; the question to the operator
// belongs in edi_erase_cmd_Click().
void EdiPanel::edi_erase_rutin() {
    m_result->set_result_sheet(vardex::edi_erase_values());
}

void EdiPanel::edi_keret_eltuntetes() {
    m_result->hide();
    m_riport->hide();
}

void EdiPanel::edi_valaszto_Click(int index) {
    // Both sub-panels share one grid cell, so both are hidden before one is shown; otherwise they
    // would lie on top of each other. An index other than 0 or 1 leaves the place empty.
    edi_keret_eltuntetes();
    if (index == 0) {
        m_result->show();
    } else if (index == 1) {
        m_riport->show();
    }
}

void EdiPanel::select_sub_panel(int index) {
    // Checking the button from code does not emit idClicked, so the switch is made by the direct
    // call below. The index has to be a known id, as button() returns null for any other.
    m_valaszto->button(index)->setChecked(true);
    edi_valaszto_Click(index);
}

vardex::ResultSheet EdiPanel::result_sheet() const {
    return m_result->result_sheet();
}

void EdiPanel::set_result_sheet(const vardex::ResultSheet& sheet) {
    m_result->set_result_sheet(sheet);
}

vardex::RepeatRule EdiPanel::repeat_rule() const {
    // The check box is the only place the rule is kept: ticked means zero_points, unticked means
    // refuse.
    return m_repeat_check->isChecked() ? vardex::RepeatRule::zero_points : vardex::RepeatRule::refuse;
}

void EdiPanel::set_repeat_rule(vardex::RepeatRule rule) {
    m_repeat_check->setChecked(rule == vardex::RepeatRule::zero_points);
}

} // namespace vardex::gui
