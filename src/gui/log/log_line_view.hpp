#pragma once

// The log list's view: one line per QSO in a fixed-width font, one row selected at a time.
//
// A full log holds 32,767 lines and every QSO logged inserts one, so the view must not pass over
// every row on an insert or a removal, and a repaint must not lay out the text of every visible
// row anew. A table of one column with fixed row heights keeps its row positions in its header
// (an insert is a memmove), and the delegate keeps each drawn line as a ready pixmap.

#include <QCache>
#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vardex::gui {

class LogLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LogLineDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Lines drawn since the cache was made or emptied (the rest came from the cache).
    int lines_drawn() const { return m_drawn; }

private:
    const QPixmap& line_pixmap(const QString& text, const QFont& font, const QColor& colour, int width,
                               qreal ratio) const;

    struct Key {
        QString text;
        QRgb colour = 0;
        int width = 0; // the room for the text: a longer text is shortened with an ellipsis
        qreal ratio = 1.0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept {
        return qHashMulti(seed, key.text, key.colour, key.width, key.ratio);
    }
    mutable QCache<Key, QPixmap> m_lines;
    mutable QFont m_font;
    mutable QPixmap m_spare;
    mutable int m_drawn = 0;
};

class LogLineView : public QTableView {
    Q_OBJECT
public:
    explicit LogLineView(QWidget* parent = nullptr);

    // Room the heading must leave before its text so that it stands above the rows' text.
    int text_indent() const;
    // The width one whole line takes; a narrower view scrolls sideways.
    void set_line_width(int width);
    // Scrolls so that the row stands whole in view, also right after it was inserted.
    void show_whole(int row);

protected:
    // Home and End go to the first and last line, as in a list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;

private:
    void fit_rows();
};

} // namespace vardex::gui
