// The program's language: Qt's translator of the chosen language, the shared messages following
// it, and the choice kept in SYSTEM from the "Állomás" window.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "gui/app/language.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/station/station_dialog.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/support/test_files.hpp"
#include "texts/language.hpp"
#include "texts/message_text.hpp"

using vardex::gui::ProgramLanguage;
using vardex::gui::StationDialog;
using vardex::gui::testing::FormFixture;

namespace {

// Found by object name, so the label in the dialog must keep the name "language_note".
QString note_of(const StationDialog& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("language_note"))->text();
}

// The arguments fill the added, skipped and refused counts in that order. They are three different
// numbers, so a translation that swaps two of them fails the comparison.
QString shared_message() {
    return vardex::gui::from_core(
        vardex::message_text(vardex::MessageCode::adif_import_summary, {"2", "1", "0"}));
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs this after each test function, also after one that failed.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void translator_turns_the_texts_into_the_language();
    void translations_are_found_beside_the_program_or_installed();
    void choice_in_the_station_window_is_kept_for_the_next_start();
};

// Windows made after use() speak the language, and so do the shared messages; Hungarian and a
// language without a file take every translator away again.
void LanguageTest::translator_turns_the_texts_into_the_language() {
    // Both texts are taken before a ProgramLanguage exists, so they are the untranslated ones. The
    // "hu" and "fr" cases below are measured against them.
    const QString hungarian_note = note_of(StationDialog({}));
    const QString hungarian_message = shared_message();
    QCOMPARE(hungarian_note, QStringLiteral("Az új nyelv a program következő indításakor lép életbe."));
    ProgramLanguage language;
    struct Case {
        std::string code;
        bool found;
        QString note;
        QString message;
    };
    // The order matters: "en" comes again after "hu" to show that a translator can return once
    // taken away, and "fr" follows "en" so that English has to be gone although use() returns
    // false.
    const Case cases[] = {
        {"en", true, QStringLiteral("The new language takes effect the next time Vardex starts."),
         QStringLiteral("QSOs: 2 added, 1 skipped (already in the log), 0 refused")},
        {"de", true, QStringLiteral("Die neue Sprache gilt ab dem nächsten Start von Vardex."),
         QStringLiteral("QSOs: 2 hinzugefügt, 1 übersprungen (schon im Log), 0 abgelehnt")},
        {"hu", true, hungarian_note, hungarian_message},
        {"en", true, QStringLiteral("The new language takes effect the next time Vardex starts."),
         QStringLiteral("QSOs: 2 added, 1 skipped (already in the log), 0 refused")},
        {"fr", false, hungarian_note, hungarian_message},
    };
    for (const Case& c : cases) {
        QCOMPARE(language.use(c.code, QStringLiteral(VARDEX_QM_DIR)), c.found);
        // Built inside the loop, after use(), because the note is compared as a new window shows
        // it.
        const StationDialog dialog({});
        QCOMPARE(note_of(dialog), c.note);
        QCOMPARE(shared_message(), c.message);
    }
    // message_language() is asked without any ProgramLanguage object, so a language left here
    // could reach the later tests; the last one expects "hu" there.
    QVERIFY(language.use("hu", QStringLiteral(VARDEX_QM_DIR)));
}

// Builds both layouts under a temporary folder and asks with the program's own folder each time:
// usr/bin leads to usr/share/vardex/translations, build/src/gui to the translations folder
// directly in it.
void LanguageTest::translations_are_found_beside_the_program_or_installed() {
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("usr/bin")));
    QVERIFY(root.mkpath(QStringLiteral("build/src/gui/translations")));
    // Has to be asked before usr/share is made: with neither place present the answer is an empty
    // string, and the build folder next door is not taken instead.
    QCOMPARE(vardex::gui::find_translations_dir(root.filePath(QStringLiteral("usr/bin"))), QString());
    QVERIFY(root.mkpath(QStringLiteral("usr/share/vardex/translations")));
    QCOMPARE(vardex::gui::find_translations_dir(root.filePath(QStringLiteral("usr/bin"))),
             root.filePath(QStringLiteral("usr/share/vardex/translations")));
    QCOMPARE(vardex::gui::find_translations_dir(root.filePath(QStringLiteral("build/src/gui"))),
             root.filePath(QStringLiteral("build/src/gui/translations")));
}

// The row offers every language with the saved one picked; OK keeps a changed choice in
// SYSTEM/language.txt and the running texts stay as they are until the next start.
void LanguageTest::choice_in_the_station_window_is_kept_for_the_next_start() {
#ifdef Q_OS_WIN
    QSKIP("on Windows the language follows the system's locale, not LANG");
#endif
    FormFixture f;
    const std::filesystem::path system = vardex::gui::to_path(f.root()) / "SYSTEM";
    // Returns the dialog found under the form by name, so an earlier one must be gone before this
    // is called again.
    const auto open_dialog = [&f] {
        f.click("station_cmd");
        return f.form->findChild<StationDialog*>(QStringLiteral("station_dialog"));
    };
    StationDialog* dialog = open_dialog();
    QVERIFY(dialog != nullptr);
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("language"));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("Magyar"));
    // With no setting the locale's language stands there; OK without a change writes nothing.
    const std::string of_locale = vardex::language_for_locale(vardex::locale_of_environment());
    QCOMPARE(dialog->language(), of_locale);
    const QString file = vardex::gui::from_path(vardex::language_file(system));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("station_ok")), Qt::LeftButton);
    QVERIFY(!QFile::exists(file));
    // The closed dialog goes only once events are processed. Without this wait the next search
    // could return the old window.
    QTRY_VERIFY(f.form->findChild<StationDialog*>(QStringLiteral("station_dialog")) == nullptr);
    dialog = open_dialog();
    QVERIFY(dialog != nullptr);
    list = dialog->findChild<QComboBox*>(QStringLiteral("language"));
    // Must differ from the language already picked, or OK would write nothing: a German locale
    // gives "en", any other gives "de".
    const std::string other = of_locale == "de" ? "en" : "de";
    // Looked up by the code stored with the item, not by its caption.
    list->setCurrentIndex(list->findData(QString::fromStdString(other)));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("station_ok")), Qt::LeftButton);
    // The whole file is the code and a CR LF, for example "de\r\n".
    QCOMPARE(vardex::gui::testing::read_bytes(file), other + "\r\n");
    QCOMPARE(vardex::message_language(), std::string_view("hu"));
    QCOMPARE(vardex::gui::start_language(system, "C").code, other);

    QTRY_VERIFY(f.form->findChild<StationDialog*>(QStringLiteral("station_dialog")) == nullptr);
    dialog = open_dialog();
    QVERIFY(dialog != nullptr);
    // The window shows the saved choice, not the running language, which is still Hungarian.
    QCOMPARE(dialog->language(), other);
    dialog->reject();

    // A setting that names no language is told at start, and the locale decides.
    vardex::gui::testing::write_bytes(file, "klingon\r\n");
    // "klingon" is no known code, so "en_US.UTF-8" decides and gives "en", while the problem text
    // names the file at fault.
    const vardex::gui::StartLanguage start = vardex::gui::start_language(system, "en_US.UTF-8");
    QCOMPARE(start.code, std::string("en"));
    QVERIFY(start.problem.contains(QStringLiteral("language.txt")));
}

QTEST_MAIN(LanguageTest)
#include "program_language_test.moc"
