// The log panel's buttons that change the log: add, edit, overwrite, delete, clear the entry,
// new list, and the duplicate check.

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>

#include "core/log/contest_log.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/log/log_panel.hpp"

namespace vardex::gui {

namespace {

const QString kNothingSelected = QStringLiteral("Nincs kijelölt QSO!");

} // namespace

int LogPanel::selected_row() const {
    const QModelIndexList rows = m_log_lista->selectionModel()->selectedRows();
    // No selection gives -1, which the edit and delete buttons test before they use the row as an
    // index.
    return rows.isEmpty() ? -1 : rows.front().row();
}

void LogPanel::select_row(int row) {
    const QModelIndex index = m_model->index(row);
    // ClearAndSelect drops the earlier selection, so selected_row() returns this row afterwards.
    m_log_lista->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_log_lista->scrollTo(index);
}

void LogPanel::refuse_compose(ComposedLine::Status status) {
    m_dialogs.beep();
    m_dialogs.message(from_core(compose_error_message(status)));
}

void LogPanel::log_hozzaad_cmd_Click() {
    // Composed before anything changes: a refused entry leaves the list, the total and the change
    // mark as they were.
    ComposedLine composed = log_sor_osszeallitas(entry());
    if (composed.status != ComposedLine::Status::ok) {
        refuse_compose(composed.status);
        return;
    }
    // The model decides where the line goes and returns that row, which is then scrolled into
    // view.
    const int row = m_model->add(std::move(composed.line));
    m_log_lista->scrollTo(m_model->index(row));
    // The total and the next serials are worked out from the log, so both must follow the add.
    ossz_pontszam_szamolas();
    kovetkezo_sorszam_rutin();
    m_state.log_changed = 1;
}

void LogPanel::edit_cmd_Click() {
    // The state of the box is kept before it is cleared, because log_felulir_cmd_Click() puts it
    // back once the edited QSO is stored.
    m_state.saved_real_time = m_real_time_check->isChecked() ? 1 : 0;
    m_real_time_check->setChecked(false);
    const int row = selected_row();
    if (row < 0) {
        m_dialogs.beep();
        m_dialogs.message(kNothingSelected);
        return;
    }
    const std::string& line = contest_log().at(static_cast<std::size_t>(row));
    const auto take = [&line](QLineEdit* target, Column column) {
        target->setText(from_core(field(line, column)));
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
}

void LogPanel::log_felulir_cmd_Click() {
    const QString serial = m_log_sorszam_text->text();
    // The line to replace is found by the log serial in the form and not by the selection, so
    // moving the highlight after the edit button does not change the target.
    const auto found = contest_log().find_serial(to_core(serial));
    if (!found) {
        m_dialogs.beep();
        m_dialogs.message(kNothingSelected);
        return;
    }
    // Selected before the question, so the operator sees which QSO is about to be overwritten.
    select_row(static_cast<int>(*found));
    if (!ask(m_dialogs, QStringLiteral("Felulírja a(z) ") + serial + QStringLiteral(" sorszámu QSO-t?"))) {
        return;
    }
    // The new line is composed first, so a refused line leaves the old one in place.
    ComposedLine composed = log_sor_osszeallitas(entry());
    if (composed.status != ComposedLine::Status::ok) {
        refuse_compose(composed.status);
        return;
    }
    // The old line goes out before the new one comes in, while the row found above still points at
    // it. The new line may land on another row, for instance after its time was changed, so only
    // the row returned by add() is used from here on.
    m_model->remove(static_cast<int>(*found));
    const int row = m_model->add(std::move(composed.line));
    m_log_lista->scrollTo(m_model->index(row));
    m_real_time_check->setChecked(m_state.saved_real_time != 0);
    kovetkezo_sorszam_rutin();
    // The claimed score is taken from the total, so it must not keep the replaced line's points.
    ossz_pontszam_szamolas();
    m_state.log_changed = 1;
}

void LogPanel::QSO_torol_cmd_Click() {
    const int row = selected_row();
    if (row < 0) {
        m_dialogs.beep();
        m_dialogs.message(kNothingSelected);
        return;
    }
    if (!ask(m_dialogs, QStringLiteral("Törli a kijelölt QSO-t?"))) {
        return;
    }
    m_model->remove(row);
    ossz_pontszam_szamolas();
    m_state.log_changed = 1;
}

void LogPanel::torles_cmd_Click() {
    log_inic_rutin();
}

void LogPanel::uj_lista_cmd_Click() {
    if (!ask(m_dialogs, QStringLiteral("Akar új listát készíteni?"))) {
        return;
    }
    // An empty new list counts as unchanged, so the mark goes to 0 here, unlike after adding,
    // overwriting or deleting.
    m_model->clear();
    m_state.log_changed = 0;
}

int LogPanel::dupla_ellenorzes() {
    // The qualified name calls the core check over all lines; the unqualified one would be this
    // method itself. The operator gets a message whether or not a duplicate is found, and the
    // caller gets -1 for a duplicate and 0 for none.
    const DupeCheck check = vardex::dupla_ellenorzes(contest_log().lines());
    if (check.found) {
        select_row(static_cast<int>(check.position));
    }
    m_dialogs.beep();
    m_dialogs.message(from_core(dupe_message(check)));
    return check.found ? -1 : 0;
}

} // namespace vardex::gui
