#include "gui/edi/result_sub_panel.hpp"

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

struct ResultField {
    const char* name;    // object name
    const char* caption; // the key label's caption, its EDI key
    const char* tip;
    int row;
    int column; // pair of grid columns: label, field
};

// In result-file order. The rows group each count with its bonus, multiplier and points.
constexpr std::array<ResultField, vardex::kResultValues> kFields = {{
    {"tx_CQSOs", "CQSOs", "Calimed number of valid QSO's", 0, 0},
    {"tx_CQSOMul", "CQSOMul", "Band multiplier", 0, 1},
    {"tx_CQSOP", "CQSOP", "Calimed number if QSO-points", 0, 2},
    {"tx_CWWLs", "CWWLs", "Valid number of WWL's", 1, 0},
    {"tx_CWWLBo", "CWWLBo", "Bonus per each new WWL", 1, 1},
    {"tx_CWWLMul", "CWWLMul", "WWL multiplier", 1, 2},
    {"tx_CWWLB", "CWWLB", "Claimed number of WWL bonus points", 1, 3},
    {"tx_CExcs", "CExcs", "Claimed number of Exchanges", 2, 0},
    {"tx_CExcsBo", "CExcsBo", "Bonus per each new Exchange", 2, 1},
    {"tx_CExcsMul", "CExcsMul", "Exchange multiplier", 2, 2},
    {"tx_CExcB", "CExcB", "Claimed number of Exchange bonus points", 2, 3},
    {"tx_CDXCs", "CDXCs", "Number of DXCC's", 3, 0},
    {"tx_CDXCBo", "CDXCBo", "Bonus per each new DXCC", 3, 1},
    {"tx_CDXCMul", "CDXCMul", "DXCC multiplier", 3, 2},
    {"tx_CDXCB", "CDXCB", "Claimed number DXCC bonus", 3, 3},
    {"tx_CToSc", "CToSc", "Claimed total score", 4, 0},
    {"tx_CODXC", "CODXC", "Callsign of best DX contact", 5, 0},
    {"tx_CODXWWL", "CODXWWL", "WWL  of best DX contact", 5, 1},
    {"tx_CODXDis", "CODXDis", "Distance  of best DX contact", 5, 2},
    {"tx_QSORecords", "QSORecords", "", 6, 0},
    {"tx_Remark", "Remark:", "Remark", 6, 1},
}};

// Each count list stands at the end of the row of its count.
struct CountList {
    const char* name;
    int row;
};
constexpr std::array<CountList, 3> kCountLists = {
    {{"edi_wwl_combo", 1}, {"edi_dxcc_combo", 3}, {"edi_exchange_combo", 2}}};

constexpr int kFieldColumns = 4;

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

QComboBox* make_count_list(QWidget* owner, const char* name) {
    auto* combo = new QComboBox(owner);
    combo->setObjectName(utf8(name));
    combo->setEditable(false);
    combo->setFont(courier_new_font());
    // Sized by a fixed width rather than by measuring every entry, so long lists fill at once.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    combo->setModel(new QStringListModel(combo));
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

ResultSubPanel::ResultSubPanel(QWidget* parent) : QGroupBox(QStringLiteral("Result"), parent) {
    setObjectName(QStringLiteral("edi_result_keret"));
    auto* grid = new QGridLayout(this);

    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const ResultField& spec = kFields[i];
        auto* edit = new QLineEdit(this);
        edit->setObjectName(utf8(spec.name));
        edit->setToolTip(utf8(spec.tip));
        keep_single_line(edit);
        auto* label = new QLabel(utf8(spec.caption), this);
        QString key = utf8(spec.caption);
        key.remove(QLatin1Char(':'));
        label->setObjectName(key + QStringLiteral("_label"));
        label->setBuddy(edit);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, spec.row, spec.column * 2);
        if (spec.name == std::string_view("tx_Remark")) {
            // The one-line remark runs to the right edge.
            grid->addWidget(edit, spec.row, spec.column * 2 + 1, 1, kFieldColumns * 2 - spec.column * 2);
        } else {
            grid->addWidget(edit, spec.row, spec.column * 2 + 1);
        }
        m_file_order[i] = edit;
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
    for (int column = 1; column < kFieldColumns * 2; column += 2) {
        grid->setColumnStretch(column, 1);
    }
}

vardex::ResultSheet ResultSubPanel::result_sheet() const {
    vardex::ResultSheet sheet;
    const auto values = vardex::result_file_order(sheet);
    for (std::size_t i = 0; i < values.size(); ++i) {
        *values[i] = to_core(m_file_order[i]->text());
    }
    return sheet;
}

void ResultSubPanel::set_result_sheet(const vardex::ResultSheet& sheet) {
    const auto values = vardex::result_file_order(sheet);
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_file_order[i]->setText(from_core(*values[i]));
    }
}

void ResultSubPanel::set_count_lists(const std::vector<std::string>& wwl,
                                     const std::vector<std::string>& dxcc,
                                     const std::vector<std::string>& exchange) {
    const std::array<const std::vector<std::string>*, 3> entries = {&wwl, &dxcc, &exchange};
    for (std::size_t i = 0; i < m_count_lists.size(); ++i) {
        QComboBox* combo = m_count_lists[i];
        static_cast<QStringListModel*>(combo->model())->setStringList(to_qt_list(*entries[i]));
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
}

void ResultSubPanel::set_qso_lista(std::vector<std::string> records) {
    m_qso_model->setStringList(to_qt_list(records));
    m_qso_records = std::move(records);
}

} // namespace vardex::gui
