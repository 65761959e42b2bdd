#pragma once

// The fifth panel "Térkép": the worked-squares map of the log.

#include <QGroupBox>

#include <string_view>

#include "core/log/contest_log.hpp"
#include "gui/map/squares_map.hpp"

namespace vardex::gui {

// What the map shows of the log, the own locator and the locator in the entry fields.
MapPicture map_picture(const ContestLog& log, std::string_view own_locator, std::string_view own_callsign,
                       std::string_view entry_locator);

class MapPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit MapPanel(QWidget* parent = nullptr);

    SquaresMap* map() const { return m_map; }
    void show_picture(MapPicture picture) { m_map->set_picture(std::move(picture)); }

private:
    SquaresMap* m_map = nullptr;
};

} // namespace vardex::gui
