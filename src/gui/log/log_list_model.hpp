#pragma once

// The log list as a view over the core ContestLog: the model owns the log, the list widget only
// draws the rows it shows. Every change goes through here so the view is told exactly which
// rows moved. The worked squares and entities are kept beside the log with the same changes.

#include <QAbstractListModel>

#include <optional>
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
        m_entity_of = entity_of;
        m_worked.set_entity_lookup(std::move(entity_of), m_log.lines());
    }
    const WorkedIndex::EntityOf& entity_lookup() const { return m_entity_of; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // A line whose callsign stands on an earlier line is drawn red, so all repeats show at once.
    // Inserts the line at its sorted place and returns that row.
    int add(std::string line);
    void remove(int row);
    void clear();
    // Replaces every line (they are sorted on the way in).
    void replace(std::vector<std::string> lines);

    // A log made ready away from the model: sorted and counted, so that taking it is one move.
    struct PreparedLog {
        ContestLog log;
        WorkedIndex worked;
    };
    // Touches no model: it may run on another thread while the model is in use, when `entity_of`
    // may be called from there.
    static PreparedLog prepare(std::vector<std::string> lines, WorkedIndex::EntityOf entity_of);
    void replace(PreparedLog prepared);

    // Many lines at once (an import): between begin_batch() and end_batch() add() puts each line
    // into the log at once, so the next one sees it, but the views hear of the batch once at its
    // end: one row insert when every line went after the lines before the batch, else one reset.
    // end_batch() tells lines_added() with the batch's lines.
    void begin_batch();
    void reserve(std::size_t count) { m_log.reserve(count); }
    void end_batch();
    bool in_batch() const { return m_batch.has_value(); }

Q_SIGNALS:
    // The lines of a batch, after its end; single adds are told by rowsInserted alone.
    void lines_added(const std::vector<std::string>& lines);

private:
    struct Batch {
        int shown_rows = 0;     // the rows the views know of
        bool resetting = false; // a line went between known rows: the batch ends in a reset
        std::vector<std::string> lines;
    };
    std::optional<Batch> m_batch;

    ContestLog m_log;
    WorkedIndex m_worked;
    WorkedIndex::EntityOf m_entity_of;
};

} // namespace vardex::gui
