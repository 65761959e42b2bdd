// The entry line as the session store keeps it: the entry form's fields and lists, named by
// their object names, and the change signal the store's keeper follows.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "gui/common/key_filters.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/log/log_entry_form.hpp"

namespace vardex::gui {

namespace {

// What an edit held of "Valós idő", kept beside the box.
constexpr const char* kSavedRealTime = "saved_real_time";

// The object name is the key under which a control's value is stored, so each kept control needs a
// name of its own: two alike would overwrite each other, and a renamed one no longer finds its
// stored value.
std::string key_of(const QObject* control) {
    return control->objectName().toStdString();
}

} // namespace

// The bearing field belongs to the typing aids, so m_aids must exist before this is called.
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
            m_aids->bearing_field()};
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
    // Points into `state`, or is null for a name it does not hold; a control without a stored
    // value keeps what it shows.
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
            // A text the list lacks goes into its edit line; a list that is not editable ignores
            // this and stays as it was.
            list->setEditText(shown);
        }
    }
    // Called outright because a list put back to the entry it already showed sends no change
    // signal.
    szabaly_combo_Click();
    if (const std::string* ticked = value(key_of(m_real_time_check))) {
        m_real_time_check->setChecked(*ticked == "1");
    }
    if (const std::string* saved = value(kSavedRealTime)) {
        m_saved_real_time = *saved == "1";
    }
    // The texts go in last, so whatever the lists and the box set off in these fields gives way to
    // the stored text.
    for (QLineEdit* field : kept_texts()) {
        if (const std::string* text = value(key_of(field))) {
            field->setText(from_core(*text));
        }
    }
}

// textChanged also fires for texts set by the program, so restoring a state after this call emits
// entry_state_changed() for each field that really changes.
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
