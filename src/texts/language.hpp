#pragma once

// The languages of the program's texts and the choice of one. The texts are written in Hungarian
// ("hu"); every other language is a translation, one file translations/vardex_<code>.ts each,
// which the desktop program reads as Qt's .qm and the command line as a table built from it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/file_io.hpp"

namespace vardex {

inline constexpr std::string_view kSourceLanguage = "hu";

// Every language the program speaks, by its ISO 639-1 code: "hu" first, then the translations.
std::vector<std::string> program_languages();
bool is_program_language(std::string_view code);

// The language's own name ("Magyar", "English", "Deutsch"), in UTF-8.
std::string language_name(std::string_view code);

// The language for a locale name such as "de_DE.UTF-8", "hu_HU@euro", "C": Hungarian for hu*, C
// and POSIX (and an empty name), the locale's own language when the program speaks it, else English.
std::string language_for_locale(std::string_view locale);

// The locale the command line runs in: LC_ALL, else LC_MESSAGES, else LANG (the first that is set
// and not empty), else "C".
std::string locale_of_environment();

// The operator's choice, kept as SYSTEM/language.txt: one line with the code.
std::filesystem::path language_file(const std::filesystem::path& system_dir);

struct LanguageSetting {
    std::optional<std::string> language; // none: no file, or one that names no language of ours
    IoStatus status;                     // !ok: the file is there but unreadable or names no language
};
LanguageSetting read_language_setting(const std::filesystem::path& file);
IoStatus save_language_setting(const std::filesystem::path& file, std::string_view code);

// The language to use: the setting when it names one, else the locale's.
std::string chosen_language(const LanguageSetting& setting, std::string_view locale);

// The translation of `source` (UTF-8, as the code writes it) in `context` into `language`, from
// the table built of the .ts files; the source itself when there is none.
std::string_view translated(std::string_view language, std::string_view context, std::string_view source);

// The language of the shared messages (texts/message_text.hpp) in this process; Hungarian until
// set. A code the program does not speak keeps the messages Hungarian.
void set_message_language(std::string_view code);
std::string_view message_language();

} // namespace vardex
