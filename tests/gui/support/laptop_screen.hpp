#pragma once

// A QtTest program on one 1366 x 768 laptop screen: the offscreen platform is given that screen
// before the application starts.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace vardex::gui::testing {

template <typename Test> int run_on_laptop_screen(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(
        R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    file.close();
    // Named from its own folder: the platform's arguments are split at every ':', which a
    // Windows drive letter has.
    if (!QDir::setCurrent(dir.path())) {
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=screen.json"));
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace vardex::gui::testing
