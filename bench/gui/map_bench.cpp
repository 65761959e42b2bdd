// The worked-squares map: making its picture from a full log (32,767 QSOs spread over many large
// squares), from the squares kept with the log (what a change of the log costs the open map
// window) against counting them from the lines, and one repaint of the map at the window's
// default size: with the view unchanged (a change of the log, the window uncovered) and after a
// change of the view (pan, zoom), which draws every square again.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <string>
#include <vector>

#include "core/aids/worked_squares.hpp"
#include "core/log/contest_log.hpp"
#include "gui/map/map_panel.hpp"
#include "gui/map/squares_map.hpp"
#include "support/log_lines.hpp"

namespace {

constexpr int kFullLog = 32767;

vardex::ContestLog full_log() {
    std::vector<std::string> lines;
    lines.reserve(kFullLog);
    const std::string subs = "ABCDEFGHIJKLMNOPQRSTUVWX";
    for (int i = 1; i <= kFullLog; ++i) {
        vardex::testing::Qso qso;
        qso.callsign = "HA" + std::to_string(i);
        qso.serial = i % 10000;
        // Fields I to K, J to O: several hundred large squares around central Europe.
        qso.locator =
            std::string{static_cast<char>('I' + i % 3),         static_cast<char>('J' + i / 3 % 6),
                        static_cast<char>('0' + i / 18 % 10),   static_cast<char>('0' + i / 180 % 10),
                        subs[static_cast<std::size_t>(i % 24)], subs[static_cast<std::size_t>(i / 24 % 24)]};
        lines.push_back(vardex::testing::log_line(qso));
    }
    return vardex::ContestLog(std::move(lines));
}

void BM_MapPicture(benchmark::State& state) {
    const vardex::WorkedIndex worked(full_log().lines());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            vardex::gui::map_picture(worked.worked("JN97MM"), "JN97MM", "HA5XYZ", "IO91WM"));
    }
}
BENCHMARK(BM_MapPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapPicture_Reference(benchmark::State& state) {
    const vardex::ContestLog log = full_log();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vardex::gui::map_picture(vardex::worked_squares(log.lines(), "JN97MM"),
                                                          "JN97MM", "HA5XYZ", "IO91WM"));
    }
}
BENCHMARK(BM_MapPicture_Reference)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapRepaint(benchmark::State& state) {
    vardex::gui::SquaresMap map;
    map.resize(1176, 660);
    map.set_picture(vardex::gui::map_picture(vardex::WorkedIndex(full_log().lines()).worked("JN97MM"),
                                             "JN97MM", "HA5XYZ", "IO91WM"));
    QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        map.render(&image);
    }
}
// CPU time: what the repaint costs the program, whatever else the machine runs.
BENCHMARK(BM_MapRepaint)->Unit(benchmark::kMillisecond);

void BM_MapRepaintNewView(benchmark::State& state) {
    vardex::gui::SquaresMap map;
    map.resize(1176, 660);
    map.set_picture(vardex::gui::map_picture(vardex::WorkedIndex(full_log().lines()).worked("JN97MM"),
                                             "JN97MM", "HA5XYZ", "IO91WM"));
    QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
    bool left = true;
    for (auto _ : state) {
        // Back and forth by a quarter of the view.
        QKeyEvent key(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(&map, &key);
        left = !left;
        map.render(&image);
    }
}
BENCHMARK(BM_MapRepaintNewView)->Unit(benchmark::kMillisecond);

} // namespace
