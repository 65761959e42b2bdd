// The contest-time aids on a full log: the duplicate warning on each key stroke (the index kept with
// the log against a scan of the list), building the known-locator index from many log files, and
// the worked squares of the map.

#include "core/aids/known_locators.hpp"
#include "core/aids/worked_squares.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "core/log/log_line.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"
#include "core/text/text_map.hpp"
#include "session/known_station_cache.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/log_lines.hpp"

namespace {

using namespace vardex;

// Two letters, a digit and one to three more letters, so a call has four to six characters, such
// as "HA5KD". Nothing keeps two draws apart: the same call can come up twice in one log or in
// several.
std::string random_call(std::mt19937& rng) {
    std::uniform_int_distribution<int> letter(0, 25), digit(0, 9), length(1, 3);
    std::string call = {static_cast<char>('A' + letter(rng)), static_cast<char>('A' + letter(rng)),
                        static_cast<char>('0' + digit(rng))};
    for (int n = length(rng); n > 0; --n) {
        call += static_cast<char>('A' + letter(rng));
    }
    return call;
}

std::string random_locator(std::mt19937& rng) {
    std::uniform_int_distribution<int> field(8, 10), digit(0, 9), sub(0, 23);
    return {static_cast<char>('A' + field(rng)), static_cast<char>('A' + field(rng) + 3),
            static_cast<char>('0' + digit(rng)), static_cast<char>('0' + digit(rng)),
            static_cast<char>('A' + sub(rng)),   static_cast<char>('A' + sub(rng))};
}

// A contest of `count` QSOs, one every ten seconds from `start_hour` of the day.
std::vector<std::string> contest_lines(int count, std::mt19937& rng, int day = 2) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    std::uniform_int_distribution<int> distance(5, 1500);
    for (int i = 0; i < count; ++i) {
        // Ten seconds a QSO fills a day with 8,640 of them. Index 8640 is 00:00:00 again with the
        // date unchanged, so the times of a 32,767 QSO log do not rise from end to end.
        const int seconds = i * 10;
        testing::Qso qso;
        qso.time = "2026-05-" + zero_padded(day, 2) + "/" + zero_padded(seconds / 3600 % 24, 2) + ":" +
                   zero_padded(seconds / 60 % 60, 2) + ":" + zero_padded(seconds % 60, 2);
        qso.callsign = random_call(rng);
        qso.locator = random_locator(rng);
        qso.distance = distance(rng);
        qso.points = qso.distance;
        qso.serial = i + 1;
        lines.push_back(testing::log_line(qso));
    }
    return lines;
}

// Built on the first call and then shared by the benchmarks that use it, which take the reference
// before their timed loop so that the building is not measured. The fixed seed makes the log the
// same on each run of the program.
const ContestLog& full_log() {
    static const ContestLog log = [] {
        std::mt19937 rng(32767);
        return ContestLog(contest_lines(32767, rng));
    }();
    return log;
}

// What the operator types into the callsign field, one key at a time: a logged callsign.
std::vector<std::string> key_strokes() {
    // Index 20000 needs a log longer than that. If the call there is "HA5KD", the strokes are "H",
    // "HA", "HA5", "HA5K" and "HA5KD". The first three can match no logged call, as a random call
    // has at least four characters.
    const std::string call(trim_blanks(field(full_log().at(20000), log_columns::callsign)));
    std::vector<std::string> typed;
    for (std::size_t n = 1; n <= call.size(); ++n) {
        typed.push_back(call.substr(0, n));
    }
    return typed;
}

void BM_DupeLookup(benchmark::State& state) {
    const ContestLog& log = full_log();
    const auto typed = key_strokes();
    std::size_t key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(log.find_callsign(typed[key]));
        // Each round looks up one prefix and moves on, so the reported time is a mean over short
        // prefixes that miss and the full call.
        key = (key + 1) % typed.size();
    }
    state.SetLabel(std::to_string(log.size()) + " QSOs, one key stroke");
}
// The argument only shows in the benchmark's name. The function never reads it, and the size of
// the log is set in full_log().
BENCHMARK(BM_DupeLookup)->Arg(32767);

// The same answer by a scan of the list, as the duplicate check goes through it.
void BM_DupeLookup_Reference(benchmark::State& state) {
    const ContestLog& log = full_log();
    const auto typed = key_strokes();
    std::size_t key = 0;
    for (auto _ : state) {
        const std::string_view wanted = trim_blanks(typed[key]);
        const std::string* hit = nullptr;
        for (const auto& line : log.lines()) {
            // Lines with a dupe mark are passed over, and the first unmarked line with the same
            // call ends the scan. A prefix that matches nothing costs a walk through the whole
            // list.
            if (!has_dupe_mark(line) && trim_blanks(field(line, log_columns::callsign)) == wanted) {
                hit = &line;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
        key = (key + 1) % typed.size();
    }
}
BENCHMARK(BM_DupeLookup_Reference)->Arg(32767);

// `files` log files of 1,000 QSOs each in a fresh temporary folder, removed at the end.
class LogFolder {
public:
    // With 0 files this gives an empty folder, which the cache benchmarks use as a place for their
    // database.
    explicit LogFolder(int files) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardex-bench-XXXXXX").string();
        // mkdtemp writes the real name over the six X's, so it needs the string's own buffer, and
        // the path can be taken only afterwards. If it fails, m_path stays empty and no log is
        // written.
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        m_path = pattern;
        std::mt19937 rng(static_cast<unsigned>(files));
        const OwnStation station{"HA1XX", "JN97MM", "Op", 0, "145 MHZ"};
        for (int i = 0; i < files; ++i) {
            const auto file = m_path / ("contest-" + std::to_string(i) + ".log");
            // The day stays within 1 to 28: file 27 gets day 28 and file 28 gets day 1 again. A
            // file's 1,000 QSOs run from 00:00:00 to 02:46:30.
            save_file_atomic(file, compose_log_file(station, contest_lines(1000, rng, 1 + i % 28)));
        }
    }
    // The object owns the folder on disk. A copy would delete it while the other object still used
    // it.
    LogFolder(const LogFolder&) = delete;
    LogFolder& operator=(const LogFolder&) = delete;
    ~LogFolder() {
        // The overload with an error code reports a failure there instead of throwing, since an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

void BM_KnownLocatorBuild(benchmark::State& state) {
    const LogFolder folder(static_cast<int>(state.range(0)));
    std::size_t entries = 0;
    for (auto _ : state) {
        // Finding the source files is part of the timed work here, while the known-station
        // benchmarks below list them before their loops.
        const KnownLocatorBuild build = build_known_locators(known_locator_sources({folder.path()}));
        entries = build.index.size();
        benchmark::DoNotOptimize(entries);
    }
    state.SetLabel(std::to_string(state.range(0)) + " files x 1000 QSOs, " + std::to_string(entries) +
                   " callsigns");
}
BENCHMARK(BM_KnownLocatorBuild)->Arg(1000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// One folder of 1,000 logs of 1,000 QSOs for the reads below, made once.
const LogFolder& archive() {
    // The folder stays until the program exits, when the static object's destructor removes it.
    static const LogFolder folder(1000);
    return folder;
}

// The least any index can cost: every file read whole, nothing parsed.
void BM_KnownStations_Cold_Reference(benchmark::State& state) {
    const auto files = known_locator_sources({archive().path()});
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& file : files) {
            bytes += read_file(file).bytes.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(std::to_string(files.size()) + " files x 1000 QSOs");
}
BENCHMARK(BM_KnownStations_Cold_Reference)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// A first start: every file read and parsed, the cache written.
void BM_KnownStations_Cold(benchmark::State& state) {
    const auto files = known_locator_sources({archive().path()});
    // The cache lies in a folder of its own, apart from the logs being read.
    const LogFolder elsewhere(0);
    const auto cache = elsewhere.path() / "cold.db";
    std::size_t callsigns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this the second round would find the cache the first one wrote. Only that cache
        // is cold: nothing here empties the system's own file cache.
        std::filesystem::remove(cache);
        state.ResumeTiming();
        const KnownStationBuild build = build_known_stations(files, cache);
        callsigns = build.build.index.size();
        benchmark::DoNotOptimize(callsigns);
    }
    state.SetLabel(std::to_string(files.size()) + " files, " + std::to_string(callsigns) + " callsigns");
}
BENCHMARK(BM_KnownStations_Cold)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// A start with nothing changed: every file's claims from the cache (goal: under 0.5 s).
void BM_KnownStations_Warm(benchmark::State& state) {
    const auto files = known_locator_sources({archive().path()});
    const LogFolder elsewhere(0);
    const auto cache = elsewhere.path() / "warm.db";
    std::filesystem::remove(cache);
    (void)build_known_stations(files, cache);
    // The build just above, outside the timed loop, fills the cache. The label then shows how many
    // files the last round still had to read, 0 if the cache served them all.
    std::size_t read = 0;
    for (auto _ : state) {
        const KnownStationBuild build = build_known_stations(files, cache);
        read = build.read;
        benchmark::DoNotOptimize(build.build.index.size());
    }
    state.SetLabel(std::to_string(files.size()) + " files, " + std::to_string(read) + " read again");
}
BENCHMARK(BM_KnownStations_Warm)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same start into the plain structure: a hash map from each callsign to its claims, each
// source listing the callsigns it gave, and the callsigns put in order by std::sort.
void BM_KnownStations_Warm_Reference(benchmark::State& state) {
    // The source and the band are stored as indexes into the sources and bands lists of the same
    // round. A locator of six characters fills its array and has no closing zero.
    struct Claim {
        std::uint32_t source = 0;
        char locator[6] = {};
        bool own = false;
        std::uint16_t band = 0;
        std::uint64_t stamp = 0;
    };
    const auto files = known_locator_sources({archive().path()});
    const LogFolder elsewhere(0);
    const auto cache_file = elsewhere.path() / "reference.db";
    (void)build_known_stations(files, cache_file);
    std::size_t callsigns = 0;
    for (auto _ : state) {
        TextMap<std::vector<Claim>> calls;
        calls.reserve(std::min<std::size_t>(files.size() * 1024, std::size_t{1} << 20)); // as the index
        // These pointers lead to the keys inside calls, so that map must keep its keys in place
        // while it grows.
        std::vector<std::vector<const std::string*>> sources;
        std::vector<std::string> bands;
        const auto cache = KnownStationCache::open(cache_file);
        cache->begin();
        std::vector<std::string> seen;
        std::string encoded;
        std::vector<StationClaimView> views;
        for (const auto& file : files) {
            const std::string path = file.string();
            seen.push_back(path);
            const auto stamp = file_stamp(file);
            // The order matters: the stamp is tested before it is dereferenced, and encoded is
            // filled before it is decoded. Both buffers are used again for the next file, so
            // whatever outlasts this file is copied out of the views.
            if (!stamp || !cache->find_encoded(path, *stamp, encoded) ||
                !decode_claim_views(encoded, views)) {
                continue;
            }
            // Taken before the list grows, so it is the index of the entry added next. A skipped
            // file uses up no number.
            const auto source = static_cast<std::uint32_t>(sources.size());
            auto& listed = sources.emplace_back();
            for (const StationClaimView& view : views) {
                Claim claim;
                claim.source = source;
                std::copy_n(view.locator.data(), std::min<std::size_t>(view.locator.size(), 6),
                            claim.locator);
                claim.own = view.own;
                const auto band = std::find(bands.begin(), bands.end(), view.band);
                // For a new band the search stops at the end, and that distance is the index the
                // band gets when it is added below. With one band stored, a second one gets 1.
                claim.band = static_cast<std::uint16_t>(band - bands.begin());
                if (band == bands.end()) {
                    bands.emplace_back(view.band);
                }
                // Only the digits count: "2026-05-02/12:00:00" becomes 20260502120000, so stamps
                // of this form compare as numbers in time order. A stamp without digits stays 0.
                for (const char c : view.stamp) {
                    if (c >= '0' && c <= '9') {
                        claim.stamp = claim.stamp * 10 + static_cast<std::uint64_t>(c - '0');
                    }
                }
                auto at = calls.find(view.callsign);
                if (at == calls.end()) {
                    at = calls.emplace(std::string(view.callsign), std::vector<Claim>{}).first;
                }
                // Sources are handled one after another, so a claim of the current source can only
                // be at the back. A call worked twice in one file is thus listed once for it. The
                // test must come before the new claim is pushed.
                if (at->second.empty() || at->second.back().source != source) {
                    listed.push_back(&at->first);
                }
                at->second.push_back(claim);
            }
        }
        cache->keep_only(seen);
        cache->commit();
        // Views of the map's keys, so sorting moves no strings; calls must outlive them unchanged.
        std::vector<std::string_view> sorted;
        sorted.reserve(calls.size());
        for (const auto& call : calls) {
            sorted.push_back(call.first);
        }
        std::sort(sorted.begin(), sorted.end());
        std::string text;
        for (const auto call : sorted) {
            text.append(call).push_back('\n');
        }
        callsigns = calls.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel(std::to_string(files.size()) + " files, " + std::to_string(callsigns) + " callsigns");
}
BENCHMARK(BM_KnownStations_Warm_Reference)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// One key stroke in the callsign field against 100,000 known callsigns (goal: under 1 ms).
void BM_CallCompletion(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the number
    // of rounds, and the index should be built only once.
    static const KnownLocators index = [] {
        std::mt19937 rng(100000);
        KnownLocators built;
        std::vector<StationClaim> claims;
        // This counts claims, not different calls. Repeated calls can leave the index with fewer
        // than 100,000 entries, and the label gives the real number.
        while (claims.size() < 100000) {
            claims.push_back(
                StationClaim{random_call(rng), random_locator(rng), "2026-05-02/12:00:00", "", false});
        }
        built.replace_source("archive", std::move(claims));
        // Done after the claims are in and while the index can still be changed, since it is const
        // from then on. The timed loop does not pay for it.
        built.prepare_completion();
        return built;
    }();
    // Typed one key at a time: three letters and more of a known call, and of one that is not.
    const std::vector<std::string> typed = {"HA5", "HA5K", "HA5KD", "HA5KDR", "5KD", "ZZ9", "ZZ9Q", "A1B"};
    std::size_t key = 0;
    std::size_t shown = 0;
    for (auto _ : state) {
        shown = index.complete(typed[key]).size();
        benchmark::DoNotOptimize(shown);
        key = (key + 1) % typed.size();
    }
    state.SetLabel(std::to_string(index.size()) + " callsigns");
}
BENCHMARK(BM_CallCompletion)->Unit(benchmark::kMicrosecond);

void BM_WorkedSquares(benchmark::State& state) {
    const ContestLog& log = full_log();
    for (auto _ : state) {
        // Every round counts the squares again from all the lines, with nothing kept from the
        // round before.
        benchmark::DoNotOptimize(worked_squares(log.lines(), "JN97MM"));
    }
}
BENCHMARK(BM_WorkedSquares)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main(), so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
