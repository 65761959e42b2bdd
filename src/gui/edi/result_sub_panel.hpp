#pragma once

// The result sub-panel `edi_result_keret` ("Result"): the 21 result fields, the three count lists
// and the EDI QSO records `qso_lista`.

#include <array>
#include <string>
#include <vector>

#include <QGroupBox>

#include "core/results/result_sheet.hpp"

class QComboBox;
class QLineEdit;
class QListView;
class QStringListModel;

namespace vardex::gui {

class ResultSubPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit ResultSubPanel(QWidget* parent = nullptr);

    vardex::ResultSheet result_sheet() const;
    void set_result_sheet(const vardex::ResultSheet& sheet);

    // Replaces the entries of the three count lists (given in ascending order) and selects the
    // first entry of each list that is not empty.
    void set_count_lists(const std::vector<std::string>& wwl, const std::vector<std::string>& dxcc,
                         const std::vector<std::string>& exchange);

    // Replaces the records of `qso_lista`.
    void set_qso_lista(std::vector<std::string> records);
    // The records as the report writer reads them.
    const std::vector<std::string>& qso_records() const { return m_qso_records; }

private:
    std::array<QLineEdit*, vardex::kResultValues> m_fields{}; // entry for entry as kResultFileFields
    std::array<QComboBox*, 3> m_count_lists{};
    QListView* m_qso_lista = nullptr;
    QStringListModel* m_qso_model = nullptr;
    std::vector<std::string> m_qso_records;
};

} // namespace vardex::gui
