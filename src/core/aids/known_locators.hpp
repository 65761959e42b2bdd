#pragma once

// The locators of stations worked before, from the log files and EDI reports on the disk: for each
// callsign the locator of its newest QSO, with the date and the file it came from.
//
// Building reads many files, so it is a pure function from a list of paths to a value: the program
// runs it on a worker thread at start, then moves the result to the window. Saving a log adds that
// log's lines with `add_log_lines`; saves made while the build runs are kept in a second index and
// laid over the built one with `merge`.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vardex {

struct KnownLocator {
    std::string locator; // six characters, a valid locator
    std::string date;    // of the QSO, "yyyy-mm-dd"
    std::string time;    // of the QSO, "hh:mm:ss" (an EDI record has no seconds: "hh:mm:00")
    std::string source;  // the file it was read from, or the name given to `add_log_lines`
    bool operator==(const KnownLocator&) const = default;
};

class KnownLocators {
public:
    // The entry of a callsign as typed: blanks trimmed, letters upper-cased, otherwise exact, so
    // a portable suffix such as "/P" names a station of its own.
    std::optional<KnownLocator> find(std::string_view callsign) const;
    std::size_t size() const { return m_entries.size(); }

    // One QSO. `stamp` is "yyyy-mm-dd/hh:mm:ss"; a QSO whose stamp is not a date and time, whose
    // callsign is empty or whose locator is not valid is passed over. The newest QSO of a callsign
    // wins; between two of the same time the later one added wins, so a corrected log saved again
    // replaces what it said before.
    void add_qso(std::string_view callsign, std::string_view locator, std::string_view stamp,
                 std::string_view source);
    // Every QSO of the LogLines (lines marked "D" too: the station was there all the same).
    void add_log_lines(const std::vector<std::string>& lines, std::string_view source);
    // Lays `newer` over this index, callsign by callsign, as if its QSOs were added after these.
    void merge(const KnownLocators& newer);

private:
    struct Entry {
        std::string locator;
        std::string stamp; // "yyyy-mm-dd/hh:mm:ss": ordered as text
        std::uint32_t source = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::uint32_t source_id(std::string_view source);
    void offer(std::string_view key, std::string_view locator, std::string_view stamp, std::uint32_t source);

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> m_entries;
    std::vector<std::string> m_sources;
};

// "ismert: JN97KM, 2026-05-02": the hint beside the received-locator field (Windows-1250).
std::string known_locator_hint(const KnownLocator& known);

// Reads one file's text into `index`: a log file ("Log records:"; a file that ends before "End"
// gives the lines it holds) or an EDI report ("[REG1TEST"; its QSO records). False, with `index`
// unchanged, for anything else.
bool add_known_locator_file(KnownLocators& index, std::string_view bytes, std::string_view source);

struct KnownLocatorBuild {
    KnownLocators index;
    std::vector<std::filesystem::path> skipped; // could not be read, or neither kind of file
    bool stopped = false;                       // a stop was requested before the last file
};

// Reads the files in the order given; later files win ties. Never throws for a file: one that
// cannot be read or is not a log or report is listed in `skipped`. A stop request is honoured
// between two files.
KnownLocatorBuild build_known_locators(const std::vector<std::filesystem::path>& files,
                                       std::stop_token stop = {});

// The files to read: every regular file in the given folders (LOG and REPORT), sorted by path.
// Log files have whatever name the operator typed, so the kind is told by the content when read.
// A folder that is missing or cannot be listed gives none.
std::vector<std::filesystem::path> known_locator_sources(const std::vector<std::filesystem::path>& folders);

} // namespace vardex
