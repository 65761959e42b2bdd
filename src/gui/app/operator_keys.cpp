// The main window's keys beside its buttons: a key for each panel, for the mode and rule lists of
// the entry and for the map. The guide lists them all.

#include <QComboBox>
#include <QShortcut>

#include "core/log/entry_rules.hpp"
#include "gui/app/guide_panel.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/log/log_entry_form.hpp"
#include "gui/log/log_panel.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// The first control of `panel` that Tab reaches.
void focus_first(QWidget* panel) {
    QWidget* next = panel;
    do {
        next = next->nextInFocusChain();
        if (panel->isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) != 0) {
            next->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    } while (next != panel);
}

} // namespace

void Vardex_form::add_keys() {
    using Control = LogEntryForm::Control;
    const auto entry_list = [this](Control list) {
        return [this, list] {
            panel_key(Panel::log);
            m_log_panel->entry_form()->control(list)->setFocus(Qt::ShortcutFocusReason);
        };
    };
    struct Key {
        QList<QKeySequence> keys;
        const char* name;
        std::function<void()> action;
    };
    const Key keys[] = {
        {{QKeySequence(Qt::Key_F1), QKeySequence(Qt::ALT | Qt::Key_U)},
         "guide_key",
         [this] { panel_key(Panel::guide); }},
        {{QKeySequence(Qt::ALT | Qt::Key_L)}, "log_key", [this] { panel_key(Panel::log); }},
        {{QKeySequence(Qt::ALT | Qt::Key_A)}, "data_sheet_key", [this] { panel_key(Panel::data_sheet); }},
        {{QKeySequence(Qt::ALT | Qt::Key_J)}, "report_key", [this] { panel_key(Panel::report); }},
        {{QKeySequence(Qt::ALT | Qt::Key_T)}, "map_key", [this] { map_cmd_Click(); }},
        {{QKeySequence(Qt::ALT | Qt::Key_M)}, "mode_key", entry_list(Control::mod_combo)},
        {{QKeySequence(Qt::ALT | Qt::Key_S)}, "rule_key", entry_list(Control::szabaly_combo)},
        {{QKeySequence(Qt::Key_F5)}, "turn_key", [this] { turn_cmd_Click(); }},
    };
    for (const Key& key : keys) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(key.keys);
        shortcut->setObjectName(QLatin1String(key.name));
        connect(shortcut, &QShortcut::activated, this, key.action);
    }
}

// As the panel's button, but a refusal goes to the status line, and the cursor into the panel.
// The log panel opened already keeps the QSO being typed.
void Vardex_form::panel_key(Panel which) {
    switch (which) {
    case Panel::guide:
        help_cmd_Click();
        focus_first(m_help_keret);
        return;
    case Panel::log:
        if (!m_log_panel->isVisible()) {
            log_cmd_Click();
        }
        m_log_panel->entry_form()->focus_callsign();
        return;
    case Panel::data_sheet:
    case Panel::report:
        break;
    case Panel::map:
        map_cmd_Click();
        return;
    }
    const OwnStation station = m_strip->own_station();
    const OwnStationCheck check = vardex::sajat_adat_vizsgalat(station.hivojel_text, station.QRA_text,
                                                               station.kezelo_text, station.sex_index);
    if (!check.complete()) {
        m_dialogs.notice(from_core(message_text(check.message())), NoticeKind::warning);
        return;
    }
    if (which == Panel::report && contest_log().empty()) {
        m_dialogs.notice(tr("Előbb írja be a LOG-ot!"), NoticeKind::warning);
        return;
    }
    if (which == Panel::data_sheet) {
        adatlap_cmd_Click();
    } else {
        jegyzokonyv_cmd_Click();
    }
    focus_first(panel(which));
}

} // namespace vardex::gui
