#pragma once

// The worked-squares map: the large locator squares (JN97, JO70, ...) around the own position,
// worked ones filled by their number of QSOs, the own position, the best DX and the great-circle
// line to the station in the entry fields. Zoom with the wheel and + / -, pan with the arrows.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vardex::gui {

// What the map shows; positions are longitude and latitude in degrees.
struct MapPicture {
    struct Square {
        std::string name; // "JN97"
        int qsos = 0;
    };
    std::vector<Square> worked;
    std::optional<QPointF> own;
    QString own_label;
    std::optional<QPointF> best_dx;
    QString best_dx_label;
    std::vector<QPointF> path; // own position to the station being entered
};

class SquaresMap : public QWidget {
    Q_OBJECT
public:
    explicit SquaresMap(QWidget* parent = nullptr);

    void set_picture(MapPicture picture);
    const MapPicture& picture() const { return m_picture; }

    // Pixels per degree of latitude.
    double scale() const { return m_scale; }
    QPointF centre() const { return m_centre; }

    QSize sizeHint() const override { return {900, 600}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The large squares from column `lon_first` to `lon_last` and row `lat_first` to `lat_last`.
    struct Cells {
        int lon_first = 0;
        int lon_last = -1;
        int lat_first = 0;
        int lat_last = -1;
    };
    QPointF to_screen(QPointF lon_lat) const;
    QRectF cell_rect(int lon, int lat) const;
    Cells visible_cells() const;
    int worked_at(int lon, int lat) const;
    QFont label_font() const;
    void zoom(double factor);
    // The view changed (zoom, pan, size, font): both layers are drawn anew at the next paint.
    void redraw_layers();
    // The squares' fills and grid, and their labels, within `cells`, on whatever the painter's
    // clip leaves.
    void paint_squares(QPainter& painter, const Cells& cells) const;
    void paint_labels(QPainter& painter, const Cells& cells);
    // Brings the layers up to the picture: all of them, or only the squares whose count changed.
    void refresh_layers();
    // Where the path, the marks and the legend stand on the screen.
    QRectF overlay_rect() const;

    MapPicture m_picture;
    // For painting without a lookup or a text made per cell: each large square's index into
    // m_picture.worked plus one (0: not worked), 180 columns of 2 degrees by 180 rows of 1 degree,
    std::vector<int> m_cell_worked;
    int m_total_qsos = 0;
    // What stays put between changes of the view, drawn once: the squares' fills and grid (opaque)
    // and the square labels (transparent, laid over the path and the marks). A change of the log
    // draws again only the squares whose count changed; a repaint copies the two layers.
    QImage m_squares_layer;
    QImage m_labels_layer;
    bool m_layers_stale = true;
    std::vector<int> m_changed_cells;
    // The square names and the QSO counts laid out once for the label size in use, made the first
    // time each is needed and kept across new pictures: neither a repaint nor a change of the log
    // lays out text again.
    std::unordered_map<int, QStaticText> m_name_texts;
    std::unordered_map<int, QStaticText> m_count_texts;
    double m_label_size = 0.0;
    QPointF m_centre{19.0, 47.5};
    bool m_centred = false;
    double m_scale = 30.0;
};

} // namespace vardex::gui
