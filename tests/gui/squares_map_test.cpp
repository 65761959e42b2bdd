// The map draws a change of the log by drawing again only the squares whose count changed. Whatever
// changed, the map must look exactly as a map drawn afresh with the new picture.

#include <QImage>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/map/squares_map.hpp"

using vardex::gui::MapPicture;
using vardex::gui::SquaresMap;

namespace {

// Checks that a map updated from one picture to the next renders the same pixels as a second map
// given only the later picture. One table row supplies the later picture and a zoom amount for
// each case. The first map takes the starting picture, is zoomed and drawn, then gets the change
// and is drawn again. The second map is built from scratch at the same size and zoom, and the two
// images are compared.
MapPicture picture_of(std::vector<MapPicture::Square> worked) {
    MapPicture picture;
    picture.worked = std::move(worked);
    picture.own = QPointF(19.04, 47.52); // JN97MM
    picture.own_label = QStringLiteral("HA5XYZ");
    return picture;
}

QImage drawn(SquaresMap& map) {
    QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without the fill any pixel the widget leaves
    // unpainted could differ between two renders.
    image.fill(Qt::black);
    map.render(&image);
    return image;
}

// Squares around the own one, on both sides of the field borders at 20 degrees east and 50 north.
MapPicture before() {
    return picture_of({{"JN97", 12}, {"JN98", 3}, {"JO90", 1}, {"KN07", 7}, {"JN87", 2}});
}

} // namespace

class SquaresMapTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void a_change_looks_as_drawn_afresh();
};

void SquaresMapTest::a_change_looks_as_drawn_afresh() {
    struct Row {
        const char* name;
        std::function<MapPicture()> after;
        int zoom_steps; // + keys pressed on both maps before the change
    };
    // Gives 360 distinct squares with counts 1 to 20. Against the starting picture, JN98 goes from
    // 3 to 19 and JN87 from 2 to 18, while JN97, JO90 and KN07 vanish.
    std::vector<MapPicture::Square> many;
    for (char field = 'A'; field <= 'R'; ++field) {
        for (int digit = 0; digit < 20; ++digit) {
            many.push_back({std::string{'J', field, static_cast<char>('0' + digit / 2),
                                        static_cast<char>('0' + digit % 10)},
                            digit + 1});
        }
    }
    const std::vector<Row> rows = {
        {"one more QSO in a square",
         [] {
             return picture_of({{"JN97", 13}, {"JN98", 3}, {"JO90", 1}, {"KN07", 7}, {"JN87", 2}});
         },
         0},
        {"a new square beside a field border",
         [] {
             return picture_of(
                 {{"JN97", 12}, {"JN98", 3}, {"JO90", 1}, {"KN07", 7}, {"JN87", 2}, {"KN08", 1}});
         },
         0},
        {"a square no longer worked",
         [] {
             return picture_of({{"JN97", 12}, {"JN98", 3}, {"KN07", 7}, {"JN87", 2}});
         },
         0},
        {"every square changed (a log loaded)", [many] { return picture_of(many); }, 0},
        {"the path to a typed locator and a best DX",
         [] {
             MapPicture picture = before();
             picture.path = {QPointF(19.04, 47.52), QPointF(17.0, 49.0), QPointF(14.5, 50.1)};
             picture.best_dx = QPointF(14.5, 50.1);
             picture.best_dx_label = QStringLiteral("OK1KKK 402 km");
             // Index 3 is KN07 in the order before() lists them, so its count goes from 7 to 8
             // along with the new path.
             picture.worked[3].qsos = 8;
             return picture;
         },
         0},
        {"zoomed in, one more QSO",
         [] {
             return picture_of({{"JN97", 12}, {"JN98", 4}, {"JO90", 1}, {"KN07", 7}, {"JN87", 2}});
         },
         2},
        {"zoomed out, a new square",
         [] {
             return picture_of(
                 {{"JN97", 12}, {"JN98", 3}, {"JO90", 1}, {"KN07", 7}, {"JN87", 2}, {"JN88", 5}});
         },
         -3},
    };
    for (const Row& row : rows) {
        SquaresMap changed;
        changed.resize(700, 450);
        changed.set_picture(before());
        // The sign picks the key and the size the number of presses: -3 sends Minus three times, 0
        // sends nothing.
        const auto zoom = [&](SquaresMap& map) {
            for (int i = 0; i < std::abs(row.zoom_steps); ++i) {
                QTest::keyClick(&map, row.zoom_steps > 0 ? Qt::Key_Plus : Qt::Key_Minus);
            }
        };
        zoom(changed);
        // Drawn before the change, so the next picture reaches a map that has already shown the
        // old one.
        const QImage first = drawn(changed);
        changed.set_picture(row.after());
        const QImage second = drawn(changed);

        SquaresMap fresh;
        fresh.resize(700, 450);
        fresh.set_picture(row.after());
        zoom(fresh);
        QVERIFY2(second == drawn(fresh), row.name);
        // Without this, a row whose change shows nowhere in the image would pass the comparison
        // above and prove nothing.
        QVERIFY2(second != first, row.name);
    }
}

QTEST_MAIN(SquaresMapTest)
#include "squares_map_test.moc"
