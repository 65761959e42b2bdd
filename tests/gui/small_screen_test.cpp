// The main window on a 1366 x 768 laptop screen: its first size, every control within reach, the
// log list scrolling sideways, and where the map window opens. The offscreen platform is given
// that one screen before the application starts.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "gui/app/language.hpp"
#include "gui/app/top_strip.hpp"
#include "gui/log/log_entry_form.hpp"
#include "gui/map/map_place.hpp"
#include "gui/station/station_dialog.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/support/laptop_screen.hpp"

using vardex::gui::map_place;
using vardex::gui::map_place_kept;
using vardex::gui::Vardex_form;
using vardex::gui::testing::FormFixture;

namespace {

const QRect kLaptop(0, 0, 1366, 768);

// The controls the operator works with: buttons, fields and lists that Tab can reach.
QList<QWidget*> controls(QWidget* within) {
    QList<QWidget*> found;
    for (QWidget* child : within->findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QAbstractButton*>(child) != nullptr || (child->focusPolicy() & Qt::TabFocus) != 0;
        if (control && child->isVisibleTo(within) && child->isEnabled()) {
            found << child;
        }
    }
    return found;
}

// Within the window, scrolled into view by the panel's scroll area when it lies in one.
bool reachable(Vardex_form& form, QWidget* control) {
    for (QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up);
            area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(control)) {
            area->ensureWidgetVisible(control, 0, 0);
            const QRect in_view(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            if (!area->viewport()->rect().contains(in_view)) {
                return false;
            }
            break;
        }
    }
    const QRect in_window(control->mapTo(&form, QPoint(0, 0)), control->size());
    return form.rect().contains(in_window);
}

QString unreachable(Vardex_form& form, QWidget* within) {
    QStringList names;
    for (QWidget* control : controls(within)) {
        if (!reachable(form, control)) {
            names << control->objectName() + QLatin1Char(':') +
                         QString::fromLatin1(control->metaObject()->className());
        }
    }
    return names.join(QStringLiteral(", "));
}

// The labels and buttons whose text is wider than the widget shows: cut off, unless the widget
// elides it on purpose (a label with no room to wrap shows its text whole or not at all).
QString cut_texts(QWidget* within) {
    QStringList names;
    for (QWidget* child : within->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(within)) {
            continue;
        }
        auto* label = qobject_cast<QLabel*>(child);
        auto* button = qobject_cast<QAbstractButton*>(child);
        const bool texted = (label != nullptr && !label->text().isEmpty() && !label->wordWrap() &&
                             label->pixmap().isNull()) ||
                            (button != nullptr && !button->text().isEmpty());
        if (texted && child->sizeHint().width() > child->width()) {
            names << QStringLiteral("%1 \"%2\" %3>%4")
                         .arg(child->objectName(), label != nullptr ? label->text() : button->text())
                         .arg(child->sizeHint().width())
                         .arg(child->width());
        }
    }
    return names.join(QStringLiteral(", "));
}

// The entry fields and their buttons, down to the list's heading.
QRect entry_on_screen(const FormFixture& f) {
    const QWidget* entry = f.form->log_panel()->entry_form();
    const QWidget* heading = f.find("log_heading");
    return {entry->mapToGlobal(QPoint(0, 0)), QPoint(entry->mapToGlobal(QPoint(entry->width() - 1, 0)).x(),
                                                     heading->mapToGlobal(QPoint(0, 0)).y() - 1)};
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    void the_screen_is_the_laptops() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), kLaptop);
    }

    // The first size comes from the screen, and on it every control of every panel is in reach
    // and no label or button text is cut off, in every language.
    void every_control_is_within_reach_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : {"hu", "en", "de"}) {
            QTest::newRow(code) << QString::fromLatin1(code);
        }
    }
    void every_control_is_within_reach() {
#ifdef Q_OS_WIN
        QSKIP("Wine's stand-in fonts are wider than Windows' own (looked at on a screenshot instead)");
#endif
        QFETCH(QString, language);
        vardex::gui::ProgramLanguage speaking;
        QVERIFY(speaking.use(language.toStdString(), QStringLiteral(VARDEX_QM_DIR)));
        FormFixture f;
        QVERIFY(f.form->width() <= kLaptop.width());
        QVERIFY(f.form->height() <= kLaptop.height());
        QVERIFY(f.form->width() >= 1200); // the room there is is taken
        f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("Joe"), 2);
        f.open_log();
        f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        // The layouts settle once their events have run.
        QTRY_COMPARE(unreachable(*f.form, f.form->top_strip()), QString());
        QTRY_COMPARE(cut_texts(f.form->top_strip()), QString());
        const std::pair<const char*, const char*> panels[] = {{"log_cmd", "log_keret"},
                                                              {"adatlap_cmd", "adat_keret"},
                                                              {"jegyzokonyv_cmd", "riport_keret"},
                                                              {"help_cmd", "help_keret"}};
        for (const auto& [button, name] : panels) {
            f.click(button);
            QWidget* panel = f.find(name);
            QVERIFY(panel->isVisible());
            QTRY_COMPARE(unreachable(*f.form, panel), QString());
            QTRY_COMPARE(cut_texts(panel), QString());
        }
        QVERIFY(f.dialogs.messages.isEmpty());

        // The station settings window fits the screen and shows its texts whole.
        vardex::gui::StationDialog station({});
        station.show();
        QTRY_VERIFY(station.isVisible());
        QVERIFY(station.width() <= kLaptop.width() && station.height() <= kLaptop.height());
        QTRY_COMPARE(cut_texts(&station), QString());
    }

    // Narrower than a whole line, the list scrolls sideways and its heading with it.
    void the_log_list_scrolls_sideways() {
        FormFixture f;
        f.open_log();
        f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        auto* list = f.find<QAbstractItemView>("log_lista");
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0); // the laptop's width holds a whole line
        // The heading stands above the list at its width.
        list->setFixedWidth(400);
        f.find<QWidget>("log_heading")->setFixedWidth(400);
        QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
        list->horizontalScrollBar()->setValue(120);
        QCOMPARE(f.find<QScrollArea>("log_heading")->horizontalScrollBar()->value(), 120);
    }

    // Where the map opens, on the laptop's screen, for the main window's places and sizes.
    void the_map_opens_beside_the_main_window_data() {
        QTest::addColumn<QRect>("main_window");
        QTest::addColumn<QRect>("keep_clear");
        QTest::addColumn<QRect>("expected");
        const QSize map(900, 640);
        QTest::newRow("room on the right")
            << QRect(0, 0, 400, 700) << QRect(10, 100, 380, 150) << QRect(QPoint(400, 0), map);
        QTest::newRow("room on the left only")
            << QRect(950, 50, 416, 700) << QRect(960, 100, 380, 150) << QRect(QPoint(50, 50), map);
        QTest::newRow("the roomier side, narrowed")
            << QRect(300, 0, 700, 768) << QRect(310, 100, 680, 150) << QRect(1000, 0, 366, 640);
        QTest::newRow("over the window, below the entry")
            << kLaptop << QRect(10, 100, 1340, 150) << QRect(466, 250, 900, 518);
        QTest::newRow("over the window, above the entry")
            << kLaptop << QRect(10, 500, 1340, 150) << QRect(466, 0, 900, 500);
        QTest::newRow("no room anywhere")
            << kLaptop << QRect(0, 200, 1366, 400) << QRect(QPoint(466, 0), map);
        QTest::newRow("a window partly off the screen")
            << QRect(500, 600, 400, 400) << QRect(510, 620, 380, 150) << QRect(0, 128, 500, 640);
    }
    void the_map_opens_beside_the_main_window() {
        QFETCH(QRect, main_window);
        QFETCH(QRect, keep_clear);
        QFETCH(QRect, expected);
        const QRect place = map_place(kLaptop, main_window, keep_clear, QSize(900, 640));
        QCOMPARE(place, expected);
        QVERIFY(kLaptop.contains(place));
    }

    // The real window: the map opens on the screen and off the entry fields; a place the operator
    // chose is kept while it suits, and corrected when it covers the entry or lies off the screen.
    void the_map_window_keeps_clear_of_the_entry_data() {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("kept");
        QTest::newRow("none saved") << QRect() << false;
        QTest::newRow("a suitable place") << QRect(700, 420, 600, 330) << true;
        QTest::newRow("over the entry") << QRect(100, 60, 640, 480) << false;
        QTest::newRow("off the screen") << QRect(1200, 500, 640, 480) << false;
    }
    void the_map_window_keeps_clear_of_the_entry() {
        QFETCH(QRect, saved);
        QFETCH(bool, kept);
        FormFixture f;
        f.open_log();
        if (saved.isValid()) {
            QWidget probe;
            probe.setGeometry(saved);
            QSettings place(f.root() + QStringLiteral("/SYSTEM/terkep_ablak.ini"), QSettings::IniFormat);
            place.setValue(QStringLiteral("geometry"), probe.saveGeometry());
        }
        f.click("map_cmd");
        QWidget* map = f.find("map_panel");
        QVERIFY(map->isVisible());
        QVERIFY2(kLaptop.contains(map->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(map->x())
                                                                        .arg(map->y())
                                                                        .arg(map->width())
                                                                        .arg(map->height())));
        QVERIFY(!map->frameGeometry().intersects(entry_on_screen(f)));
        QCOMPARE(map->geometry() == saved, kept);
    }
};

int main(int argc, char** argv) {
    return vardex::gui::testing::run_on_laptop_screen<SmallScreenTest>(argc, argv);
}

#include "small_screen_test.moc"
