#include "gui/map/squares_map.hpp"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace vardex::gui {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kMinScale = 4.0;
constexpr double kMaxScale = 400.0;

QString square_name(int lon_index, int lat_index) {
    // lon_index counts 2-degree columns from 180 W, lat_index 1-degree rows from 90 S.
    const char name[] = {static_cast<char>('A' + lon_index / 10), static_cast<char>('A' + lat_index / 10),
                         static_cast<char>('0' + lon_index % 10), static_cast<char>('0' + lat_index % 10)};
    return QString::fromLatin1(name, 4);
}

// Light green for one QSO to deep green for many.
QColor shade(int qsos) {
    const float strength = std::min(1.0F, static_cast<float>(std::log2(1.0 + qsos)) / 6.0F);
    return QColor::fromHsvF(0.33F, 0.25F + 0.65F * strength, 0.95F - 0.45F * strength);
}

} // namespace

SquaresMap::SquaresMap(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("terkep_map"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setToolTip(QStringLiteral("Nagyítás: egérgörgő, + / -; mozgatás: nyilak"));
}

void SquaresMap::set_picture(MapPicture picture) {
    m_picture = std::move(picture);
    if (!m_centred && m_picture.own) {
        m_centre = *m_picture.own;
        m_centred = true;
    }
    update();
}

QPointF SquaresMap::to_screen(QPointF lon_lat) const {
    // An equirectangular view, true to scale at the centre's latitude.
    const double squeeze = std::cos(m_centre.y() * kDegree);
    return {width() / 2.0 + (lon_lat.x() - m_centre.x()) * squeeze * m_scale,
            height() / 2.0 - (lon_lat.y() - m_centre.y()) * m_scale};
}

void SquaresMap::zoom(double factor) {
    m_scale = std::clamp(m_scale * factor, kMinScale, kMaxScale);
    update();
}

void SquaresMap::wheelEvent(QWheelEvent* event) {
    zoom(event->angleDelta().y() > 0 ? 1.25 : 0.8);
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
        m_centre.ry() = std::min(85.0, m_centre.y() + step_lat);
        break;
    case Qt::Key_Down:
        m_centre.ry() = std::max(-85.0, m_centre.y() - step_lat);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    update();
}

void SquaresMap::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(236, 241, 246));

    std::unordered_map<std::string, int> worked;
    int total = 0;
    for (const auto& square : m_picture.worked) {
        worked[square.name] = square.qsos;
        total += square.qsos;
    }

    // The visible squares: 2 degrees wide, 1 degree high.
    const double squeeze = std::cos(m_centre.y() * kDegree);
    const double half_lon = width() / 2.0 / (m_scale * squeeze) + 2.0;
    const double half_lat = height() / 2.0 / m_scale + 1.0;
    const int lon_first = std::max(0, static_cast<int>(std::floor((m_centre.x() - half_lon + 180.0) / 2.0)));
    const int lon_last = std::min(179, static_cast<int>(std::floor((m_centre.x() + half_lon + 180.0) / 2.0)));
    const int lat_first = std::max(0, static_cast<int>(std::floor(m_centre.y() - half_lat + 90.0)));
    const int lat_last = std::min(179, static_cast<int>(std::floor(m_centre.y() + half_lat + 90.0)));

    QFont label_font = font();
    label_font.setBold(true);
    label_font.setPointSizeF(std::clamp(m_scale / 5.0, 6.0, 11.0));
    painter.setFont(label_font);
    const QFontMetrics metrics(label_font);

    for (int lon = lon_first; lon <= lon_last; ++lon) {
        for (int lat = lat_first; lat <= lat_last; ++lat) {
            const QString name = square_name(lon, lat);
            const QPointF south_west(lon * 2.0 - 180.0, lat * 1.0 - 90.0);
            const QRectF cell(to_screen({south_west.x(), south_west.y() + 1.0}),
                              to_screen({south_west.x() + 2.0, south_west.y()}));
            const auto found = worked.find(name.toStdString());
            if (found != worked.end()) {
                painter.fillRect(cell, shade(found->second));
            }
            painter.setPen(QPen(QColor(150, 160, 175), 0.5));
            painter.drawRect(cell);
            if (cell.width() > metrics.horizontalAdvance(name) + 4 && cell.height() > metrics.height()) {
                painter.setPen(found != worked.end() ? QColor(10, 40, 10) : QColor(120, 130, 145));
                painter.drawText(cell, Qt::AlignCenter, name);
                if (found != worked.end() && cell.height() > 2.2 * metrics.height()) {
                    QRectF below = cell;
                    below.setTop(cell.center().y() + metrics.height() * 0.4);
                    painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, QString::number(found->second));
                }
            }
        }
    }

    // Field borders (20 x 10 degrees) stand out.
    painter.setPen(QPen(QColor(70, 80, 100), 1.5));
    for (int lon = lon_first - lon_first % 10; lon <= lon_last + 1; lon += 10) {
        const double x = to_screen({lon * 2.0 - 180.0, 0.0}).x();
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    for (int lat = lat_first - lat_first % 10; lat <= lat_last + 1; lat += 10) {
        const double y = to_screen({0.0, lat * 1.0 - 90.0}).y();
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }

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

    QFont marker_font = font();
    marker_font.setBold(true);
    painter.setFont(marker_font);
    if (m_picture.best_dx) {
        const QPointF at = to_screen(*m_picture.best_dx);
        painter.setPen(QPen(QColor(10, 40, 140), 2.0));
        painter.setBrush(QColor(60, 110, 230));
        painter.drawPolygon(
            QPolygonF({at + QPointF(0, -8), at + QPointF(8, 0), at + QPointF(0, 8), at + QPointF(-8, 0)}));
        painter.drawText(at + QPointF(11, 5), m_picture.best_dx_label);
    }
    if (m_picture.own) {
        const QPointF at = to_screen(*m_picture.own);
        painter.setPen(QPen(Qt::white, 2.0));
        painter.setBrush(QColor(210, 20, 20));
        painter.drawEllipse(at, 7.0, 7.0);
        painter.setPen(QColor(120, 0, 0));
        painter.drawText(at + QPointF(10, -8), m_picture.own_label);
    }

    // The legend.
    QString legend = QStringLiteral("Nagy négyzetek: %1   QSO: %2").arg(m_picture.worked.size()).arg(total);
    if (!m_picture.best_dx_label.isEmpty()) {
        legend += QStringLiteral("   Best DX: ") + m_picture.best_dx_label;
    }
    const QRectF box(8, 8, QFontMetrics(marker_font).horizontalAdvance(legend) + 16,
                     QFontMetrics(marker_font).height() + 8);
    painter.setPen(QColor(70, 80, 100));
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, legend);
}

} // namespace vardex::gui
