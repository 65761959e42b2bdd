// The log list as the operator sees and drives it: the lines drawn in their colours (the drawn
// lines are kept ready, so a line whose colour or text changes must be drawn anew), the newest
// line in view, the keys of a list, and Tab leaving the list.

#include <QAbstractItemView>
#include <QImage>
#include <QTest>

#include "gui/support/gui_fixture.hpp"

using vardex::gui::testing::LogPanelFixture;
using vardex::gui::testing::WidgetDriver;

namespace {

QAbstractItemView* list_of(const WidgetDriver& f) {
    return f.find<QAbstractItemView>("log_lista");
}

// How many clearly red pixels the row shows (repeats are drawn in red, other lines in the text colour).
int red_pixels(const WidgetDriver& f, int row) {
    QAbstractItemView* list = list_of(f);
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    const QImage image = list->viewport()->grab(rect).toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red() > 120 && pixel.green() < 80 && pixel.blue() < 80 ? 1 : 0;
        }
    }
    return red;
}

int dark_pixels(const WidgetDriver& f, int row) {
    QAbstractItemView* list = list_of(f);
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    const QImage image = list->viewport()->grab(rect).toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    return dark;
}

void ready(WidgetDriver& f) {
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("Joe"), 2);
    f.open_log();
    f.pick("mod_combo", 2);
}

QString stamp(int minute) {
    return QStringLiteral("201103151%1%2").arg(minute / 60).arg(minute % 60, 2, 10, QLatin1Char('0')) +
           QStringLiteral("00");
}

} // namespace

class LogListViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    // Every line is drawn with its text; a repeat in red, and drawn anew when it stops being one.
    void lines_are_drawn_in_their_colours() {
        LogPanelFixture f;
        ready(f);
        f.add_qso(stamp(0), QStringLiteral("HA1AA"));
        f.add_qso(stamp(1), QStringLiteral("HA2BB"));
        f.add_qso(stamp(2), QStringLiteral("HA1AA"));
        QTRY_VERIFY(red_pixels(f, 2) > 20);
        for (const int row : {0, 1}) {
            QCOMPARE(red_pixels(f, row), 0);
            QVERIFY(dark_pixels(f, row) > 20);
        }
        // The first HA1AA goes: the remaining one is no repeat, and is drawn in the text colour.
        f.select_row(0);
        f.dialogs.answers.enqueue(true);
        f.click("QSO_torol_cmd");
        list_of(f)->clearSelection();
        QTRY_COMPARE(red_pixels(f, 1), 0);
        QVERIFY(dark_pixels(f, 1) > 20);
    }

    // More lines than the list shows: the newest added is in view, wherever it sorts.
    void the_newest_line_is_in_view() {
        LogPanelFixture f;
        ready(f);
        for (int minute = 0; minute < 80; ++minute) {
            f.add_qso(stamp(minute * 2 + 1), QStringLiteral("HA%1AA").arg(minute));
        }
        QAbstractItemView* list = list_of(f);
        for (const int minute : {0, 40, 100}) {
            const QString call = QStringLiteral("DL%1X").arg(minute);
            f.add_qso(stamp(minute), call);
            int row = 0;
            while (!f.line(row).contains(call)) {
                ++row;
            }
            QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0))));
        }
    }

    // Up, Down, Home and End move the selected line as in any list; Tab leaves the list.
    void the_list_keys() {
        LogPanelFixture f;
        ready(f);
        for (int minute = 0; minute < 5; ++minute) {
            f.add_qso(stamp(minute), QStringLiteral("HA%1AA").arg(minute));
        }
        QAbstractItemView* list = list_of(f);
        list->setFocus();
        f.select_row(2);
        const auto selected = [&f] { return f.log()->selected_row(); };
        const struct {
            Qt::Key key;
            int row;
        } moves[] = {{Qt::Key_Down, 3}, {Qt::Key_End, 4}, {Qt::Key_Up, 3}, {Qt::Key_Home, 0}};
        for (const auto& move : moves) {
            QTest::keyClick(list, move.key);
            QCOMPARE(selected(), move.row);
        }
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        QCOMPARE(selected(), 0);
    }
};

QTEST_MAIN(LogListViewTest)
#include "log_list_view_test.moc"
