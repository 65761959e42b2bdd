#pragma once

// Where the map window goes: beside the main window, on the screen, off the entry fields. All
// rectangles are outer ones (a window with its frame), in screen coordinates.

#include <QRect>
#include <QSize>

namespace vardex::gui {

// The smallest map worth opening on a side of the main window rather than over it.
inline constexpr QSize kSmallestMap{320, 240};

// Beside `main_window` on the `screen` area: to the right when `size` fits there, else to the
// left, else on the side with more room, narrowed to it when at least kSmallestMap is left.
// Without such a side the map goes over the main window, below or above `keep_clear` (the entry
// fields) where the screen leaves room, else against the screen's edge on the roomier side. The
// map is never larger than the screen.
QRect map_place(const QRect& screen, const QRect& main_window, const QRect& keep_clear, QSize size);

// A place the operator chose is kept while it lies wholly on the screen and off the entry fields.
bool map_place_kept(const QRect& screen, const QRect& keep_clear, const QRect& place);

} // namespace vardex::gui
