// What the atomic save costs over a plain write of the same bytes to the same file: both open,
// write, flush to the disk and close; the atomic save adds the temporary file, the rename and the
// flush of the folder.

#include "core/text/file_io.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Target {
    fs::path folder;
    fs::path file;
    std::string bytes;

    explicit Target(std::size_t size) : bytes(size, 'Q') {
        std::string pattern = (fs::temp_directory_path() / "vardex-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        file = folder / "contest.log";
        for (std::size_t i = 78; i < bytes.size(); i += 80) {
            bytes[i] = '\r';
            bytes[i + 1] = '\n';
        }
    }
    ~Target() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

void BM_SaveFileAtomic(benchmark::State& state) {
    Target target(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        if (!vardex::save_file_atomic(target.file, target.bytes).ok) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_SaveFileAtomic_Reference(benchmark::State& state) {
    Target target(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const int fd = ::open(target.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool ok = fd >= 0 &&
                        ::write(fd, target.bytes.data(), target.bytes.size()) ==
                            static_cast<ssize_t>(target.bytes.size()) &&
                        ::fsync(fd) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        if (!ok) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// A short log and a long one (about 160 QSOs and 2000 QSOs).
BENCHMARK(BM_SaveFileAtomic)->Arg(13000)->Arg(160000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveFileAtomic_Reference)->Arg(13000)->Arg(160000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
