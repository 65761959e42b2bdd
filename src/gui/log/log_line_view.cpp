/*
 * Shows the log as a one-column table whose rows are painted from cached pixmaps. For each row the
 * delegate lets the style draw the background, selection and focus frame, then lays the pixmap of
 * the text over it, drawing that pixmap only when the cache lacks it. The view keeps all rows at
 * one height, measured from the font and style and measured again when either changes. Both sides
 * use the same text margin, so a heading indented by text_indent() lines up with the rows.
 */
#include "gui/log/log_line_view.hpp"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vardex::gui {

namespace {

// Enough for several screens of lines at any font size; each line is a few tens of kilobytes.
constexpr int kCacheBytes = 8 * 1024 * 1024;

int text_margin(const QWidget* widget) {
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

} // namespace

LogLineDelegate::LogLineDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    m_lines.setMaxCost(kCacheBytes);
}

void LogLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // The style draws the row's background, selection and focus frame; the text comes from the cache.
    item.text.clear();
    const QWidget* widget = item.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    if (text.isEmpty()) {
        return;
    }
    // Disabled is tested first, so a disabled row in an active window still gets the disabled
    // colours.
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QColor colour = item.palette.color(
        group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    const int margin = text_margin(widget);
    const QRect room = item.rect.adjusted(margin, 0, -margin, 0);
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap& line = line_pixmap(text, item.font, colour, room.width(), ratio);
    const QSizeF size = line.deviceIndependentSize();
    // Centres the line in its row: a 16 pixel high text in a 20 pixel row starts 2 pixels down.
    painter->drawPixmap(QPointF(room.left(), room.top() + (room.height() - size.height()) / 2), line);
}

// The reference belongs to the cache or to m_spare and holds only until the next call, which may
// evict or overwrite it; paint() draws it at once.
const QPixmap& LogLineDelegate::line_pixmap(const QString& text, const QFont& font, const QColor& colour,
                                            int width, qreal ratio) const {
    // The font is not part of the key, so a new font must empty the cache before the lookup, or
    // lines in the old font would be found. Colour is in the key, so a line's selected and plain
    // drawings are kept side by side.
    if (font != m_font) {
        m_lines.clear();
        m_font = font;
    }
    Key key{text, colour.rgba(), width, ratio};
    if (const QPixmap* kept = m_lines.object(key)) {
        return *kept;
    }
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    const QString shown = advance > width ? metrics.elidedText(text, Qt::ElideRight, width) : text;
    // With room for 400, a text 600 wide is shortened and gets a pixmap 400 wide, one 300 wide
    // gets 300. The lower bound of 1 keeps a view without room from asking for an empty pixmap,
    // which cannot be painted on.
    const QSize size(std::max(1, std::min(advance, width)), metrics.height());
    // At ratio 2 a 300 by 16 line gets 600 by 32 real pixels; with the ratio set on the pixmap,
    // the painting below still counts in 300 by 16.
    auto* pixmap = new QPixmap(size * ratio);
    pixmap->setDevicePixelRatio(ratio);
    pixmap->fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is copied, deleted or handed on.
        QPainter painter(pixmap);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    ++m_drawn;
    // Four bytes a pixel: a 500 by 18 line costs 36,000, so about 233 such lines fit.
    const int cost = pixmap->width() * pixmap->height() * 4;
    // QCache::insert() deletes an object dearer than the whole cache, and the lookup after it
    // would then give null.
    if (cost > m_lines.maxCost()) {
        // Wider than the whole cache: drawn each time.
        m_spare = *pixmap;
        delete pixmap;
        return m_spare;
    }
    m_lines.insert(key, pixmap, cost);
    return *m_lines.object(key);
}

LogLineView::LogLineView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new LogLineDelegate(this));
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab leaves the view instead of stepping through the rows.
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolled by the pixel, a row is never cut at the bottom edge.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    fit_rows();
}

// The column never gets narrower than `width`, but the view may shrink to about 40 characters:
// with a width of 800 and characters of 8, its minimum is 320 plus scroll bar and frame.
void LogLineView::set_line_width(int width) {
    horizontalHeader()->setMinimumSectionSize(width);
    setMinimumWidth(std::min(width, 40 * fontMetrics().averageCharWidth()) +
                    verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
}

// Needs a model to be set; a row outside it gives an invalid index, which scrollTo() ignores.
void LogLineView::show_whole(int row) {
    // The scroll range follows an insert only at the next layout; scrolled before it, a new last
    // row would stop half in view.
    doItemsLayout();
    scrollTo(model()->index(row, 0), QAbstractItemView::EnsureVisible);
}

int LogLineView::text_indent() const {
    return frameWidth() + text_margin(this);
}

QModelIndex LogLineView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // In a table, Home and End move along the row, which here has one cell; with Ctrl they go to
    // the first and last row.
    if (action == MoveHome || action == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(action, modifiers);
}

void LogLineView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fit_rows();
    }
}

void LogLineView::fit_rows() {
    // Every row is one line of text: the height the delegate asks for one line of this font.
    QStyleOptionViewItem item;
    initViewItemOption(&item);
    // Without this flag the style leaves the text out of the height.
    item.features |= QStyleOptionViewItem::HasDisplay;
    item.text = QStringLiteral("0");
    const QStyle* current = style();
    const int height = current->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), this).height();
    verticalHeader()->setDefaultSectionSize(std::max(1, height));
}

} // namespace vardex::gui
