/*
 * Turns a language code into installed Qt translators and a matching language for the shared
 * messages, and keeps the setting behind that code. start_language supplies the code,
 * find_translations_dir the folder, and ProgramLanguage::use loads from it. The application holds
 * bare pointers to the translators, so the ProgramLanguage object must live as long as texts are
 * made.
 */
#include "gui/app/language.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/station/station_dialog.hpp"
#include "texts/language.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

QString find_translations_dir(const QString& program_dir) {
    const QDir program(program_dir);
    for (const QString& candidate :
         {QStringLiteral("translations"), QStringLiteral("../share/vardex/translations")}) {
        if (program.exists(candidate)) {
            // With /usr/bin as program_dir and no translations folder in it, the second candidate
            // gives /usr/share/vardex/translations, the ".." folded away.
            return QDir::cleanPath(program.filePath(candidate));
        }
    }
    return {};
}

ProgramLanguage::ProgramLanguage() = default;

ProgramLanguage::~ProgramLanguage() {
    remove();
}

void ProgramLanguage::remove() {
    // Each translator leaves the application before it is deleted; an empty slot is skipped, so a
    // repeated call is harmless.
    for (std::unique_ptr<QTranslator>* translator : {&m_program, &m_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    set_message_language(kSourceLanguage);
}

bool ProgramLanguage::use(const std::string& code, const QString& dir) {
    remove();
    if (code == kSourceLanguage) {
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    // A failed load returns before anything is installed, with the source language set by remove()
    // still in force.
    if (!program->load(QStringLiteral("vardex_") + QString::fromStdString(code), dir)) {
        return false;
    }
    m_program = std::move(program);
    QCoreApplication::installTranslator(m_program.get());
    auto qt = std::make_unique<QTranslator>();
    // Qt's own file is optional: without it m_qt stays null and the call still succeeds.
    if (qt->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qt = std::move(qt);
        QCoreApplication::installTranslator(m_qt.get());
    }
    set_message_language(code);
    return true;
}

std::string system_locale_name() {
#ifdef Q_OS_WIN
    return QLocale::system().name().toStdString();
#else
    // As the command line reads it: the messages' locale, not the one of numbers.
    return locale_of_environment();
#endif
}

StartLanguage start_language(const std::filesystem::path& system_dir, const std::string& locale) {
    const LanguageSetting setting = read_language_setting(language_file(system_dir));
    StartLanguage start{chosen_language(setting, locale), {}};
    if (!setting.status.ok) {
        start.problem = from_core(message_text(setting.status.message));
    }
    return start;
}

void offer_language_choice(StationDialog& dialog, const std::filesystem::path& system_dir,
                           OperatorDialogs& dialogs) {
    const std::string saved = start_language(system_dir, system_locale_name()).code;
    dialog.set_language(saved);
    // The connection ends with the dialog, but `dialogs` is held by reference and must outlive it.
    QObject::connect(&dialog, &QDialog::accepted, &dialog, [&dialog, &dialogs, system_dir, saved] {
        const std::string chosen = dialog.language();
        // A locale's language merely confirmed with OK is not written as a setting.
        if (chosen == saved) {
            return;
        }
        const IoStatus status = save_language_setting(language_file(system_dir), chosen);
        if (!status.ok) {
            warn(dialogs, from_core(message_text(status.message)));
        }
    });
}

} // namespace vardex::gui
