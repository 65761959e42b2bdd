// The claimed-result calculation and the report writer on a long log, against the same steps done
// with plain list scans; and loading and saving the log file against plain file reads and writes.

#include "core/dxcc/country_import.hpp"
#include "core/dxcc/dxcc.hpp"
#include "core/edi/edi_report.hpp"
#include "core/log/contest_log.hpp"
#include "core/log/log_file.hpp"
#include "core/results/claimed_results.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <unistd.h>

#include "support/log_lines.hpp"

namespace {

using namespace vardex;

// The path is fixed, so the file must be present on the machine that runs the benchmarks; without
// it every benchmark here is skipped through ready().
constexpr const char* kCountryFile = "/usr/share/hamradio-files/cty.csv";

// The file is read, imported, parsed and indexed once, on the first call. The static pointer keeps
// the outcome either way: a failed read stays null for the whole run and is not retried, and a
// built lookup is kept until the process ends.
const DxccLookup* country_lookup() {
    static const DxccLookup* lookup = []() -> const DxccLookup* {
        const ReadResult read = read_file(kCountryFile);
        if (!read.status.ok) {
            return nullptr;
        }
        const CountryImport imported = import_country_file(read.bytes);
        return new DxccLookup(edi_dxcc_lista_toltes(parse_dxcc_list(imported.bytes).table));
    }();
    return lookup;
}

// A log of `count` QSOs with distinct callsigns over the list's prefixes, random squares and
// distances, every fiftieth line carrying the duplicate mark, and a few exchanges.
const std::vector<std::string>& generated_log(std::size_t count) {
    // One log is kept for each size asked for. Inserting into a std::map leaves its other elements
    // in place, so a reference returned for 8192 stays valid after the log for 32767 is built.
    static std::map<std::size_t, std::vector<std::string>> logs;
    auto& log = logs[count];
    if (!log.empty()) {
        return log;
    }
    // The seed is fixed, so the same country file gives the same log in every run and timings can
    // be compared. Each QSO takes eight draws in a set order; adding, dropping or moving one
    // changes all later QSOs.
    std::mt19937 random(20110315);
    // The lookup is used without a null test, so callers must have had true from ready() first.
    const auto& lookup_lines = country_lookup()->lines();
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        testing::Qso q;
        const std::string prefix(trim_blanks(columns(lookup_lines[random() % lookup_lines.size()], 9, 7)));
        // A digit and three letters count up with i and keep callsigns distinct whatever the
        // prefix: i = 12345 gives 5MVB. They run out after 10 * 26 * 26 * 26 = 175760 QSOs, and
        // from there the index itself is appended.
        q.callsign = prefix + std::to_string(i % 10) + static_cast<char>('A' + i / 10 % 26) +
                     static_cast<char>('A' + i / 260 % 26) + static_cast<char>('A' + i / 6760 % 26) +
                     (i >= 175760 ? std::to_string(i) : "");
        // The braces matter: they fix left-to-right evaluation, so each draw always lands in the
        // same character. The ranges are A to R twice, two digits, then A to X twice.
        q.locator =
            std::string{static_cast<char>('A' + random() % 18), static_cast<char>('A' + random() % 18),
                        static_cast<char>('0' + random() % 10), static_cast<char>('0' + random() % 10),
                        static_cast<char>('A' + random() % 24), static_cast<char>('A' + random() % 24)};
        q.distance = static_cast<long long>(random() % 2500);
        q.points = q.distance;
        // Serials run from 1 to 99999 and then start again at 1, so they never need more than five
        // digits.
        q.serial = static_cast<long long>(i % 99999 + 1);
        // This spreads the log evenly over one day: with 32767 QSOs, i = 16384 gives minute 720,
        // which is 12:00. Seconds come from i alone, so they need not rise within a minute.
        const std::size_t minute = i * 1440 / count;
        q.time = "2011-03-15/" + zero_padded(static_cast<long long>(minute / 60), 2) + ":" +
                 zero_padded(static_cast<long long>(minute % 60), 2) + ":" +
                 zero_padded(static_cast<long long>(i % 60), 2);
        // The duplicate mark wins over an exchange: i = 49 meets both conditions and gets only the
        // D. The other multiples of 7 get an exchange from 0 to 299, so values repeat in a long
        // log.
        if (i % 50 == 49) {
            q.tail = "D";
        } else if (i % 7 == 0) {
            q.tail = " " + std::to_string(i % 300);
        }
        lines.push_back(testing::log_line(q));
    }
    // The lines pass through ContestLog so that the benchmarks work on them as that class holds
    // them.
    log = ContestLog(std::move(lines)).lines();
    return log;
}

// Call this before generated_log() or log_fixture(), which both need the country list. On false
// the state is already marked as skipped, and the benchmark must return without entering its loop.
bool ready(benchmark::State& state) {
    if (country_lookup() == nullptr) {
        state.SkipWithError("no country file at /usr/share/hamradio-files/cty.csv");
        return false;
    }
    return true;
}

// The same steps as calculate_claimed_results + apply + the writer, with every membership test a
// scan of its list and every lookup the backwards scan of the DXCC lines.
std::string reference_linear(const std::vector<std::string>& lines,
                             const std::vector<std::string>& dxcc_lines, const std::string& total) {
    // Duplicate check over the list of met callsigns.
    std::vector<std::string_view> met;
    // The views in the list point into the caller's lines, which outlive them. Marked and empty
    // callsigns are passed over; an unmarked repeat ends the whole calculation with an empty
    // report.
    for (const auto& line : lines) {
        if (has_dupe_mark(line)) {
            continue;
        }
        const std::string_view call = trim_blanks(field(line, log_columns::callsign));
        if (call.empty()) {
            continue;
        }
        if (std::find(met.begin(), met.end(), call) != met.end()) {
            return {};
        }
        met.push_back(call);
    }
    const std::size_t n = lines.size();
    // Flags stand at the same index as their line. The duplicate flags are filled first because
    // the three passes below skip lines by them.
    std::vector<QsoFlags> flags(n);
    for (std::size_t i = 0; i < n; ++i) {
        flags[i].dupe = has_dupe_mark(lines[i]);
    }
    std::vector<std::string> squares;
    for (std::size_t i = 0; i < n; ++i) {
        if (flags[i].dupe) {
            continue;
        }
        const std::string square(columns(lines[i], 51, 4));
        if (std::find(squares.begin(), squares.end(), square) == squares.end()) {
            squares.push_back(square);
            flags[i].new_wwl = true;
        }
    }
    std::vector<std::string> entities;
    for (std::size_t i = 0; i < n; ++i) {
        if (flags[i].dupe) {
            continue;
        }
        const std::string entity =
            dxcc_kereses_scan(dxcc_lines, trim_blanks(field(lines[i], log_columns::callsign)));
        // The answer 000 stands for no entity found, so it is neither counted nor flagged.
        if (entity == "000") {
            continue;
        }
        // Entities are the same when their first three characters agree; the rest of the answer is
        // ignored, so two answers that both begin with 100 count once.
        const bool known = std::any_of(entities.begin(), entities.end(), [&](const std::string& e) {
            return e.compare(0, 3, entity, 0, 3) == 0;
        });
        if (!known) {
            entities.emplace_back(trim_blanks(entity));
            flags[i].new_dxcc = true;
        }
    }
    std::vector<std::string> exchanges;
    for (std::size_t i = 0; i < n; ++i) {
        if (flags[i].dupe) {
            continue;
        }
        const std::string exchange = received_exchange(lines[i]);
        const std::string_view trimmed = trim_blanks(exchange);
        // Trimming serves only this test for blank or XXXXXX. The untrimmed text is what gets
        // compared and stored below, so exchanges that differ only in their blanks count
        // separately.
        if (trimmed.empty() || trimmed == "XXXXXX") {
            continue;
        }
        if (std::find(exchanges.begin(), exchanges.end(), exchange) == exchanges.end()) {
            exchanges.push_back(exchange);
            flags[i].new_exchange = true;
        }
    }
    ResultSheet sheet = edi_erase_values();
    long long maximum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Lines with the duplicate mark take part here too. The comparison is strict and starts
        // from 0, so the first of several equal distances is kept, and a log with no distance
        // above 0 leaves these fields as erased.
        const long long d = round_half_even(leading_value(field(lines[i], log_columns::distance)));
        if (d > maximum) {
            maximum = d;
            sheet.tx_CODXC = std::string(trim_blanks(field(lines[i], log_columns::callsign)));
            sheet.tx_CODXWWL = std::string(field(lines[i], log_columns::received_locator));
            sheet.tx_CODXDis = plain_number(d);
        }
    }
    // The QSO count takes in the marked duplicates: the generated log of 32767 has 655 of them and
    // still reports 32767. The counts after it come from lists that left them out.
    sheet.tx_CQSOs = sheet.tx_QSORecords = plain_number(static_cast<long long>(n));
    sheet.tx_CWWLs = plain_number(static_cast<long long>(squares.size()));
    sheet.tx_CDXCs = plain_number(static_cast<long long>(entities.size()));
    sheet.tx_CExcs = plain_number(static_cast<long long>(exchanges.size()));
    sheet.tx_CQSOP = sheet.tx_CToSc = plain_number(round_half_even(leading_value(total)));
    return edi_riport_osszeallitas(DataSheet{}, sheet, qso_lista_toltes(lines, flags));
}

// The new-square, new-entity and other marks reach the writer inside results.qso_lista. The empty
// DataSheet and erased sheet match those of reference_linear(), so the two reports can be compared
// as whole strings.
std::string indexed(const std::vector<std::string>& lines, const DxccLookup& lookup,
                    const std::string& total) {
    const ClaimedResults results = calculate_claimed_results(lines, lookup, total);
    ResultSheet sheet = edi_erase_values();
    apply_claimed_results(results, sheet);
    return edi_riport_osszeallitas(DataSheet{}, sheet, results.qso_lista);
}

void BM_ClaimedResultsAndReport(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    const auto& lines = generated_log(static_cast<std::size_t>(state.range(0)));
    // The total is worked out once, outside the timing, and handed to both ways of calculating.
    const std::string total = ossz_pontszam_szamolas(ContestLog(lines));
    // Both ways give the same report.
    if (indexed(lines, *country_lookup(), total) !=
        reference_linear(lines, country_lookup()->lines(), total)) {
        state.SkipWithError("the indexed and the linear calculation disagree");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(indexed(lines, *country_lookup(), total));
    }
    state.SetComplexityN(state.range(0));
}
// The sizes roughly double, which lets the library fit the times to a straight line in N; a
// growing misfit would show that some step no longer scales linearly.
BENCHMARK(BM_ClaimedResultsAndReport)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32767)
    ->Arg(65534)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ClaimedResultsAndReport_Reference(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    const auto& lines = generated_log(static_cast<std::size_t>(state.range(0)));
    const std::string total = ossz_pontszam_szamolas(ContestLog(lines));
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference_linear(lines, country_lookup()->lines(), total));
    }
}
// The list scans grow much faster than the log, so this runs at one size and for a fixed two
// iterations.
BENCHMARK(BM_ClaimedResultsAndReport_Reference)->Arg(32767)->Unit(benchmark::kMillisecond)->Iterations(2);

// Log file: loading and saving against reading and writing the same bytes plainly.
struct LogFileFixture {
    std::filesystem::path folder;
    std::filesystem::path file;
    OwnStation station;
    std::string bytes;

    LogFileFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardex-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in place, so it needs a
        // writable string and not a literal.
        folder = ::mkdtemp(pattern.data());
        file = folder / "contest.log";
        station.hivojel_text = "HG0VDX";
        station.QRA_text = "JN97LM";
        station.kezelo_text = "Operator";
        // The composed text is kept in memory as well: it supplies the plain writes and gives the
        // byte count for every throughput figure.
        bytes = compose_log_file(station, generated_log(32767));
        save_file_atomic(file, bytes);
    }
    ~LogFileFixture() { std::filesystem::remove_all(folder); }
};

// The folder and log file are made on first use, shared by all the file benchmarks, and removed
// when the static object is destroyed at normal program exit.
LogFileFixture& log_fixture() {
    static LogFileFixture fixture;
    return fixture;
}

void BM_LoadLogFile(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    auto& f = log_fixture();
    for (auto _ : state) {
        // Reading and parsing are timed together, so the gap to the plain read below includes the
        // cost of splitting the text into a log.
        const ReadResult read = read_file(f.file);
        LogFileRead log = parse_log_file(read.bytes);
        benchmark::DoNotOptimize(log.lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_LoadLogFile)->Unit(benchmark::kMillisecond);

void BM_LoadLogFile_Reference(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    auto& f = log_fixture();
    for (auto _ : state) {
        std::FILE* in = std::fopen(f.file.c_str(), "rb");
        // The size is known from the fixture, so the file is fetched in one read; allocating and
        // zeroing the buffer is part of the measured time.
        std::string buffer(f.bytes.size(), '\0');
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
        std::fclose(in);
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_LoadLogFile_Reference)->Unit(benchmark::kMillisecond);

void BM_SaveLogFile(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    auto& f = log_fixture();
    const auto& lines = generated_log(32767);
    for (auto _ : state) {
        // Composing the text is timed along with the save, while the plain writes start from
        // finished bytes. A separate target leaves contest.log untouched for the loading and
        // copying benchmarks.
        const IoStatus saved = save_file_atomic(f.folder / "saved.log", compose_log_file(f.station, lines));
        benchmark::DoNotOptimize(saved.ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_SaveLogFile)->Unit(benchmark::kMillisecond);

// A plain write of the same bytes, flushed to the disk or not; the atomic save flushes.
void plain_write(benchmark::State& state, bool flush) {
    if (!ready(state)) {
        return;
    }
    auto& f = log_fixture();
    const std::string target = (f.folder / "plain.log").string();
    for (auto _ : state) {
        std::FILE* out = std::fopen(target.c_str(), "wb");
        std::fwrite(f.bytes.data(), 1, f.bytes.size(), out);
        // This must come before fsync, which flushes only what the kernel already has and knows
        // nothing of bytes still in the stdio buffer.
        std::fflush(out);
        if (flush) {
            ::fsync(::fileno(out));
        }
        std::fclose(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

void BM_SaveLogFile_Reference(benchmark::State& state) {
    plain_write(state, true);
}
BENCHMARK(BM_SaveLogFile_Reference)->Unit(benchmark::kMillisecond);

void BM_PlainWriteWithoutFlush(benchmark::State& state) {
    plain_write(state, false);
}
BENCHMARK(BM_PlainWriteWithoutFlush)->Unit(benchmark::kMillisecond);

// A plain file copy of the log file (read and written by the file system's own copy).
void BM_PlainCopy(benchmark::State& state) {
    if (!ready(state)) {
        return;
    }
    auto& f = log_fixture();
    const auto target = f.folder / "copy.log";
    for (auto _ : state) {
        // From the second iteration on the target exists, and without the overwrite option the
        // copy would throw.
        std::filesystem::copy_file(f.file, target, std::filesystem::copy_options::overwrite_existing);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

} // namespace

// The macro defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
