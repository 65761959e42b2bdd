/*
 * Builds the panel from static row tables and moves its values between the line edits, a
 * vardex::DataSheet and the header file. Making a field also enters it in m_fields under its
 * object name, and vardex::kHeaderFileFields pairs such names with the members of the sheet, so
 * data_sheet() and set_data_sheet() walk the same list in opposite directions. A name changed in a
 * table therefore has to change in that list too. The band has no field here and takes its own
 * path through band() and set_band(). Loading replaces the values on screen only after the whole
 * file has been read and parsed.
 */
#include "gui/datasheet/data_sheet_panel.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/fixed_font.hpp"
#include "gui/common/single_line.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/panel_files.hpp"

namespace vardex::gui {

namespace {

// One piece of a row: the key label with its hint, a field, a date field or a plain caption.
struct Part {
    // make_frame switches on this kind to decide what it builds, and make_field uses it to tell a
    // masked date from a free field.
    enum class Kind { key, field, date, text };
    Kind kind;
    const char* name; // key: the EDI key; field and date: the object name; text: the caption
    const char* info; // key: the hint; field and date: the tool tip
    int max_length;   // field: the longest typed text, 0 for no limit
};

using Row = std::vector<Part>;

Part key(const char* name, const char* hint) {
    return {Part::Kind::key, name, hint, 0};
}
Part field(const char* name, const char* tip, int max_length = 0) {
    return {Part::Kind::field, name, tip, max_length};
}
// The length stays 0 because the input mask of a date already fixes how much can be typed.
Part date(const char* name, const char* tip) {
    return {Part::Kind::date, name, tip, 0};
}
// The caption travels in `name`, so make_frame passes part.name, not part.info, to shown() for
// this kind.
Part text(const char* caption) {
    return {Part::Kind::text, caption, "", 0};
}

// Each row has to begin with a key, because make_frame takes row.front() as the label of the
// grid's first column. The table is built on the first call and then shared by reference.
// QT_TRANSLATE_NOOP just marks a text for the translators and leaves it as it is; the lookup
// happens in shown() while the panel is built. A key may also stand inside a row: PWWLo follows
// the callsign field and labels tx_PWWLo.
const std::vector<Row>& contest_rows() {
    static const std::vector<Row> rows = {
        {key("TName", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Neve)")),
         field("tx_TName", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Contest name"), 75)},
        {key("TDate", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Kezdete - Vége)")),
         date("tx_TDate_1", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Beginning date of contest")),
         text("-"),
         date("tx_TDate_2", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Ending date of contest"))},
        {key("PCall", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Hívójel)")),
         field("tx_PCall", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Callsign used"), 17),
         key("PWWLo", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(QRA)")),
         field("tx_PWWLo", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "WWL used"), 8)},
        {key("PExch", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Exchange)")),
         field("tx_PExch", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Exchange used"), 6)},
        {key("PAdr1", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Cím1)")),
         field("tx_PAdr1",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel",
                                 "Address line 1 from where the contest took place"),
               75)},
        {key("PAdr2", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Cím2)")),
         field("tx_PAdr2",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel",
                                 "Address line 2 from where the contest took place"),
               75)},
        {key("PSect", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Kategória)")),
         field("tx_PSect",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Section in which station participates"))},
        {key("PClub", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Klub hívójele)")),
         field("tx_PClub", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel",
                                             "Club station where the points can be accumulated"))},
    };
    return rows;
}

// Each row here is one key and one field. RCall and RPoCo pass no length, so they get the default
// 0 and accept text of any length the line edit allows; the other fields stop at 75 characters.
const std::vector<Row>& responsible_rows() {
    static const std::vector<Row> rows = {
        {key("RName", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Név)")),
         field("tx_RName", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Name of responsible operator:"),
               75)},
        {key("RCall", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Hívójel)")),
         field("tx_RCall",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Callsign of responsible operator"))},
        {key("RAdr1", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Cím1)")),
         field("tx_RAdr1",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Address line 1 of responsible operator"),
               75)},
        {key("RAdr2", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(Cím2)")),
         field("tx_RAdr2",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Address line2 of responsible operator "),
               75)},
        {key("RPoCo", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(Irányítószám)")),
         field("tx_RPoCo",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Postal code of responsible operator"))},
        {key("RCity", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(Város)")),
         field("tx_RCity", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "City of responsible operator"),
               75)},
        {key("RCoun", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(Ország)")),
         field("tx_RCoun",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Country of responsible operator"), 75)},
        {key("RPhon", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(Telefonszám)")),
         field("tx_RPhon",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Phone number of responsible operator"), 75)},
        {key("RHBBS", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(BBS / E-mai)")),
         field("tx_RHBBS",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Home BBS of responsible operator"), 75)},
        {key("MOpe1", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(Kezelők1)")),
         field("tx_MOpe1", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Multi operator line 1"), 75)},
        {key("MOpe2", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "(Kezelők2)")),
         field("tx_MOpe2", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Multi operator line 2"), 75)},
    };
    return rows;
}

// One key can cover several fields: SAntH has a ground and a sea height with a "/" between them,
// and its label is tied to the first, tx_SAntH_ground. The units are marked for translation, while
// the "/" is not and is shown as it stands.
const std::vector<Row>& setup_rows() {
    static const std::vector<Row> rows = {
        {key("STXEq", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Adó tipusa)")),
         field("tx_STXEq", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Tx equipment"))},
        {key("SPowe", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Teljesítménye)")),
         field("tx_SPowe", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Tx power")),
         text(QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "[Watt]"))},
        {key("SRXEq", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Vevő tipusa)")),
         field("tx_SRXEq", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Rx equipment"))},
        {key("SAnte", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Antenna tipusa)")),
         field("tx_SAnte", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Antenna"))},
        {key("SAntH", QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", " (Antenna magassága Föld / Tenger)")),
         field("tx_SAntH_ground",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Antenna height above ground level")),
         text("/"),
         field("tx_SAntH_see",
               QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Antenna height above see level")),
         text(QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "[meter]"))},
    };
    return rows;
}

// The size is passed along because a string_view need not end in a null character.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A hint, a tool tip or a caption of the tables above, in the program's language.
QString shown(const char* text) {
    // The context has to be the same string as in the QT_TRANSLATE_NOOP marks of the tables,
    // otherwise the lookup misses. A text without a translation comes back unchanged, which is why
    // plain captions such as "-" can go through here as well.
    return QCoreApplication::translate("vardex::gui::DataSheetPanel", text);
}

// Creates the line edit as a child of `owner`, which deletes it, and records the bare pointer in
// `fields`. The object name and the map key both come from part.name, so a field can be found by
// the control name the header file uses.
QLineEdit* make_field(QWidget* owner, const Part& part, DataSheetFields& fields) {
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(utf8(part.name));
    edit->setToolTip(shown(part.info));
    if (part.kind == Part::Kind::date) {
        // Each 9 takes one digit, the dashes are fixed, and the part after the semicolon makes an
        // unfilled place show as "_". Such a field is never empty on screen, which field_value()
        // has to allow for.
        edit->setInputMask(QStringLiteral("9999-99-99;_"));
        edit->setFont(courier_new_font());
        // Measured after setFont, since the width depends on the font: ten characters of a full
        // date plus 16 pixels of room around them.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
    } else if (part.max_length > 0) {
        edit->setMaxLength(part.max_length);
    }
    // emplace keeps an entry that is already there, so a second field with the same name would
    // appear on the panel but never be read or filled. Names must be unique across all frames,
    // because they share this map.
    fields.emplace(part.name, edit);
    return edit;
}

// Both labels belong to the widget given to make_key; the struct just carries the pointers to the
// place that lays them out.
struct KeyLabels {
    QLabel* key;
    QLabel* hint;
};

// The label whose caption is the EDI key (object name: the key and "_label"), and its hint.
KeyLabels make_key(QWidget* owner, const Part& part) {
    // The EDI key is shown untranslated, as it is an identifier of the file format; the hint
    // beside it goes through shown().
    auto* key_label = new QLabel(utf8(part.name), owner);
    key_label->setObjectName(utf8(part.name) + QStringLiteral("_label"));
    QFont bold = key_label->font();
    bold.setBold(true);
    key_label->setFont(bold);
    return {key_label, new QLabel(shown(part.info), owner)};
}

// A frame whose rows are laid out as: key label, hint, then the fields of the row.
QGroupBox* make_frame(QWidget* owner, const QString& caption, const char* name, const std::vector<Row>& rows,
                      DataSheetFields& fields) {
    auto* frame = new QGroupBox(caption, owner);
    frame->setObjectName(utf8(name));
    auto* grid = new QGridLayout(frame);
    // The spare width goes to column 2, where the fields are, so the keys and hints stay as narrow
    // as their texts.
    grid->setColumnStretch(2, 1);
    int row_index = 0;
    for (const Row& row : rows) {
        auto* rest = new QHBoxLayout;
        rest->setContentsMargins(0, 0, 0, 0);
        QLineEdit* first_field = nullptr;
        QLabel* waiting_key = nullptr; // a key inside the row names the field after it
        // Starts at 1 because the leading key is placed after the loop, in columns of its own. For
        // the callsign row, i = 1 makes tx_PCall the first field, i = 2 leaves the PWWLo label
        // waiting, and i = 3 makes tx_PWWLo and ties that label to it.
        for (std::size_t i = 1; i < row.size(); ++i) {
            const Part& part = row[i];
            switch (part.kind) {
            case Part::Kind::field:
            case Part::Kind::date: {
                QLineEdit* edit = make_field(frame, part, fields);
                if (first_field == nullptr) {
                    first_field = edit;
                }
                if (waiting_key != nullptr) {
                    waiting_key->setBuddy(edit);
                    waiting_key = nullptr;
                }
                // A free field shares the spare width of the row, while a date has a fixed width
                // and gets no stretch.
                rest->addWidget(edit, part.kind == Part::Kind::field ? 1 : 0);
                break;
            }
            case Part::Kind::text:
                rest->addWidget(new QLabel(shown(part.name), frame));
                break;
            case Part::Kind::key: {
                const KeyLabels labels = make_key(frame, part);
                rest->addSpacing(8);
                waiting_key = labels.key;
                rest->addWidget(labels.key);
                rest->addWidget(labels.hint);
                break;
            }
            }
        }
        // Without a free field nothing in the row would take up the spare width and the parts
        // would drift apart. In the tables above this holds for the TDate row alone.
        if (std::none_of(row.begin(), row.end(),
                         [](const Part& part) { return part.kind == Part::Kind::field; })) {
            rest->addStretch(1); // dates keep their own width
        }
        // The first key and its hint get their own columns so that the fields line up.
        const KeyLabels labels = make_key(frame, row.front());
        // The leading key is tied to the first field of its row, so for TDate that is tx_TDate_1
        // and not the ending date.
        labels.key->setBuddy(first_field);
        grid->addWidget(labels.key, row_index, 0);
        grid->addWidget(labels.hint, row_index, 1);
        grid->addLayout(rest, row_index, 2);
        ++row_index;
    }
    return frame;
}

// These fields have no EDI key label, so they are made here by hand instead of from a table. They
// must still be entered in `fields` the way make_field does it, or the header file would miss
// them.
QGroupBox* make_adif_frame(QWidget* owner, DataSheetFields& fields) {
    auto* frame =
        new QGroupBox(shown(QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "ADIF / YL-OM")), owner);
    frame->setObjectName(QStringLiteral("data_adif_keret"));
    auto* column = new QVBoxLayout(frame);
    column->addWidget(new QLabel(shown(QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Header:")), frame));
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(frame);
        // Gives header_text_0 to header_text_3. The map key below is taken from the object name,
        // so the two cannot differ.
        edit->setObjectName(QStringLiteral("header_text_%1").arg(i));
        // The first line may hold 120 characters, the other three 50 each.
        edit->setMaxLength(i == 0 ? 120 : 50);
        fields.emplace(edit->objectName().toStdString(), edit);
        column->addWidget(edit);
    }
    auto* frequency = new QHBoxLayout;
    frequency->addWidget(new QLabel(shown(QT_TRANSLATE_NOOP("vardex::gui::DataSheetPanel", "Frq:")), frame));
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(QStringLiteral("yl_freki_text"));
    edit->setMaxLength(50);
    fields.emplace(edit->objectName().toStdString(), edit);
    frequency->addWidget(edit, 1);
    column->addLayout(frequency);
    return frame;
}

// The text a field holds for the header file: a masked date gives what it shows, unfilled places included.
QString field_value(const QLineEdit* edit) {
    // For a masked field text() drops the unfilled places, so a field showing "1234-5_-__" would
    // give "1234-5-" and lose its fixed shape. displayText() returns what is on screen, blanks
    // included.
    return edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
}

} // namespace

// `dialogs` is kept by reference and has to outlive the panel. The frames fill m_fields as they
// are built, so all of them must exist before the loop over the header-file fields looks anything
// up.
DataSheetPanel::DataSheetPanel(OperatorDialogs& dialogs, vardex::AppPaths paths, BandAccess band,
                               QWidget* parent)
    : QGroupBox(tr("Adatlap"), parent), m_dialogs(dialogs), m_paths(std::move(paths)),
      m_band_access(std::move(band)) {
    setObjectName(QStringLiteral("adat_keret"));

    // Two columns of about equal height: contest and setup with the buttons; the responsible
    // operator and the ADIF lines.
    auto* left = new QVBoxLayout;
    left->addWidget(make_frame(this, tr("Verseny"), "data_contest_keret", contest_rows(), m_fields));
    left->addWidget(make_frame(this, tr("Setup"), "data_setup_keret", setup_rows(), m_fields));
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(tr("Adatlap_mentés"), this);
    save->setObjectName(QStringLiteral("data_save_cmd"));
    auto* load = new QPushButton(tr("Adatlap beolvasás"), this);
    load->setObjectName(QStringLiteral("data_load_cmd"));
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addStretch(1);
    left->addLayout(buttons);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(
        make_frame(this, tr("Felelős kezelő"), "data_responsible_keret", responsible_rows(), m_fields));
    right->addWidget(make_adif_frame(this, m_fields));
    right->addStretch(1);

    // Giving `this` to the layout installs it on the panel; the two columns were made without a
    // parent and are taken over by addLayout.
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    for (const vardex::HeaderFileField& entry : vardex::kHeaderFileFields) {
        QLineEdit* edit = field_named(entry.control);
        // Catches a control name that has no field on the panel. tx_PBand is the one expected gap.
        // The null test after it is still needed, for tx_PBand and because Q_ASSERT is compiled
        // out of release builds.
        Q_ASSERT(edit != nullptr || entry.control == "tx_PBand");
        if (edit != nullptr) {
            keep_single_line(edit);
        }
    }
    connect(save, &QPushButton::clicked, this, &DataSheetPanel::data_save_cmd_Click);
    connect(load, &QPushButton::clicked, this, &DataSheetPanel::data_load_cmd_Click);
}

// Both lookups are used without a null test, so the rows for tx_PCall and tx_PWWLo have to stay in
// contest_rows(). The field limits apply here too: a callsign is cut at 17 characters and a
// locator at 8.
void DataSheetPanel::open_from(const vardex::OwnStation& own) {
    field_named("tx_PCall")->setText(from_core(own.hivojel_text));
    field_named("tx_PWWLo")->setText(from_core(own.QRA_text));
}

// entry.of(sheet) gives the member that belongs to a control, so a new header-file field needs a
// list entry and a table row but no change here. The band is skipped in the loop, having no field,
// and is filled in afterwards.
vardex::DataSheet DataSheetPanel::data_sheet() const {
    vardex::DataSheet sheet;
    for (const vardex::HeaderFileField& entry : vardex::kHeaderFileFields) {
        if (const QLineEdit* edit = field_named(entry.control)) {
            entry.of(sheet) = to_core(field_value(edit));
        }
    }
    sheet.tx_PBand = to_core(band());
    return sheet;
}

// Replaces the value of each field, with an empty text where the sheet has none. The values pass
// through the limits and masks of the fields: a contest name of 100 characters keeps its first 75,
// and a later data_sheet() returns the shortened text.
void DataSheetPanel::set_data_sheet(const vardex::DataSheet& sheet) {
    for (const vardex::HeaderFileField& entry : vardex::kHeaderFileFields) {
        if (QLineEdit* edit = field_named(entry.control)) {
            edit->setText(from_core(entry.of(sheet)));
        }
    }
    set_band(from_core(sheet.tx_PBand));
}

void DataSheetPanel::data_save_cmd_Click() {
    // An empty path means that no file was chosen, and the method ends without a message.
    const QString file_path = ask_file_name(m_dialogs, m_paths.adatok_dir, QStringLiteral("hdr"), kSaveMode);
    if (file_path.isEmpty()) {
        return;
    }
    // The values are collected after the file name is known, so the file gets what the panel holds
    // at that moment.
    save_and_tell(m_dialogs, file_path, vardex::compose_header_file(data_sheet()));
}

// Each step that can fail returns before set_data_sheet(), so a missing, unreadable or malformed
// file leaves the panel as it was.
void DataSheetPanel::data_load_cmd_Click() {
    const QString file_path = ask_file_name(m_dialogs, m_paths.adatok_dir, QStringLiteral("hdr"), kOpenMode);
    if (file_path.isEmpty()) {
        return;
    }
    // The limit is handed to the reader along with the path, and an empty optional ends the load
    // here with nothing parsed.
    const std::optional<std::string> bytes =
        read_or_tell(m_dialogs, file_path, vardex::read_limits::header_file);
    if (!bytes) {
        return;
    }
    const vardex::HeaderFileRead read = vardex::parse_header_file(*bytes);
    // This outcome has a message of its own because the parser also reports the line concerned;
    // the remaining failures share the general "Wrong format!".
    if (read.outcome == vardex::HeaderFileRead::Outcome::control_byte) {
        tell_junk_line(m_dialogs, file_path, read.bad_line);
        return;
    }
    if (read.outcome != vardex::HeaderFileRead::Outcome::ok) {
        m_dialogs.beep();
        m_dialogs.message(tr("Wrong format!"));
        return;
    }
    set_data_sheet(read.sheet);
}

// The map compares with std::less<>, so a string_view is looked up directly, without building a
// std::string. An unknown name gives null, which callers use to skip the band.
QLineEdit* DataSheetPanel::field_named(std::string_view control) const {
    const auto found = m_fields.find(control);
    return found != m_fields.end() ? found->second : nullptr;
}

// The getter and the setter are tested separately, so both hooks have to be given or neither. With
// a getter alone, set_band() would store into m_own_band while this method went on reading the
// hook.
QString DataSheetPanel::band() const {
    return m_band_access.get ? m_band_access.get() : m_own_band;
}

void DataSheetPanel::set_band(const QString& value) {
    if (m_band_access.set) {
        m_band_access.set(value);
    } else {
        m_own_band = value;
    }
}

} // namespace vardex::gui
