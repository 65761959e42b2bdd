/*
 * Checks how the program settles on a language and which texts then follow it. A saved setting
 * wins over the locale; a setting file that is absent or refused leaves the choice to the locale.
 * The language given to set_message_language is state shared by the whole process: message texts
 * and locator hints read it, while the lines describing EDI findings stay the same. The tests that
 * change it therefore end with Hungarian in force.
 */
#include "texts/edi_finding_text.hpp"
#include "texts/known_hint_text.hpp"
#include "texts/language.hpp"
#include "texts/message_text.hpp"

#include "support/files.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace vardex;
using vardex::testing::TempFolder;
using vardex::testing::write_bytes;

namespace {

TEST(Language, FromTheLocale) {
    // The part before _ or - decides, in either letter case: DE-de gives de. C, C.UTF-8, POSIX and
    // an empty locale mean Hungarian, while a locale of another language, such as fr_FR or zz,
    // falls to English.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"hu_HU.UTF-8", "hu"}, {"hu", "hu"},          {"C", "hu"},
        {"C.UTF-8", "hu"},     {"POSIX", "hu"},       {"", "hu"},
        {"de_DE.UTF-8", "de"}, {"de_AT@euro", "de"},  {"DE-de", "de"},
        {"en_GB.UTF-8", "en"}, {"fr_FR.UTF-8", "en"}, {"zz", "en"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(language_for_locale(locale), language) << locale;
    }
}

TEST(Language, EveryLanguageHasItsOwnName) {
    EXPECT_EQ(program_languages(), (std::vector<std::string>{"hu", "de", "en"}));
    EXPECT_EQ(language_name("hu"), "Magyar");
    EXPECT_EQ(language_name("en"), "English");
    EXPECT_EQ(language_name("de"), "Deutsch");
}

// The setting names the language; a missing one follows the locale; a bad one is told and the
// locale decides.
TEST(Language, SettingFile) {
    const TempFolder folder;
    const auto file = language_file(folder.path());
    EXPECT_EQ(file.filename(), "language.txt");

    // Nothing has been written yet: an absent file is a normal state, so the status is ok and the
    // locale chooses.
    const LanguageSetting none = read_language_setting(file);
    EXPECT_TRUE(none.status.ok);
    EXPECT_EQ(chosen_language(none, "de_DE.UTF-8"), "de");

    ASSERT_TRUE(save_language_setting(file, "en").ok);
    EXPECT_EQ(vardex::testing::read_bytes(file), "en\r\n");
    EXPECT_EQ(chosen_language(read_language_setting(file), "de_DE.UTF-8"), "en");

    // A language not offered, an empty file, bytes that are no text, a leading blank and a file of
    // 71,680 bytes are each refused; the blank is not trimmed away.
    const std::string bad_files[] = {"fr\r\n", "", "\xFF\xFE", " en\r\n", std::string(70 * 1024, 'e')};
    for (const std::string& bytes : bad_files) {
        write_bytes(file, bytes);
        const LanguageSetting bad = read_language_setting(file);
        EXPECT_FALSE(bad.status.ok) << bytes.substr(0, 8);
        EXPECT_NE(message_text(bad.status.message).find("language.txt"), std::string::npos);
        EXPECT_EQ(chosen_language(bad, "C"), "hu");
    }

#ifndef _WIN32
    // The name must be free first, because mkfifo fails with EEXIST when something already stands
    // there.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(read_language_setting(file).status.ok); // refused, never waited for
#endif
}

// The shared messages come out in the set language, in Windows-1250, the values filled in; an
// unknown language keeps them Hungarian.
TEST(Language, MessagesFollowTheSetLanguage) {
    const std::vector<std::string> values{"2", "1", "0"};
    // Taken before the first change of language here, so it counts on Hungarian being in force
    // when the test starts.
    const std::string hungarian = message_text(MessageCode::adif_import_summary, values);
    set_message_language("de");
    EXPECT_EQ(message_language(), "de");
    // The literal is cut after \xFC because a hex escape takes in as many hex digits as follow,
    // and the b and e of the next word are such digits.
    EXPECT_EQ(message_text(MessageCode::adif_import_summary, values),
              "QSOs: 2 hinzugef\xFCgt, 1 \xFC"
              "bersprungen (schon im Log), 0 abgelehnt");
    set_message_language("en");
    EXPECT_EQ(message_text(MessageCode::duplicate_found, {"00003"}), "Dupe callsign found 00003 !");
    set_message_language("xx");
    EXPECT_EQ(message_language(), "hu");
    EXPECT_EQ(message_text(MessageCode::adif_import_summary, values), hungarian);
    EXPECT_EQ(translated("en", "MessageText", "no such text"), "no such text");
}

// The hint beside the received locator follows the set language too, with its values; the EDI
// check's lines do not.
TEST(Language, HintsAndFindingsFollowTheSetLanguage) {
    KnownLocator known;
    known.locator = "KN22EE";
    known.logs = 9;
    known.other = "KN21EE";
    known.worked_date = "2026-09-05";
    known.worked_band = "432 MHz";
    // With just the locator set, the hint leaves out the log count, the second locator and the
    // earlier contact.
    KnownLocator only_here;
    only_here.locator = "JN97MM";
    const EdiFinding finding{5, "PWWLo", EdiFindingCode::bad_locator, "JN97"};
    struct Case {
        std::string_view language;
        std::string hint;
        std::string only_here;
    };
    const Case cases[] = {
        {"hu",
         "ismert: KN22EE (9 log) / KN21EE (ebben a logban); kor\xE1"
         "bban: 2026-09-05, 432 MHz",
         "ismert: JN97MM (ebben a logban)"},
        {"en", "known: KN22EE (logs: 9) / KN21EE (this log); worked before: 2026-09-05, 432 MHz",
         "known: JN97MM (this log)"},
        {"de", "bekannt: KN22EE (Logs: 9) / KN21EE (dieses Log); fr\xFCher gearbeitet: 2026-09-05, 432 MHz",
         "bekannt: JN97MM (dieses Log)"},
    };
    for (const Case& c : cases) {
        set_message_language(c.language);
        EXPECT_EQ(known_locator_hint(known), c.hint) << c.language;
        EXPECT_EQ(known_locator_hint(only_here), c.only_here) << c.language;
        EXPECT_EQ(describe_finding(finding), "line 5: PWWLo: not a 6-character locator: JN97") << c.language;
    }
    set_message_language("hu");
}

} // namespace
