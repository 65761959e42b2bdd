/*
 * Paints the map from two cached images and keeps them in step with the data. set_picture() turns
 * the worked list into a table indexed by cell and notes the cells whose count changed; zoom, pan,
 * resize and font changes instead mark both images stale through redraw_layers(). The drawing
 * waits for paintEvent(), which first lets refresh_layers() rebuild the images or patch the noted
 * cells, then stacks squares, path, marks, labels and legend. Positions go through to_screen(), so
 * a new centre, scale or widget size outdates both images.
 */
#include "gui/map/squares_map.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QResizeEvent>
#include <QWheelEvent>

#include "core/geo/locator.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vardex::gui {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kMinScale = 4.0;
constexpr double kMaxScale = 400.0;

constexpr int kColumns = 180; // 2-degree columns from 180 W
constexpr int kRows = 180;    // 1-degree rows from 90 S

// Columns are stored one after another, so cell / kRows and cell % kRows give the column and row
// back. JN97 is column 99, row 137: 99 * 180 + 137 = 17957.
int cell_of(int lon_index, int lat_index) {
    return lon_index * kRows + lat_index;
}

// Every large square's name, made once for all paints.
const std::vector<QString>& square_names() {
    static const std::vector<QString> names = [] {
        std::vector<QString> all(kColumns * kRows);
        for (int lon = 0; lon < kColumns; ++lon) {
            for (int lat = 0; lat < kRows; ++lat) {
                // Tens give the letter and units the digit, longitude first in each pair: column
                // 99 and row 137 give J, N, 9, 7. The array has no closing null, so the length 4
                // is passed along.
                const char name[] = {static_cast<char>('A' + lon / 10), static_cast<char>('A' + lat / 10),
                                     static_cast<char>('0' + lon % 10), static_cast<char>('0' + lat % 10)};
                all[static_cast<std::size_t>(cell_of(lon, lat))] = QString::fromLatin1(name, 4);
            }
        }
        return all;
    }();
    return names;
}

// The cell of a square name such as "JN97", or -1.
int cell_of_name(const std::string& name) {
    if (!is_grid_square(name)) {
        return -1;
    }
    return cell_of((name[0] - 'A') * 10 + (name[2] - '0'), (name[1] - 'A') * 10 + (name[3] - '0'));
}

// More changed squares than this are drawn with the whole view (a log loaded, say).
constexpr std::size_t kMostChangedCells = 200;

const QColor kBackground(236, 241, 246);

// Light green for one QSO to deep green for many.
QColor shade(int qsos) {
    // The logarithm makes the first few QSOs show most: 1 gives log2(2) / 6 = 0.17, 7 give 0.5,
    // and from 63 on, where log2(64) / 6 = 1, the colour stays the same.
    const float strength = std::min(1.0F, static_cast<float>(std::log2(1.0 + qsos)) / 6.0F);
    return QColor::fromHsvF(0.33F, 0.25F + 0.65F * strength, 0.95F - 0.45F * strength);
}

// The text kept under key, laid out for font the first time it is asked for.
template <typename MakeText>
const QStaticText& prepared_text(std::unordered_map<int, QStaticText>& texts, int key, const QFont& font,
                                 MakeText make_text) {
    // The key says nothing about the font, so the map must be emptied when the font changes;
    // otherwise the old layout would be returned.
    auto found = texts.find(key);
    if (found == texts.end()) {
        QStaticText text(make_text(key));
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        text.prepare(QTransform(), font);
        found = texts.emplace(key, std::move(text)).first;
    }
    return found->second;
}

} // namespace

SquaresMap::SquaresMap(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("squares_map"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    // Qt then does not clear the widget before a paint, which works because paintEvent() starts by
    // covering it with the opaque squares layer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(tr("Nagyítás: egérgörgő, + / -; mozgatás: nyilak"));
}

void SquaresMap::set_picture(MapPicture picture) {
    // Taken before the exchange, because overlay_rect() reads m_picture: this is where the old
    // path and marks must be wiped away.
    const QRectF old_overlay = overlay_rect();
    const MapPicture old = std::exchange(m_picture, std::move(picture));
    const std::vector<int> old_cells = std::exchange(m_cell_worked, std::vector<int>(kColumns * kRows, 0));
    m_total_qsos = 0;
    for (std::size_t i = 0; i < m_picture.worked.size(); ++i) {
        const auto& square = m_picture.worked[i];
        if (const int cell = cell_of_name(square.name); cell >= 0) {
            // Stored plus one so that 0 can mean not worked. If a name comes twice, the later
            // entry fills the cell, while the total counts both.
            m_cell_worked[static_cast<std::size_t>(cell)] = static_cast<int>(i) + 1;
        }
        m_total_qsos += square.qsos;
    }
    // Only the first picture with an own position moves the view; later ones leave the user's
    // panning alone.
    if (!m_centred && m_picture.own) {
        m_centre = *m_picture.own;
        m_centred = true;
        redraw_layers();
        return;
    }
    if (m_layers_stale) {
        update();
        return;
    }

    // Only the squares whose count changed are drawn again: those worked before or now.
    const auto qsos_in = [](const MapPicture& in, const std::vector<int>& cells, int cell) {
        const int worked = cells.empty() ? 0 : cells[static_cast<std::size_t>(cell)];
        return worked > 0 ? in.worked[static_cast<std::size_t>(worked - 1)].qsos : 0;
    };
    const auto note = [&](const std::string& name) {
        const int cell = cell_of_name(name);
        if (cell >= 0 && qsos_in(old, old_cells, cell) != qsos_in(m_picture, m_cell_worked, cell)) {
            m_changed_cells.push_back(cell);
        }
    };
    // Both lists are needed: the old one finds squares that are gone, the new one those that were
    // added. Cells pile up across calls until a paint, since the images may be several pictures
    // behind.
    for (const auto& square : old.worked) {
        note(square.name);
    }
    for (const auto& square : m_picture.worked) {
        note(square.name);
    }
    if (m_changed_cells.size() > kMostChangedCells) {
        redraw_layers();
        return;
    }
    // The overlay is painted straight onto the widget, so its old place is repainted to erase it
    // and its new one to show it. Cells get the same 2-pixel rim that refresh_layers() redraws.
    QRegion dirty = old_overlay.toAlignedRect();
    dirty += overlay_rect().toAlignedRect();
    for (const int cell : m_changed_cells) {
        dirty += cell_rect(cell / kRows, cell % kRows).toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    update(dirty);
}

QPointF SquaresMap::to_screen(QPointF lon_lat) const {
    // An equirectangular view, true to scale at the centre's latitude.
    const double squeeze = std::cos(m_centre.y() * kDegree);
    // Screen y grows downwards, so latitude is subtracted. With a 900 x 600 widget, centre 19 E
    // 47.5 N and scale 30, the point 18 E 48 N lands at x = 450 - 0.676 * 30 = 429.7 and y = 300 -
    // 15 = 285.
    return {width() / 2.0 + (lon_lat.x() - m_centre.x()) * squeeze * m_scale,
            height() / 2.0 - (lon_lat.y() - m_centre.y()) * m_scale};
}

QRectF SquaresMap::cell_rect(int lon, int lat) const {
    // Column 99, row 137 spans 18 to 20 E and 47 to 48 N. The rectangle's top left is the
    // north-west corner, hence south + 1.0 with west.
    const double west = lon * 2.0 - 180.0;
    const double south = lat * 1.0 - 90.0;
    return {to_screen({west, south + 1.0}), to_screen({west + 2.0, south})};
}

SquaresMap::Cells SquaresMap::visible_cells() const {
    // The visible squares: 2 degrees wide, 1 degree high.
    const double squeeze = std::cos(m_centre.y() * kDegree);
    // One square is added on each side so that partly visible ones are included. For 900 x 600 at
    // the starting centre and scale, half_lon is about 24.2 and half_lat 11, giving columns 87 to
    // 111 and rows 126 to 148.
    const double half_lon = width() / 2.0 / (m_scale * squeeze) + 2.0;
    const double half_lat = height() / 2.0 / m_scale + 1.0;
    return {std::max(0, static_cast<int>(std::floor((m_centre.x() - half_lon + 180.0) / 2.0))),
            std::min(kColumns - 1, static_cast<int>(std::floor((m_centre.x() + half_lon + 180.0) / 2.0))),
            std::max(0, static_cast<int>(std::floor(m_centre.y() - half_lat + 90.0))),
            std::min(kRows - 1, static_cast<int>(std::floor(m_centre.y() + half_lat + 90.0)))};
}

int SquaresMap::worked_at(int lon, int lat) const {
    return m_cell_worked.empty() ? 0 : m_cell_worked[static_cast<std::size_t>(cell_of(lon, lat))];
}

QFont SquaresMap::label_font() const {
    QFont label_font = font();
    label_font.setBold(true);
    label_font.setPointSizeF(std::clamp(m_scale / 5.0, 6.0, 11.0));
    return label_font;
}

void SquaresMap::zoom(double factor) {
    m_scale = std::clamp(m_scale * factor, kMinScale, kMaxScale);
    redraw_layers();
}

void SquaresMap::redraw_layers() {
    m_layers_stale = true;
    m_changed_cells.clear();
    update();
}

void SquaresMap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    redraw_layers();
}

void SquaresMap::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // paint_labels() empties these maps only when the point size changes, and a new font
        // family can keep that size, so they are emptied here too.
        m_name_texts.clear();
        m_count_texts.clear();
        redraw_layers();
    }
}

void SquaresMap::wheelEvent(QWheelEvent* event) {
    // Only the wheel's up and down zooms; a sideways scroll (touchpad, tilted wheel) does not.
    const QPoint delta = event->angleDelta();
    if (delta.y() == 0 || std::abs(delta.x()) > std::abs(delta.y())) {
        event->ignore();
        return;
    }
    // The factors are inverse (1.25 * 0.8 = 1), so a step in and a step out restore the scale
    // unless a limit cut one off.
    zoom(delta.y() > 0 ? 1.25 : 0.8);
    event->accept();
}

void SquaresMap::keyPressEvent(QKeyEvent* event) {
    // One arrow press moves a quarter of the view.
    const double squeeze = std::max(0.2, std::cos(m_centre.y() * kDegree));
    const double step_lat = height() / 4.0 / m_scale;
    const double step_lon = width() / 4.0 / (m_scale * squeeze);
    switch (event->key()) {
    case Qt::Key_Plus:
        zoom(1.25);
        return;
    case Qt::Key_Minus:
        zoom(0.8);
        return;
    case Qt::Key_Left:
        m_centre.rx() = std::max(-180.0, m_centre.x() - step_lon);
        break;
    case Qt::Key_Right:
        m_centre.rx() = std::min(180.0, m_centre.x() + step_lon);
        break;
    case Qt::Key_Up:
        // Stopping at 85 degrees keeps the cosine, by which visible_cells() divides, away from
        // zero while panning.
        m_centre.ry() = std::min(85.0, m_centre.y() + step_lat);
        break;
    case Qt::Key_Down:
        m_centre.ry() = std::max(-85.0, m_centre.y() - step_lat);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    redraw_layers();
}

void SquaresMap::paint_squares(QPainter& painter, const Cells& cells) const {
    // Worked squares filled, then the grid as whole lines (one line per column and row, not four
    // per cell).
    for (int lon = cells.lon_first; lon <= cells.lon_last; ++lon) {
        for (int lat = cells.lat_first; lat <= cells.lat_last; ++lat) {
            if (const int worked = worked_at(lon, lat); worked > 0) {
                painter.fillRect(cell_rect(lon, lat),
                                 shade(m_picture.worked[static_cast<std::size_t>(worked - 1)].qsos));
            }
        }
    }
    painter.setPen(QPen(QColor(150, 160, 175), 0.5));
    // One line past the last cell closes its east edge. The x from to_screen() does not depend on
    // latitude, so 0.0 serves for the whole height.
    for (int lon = cells.lon_first; lon <= cells.lon_last + 1; ++lon) {
        const double x = to_screen({lon * 2.0 - 180.0, 0.0}).x();
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    for (int lat = cells.lat_first; lat <= cells.lat_last + 1; ++lat) {
        const double y = to_screen({0.0, lat * 1.0 - 90.0}).y();
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }
    // Field borders (20 x 10 degrees) stand out.
    painter.setPen(QPen(QColor(70, 80, 100), 1.5));
    // Starts at the first multiple of ten: column 87 adds (10 - 7) % 10 = 3 and gets 90, while for
    // column 90 the outer % 10 turns 10 into 0.
    for (int lon = cells.lon_first + (10 - cells.lon_first % 10) % 10; lon <= cells.lon_last + 1; lon += 10) {
        const double x = to_screen({lon * 2.0 - 180.0, 0.0}).x();
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    for (int lat = cells.lat_first + (10 - cells.lat_first % 10) % 10; lat <= cells.lat_last + 1; lat += 10) {
        const double y = to_screen({0.0, lat * 1.0 - 90.0}).y();
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }
}

void SquaresMap::paint_labels(QPainter& painter, const Cells& cells) {
    const QFont font = label_font();
    painter.setFont(font);
    if (font.pointSizeF() != m_label_size) {
        m_label_size = font.pointSizeF();
        m_name_texts.clear();
        m_count_texts.clear();
    }
    // Every square has the same size on the screen: labels only where they fit.
    const QFontMetrics metrics(font);
    const QRectF sample = cell_rect(0, 0);
    if (sample.width() <= metrics.horizontalAdvance(QStringLiteral("WW99")) + 4 ||
        sample.height() <= metrics.height()) {
        return;
    }
    const bool counts = sample.height() > 2.2 * metrics.height();
    const QPen worked_pen(QColor(10, 40, 10));
    const QPen plain_pen(QColor(120, 130, 145));
    for (int lon = cells.lon_first; lon <= cells.lon_last; ++lon) {
        for (int lat = cells.lat_first; lat <= cells.lat_last; ++lat) {
            const int cell_number = cell_of(lon, lat);
            // The reference stays valid while counts are added below: they go into another map,
            // and an unordered_map keeps its elements in place when it grows.
            const QStaticText& name = prepared_text(m_name_texts, cell_number, font, [](int cell) {
                return square_names()[static_cast<std::size_t>(cell)];
            });
            const QRectF cell = cell_rect(lon, lat);
            const int worked = worked_at(lon, lat);
            painter.setPen(worked > 0 ? worked_pen : plain_pen);
            const QSizeF size = name.size();
            if (worked > 0 && counts) {
                // The name above the centre, the number of QSOs below it.
                painter.drawStaticText(
                    QPointF(cell.center().x() - size.width() / 2, cell.center().y() - size.height()), name);
                const QStaticText& count =
                    prepared_text(m_count_texts, m_picture.worked[static_cast<std::size_t>(worked - 1)].qsos,
                                  font, [](int qsos) { return QString::number(qsos); });
                painter.drawStaticText(
                    QPointF(cell.center().x() - count.size().width() / 2, cell.center().y()), count);
            } else {
                painter.drawStaticText(cell.center() - QPointF(size.width() / 2, size.height() / 2), name);
            }
        }
    }
}

void SquaresMap::refresh_layers() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // A move to a screen with another pixel ratio can leave the logical size as it was, without a
    // resizeEvent(), so the images are checked here.
    if (m_squares_layer.size() != pixels || m_squares_layer.devicePixelRatio() != ratio) {
        m_layers_stale = true;
    }
    if (m_layers_stale) {
        m_squares_layer = QImage(pixels, QImage::Format_RGB32);
        // With the ratio set, painters on the image use the widget's logical coordinates: a 900 x
        // 600 widget at ratio 2 gets 1800 x 1200 pixels, and to_screen() needs no change.
        m_squares_layer.setDevicePixelRatio(ratio);
        m_squares_layer.fill(kBackground);
        m_labels_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_labels_layer.setDevicePixelRatio(ratio);
        m_labels_layer.fill(Qt::transparent);
        const Cells all = visible_cells();
        {
            QPainter painter(&m_squares_layer);
            paint_squares(painter, all);
        }
        {
            QPainter painter(&m_labels_layer);
            paint_labels(painter, all);
        }
        m_layers_stale = false;
        m_changed_cells.clear();
        return;
    }
    if (m_changed_cells.empty()) {
        return;
    }
    // Each changed square with a rim of its neighbours, whose fills, lines and labels reach into it.
    QPainter squares(&m_squares_layer);
    QPainter labels(&m_labels_layer);
    for (const int cell : m_changed_cells) {
        const int lon = cell / kRows;
        const int lat = cell % kRows;
        const QRectF area = cell_rect(lon, lat).toAlignedRect().adjusted(-2, -2, 2, 2);
        const Cells around{std::max(0, lon - 1), std::min(kColumns - 1, lon + 1), std::max(0, lat - 1),
                           std::min(kRows - 1, lat + 1)};
        // The clip confines the neighbours and the widget-long grid lines to this area. Without it
        // they would be drawn again over pixels that were not cleared, and the soft edges of the
        // labels would grow heavier.
        squares.setClipRect(area);
        squares.fillRect(area, kBackground);
        paint_squares(squares, around);
        labels.setClipRect(area);
        // Source mode replaces pixels; in the normal mode a transparent fill changes nothing, and
        // the old label would stay under the new one. The mode is set back before the text is
        // drawn.
        labels.setCompositionMode(QPainter::CompositionMode_Source);
        labels.fillRect(area, Qt::transparent);
        labels.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paint_labels(labels, around);
    }
    m_changed_cells.clear();
}

QRectF SquaresMap::overlay_rect() const {
    // The legend stands in a strip along the top.
    QFont marker_font = font();
    marker_font.setBold(true);
    // The legend box starts at 8 and is the text height plus 8 high, so it ends 4 pixels above the
    // strip's lower edge. The full width is taken because the legend's length changes.
    QRectF area(0, 0, width(), QFontMetrics(marker_font).height() + 20);
    if (m_picture.path.size() >= 2) {
        QPolygonF line;
        for (const QPointF& step : m_picture.path) {
            line << to_screen(step);
        }
        area |= line.boundingRect().adjusted(-4, -4, 4, 4);
    }
    for (const auto& mark : {m_picture.own, m_picture.best_dx}) {
        if (mark) {
            area |= QRectF(to_screen(*mark) - QPointF(12, 12), QSizeF(24, 24));
        }
    }
    return area;
}

void SquaresMap::paintEvent(QPaintEvent* /*event*/) {
    refresh_layers();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_squares_layer);

    painter.setRenderHint(QPainter::Antialiasing);
    // The great-circle line to the station being entered.
    if (m_picture.path.size() >= 2) {
        QPainterPath line;
        line.moveTo(to_screen(m_picture.path.front()));
        for (std::size_t i = 1; i < m_picture.path.size(); ++i) {
            line.lineTo(to_screen(m_picture.path[i]));
        }
        painter.setPen(QPen(QColor(180, 20, 20), 2.0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    }

    // The marks carry no text of their own (their names stand in the legend), and the square
    // labels lie over them, so no label is ever hidden under a mark or another label.
    if (m_picture.best_dx) {
        const QPointF at = to_screen(*m_picture.best_dx);
        painter.setPen(QPen(QColor(10, 40, 140), 2.0));
        painter.setBrush(QColor(60, 110, 230, 150));
        painter.drawPolygon(
            QPolygonF({at + QPointF(0, -8), at + QPointF(8, 0), at + QPointF(0, 8), at + QPointF(-8, 0)}));
    }
    if (m_picture.own) {
        const QPointF at = to_screen(*m_picture.own);
        painter.setPen(QPen(QColor(210, 20, 20), 3.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 7.0, 7.0);
    }
    painter.drawImage(QPointF(0, 0), m_labels_layer);

    // The legend.
    QFont marker_font = font();
    marker_font.setBold(true);
    painter.setFont(marker_font);
    QString legend = tr("Nagy négyzetek: %1   QSO: %2").arg(m_picture.worked.size()).arg(m_total_qsos);
    if (!m_picture.own_label.isEmpty()) {
        legend += QStringLiteral("   ○ ") + m_picture.own_label; // i18n: the marker of the own station
    }
    if (!m_picture.best_dx_label.isEmpty()) {
        legend += tr("   ◆ Best DX: %1").arg(m_picture.best_dx_label);
    }
    // If this box grows taller, the strip in overlay_rect() must grow too, or a partial repaint
    // after a new picture would miss part of the legend.
    const QRectF box(8, 8, QFontMetrics(marker_font).horizontalAdvance(legend) + 16,
                     QFontMetrics(marker_font).height() + 8);
    painter.setPen(QColor(70, 80, 100));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, legend);
}

} // namespace vardex::gui
