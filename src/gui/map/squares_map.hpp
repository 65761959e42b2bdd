#pragma once

// The worked-squares map: the large locator squares (JN97, JO70, ...) around the own position,
// worked ones filled by their number of QSOs, the own position, the best DX and the great-circle
// line to the station in the entry fields. Zoom with the wheel and + / -, pan with the arrows.

#include <QPointF>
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
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF to_screen(QPointF lon_lat) const;
    void zoom(double factor);

    MapPicture m_picture;
    // For painting without a lookup or a text made per cell: each large square's index into
    // m_picture.worked plus one (0: not worked), 180 columns of 2 degrees by 180 rows of 1 degree,
    std::vector<int> m_cell_worked;
    int m_total_qsos = 0;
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
