/*
 * Turns the worked squares and the locators into plain drawing data, and hosts the map widget that
 * draws it in a separate window. map_picture() touches no widget; its result is what
 * show_picture() passes on to the map.
 */
#include "gui/map/map_panel.hpp"

#include <QVBoxLayout>

#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"

namespace vardex::gui {

namespace {

// Longitude is x and latitude is y, the reverse of the usual spoken order; swapping them would
// mirror the map.
QPointF point(const GeoPoint& at) {
    return {at.longitude, at.latitude};
}

} // namespace

MapPicture map_picture(const WorkedSquares& worked, std::string_view own_locator,
                       std::string_view own_callsign, std::string_view entry_locator) {
    MapPicture picture;
    picture.worked.reserve(worked.squares.size());
    for (const SquareCount& square : worked.squares) {
        picture.worked.push_back({square.square, square.qsos});
    }
    // A locator without a position leaves both the point and its label unset, so no label stands
    // without its place.
    if (const auto own = locator_position(own_locator)) {
        picture.own = point(*own);
        picture.own_label = from_core(own_callsign);
    }
    if (worked.best_dx) {
        // The best DX needs two checks: the log may have none, and its locator may give no
        // position.
        if (const auto best = locator_position(worked.best_dx->locator)) {
            picture.best_dx = point(*best);
            picture.best_dx_label = QStringLiteral("%1 %2 km") // i18n: a callsign and its distance
                                        .arg(from_core(worked.best_dx->callsign))
                                        .arg(worked.best_dx->distance);
        }
    }
    for (const GeoPoint& step : great_circle_path(own_locator, entry_locator)) {
        picture.path.push_back(point(step));
    }
    return picture;
}

// Qt::Window makes this a top-level window although it has a parent, which still owns and deletes
// it.
MapPanel::MapPanel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("map_panel"));
    setWindowTitle(tr("Térkép"));
    // Opening it leaves the keys with the main window, where the operator types.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_map = new SquaresMap(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_map);
}

void MapPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Q_EMIT hidden();
}

} // namespace vardex::gui
