#include "gui/aids/known_stations.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <utility>

#include "core/text/file_io.hpp"
#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/log/log_entry_form.hpp"
#include "gui/log/log_list_model.hpp"
#include "gui/log/log_panel.hpp"
#include "session/known_station_cache.hpp"
#include "texts/known_hint_text.hpp"

namespace vardex::gui {

namespace {

// The log before it has a file: no path can have this name.
constexpr const char* kUnsavedLog = "\n(log)";

} // namespace

KnownStations::KnownStations(std::vector<std::filesystem::path> folders, std::filesystem::path cache_file,
                             LiveLog live, QObject* parent)
    : QObject(parent), m_folders(std::move(folders)), m_cache_file(std::move(cache_file)),
      m_live(std::move(live)), m_live_source(kUnsavedLog) {}

KnownStations::~KnownStations() {
    // The wait comes after this body: m_build is the last member, so it is destroyed first and
    // joins the worker while the other members still exist.
    m_build.request_stop();
}

void KnownStations::attach(LogPanel* panel) {
    LogEntryForm* form = panel->entry_form();
    form->set_known_locators([this](const QString& callsign) { return lookup(callsign); });
    const CompletionSource source = [this, panel](const QString& typed) {
        std::vector<CompletionEntry> entries;
        for (const QString& call : complete(typed)) {
            entries.push_back(
                CompletionEntry{call, panel->contest_log().find_callsign(to_core(call)).has_value()});
        }
        return entries;
    };
    form->set_call_completion(source);
    // What was typed before the files were read gets its list when they are.
    connect(this, &KnownStations::became_ready, form, [form, source] { form->set_call_completion(source); });
    connect(panel, &LogPanel::log_file_saved, this, &KnownStations::log_file_is);
    connect(panel, &LogPanel::log_file_loaded, this, &KnownStations::log_file_is);
    // A QSO added, overwritten (removed and added) or deleted moves its own claim only; a log
    // loaded or cleared is counted again whole.
    const LogListModel* model = panel->model();
    const auto each_row = [model](int first, int last, const auto& take) {
        for (int row = first; row <= last; ++row) {
            take(model->log().at(static_cast<std::size_t>(row)));
        }
    };
    // The rows of an import come in one insert: their claims are made in one go.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this, model](const QModelIndex&, int first, int last) {
                const auto& lines = model->log().lines();
                live_lines(std::vector<std::string>(lines.begin() + first, lines.begin() + last + 1));
            });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, each_row](const QModelIndex&, int first, int last) {
                each_row(first, last, [this](const std::string& line) { live_line(line, false); });
            });
    connect(model, &QAbstractItemModel::dataChanged, this, &KnownStations::log_changed);
    connect(model, &QAbstractItemModel::modelReset, this, &KnownStations::log_changed);
}

void KnownStations::start() {
    QPointer<KnownStations> self(this);
    // The worker gets copies of the folders and the cache path, so it reads no member of this
    // object.
    m_build = std::jthread([self, folders = m_folders, cache = m_cache_file](std::stop_token stop) {
        auto built = std::make_shared<KnownStationBuild>(
            build_known_stations(known_locator_sources(folders), cache, stop));
        if (stop.stop_requested()) {
            return;
        }
        // The call is queued to qApp, not to this object, which may be gone by the time it runs;
        // self is null then and the build is dropped.
        QMetaObject::invokeMethod(
            qApp,
            [self, built] {
                if (self) {
                    self->take_build(std::move(built->build));
                }
            },
            Qt::QueuedConnection);
    });
}

void KnownStations::take_build(KnownLocatorBuild build) {
    // This replaces the whole index, including live claims laid into it before the build arrived.
    m_index = std::move(build.index);
    m_ready = true;
    // The log laid over the files again, as it stands now.
    m_live_dirty = true;
    Q_EMIT became_ready();
}

void KnownStations::refresh_live() {
    std::string band = m_live.band();
    if (!m_live_dirty && band == m_live_band) {
        return;
    }
    m_live_dirty = false;
    m_live_band = std::move(band);
    m_index.replace_source(m_live_source, log_line_claims(m_live.log().lines(), m_live_band), true);
}

void KnownStations::live_lines(const std::vector<std::string>& lines) {
    if (m_live_dirty) {
        return;
    }
    for (const StationClaim& claim : log_line_claims(lines, m_live_band)) {
        m_index.add_claim(m_live_source, claim, true);
    }
}

void KnownStations::live_line(const std::string& line, bool added) {
    if (m_live_dirty) {
        return; // the whole log is counted at the next question
    }
    for (const StationClaim& claim : log_line_claims({line}, m_live_band)) {
        if (added) {
            m_index.add_claim(m_live_source, claim, true);
        } else {
            m_index.remove_claim(m_live_source, claim);
        }
    }
}

void KnownStations::log_file_is(const QString& file_path) {
    const std::string path = std::filesystem::path(file_path.toStdU16String()).string();
    if (path == m_live_source) {
        return; // saved again: the log says what it said
    }
    // The file the log stood for says again what it says on the disk.
    const std::string before = std::exchange(m_live_source, path);
    m_index.remove_source(before);
    if (before != kUnsavedLog) {
        const ReadResult read = read_file(before, read_limits::edi_report);
        if (read.status.ok) {
            if (auto claims = read_station_claims(read.bytes)) {
                m_index.replace_source(before, std::move(*claims));
            }
        }
    }
    m_live_dirty = true;
}

std::optional<KnownLocatorHint> KnownStations::lookup(const QString& callsign) {
    refresh_live();
    const std::optional<KnownLocator> known = m_index.find(to_core(callsign));
    if (!known) {
        return std::nullopt;
    }
    return KnownLocatorHint{from_core(known->locator), from_core(known_locator_hint(*known))};
}

std::vector<QString> KnownStations::complete(const QString& typed) {
    // Fewer than three characters complete to nothing: a cleared or freshly started callsign
    // leaves the live log to be counted again when it can matter, not on every QSO logged.
    const std::string key = to_core(typed);
    // Only the count ignores the blanks; the index is asked with the key as typed.
    if (trim_blanks(key).size() < 3) {
        return {};
    }
    refresh_live();
    std::vector<QString> calls;
    for (const auto& call : m_index.complete(key)) {
        calls.push_back(from_core(call));
    }
    return calls;
}

} // namespace vardex::gui
