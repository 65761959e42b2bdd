/*
 * Serves the log to the views as a flat list and keeps the worked index in step with it: every
 * change goes to m_log and m_worked together, between the begin and end calls Qt demands. Lines
 * sort into place rather than being appended. Between begin_batch() and end_batch() the views keep
 * seeing the old row count, and they are told once at the end, by one insert or one reset.
 * lines_added() is sent for batches only.
 */
#include "gui/log/log_list_model.hpp"

#include <QColor>

#include <algorithm>
#include <utility>

#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"

namespace vardex::gui {

LogListModel::LogListModel(QObject* parent) : QAbstractListModel(parent) {}

int LogListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // In a batch the count stays at what the views know, until a reset has begun.
    return m_batch && !m_batch->resetting ? m_batch->shown_rows : static_cast<int>(m_log.size());
}

QVariant LogListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= m_log.size()) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return from_core(m_log.at(static_cast<std::size_t>(index.row())));
    }
    if (role == Qt::ForegroundRole && m_log.is_repeat(static_cast<std::size_t>(index.row()))) {
        return QColor(200, 0, 0);
    }
    return {};
}

int LogListModel::add(std::string line) {
    // The row the log will put the line at: after every line that does not sort above it.
    const auto& lines = m_log.lines();
    // Equal lines count as not above, so a new one goes after them: C added to A, C, C, E gets row
    // 3. m_log.add() must choose the same place, which the assertion below checks for single adds.
    const auto place =
        std::upper_bound(lines.begin(), lines.end(), line, [](const std::string& a, const std::string& b) {
            return compare_ignoring_case(a, b) < 0;
        });
    const int row = static_cast<int>(place - lines.begin());
    if (m_batch) {
        // Lines after the known rows leave those rows as they are; one among them moves rows the
        // views know, so the views are told to forget them before it goes in.
        if (row < m_batch->shown_rows && !m_batch->resetting) {
            m_batch->resetting = true;
            beginResetModel();
        }
        m_batch->lines.push_back(line);
        // The index takes the line before it is moved into the log.
        m_worked.add(line);
        m_log.add(std::move(line));
        return row;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_worked.add(line);
    const std::size_t position = m_log.add(std::move(line));
    endInsertRows();
    Q_ASSERT(static_cast<int>(position) == row);
    Q_UNUSED(position)
    return row;
}

// A second call inside an open batch changes nothing, so the first end_batch() closes it.
void LogListModel::begin_batch() {
    if (!m_batch) {
        m_batch = Batch{static_cast<int>(m_log.size()), false, {}};
    }
}

void LogListModel::end_batch() {
    if (!m_batch) {
        return;
    }
    Batch batch = std::move(*m_batch);
    m_batch.reset();
    if (batch.resetting) {
        endResetModel();
    } else if (static_cast<int>(m_log.size()) > batch.shown_rows) {
        // rowCount() answers the whole log again from here: the new rows are announced first.
        m_batch = Batch{batch.shown_rows, false, {}};
        // With 10 known rows and 13 lines, rows 10 to 12 are announced. The short-lived batch
        // keeps rowCount() at 10 during the announcement and is dropped before the insert ends.
        beginInsertRows(QModelIndex(), batch.shown_rows, static_cast<int>(m_log.size()) - 1);
        m_batch.reset();
        endInsertRows();
    }
    // Sent last, when the views and the log agree again, with the lines in the order they were
    // added.
    if (!batch.lines.empty()) {
        Q_EMIT lines_added(batch.lines);
    }
}

void LogListModel::remove(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_log.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    // Before the removal from the log, as the line is read from there.
    m_worked.remove(m_log.at(static_cast<std::size_t>(row)));
    m_log.remove(static_cast<std::size_t>(row));
    endRemoveRows();
}

void LogListModel::clear() {
    beginResetModel();
    m_log.clear();
    m_worked.clear();
    endResetModel();
}

void LogListModel::replace(std::vector<std::string> lines) {
    beginResetModel();
    m_log = ContestLog(std::move(lines));
    // Built from the log's own lines, because `lines` has been moved from.
    m_worked.rebuild(m_log.lines());
    endResetModel();
}

// Works on the new log alone, so the views notice nothing until replace() swaps it in. The log is
// built first, as the entity lookup goes through its lines.
LogListModel::PreparedLog LogListModel::prepare(std::vector<std::string> lines,
                                                WorkedIndex::EntityOf entity_of) {
    PreparedLog prepared{ContestLog(std::move(lines)), {}};
    prepared.worked.set_entity_lookup(std::move(entity_of), prepared.log.lines());
    return prepared;
}

// Only moves, with no rebuild inside the reset; the entity lookup given to prepare() comes along
// with the index.
void LogListModel::replace(PreparedLog prepared) {
    beginResetModel();
    m_log = std::move(prepared.log);
    m_worked = std::move(prepared.worked);
    endResetModel();
}

} // namespace vardex::gui
