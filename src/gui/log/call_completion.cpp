/*
 * Offers callsigns matching the text of a line edit and writes the chosen one back into it. Each
 * text change asks the source for entries and rebuilds the list with the first one highlighted.
 * The field keeps the keyboard focus, and an event filter on it turns Ctrl key combinations into
 * moving and picking here.
 */
#include "gui/log/call_completion.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

#include "gui/common/fixed_font.hpp"

namespace vardex::gui {

CallCompletion::CallCompletion(QLineEdit* field, QWidget* parent) : QListWidget(parent), m_field(field) {
    setObjectName(QStringLiteral("call_completion"));
    // A click on the list must not take the focus from the field, where the event filter listens
    // for keys.
    setFocusPolicy(Qt::NoFocus);
    setFont(log_font());
    // Callsigns side by side in rows, as many as the width holds, as a check list of partials is read.
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setGridSize(QSize(QFontMetrics(log_font()).horizontalAdvance(QStringLiteral("WWWWWWWWWW*")),
                      QFontMetrics(log_font()).height() + 4));
    // Two callsigns wide; as tall as the fields beside it, never making their rows taller.
    setFixedWidth(gridSize().width() * 2 + 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
                  2 * spacing() + 8);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    setToolTip(tr("Ismert hívójelek: Ctrl+Szóköz beírja a kiemeltet, Ctrl+Le/Fel választ; "
                  "* = már a logban"));
    connect(m_field, &QLineEdit::textChanged, this, &CallCompletion::refresh);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        setCurrentItem(item);
        pick();
    });
    m_field->installEventFilter(this);
}

// Refreshes at once so the list fits the text already in the field; an empty source simply leaves
// the list empty.
void CallCompletion::set_source(CompletionSource source) {
    m_source = std::move(source);
    refresh();
}

void CallCompletion::refresh() {
    clear();
    const std::vector<CompletionEntry> entries =
        m_source ? m_source(m_field->text()) : std::vector<CompletionEntry>{};
    for (const auto& entry : entries) {
        auto* item =
            new QListWidgetItem(entry.worked ? entry.callsign + QStringLiteral("*") : entry.callsign, this);
        // Holds the callsign without the star, so that picking a worked entry does not write the
        // marker into the field.
        item->setData(Qt::UserRole, entry.callsign);
        if (entry.worked) {
            item->setForeground(QColor(220, 0, 0));
        }
    }
    if (count() > 0) {
        setCurrentRow(0);
    }
}

bool CallCompletion::pick() {
    const QListWidgetItem* item = currentItem();
    if (item == nullptr) {
        return false;
    }
    // Copied out first, because setText can emit textChanged, which runs refresh and deletes the
    // item.
    const QString callsign = item->data(Qt::UserRole).toString();
    m_field->setText(callsign);
    m_field->setFocus();
    return true;
}

void CallCompletion::move_highlight(int step) {
    if (count() > 0) {
        // Stops at the ends instead of wrapping: with five entries, a step of 1 from row 4 stays
        // at row 4.
        setCurrentRow(std::clamp(currentRow() + step, 0, count() - 1));
    }
}

bool CallCompletion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Matches Ctrl alone; with Shift or Alt added, the key goes on to the field.
        if (key->modifiers() == Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_Space:
                pick();
                // Consumed even when nothing was picked, so the field does not handle the key as
                // well.
                return true;
            case Qt::Key_Down:
                move_highlight(1);
                return true;
            case Qt::Key_Up:
                move_highlight(-1);
                return true;
            default:
                break;
            }
        }
    }
    return QListWidget::eventFilter(watched, event);
}

} // namespace vardex::gui
