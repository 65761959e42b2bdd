#include "gui/map/map_place.hpp"

#include <algorithm>

namespace vardex::gui {

namespace {

// The top edge that keeps a window of `height` on the screen, as near `wanted` as it can.
int on_screen_top(const QRect& screen, int wanted, int height) {
    return std::clamp(wanted, screen.top(), std::max(screen.top(), screen.bottom() + 1 - height));
}

} // namespace

QRect map_place(const QRect& screen, const QRect& main_window, const QRect& keep_clear, QSize size) {
    size = size.boundedTo(screen.size());
    const int right_room = screen.right() - main_window.right();
    const int left_room = main_window.left() - screen.left();
    const int top = on_screen_top(screen, main_window.top(), size.height());
    if (size.width() <= right_room) {
        return {QPoint(main_window.right() + 1, top), size};
    }
    if (size.width() <= left_room) {
        return {QPoint(main_window.left() - size.width(), top), size};
    }
    const bool right = right_room >= left_room;
    const int side_room = std::max(right_room, left_room);
    if (side_room >= kSmallestMap.width()) {
        const int left = right ? main_window.right() + 1 : screen.left();
        return {QPoint(left, top), QSize(side_room, size.height())};
    }
    // Over the main window: against the screen's edge on the roomier side, below or above the
    // entry fields.
    const int left = right ? screen.right() + 1 - size.width() : screen.left();
    const int below = screen.bottom() - keep_clear.bottom();
    const int above = keep_clear.top() - screen.top();
    if (below >= kSmallestMap.height() && below >= above) {
        const int height = std::min(size.height(), below);
        return {QPoint(left, screen.bottom() + 1 - height), QSize(size.width(), height)};
    }
    if (above >= kSmallestMap.height()) {
        const int height = std::min(size.height(), above);
        return {QPoint(left, screen.top()), QSize(size.width(), height)};
    }
    return {QPoint(left, top), size};
}

bool map_place_kept(const QRect& screen, const QRect& keep_clear, const QRect& place) {
    return screen.contains(place) && !place.intersects(keep_clear);
}

} // namespace vardex::gui
