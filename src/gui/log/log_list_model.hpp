#pragma once

// The log list as a view over the core ContestLog: the model owns the log, the list widget only
// draws the rows it shows. Every change goes through here so the view is told exactly which
// rows moved. The worked squares and entities are kept beside the log with the same changes.

#include <QAbstractListModel>

#include <string>
#include <utility>
#include <vector>

#include "core/aids/worked_squares.hpp"
#include "core/log/contest_log.hpp"

namespace vardex::gui {

class LogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LogListModel(QObject* parent = nullptr);

    const ContestLog& log() const { return m_log; }
    const WorkedIndex& worked() const { return m_worked; }
    // How a callsign's DXCC entity is found; the log is counted again with it.
    void set_entity_lookup(WorkedIndex::EntityOf entity_of) {
        m_worked.set_entity_lookup(std::move(entity_of), m_log.lines());
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // A line whose callsign stands on an earlier line is drawn red, so all repeats show at once.
    // Inserts the line at its sorted place and returns that row.
    int add(std::string line);
    void remove(int row);
    void clear();
    // Replaces every line (they are sorted on the way in).
    void replace(std::vector<std::string> lines);

private:
    ContestLog m_log;
    WorkedIndex m_worked;
};

} // namespace vardex::gui
