// What the session store adds to logging a QSO: the line inserted into a 32,767-QSO log with the
// store on (one committed transaction, flushed to the disk) against the same insertion with the
// store off, and beside them what the disk takes to write and flush a small file. The median and
// the 99th percentile of single adds are given as counters.

#include "core/log/contest_log.hpp"
#include "session/session_store.hpp"
#include "support/log_lines.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kLogSize = 32767;

struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "vardex-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::string qso(long long serial) {
    vardex::testing::Qso q;
    q.serial = serial;
    q.time = "2026-12-16/" + vardex::zero_padded(serial / 3600 % 24, 2) + ":" +
             vardex::zero_padded(serial / 60 % 60, 2) + ":" + vardex::zero_padded(serial % 60, 2);
    q.callsign = "HA" + std::to_string(serial % 10) + "ABC";
    return vardex::testing::log_line(q);
}

std::vector<std::string> full_log() {
    std::vector<std::string> lines;
    for (int i = 1; i <= kLogSize; ++i) {
        lines.push_back(qso(i));
    }
    return lines;
}

// Times each iteration of `body` alone and reports the median and the 99th percentile.
template <typename Body> void timed_adds(benchmark::State& state, Body body) {
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!body()) {
            state.SkipWithError("the add failed");
            break;
        }
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (us.empty()) {
        return;
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

void BM_AddQsoStored(benchmark::State& state) {
    Folder folder;
    auto opened = vardex::SessionStore::open(folder.path / "session.db");
    if (!opened.store) {
        state.SkipWithError(opened.message.c_str());
        return;
    }
    vardex::ContestLog log(full_log());
    if (!opened.store->load(log.lines(), vardex::OwnStation{}, "contest.log").ok()) {
        state.SkipWithError("the log could not be stored");
        return;
    }
    long long serial = kLogSize;
    timed_adds(state, [&] {
        std::string line = qso(++serial % kLogSize + 1);
        const std::size_t position = log.add(line);
        return opened.store->add(position, line).ok();
    });
}

void BM_AddQsoStored_Reference(benchmark::State& state) {
    vardex::ContestLog log(full_log());
    long long serial = kLogSize;
    timed_adds(state, [&] {
        benchmark::DoNotOptimize(log.add(qso(++serial % kLogSize + 1)));
        return true;
    });
}

// The disk's own price of durability: a 4 KiB write and fsync of an existing file.
void BM_DiskWriteFsync(benchmark::State& state) {
    Folder folder;
    const std::string bytes(4096, 'Q');
    const int fd = ::open((folder.path / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot create the probe file");
        return;
    }
    timed_adds(state, [&] {
        return ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
               ::fsync(fd) == 0;
    });
    ::close(fd);
}

BENCHMARK(BM_AddQsoStored)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_AddQsoStored_Reference)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DiskWriteFsync)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
