/*
 * Chooses the program's language and looks up its texts in the built-in translation table. The
 * choice comes from the settings file when it names a known language, otherwise from the locale.
 * Hungarian is the source language, so a lookup that finds nothing gives back the text it was
 * asked for. The messages' language is one atomic index, shared by the whole process.
 */
#include "texts/language.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <tuple>

#include "texts/translation_table.hpp"

// Read by the translation tools: the text goes into the .ts files as it stands.
#define QT_TRANSLATE_NOOP(context, text) text

namespace vardex {

namespace {

// Shown in the language list; each translation gives its language's own name.
//: The name of this language in itself, as the language list shows it ("English", "Deutsch").
constexpr std::string_view kLanguageName = QT_TRANSLATE_NOOP("Language", "Magyar");

// The index of the messages' language in translation_table::languages(); -1: Hungarian.
std::atomic<int> g_message_language{-1};

// Compares exactly, case included, so language_for_locale() lowers the locale's code first.
int translated_index(std::string_view code) {
    const auto languages = translation_table::languages();
    const auto found = std::find(languages.begin(), languages.end(), code);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

std::string lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Changes ASCII letters only, whatever the C locale is; other bytes stay as they are.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

} // namespace

std::vector<std::string> program_languages() {
    std::vector<std::string> out{std::string(kSourceLanguage)};
    for (const std::string_view code : translation_table::languages()) {
        out.emplace_back(code);
    }
    return out;
}

bool is_program_language(std::string_view code) {
    return code == kSourceLanguage || translated_index(code) >= 0;
}

std::string language_name(std::string_view code) {
    // A code without an entry for this text gives "Magyar".
    return std::string(translated(code, "Language", kLanguageName));
}

std::string language_for_locale(std::string_view locale) {
    // Cuts off encoding and modifier first, so "C.UTF-8" is seen as "C", and "de_DE.UTF-8" becomes
    // "de_DE" and then "de".
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return std::string(kSourceLanguage);
    }
    const std::string language = lowercase(name.substr(0, name.find_first_of("_-")));
    if (is_program_language(language)) {
        return language;
    }
    // English is itself a translation, so Hungarian stands in when the table lacks it.
    return is_program_language("en") ? "en" : std::string(kSourceLanguage);
}

std::string locale_of_environment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

std::filesystem::path language_file(const std::filesystem::path& system_dir) {
    return system_dir / "language.txt";
}

LanguageSetting read_language_setting(const std::filesystem::path& file) {
    std::error_code error;
    // Looks at the link itself, so a link to a missing target goes on to read_file() instead of
    // counting as no file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return {};
    }
    ReadResult read = read_file(file, read_limits::settings_file);
    if (!read.status.ok) {
        return {std::nullopt, read.status};
    }
    const SplitLines lines = split_lines(read.bytes);
    // Only the first line counts. An empty file gives an empty code, which has to pass the same
    // check.
    const std::string code = lines.lines.empty() ? std::string() : std::string(lines.lines.front());
    if (!is_program_language(code)) {
        return {std::nullopt, IoStatus::failure(file, MessageCode::file_names_no_language)};
    }
    return {code, IoStatus::success()};
}

IoStatus save_language_setting(const std::filesystem::path& file, std::string_view code) {
    // The code is written unchecked; read_language_setting() reports one the program does not
    // speak.
    return save_file_atomic(file, std::string(code) + "\r\n");
}

std::string chosen_language(const LanguageSetting& setting, std::string_view locale) {
    return setting.language ? *setting.language : language_for_locale(locale);
}

std::string_view translated(std::string_view language, std::string_view context, std::string_view source) {
    const auto entries = translation_table::entries();
    const auto key = [](const translation_table::Entry& entry) {
        return std::tie(entry.language, entry.context, entry.source);
    };
    const auto wanted = std::tie(language, context, source);
    // The binary search needs the table sorted by language, context and source, in the order key()
    // compares them.
    const auto found = std::lower_bound(
        entries.begin(), entries.end(), wanted,
        [&key](const translation_table::Entry& entry, const auto& sought) { return key(entry) < sought; });
    // lower_bound gives the first entry not below the key, so equality is still checked. On a miss
    // the view is the caller's own source and lives only as long as that text.
    return found != entries.end() && key(*found) == wanted ? found->translation : source;
}

void set_message_language(std::string_view code) {
    g_message_language.store(translated_index(code));
}

std::string_view message_language() {
    const int index = g_message_language.load();
    return index < 0 ? kSourceLanguage : translation_table::languages()[static_cast<std::size_t>(index)];
}

} // namespace vardex
