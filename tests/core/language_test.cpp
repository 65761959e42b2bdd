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

    const LanguageSetting none = read_language_setting(file);
    EXPECT_TRUE(none.status.ok);
    EXPECT_EQ(chosen_language(none, "de_DE.UTF-8"), "de");

    ASSERT_TRUE(save_language_setting(file, "en").ok);
    EXPECT_EQ(vardex::testing::read_bytes(file), "en\r\n");
    EXPECT_EQ(chosen_language(read_language_setting(file), "de_DE.UTF-8"), "en");

    const std::string bad_files[] = {"fr\r\n", "", "\xFF\xFE", " en\r\n", std::string(70 * 1024, 'e')};
    for (const std::string& bytes : bad_files) {
        write_bytes(file, bytes);
        const LanguageSetting bad = read_language_setting(file);
        EXPECT_FALSE(bad.status.ok) << bytes.substr(0, 8);
        EXPECT_NE(message_text(bad.status.message).find("language.txt"), std::string::npos);
        EXPECT_EQ(chosen_language(bad, "C"), "hu");
    }

#ifndef _WIN32
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(read_language_setting(file).status.ok); // refused, never waited for
#endif
}

// The shared messages come out in the set language, in Windows-1250, the values filled in; an
// unknown language keeps them Hungarian.
TEST(Language, MessagesFollowTheSetLanguage) {
    const std::vector<std::string> values{"2", "1", "0"};
    const std::string hungarian = message_text(MessageCode::adif_import_summary, values);
    set_message_language("de");
    EXPECT_EQ(message_language(), "de");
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

} // namespace
