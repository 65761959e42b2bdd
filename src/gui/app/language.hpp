#pragma once

// The language of the desktop program's texts: Qt's translators for the chosen language, its
// setting in SYSTEM and its row in the "Állomás" window. A new language takes effect at the next
// start; the windows hold their texts as made when they were built.

#include <filesystem>
#include <memory>
#include <string>

#include <QString>

class QTranslator;

namespace vardex::gui {

class OperatorDialogs;
class StationDialog;

// Where the program's .qm files lie: "translations" beside the executable (the build tree), else
// ../share/vardex/translations (installed). Empty when neither exists.
QString find_translations_dir(const QString& program_dir);

// The translators installed on the application for this run's language; they go with the object.
class ProgramLanguage {
public:
    ProgramLanguage();
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // Hungarian, the texts as written, needs no translator. Any other language loads vardex_<code>.qm
    // from `dir` and, when Qt's own translation of its standard dialogs is there, qtbase_<code>.qm;
    // the shared messages (texts/message_text.hpp) follow. Anything installed by an earlier call goes
    // first. False, the texts staying Hungarian, when the program's file for the language is missing.
    bool use(const std::string& code, const QString& dir);

private:
    void remove();
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

// The system's locale name, as the first start's language comes from it.
std::string system_locale_name();

struct StartLanguage {
    std::string code;
    QString problem; // the setting file is there but unreadable or names no language: for the operator
};
// The language at start: SYSTEM/language.txt when it names one, else the one of `locale`.
StartLanguage start_language(const std::filesystem::path& system_dir, const std::string& locale);

// Offers the language row of the "Állomás" window with the saved (or the locale's) language picked.
// OK saves a changed choice into SYSTEM/language.txt; a save that fails is told.
void offer_language_choice(StationDialog& dialog, const std::filesystem::path& system_dir,
                           OperatorDialogs& dialogs);

} // namespace vardex::gui
