/*
 * Creates the data sheet panel and the EDI panel, installs them in the window and gives them
 * callbacks into its state. The callbacks read at the moment of asking, so the panels see the
 * current band, log and score without being told of changes. The data sheet panel is made first
 * because the EDI panel takes its sheet from it.
 */
#include "gui/app/contest_panels.hpp"

#include <QLineEdit>

#include "gui/app/top_strip.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/datasheet/data_sheet_panel.hpp"
#include "gui/edi/edi_panel.hpp"
#include "gui/log/log_panel.hpp"

namespace vardex::gui {

void install_contest_panels(Vardex_form& form) {
    // The lambdas outlive this call and hold bare pointers, so the window and the data sheet panel
    // must be alive whenever a panel calls back.
    Vardex_form* window = &form;
    DataSheetPanel::BandAccess band{
        [window] { return window->top_strip()->tx_PBand()->text(); },
        [window](const QString& value) { window->top_strip()->tx_PBand()->setText(value); }};
    auto* adat = new DataSheetPanel(form.dialogs(), form.paths(), band);
    form.install_panel(Vardex_form::Panel::adat, adat);

    EdiPanelSources sources;
    sources.contest_log = [window]() -> const ContestLog& { return window->contest_log(); };
    sources.total_score_text = [window] { return window->log_panel()->ossz_pontszam_text()->text(); };
    sources.data_sheet = [adat] { return adat->data_sheet(); };
    sources.dxcc_table = [window]() -> const DxccTable& { return window->dxcc_table(); };
    sources.select_log_line = [window](std::size_t row) {
        window->log_panel()->select_row(static_cast<int>(row));
    };
    auto* edi = new EdiPanel(form.dialogs(), form.paths(), std::move(sources));
    form.install_panel(Vardex_form::Panel::riport, edi);

    // Opening a panel: the data sheet takes the own callsign and locator, the EDI panel refills its
    // DXCC lookup list.
    QObject::connect(window, &Vardex_form::panel_opened, adat, [window, adat](Vardex_form::Panel panel) {
        if (panel == Vardex_form::Panel::adat) {
            adat->open_from(window->own_station());
        }
    });
    QObject::connect(window, &Vardex_form::panel_opened, edi, [edi](Vardex_form::Panel panel) {
        if (panel == Vardex_form::Panel::riport) {
            edi->edi_dxcc_lista_toltes();
        }
    });
}

} // namespace vardex::gui
