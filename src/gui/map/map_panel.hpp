#pragma once

// "Térkép": the worked-squares map of the log in a window of its own beside the main window, so
// the log panel and the QSO being typed stay as they are while it is open.

#include <QWidget>

#include <string_view>

#include "core/aids/worked_squares.hpp"
#include "gui/map/squares_map.hpp"

namespace vardex::gui {

// What the map shows of the worked squares, the own locator and the locator in the entry fields.
MapPicture map_picture(const WorkedSquares& worked, std::string_view own_locator,
                       std::string_view own_callsign, std::string_view entry_locator);

class MapPanel : public QWidget {
    Q_OBJECT
public:
    // A window of its own that stays with `parent` (on top of it, closed with it).
    explicit MapPanel(QWidget* parent = nullptr);

    SquaresMap* map() const { return m_map; }
    void show_picture(MapPicture picture) { m_map->set_picture(std::move(picture)); }

Q_SIGNALS:
    // The window was hidden or closed: its size and place may be kept.
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    SquaresMap* m_map = nullptr;
};

} // namespace vardex::gui
