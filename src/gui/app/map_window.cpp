// The main window's side of the map window: where it opens, what it shows, and where it was left.

#include <QApplication>
#include <QPointer>
#include <QSettings>

#include <system_error>

#include "gui/app/vardex_form.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/map/map_panel.hpp"
#include "gui/map/map_place.hpp"

namespace vardex::gui {

namespace {

// The margins the window frame adds around `window`; none while it has never been shown.
QMargins frame_margins(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

// The map opens beside the main window, where the operator left it when that still suits; the
// focus stays where the operator was typing, so no key goes astray.
void Vardex_form::map_cmd_Click() {
    const QPointer<QWidget> typing = QApplication::focusWidget();
    if (!m_map_panel->isVisible()) {
        place_map();
    }
    m_map_panel->show();
    m_map_panel->raise();
    refresh_map();
    activateWindow();
    if (!typing.isNull() && isAncestorOf(typing)) {
        typing->setFocus(Qt::OtherFocusReason);
    }
}

QRect Vardex_form::entry_area() const {
    if (!m_log_panel->isVisible()) {
        return frameGeometry();
    }
    return m_log_panel->entry_area();
}

void Vardex_form::place_map() {
    // The map's frame is not known before it is first shown: the main window's stands for it.
    const QMargins frame = frame_margins(this);
    const QRect screen = screen_area();
    const QRect keep_clear = entry_area();
    QSize size(900, 640);
    const QSettings place(map_place_file(), QSettings::IniFormat);
    if (m_map_panel->restoreGeometry(place.value(QStringLiteral("geometry")).toByteArray())) {
        const QRect chosen = m_map_panel->geometry().marginsAdded(frame);
        if (map_place_kept(screen, keep_clear, chosen)) {
            return;
        }
        size = m_map_panel->size();
    }
    const QRect outer = map_place(screen, frameGeometry(), keep_clear, size.grownBy(frame));
    m_map_panel->setGeometry(outer.marginsRemoved(frame));
}

QString Vardex_form::map_place_file() const {
    return from_path(m_paths.system_dir / "terkep_ablak.ini");
}

void Vardex_form::keep_map_place() {
    std::error_code error;
    if (!std::filesystem::is_directory(m_paths.system_dir, error)) {
        return;
    }
    QSettings place(map_place_file(), QSettings::IniFormat);
    place.setValue(QStringLiteral("geometry"), m_map_panel->saveGeometry());
}

// Only while the map window is open: from the worked squares kept with the log, so neither a
// change of the log nor a key stroke passes over the whole log.
void Vardex_form::refresh_map() {
    if (!m_map_panel->isVisible()) {
        return;
    }
    const OwnStation station = own_station();
    const QString locator = m_log_panel->received_locator().trimmed();
    m_map_panel->show_picture(map_picture(m_log_panel->model()->worked().worked(station.QRA_text),
                                          station.QRA_text, station.hivojel_text, to_core(locator)));
}

} // namespace vardex::gui
