#include <QApplication>

#include "core/app/app_paths.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/dialogs/qt_operator_dialogs.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardex"));
    const std::filesystem::path root = vardex::default_root_dir();
    vardex::gui::QtOperatorDialogs dialogs(QString::fromStdU16String(root.u16string()));
    vardex::gui::SystemClock clock;
    vardex::gui::Vardex_form form(root, dialogs, clock);
    if (!form.started()) {
        return 1;
    }
    dialogs.set_parent_window(&form);
    form.show();
    return QApplication::exec();
}
