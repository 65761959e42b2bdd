#pragma once

// The log list as a view over the core ContestLog: the model owns the log, the list widget only
// draws the rows it shows. Every change goes through here so the view is told exactly which
// rows moved.

#include <QAbstractListModel>

#include <string>
#include <vector>

#include "core/log/contest_log.hpp"

namespace vardex::gui {

class LogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LogListModel(QObject* parent = nullptr);

    const ContestLog& log() const { return m_log; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Inserts the line at its sorted place and returns that row.
    int add(std::string line);
    void remove(int row);
    void clear();
    // Replaces every line (they are sorted on the way in).
    void replace(std::vector<std::string> lines);

private:
    ContestLog m_log;
};

} // namespace vardex::gui
