#include <QApplication>

#include <cstdio>
#include <cstring>

#include "core/app/app_paths.hpp"
#include "gui/app/language.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/dialogs/qt_operator_dialogs.hpp"
#include "platform/process.hpp"
#include "station/station_worker.hpp"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// Under Wine, Qt's default GDI font engine draws no text in a line edit; the FreeType engine
// draws it. Windows itself keeps Qt's default. An explicit platform choice always wins.
void choose_font_engine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    const bool wine = ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
    if (wine && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
    }
}

} // namespace
#endif

int main(int argc, char** argv) {
    vardex::platform::tune_allocator();
    // The two options every program answers, before any window or display is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs(VARDEX_VERSION "\n", stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs("Usage: vardex [--help] [--version]\n"
                       "Vardex, the VHF/UHF contest logger: opens its window. Its files are kept under "
                       "$HOME/Vardex.\n"
                       "  --help     print this help and exit\n"
                       "  --version  print the version and exit\n"
                       "See also vardex-cli(1) for the same work without a window.\n",
                       stdout);
            return 0;
        }
    }
    int code = 0;
#ifdef _WIN32
    choose_font_engine();
#endif
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Vardex"));
        const std::filesystem::path root = vardex::default_root_dir();
        // The language before the first window, so that every text is made in it.
        const vardex::gui::StartLanguage language = vardex::gui::start_language(
            vardex::make_app_paths(root).system_dir, vardex::gui::system_locale_name());
        vardex::gui::ProgramLanguage translators;
        translators.use(language.code,
                        vardex::gui::find_translations_dir(QCoreApplication::applicationDirPath()));
        vardex::gui::QtOperatorDialogs dialogs(QString::fromStdU16String(root.u16string()));
        vardex::gui::SystemClock clock;
        vardex::gui::Vardex_form form(root, dialogs, clock);
        if (form.started()) {
            dialogs.set_parent_window(&form);
            dialogs.set_status_line(form.status_line());
            if (!language.problem.isEmpty()) {
                dialogs.notice(language.problem, vardex::gui::NoticeKind::warning);
            }
            form.show();
            code = QApplication::exec();
        } else {
            code = 1;
        }
    }
    // A station worker left inside a device that hangs ends with the process, right here.
    return vardex::station::finish_main(code);
}
