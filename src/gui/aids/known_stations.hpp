#pragma once

// The stations worked before, as the log panel asks for them: the locator a callsign is known by
// with the hint that says how sure it is, and the known callsigns that contain a typed text.
//
// The index is read from LOG and REPORT on a worker thread at start (the files that have not
// changed from the cache in SYSTEM), so the window shows at once and the suggestions come when
// ready. The log being kept gives locators at once (a QSO deleted from it drops out at once), but
// neither it nor any file the index finds to be a copy of it (its saved copies under any name, the
// file a restored session came from, a report made from it) is outside evidence: no "log" in the
// count, no "korábban".

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/aids/known_locators.hpp"
#include "core/log/contest_log.hpp"

namespace vardex::gui {

struct KnownLocatorHint;
class LogPanel;

class KnownStations : public QObject {
    Q_OBJECT
public:
    // The log being kept and the band it is kept on.
    struct LiveLog {
        std::function<const ContestLog&()> log;
        std::function<std::string()> band;
    };
    KnownStations(std::vector<std::filesystem::path> folders, std::filesystem::path cache_file, LiveLog live,
                  QObject* parent = nullptr);
    ~KnownStations() override;

    // The panel's callsign field asks this index; the panel's log and its files feed it.
    void attach(LogPanel* panel);
    // Starts reading the folders on a worker thread.
    void start();
    bool ready() const { return m_ready; }

    std::optional<KnownLocatorHint> lookup(const QString& callsign);
    // Up to ten known callsigns containing `typed` (three characters or more).
    std::vector<QString> complete(const QString& typed);

public Q_SLOTS:
    // The log changed as a whole: it is read again at the next question.
    void log_changed() { m_live_dirty = true; }
    // The log was written to, or read from, `file_path`: the log stands for that file from now on.
    void log_file_is(const QString& file_path);

Q_SIGNALS:
    // The index from the files is in place.
    void became_ready();

private:
    // Counts the live log again when it changed as a whole or its band did.
    void refresh_live();
    // A line of the log being kept came (`added`) or went: its claim follows it into the index.
    void live_line(const std::string& line, bool added);
    void live_lines(const std::vector<std::string>& lines);
    void take_build(KnownLocatorBuild build);

    std::vector<std::filesystem::path> m_folders;
    std::filesystem::path m_cache_file;
    LiveLog m_live;
    std::string m_live_source; // the file the log stands for, or a name of its own before any
    std::string m_live_band;   // the band the live log was counted on
    bool m_live_dirty = true;  // the live log is counted whole at the next question
    KnownLocators m_index;
    bool m_ready = false;
    std::jthread m_build;
};

} // namespace vardex::gui
