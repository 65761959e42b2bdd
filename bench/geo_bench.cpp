// Distance, DXCC lookup and adding a QSO, each beside the plain method it replaces.
// A pair is named BM_<Thing> and BM_<Thing>_Reference.

#include "core/dxcc/dxcc.hpp"
#include "core/geo/locator.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_line.hpp"
#include "core/text/text.hpp"

#include "support/reference_scan.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace vardex;

namespace {

// Times a fast routine against a slow plain one for the same job, on the same kind of fixed-seed
// input, so the figures of a pair can be compared. Each benchmark prepares its data before the
// loop and walks through it with a running index. The distance pair takes random locator pairs,
// the DXCC pair a made-up prefix list and random calls, and the QSO pair a log one entry short of
// full. The QSO pair inserts the same line on each pass and takes it out with the clock stopped,
// so the log never grows from pass to pass.
std::vector<std::pair<LatLon, LatLon>> random_pairs(std::size_t n) {
    std::mt19937 rng(1);
    // Fields run from A to R and subsquares from A to X. The locators must stay in these ranges,
    // because the results of convertalas are dereferenced below without a check.
    std::uniform_int_distribution<int> field(0, 17), digit(0, 9), sub(0, 23);
    auto locator = [&] {
        return std::string{static_cast<char>('A' + field(rng)), static_cast<char>('A' + field(rng)),
                           static_cast<char>('0' + digit(rng)), static_cast<char>('0' + digit(rng)),
                           static_cast<char>('A' + sub(rng)),   static_cast<char>('A' + sub(rng))};
    };
    std::vector<std::pair<LatLon, LatLon>> pairs;
    for (std::size_t i = 0; i < n; ++i) {
        pairs.emplace_back(*convertalas(locator()), *convertalas(locator()));
    }
    return pairs;
}

// The scan as first written: 100,001 cosines over a quarter circle, the angle folded.
double quarter_circle_scan(LatLon received, LatLon own) {
    // Dropping the sign folds angles past 90 degrees back into the quarter circle: a cosine of
    // -0.5 (120 degrees) is searched as 0.5 and ends near 60 degrees.
    const double c = std::fabs(reference::central_cosine(received, own));
    // Two values between 0 and 1 differ by at most 1, so a start of about 1.57 lets the first step
    // always replace it.
    double best = kPi / 2;
    int index = 0;
    for (int i = 0; i <= reference::kGridSteps; ++i) {
        const double d = std::fabs(c - std::cos(reference::grid_angle(i)));
        // The strict comparison keeps the lower index when two steps are equally close.
        if (d < best) {
            best = d;
            index = i;
        }
    }
    // The winning angle becomes kilometres and is cut down to a whole number, not rounded.
    return std::floor(reference::grid_angle(index) * reference::kilometres_per_radian(received, own));
}

void BM_Distance(benchmark::State& state) {
    // The count must be a power of two, because the mask 4095 wraps the index: after 4095 comes 0
    // again, without a division in the timed loop.
    const auto pairs = random_pairs(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [received, own] = pairs[i++ & 4095];
        benchmark::DoNotOptimize(transform(received, own));
    }
}
BENCHMARK(BM_Distance);

void BM_Distance_Reference(benchmark::State& state) {
    // A small set is enough here, as each call walks the whole grid. The mask below must stay one
    // less than this count.
    const auto pairs = random_pairs(64);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [received, own] = pairs[i++ & 63];
        benchmark::DoNotOptimize(quarter_circle_scan(received, own));
    }
}
BENCHMARK(BM_Distance_Reference)->Unit(benchmark::kMicrosecond);

// About 7,700 prefixes of realistic shape, in ascending text order as the country import writes them.
std::vector<std::string> prefix_list_lines() {
    std::mt19937 rng(5);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 5);
    std::vector<std::string> prefixes;
    // 7,700 counts the draws, not the final list. Just 36 one-character prefixes exist, so many
    // draws repeat and are dropped below.
    while (prefixes.size() < 7700) {
        std::string p;
        for (int k = length(rng); k > 0; --k) {
            p.push_back(alphabet[pick(rng)]);
        }
        prefixes.push_back(p);
    }
    std::sort(prefixes.begin(), prefixes.end());
    // unique removes only neighbours that are equal, so it relies on the sort above.
    prefixes.erase(std::unique(prefixes.begin(), prefixes.end()), prefixes.end());
    DxccTable table;
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        // The row number modulo 400 shares the prefixes among 400 entities, so row 405 belongs to
        // entity 5. The third column holds the prefix length.
        table.push_back({fit(std::to_string(i % 400), 3), fit(prefixes[i], 7),
                         std::to_string(prefixes[i].size()), "Entity " + std::to_string(i % 400), "EU",
                         "CQ 15 ITU 28", "", "41.9 12.4"});
    }
    return edi_dxcc_lista_toltes(table);
}

// Six characters drawn freely from letters and digits, so many have no realistic callsign shape.
// The fixed seed gives both DXCC benchmarks the same 1,024 calls, a power of two for the mask
// 1023.
std::vector<std::string> callsigns() {
    std::mt19937 rng(9);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::vector<std::string> calls;
    for (int i = 0; i < 1024; ++i) {
        std::string call;
        for (int k = 0; k < 6; ++k) {
            call.push_back(alphabet[pick(rng)]);
        }
        calls.push_back(call);
    }
    return calls;
}

void BM_DxccLookup(benchmark::State& state) {
    // Built once before the loop, so the cost of preparing the lookup is not in the figure.
    const DxccLookup lookup(prefix_list_lines());
    const auto calls = callsigns();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup.dxcc_kereses(calls[i++ & 1023]));
    }
    state.counters["prefixes"] = static_cast<double>(lookup.lines().size());
}
BENCHMARK(BM_DxccLookup);

void BM_DxccLookup_Reference(benchmark::State& state) {
    const auto lines = prefix_list_lines();
    const auto calls = callsigns();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dxcc_kereses_scan(lines, calls[i++ & 1023]));
    }
}
BENCHMARK(BM_DxccLookup_Reference)->Unit(benchmark::kMicrosecond);

// The minute wraps after a day and the date stays the same: minute 1500 gives 01:00. Lines of a
// large log therefore share times and are not added in time order.
std::string qso_line(int serial, int minute) {
    QsoEntry e;
    e.log_ido = "2024-05-04/" + zero_padded(minute / 60 % 24, 2) + ":" + zero_padded(minute % 60, 2) + ":00";
    e.kapott_hivojel_text = "HA" + std::to_string(serial);
    e.kapott_riport_text = "59";
    e.kapott_sorszam_text = std::to_string(serial);
    e.kapott_QRA_text = "JN97KR";
    e.kapott_sex_combo = ".....";
    e.kuldott_riport_text = "59";
    e.kuldott_sorszam_text = std::to_string(serial);
    e.mod_combo = "SSB";
    e.tavolsag_text = "123";
    e.pontszam_text = "123";
    e.log_sorszam_text = zero_padded(serial, 5);
    return log_sor_osszeallitas(e).line;
}

constexpr int kFullLog = 32767;

// Adding one QSO to a full log: the sorted insert, the next serial and the total score.
void BM_AddQso(benchmark::State& state) {
    ContestLog log;
    // Stops at 32,766 entries, so that the timed add brings the log to exactly kFullLog.
    for (int i = 1; i < kFullLog; ++i) {
        log.add(qso_line(i, i));
    }
    // Minute 700 is 11:40, near the middle of the day that the other entries cover.
    const std::string added = qso_line(kFullLog, 700);
    for (auto _ : state) {
        const std::size_t at = log.add(added);
        benchmark::DoNotOptimize(kovetkezo_sorszam_rutin(log));
        benchmark::DoNotOptimize(ossz_pontszam_szamolas(log));
        state.PauseTiming();
        // The position returned by add is used to take out that same entry, so the next pass
        // starts from the same log.
        log.remove(at);
        benchmark::DoNotOptimize(log.total_points()); // recount outside the timed part
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddQso)->Unit(benchmark::kMicrosecond);

// The same with a plain sorted list: insert, then scan every line for the serial and the total.
void BM_AddQso_Reference(benchmark::State& state) {
    std::vector<std::string> lines;
    for (int i = 1; i < kFullLog; ++i) {
        lines.push_back(qso_line(i, i));
    }
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return compare_ignoring_case(a, b) < 0;
    });
    const std::string added = qso_line(kFullLog, 700);
    for (auto _ : state) {
        auto place = lines.begin();
        // Passing equal lines as well puts the new one after them, the order a stable sort would
        // give.
        while (place != lines.end() && compare_ignoring_case(*place, added) <= 0) {
            ++place;
        }
        // insert can move the whole buffer, so the iterator is taken anew from its result; the
        // erase below needs it.
        place = lines.insert(place, added);
        long long highest = 0;
        long long total = 0;
        for (const auto& l : lines) {
            // A line whose serial or points do not parse adds nothing to that figure, but is still
            // scanned for the other.
            if (const auto s = parse_number(field(l, log_columns::log_serial))) {
                highest = std::max(highest, static_cast<long long>(*s));
            }
            if (const auto p = parse_number(field(l, log_columns::points))) {
                total += static_cast<long long>(*p);
            }
        }
        // With the added QSO holding serial 32767 this yields 32768. A log without serials would
        // give 00001, as the search starts from 0.
        benchmark::DoNotOptimize(zero_padded(highest + 1, 5));
        benchmark::DoNotOptimize(zero_padded(total, 6));
        state.PauseTiming();
        lines.erase(place);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddQso_Reference)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
