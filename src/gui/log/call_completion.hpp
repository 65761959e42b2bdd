#pragma once

// The known callsigns that contain what the operator typed into the received callsign, in a list
// beside the field that never takes the focus. Ctrl+Space takes the highlighted one (the first
// unless Ctrl+Down or Ctrl+Up moved the highlight), so the hands stay on the keyboard; the Tab
// order of the fields does not change.

#include <QListWidget>

#include <functional>
#include <vector>

class QLineEdit;

namespace vardex::gui {

struct CompletionEntry {
    QString callsign;
    bool worked = false; // already in the log being kept
};
using CompletionSource = std::function<std::vector<CompletionEntry>(const QString& typed)>;

class CallCompletion : public QListWidget {
    Q_OBJECT
public:
    // Follows `field`'s typing; shows nothing until a source is set.
    CallCompletion(QLineEdit* field, QWidget* parent = nullptr);
    void set_source(CompletionSource source);

    // The list for the field's text now.
    void refresh();
    // Puts the highlighted callsign into the field; false when the list is empty.
    bool pick();
    // Moves the highlight by `step` entries, within the list.
    void move_highlight(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_field;
    CompletionSource m_source;
};

} // namespace vardex::gui
