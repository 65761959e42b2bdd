#pragma once

// The EDI panel `riport_keret` ("EDIF készitése"): the claimed-result calculation, the result file,
// the EDI report and its saving, with the result and report sub-panels switched by `edi_valaszto`.

#include <cstddef>
#include <functional>

#include <QGroupBox>
#include <QString>

#include "core/app/app_paths.hpp"
#include "core/datasheet/header_file.hpp"
#include "core/dxcc/dxcc.hpp"
#include "core/log/contest_log.hpp"
#include "core/results/claimed_results.hpp"
#include "core/results/result_sheet.hpp"
#include "gui/dialogs/operator_dialogs.hpp"

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QPlainTextEdit;

namespace vardex::gui {

class ResultSubPanel;

// What the panel reads from the rest of the main window, as it stands at the moment of reading.
// contest_log, data_sheet and dxcc_table are required.
struct EdiPanelSources {
    std::function<const vardex::ContestLog&()> contest_log;
    // The log panel's total score `ossz_pontszam_text`; without it the log's own sum is taken.
    std::function<QString()> total_score_text;
    std::function<vardex::DataSheet()> data_sheet;
    std::function<const vardex::DxccTable&()> dxcc_table;
    // Selects the later line of a repeated callsign in the log list; may be left empty.
    std::function<void(std::size_t)> select_log_line;
};

class EdiPanel : public QGroupBox {
    Q_OBJECT

public:
    EdiPanel(OperatorDialogs& dialogs, vardex::AppPaths paths, EdiPanelSources sources,
             QWidget* parent = nullptr);

    // Refills the hidden lookup list `dxcc_lista` from the DXCC table; the main window calls it each
    // time it shows the panel (after its own-station and empty-log checks).
    void edi_dxcc_lista_toltes();

    // `edi_erase_rutin`: the erase values into the 21 result fields.
    void edi_erase_rutin();
    // `edi_keret_eltuntetes`: hides both sub-panels.
    void edi_keret_eltuntetes();
    // Writes the report text to a file chosen in the report folder, after the EDI check: its
    // findings, if any, are listed and the operator is asked whether to save anyway.
    void save_riport(const QString& text);

    vardex::ResultSheet result_sheet() const;
    void set_result_sheet(const vardex::ResultSheet& sheet);

    // What the calculation does with a repeat: the box "Ismétlés: 0 pont, D jelölés" (unticked:
    // it refuses them).
    vardex::RepeatRule repeat_rule() const;
    // Sets the box without telling repeat_rule_changed.
    void set_repeat_rule(vardex::RepeatRule rule);

Q_SIGNALS:
    // The operator ticked or unticked the repeat box.
    void repeat_rule_changed();

public Q_SLOTS:
    void edi_calculate_cmd_Click();
    void edi_riport_cmd_Click();
    void edi_save_riport_cmd_Click();
    // Turns the report box into its 7-bit ASCII form.
    void edi_ascii_cmd_Click();
    void edi_save_cmd_Click();
    void edi_load_cmd_Click();
    void edi_erase_cmd_Click();
    // Shows the sub-panel of the index: 0 the results, 1 the report; any other index neither.
    void edi_valaszto_Click(int index);

private:
    // Selects the option button of the index and runs its click handler.
    void select_sub_panel(int index);

    OperatorDialogs& m_dialogs;
    vardex::AppPaths m_paths;
    EdiPanelSources m_sources;
    vardex::DxccLookup m_lookup;

    QButtonGroup* m_valaszto = nullptr;
    QCheckBox* m_repeat_check = nullptr;
    ResultSubPanel* m_result = nullptr;
    QGroupBox* m_riport = nullptr;
    QPlainTextEdit* m_riport_text = nullptr;
    QListWidget* m_dxcc_lista = nullptr;
};

} // namespace vardex::gui
