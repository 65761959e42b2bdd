/*
 * Builds a grid of labelled line edits, three drop-down count lists and a read-only record list,
 * and moves their contents to and from core types. The constructor lays out the fields from two
 * parallel tables, one from the core naming each entry and one here placing it, and stores the
 * edits in table order. Reading and filling a sheet later walk that same order, so the index is
 * the only link between an edit and its sheet value. Strings pass through the text bridge in both
 * directions.
 */
#include "gui/edi/result_sub_panel.hpp"

#include <iterator>
#include <string_view>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include "gui/common/fixed_font.hpp"
#include "gui/common/single_line.hpp"
#include "gui/common/text_bridge.hpp"

namespace vardex::gui {

namespace {

// Where a result field stands and what its tip says; the name and the key come from the result
// file's table, entry for entry.
struct ResultPlace {
    // Marked for translation in the table and translated when the constructor passes it to tr();
    // an empty string means the field gets no tip.
    const char* tip;
    int row;
    int column; // pair of grid columns: label, field
};

// The rows group each count with its bonus, multiplier and points.
constexpr ResultPlace kPlaces[] = {
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Calimed number of valid QSO's"), 0, 0},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Band multiplier"), 0, 1},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Calimed number if QSO-points"), 0, 2},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Valid number of WWL's"), 1, 0},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Bonus per each new WWL"), 1, 1},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "WWL multiplier"), 1, 2},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Claimed number of WWL bonus points"), 1, 3},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Claimed number of Exchanges"), 2, 0},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Bonus per each new Exchange"), 2, 1},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Exchange multiplier"), 2, 2},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Claimed number of Exchange bonus points"), 2, 3},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Number of DXCC's"), 3, 0},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Bonus per each new DXCC"), 3, 1},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "DXCC multiplier"), 3, 2},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Claimed number DXCC bonus"), 3, 3},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Claimed total score"), 4, 0},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Callsign of best DX contact"), 5, 0},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "WWL  of best DX contact"), 5, 1},
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Distance  of best DX contact"), 5, 2},
    {"", 6, 0}, // QSORecords
    {QT_TRANSLATE_NOOP("vardex::gui::ResultSubPanel", "Remark"), 6, 1},
};
// Catches a missing or extra entry at compile time, but not a swapped one: two exchanged rows
// would still compile and put the wrong tip and position on a field.
static_assert(std::size(kPlaces) == vardex::kResultFileFields.size());

// Each count list stands at the end of the row of its count.
struct CountList {
    const char* name;
    int row;
};
// The order is that of the arguments of set_count_lists (WWL, DXCC, exchange), not of the rows,
// which run 1, 3, 2. Reordering one without the other would fill the wrong list.
constexpr std::array<CountList, 3> kCountLists = {
    {{"edi_wwl_combo", 1}, {"edi_dxcc_combo", 3}, {"edi_exchange_combo", 2}}};

// Label and field pairs across the grid. Four pairs take grid columns 0 to 7, which leaves column
// 8 for the count lists.
constexpr int kFieldColumns = 4;

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QComboBox* make_count_list(QWidget* owner, const char* name) {
    auto* combo = new QComboBox(owner);
    combo->setObjectName(utf8(name));
    combo->setEditable(false);
    combo->setFont(courier_new_font());
    // Sized by a fixed width rather than by measuring every entry, so long lists fill at once.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    // The combo owns the model as its parent. set_count_lists casts the model back to
    // QStringListModel without a check, so a different model type here must be matched there.
    combo->setModel(new QStringListModel(combo));
    // With uniform sizes the popup need not measure each entry, which matters for long lists; the
    // cast skips this if the popup is not a QListView.
    if (auto* view = qobject_cast<QListView*>(combo->view())) {
        view->setUniformItemSizes(true);
    }
    return combo;
}

QStringList to_qt_list(const std::vector<std::string>& entries) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries) {
        list.append(from_core(entry));
    }
    return list;
}

} // namespace

ResultSubPanel::ResultSubPanel(QWidget* parent) : QGroupBox(tr("Result"), parent) {
    setObjectName(QStringLiteral("edi_result_keret"));
    auto* grid = new QGridLayout(this);

    for (std::size_t i = 0; i < vardex::kResultFileFields.size(); ++i) {
        const vardex::ResultFileField& entry = vardex::kResultFileFields[i];
        const ResultPlace& place = kPlaces[i];
        // The remark is recognised by its control name. It alone gets a colon after its label and
        // a field spanning several columns: at pair 1 it starts in grid column 3 and spans 8 - 2 =
        // 6 columns, ending in column 8.
        const bool remark = entry.control == "tx_Remark";
        auto* edit = new QLineEdit(this);
        edit->setObjectName(utf8(entry.control));
        edit->setToolTip(*place.tip != 0 ? tr(place.tip) : QString());
        keep_single_line(edit);
        const QString key = utf8(entry.key);
        auto* label = new QLabel(remark ? key + QLatin1Char(':') : key, this);
        // Built from the key without the colon, so the remark's label is named by the same pattern
        // as the others.
        label->setObjectName(key + QStringLiteral("_label"));
        label->setBuddy(edit);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, place.row, place.column * 2);
        if (remark) {
            // The one-line remark runs to the right edge.
            grid->addWidget(edit, place.row, place.column * 2 + 1, 1, kFieldColumns * 2 - place.column * 2);
        } else {
            grid->addWidget(edit, place.row, place.column * 2 + 1);
        }
        // The slot must equal the table index, because result_sheet and set_result_sheet pair
        // edits and sheet values by it.
        m_fields[i] = edit;
    }
    for (std::size_t i = 0; i < kCountLists.size(); ++i) {
        m_count_lists[i] = make_count_list(this, kCountLists[i].name);
        grid->addWidget(m_count_lists[i], kCountLists[i].row, kFieldColumns * 2);
    }

    m_qso_lista = new QListView(this);
    m_qso_lista->setObjectName(QStringLiteral("qso_lista"));
    m_qso_lista->setFont(courier_new_font());
    m_qso_lista->setUniformItemSizes(true);
    m_qso_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_qso_model = new QStringListModel(m_qso_lista);
    m_qso_lista->setModel(m_qso_model);
    const int list_row = 7;
    grid->addWidget(m_qso_lista, list_row, 0, 1, kFieldColumns * 2 + 1);
    grid->setRowStretch(list_row, 1);
    // Odd grid columns hold the fields, so they share the spare width while the labels and the
    // count lists get no stretch.
    for (int column = 1; column < kFieldColumns * 2; column += 2) {
        grid->setColumnStretch(column, 1);
    }
}

// Collects the texts as they stand in the edits, without checking that counts or points are
// numbers. The table's accessor gives the sheet member to write for each index.
vardex::ResultSheet ResultSubPanel::result_sheet() const {
    vardex::ResultSheet sheet;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        vardex::kResultFileFields[i].of(sheet) = to_core(m_fields[i]->text());
    }
    return sheet;
}

// Overwrites each of the fields, also with empty values, but leaves the count lists and the QSO
// records as they were.
void ResultSubPanel::set_result_sheet(const vardex::ResultSheet& sheet) {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->setText(from_core(vardex::kResultFileFields[i].of(sheet)));
    }
}

void ResultSubPanel::set_count_lists(const std::vector<std::string>& wwl,
                                     const std::vector<std::string>& dxcc,
                                     const std::vector<std::string>& exchange) {
    const std::array<const std::vector<std::string>*, 3> entries = {&wwl, &dxcc, &exchange};
    for (std::size_t i = 0; i < m_count_lists.size(); ++i) {
        QComboBox* combo = m_count_lists[i];
        static_cast<QStringListModel*>(combo->model())->setStringList(to_qt_list(*entries[i]));
        // An empty list has no row to select, so its index becomes -1; with, say, three entries
        // the first one, index 0, is shown.
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
}

// Keeps the records twice: converted for display, and as core strings for qso_records(). The
// conversion must come before the move, which may leave the argument empty.
void ResultSubPanel::set_qso_lista(std::vector<std::string> records) {
    m_qso_model->setStringList(to_qt_list(records));
    m_qso_records = std::move(records);
}

} // namespace vardex::gui
