// The main of the widget benchmarks: a QApplication without a display, then Google Benchmark.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "platform/process.hpp"

int main(int argc, char** argv) {
    // As the program sets it up.
    vardex::platform::tune_allocator();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
