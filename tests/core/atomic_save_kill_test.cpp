// A process that saves the log, header and result files over and over is killed with SIGKILL at
// random moments. After every kill each file must be exactly the old or exactly the new version;
// a kill inside a save leaves its temporary file beside the target, which proves where it landed:
// the temporary holds a part of the new version while the target still holds the old one whole.
// Whatever temporary file the kills left behind must not disturb the next save.

#include "core/datasheet/header_file.hpp"
#include "core/log/log_file.hpp"
#include "core/results/result_sheet.hpp"
#include "core/text/file_io.hpp"
#include "support/child_process.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "texts/message_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 250;

using vardex::testing::TempFolder;

// The three files as the program composes them; `variant` changes every value and the lengths.
std::string log_text(int count, int variant) {
    vardex::OwnStation station;
    station.hivojel_text = variant == 0 ? "HA5XYZ" : "HG0VDX/P";
    station.QRA_text = variant == 0 ? "JN97MM" : "JN97LM";
    station.kezelo_text = "Kov\xE1"
                          "cs Anna";
    station.sex_index = 1;
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        vardex::testing::Qso qso;
        qso.callsign = "HA" + std::to_string(i % 10) + (variant == 0 ? "ABC" : "XYZW");
        qso.serial = i;
        qso.distance = (i * 37 + variant) % 1500;
        qso.points = qso.distance;
        qso.received_serial = std::to_string(i % 1000);
        lines.push_back(vardex::testing::log_line(qso));
    }
    return vardex::compose_log_file(station, lines);
}

std::string header_text(int variant) {
    vardex::DataSheet sheet;
    int n = 0;
    for (const auto& field : vardex::kHeaderFileFields) {
        ++n;
        field.of(sheet) =
            "value " + std::to_string(n) + std::string(static_cast<std::size_t>(n % 7 + variant), 'x');
    }
    return vardex::compose_header_file(sheet);
}

std::string result_text(int variant) {
    vardex::ResultSheet sheet = vardex::edi_erase_values();
    int n = 0;
    for (const auto& field : vardex::kResultFileFields) {
        ++n;
        field.of(sheet) = std::to_string(n * (variant == 0 ? 3 : 17));
    }
    return vardex::compose_result_file(sheet);
}

struct SavedFile {
    std::string name;
    std::array<std::string, 2> versions;
};

std::set<fs::path> leftovers(const fs::path& folder) {
    std::set<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".vardex-") != std::string::npos) {
            found.insert(entry.path());
        }
    }
    return found;
}

// The saved file a temporary file of `name` belongs to: ".contest.log.vardex-Ab12Cd" to 0.
std::size_t owner_of(const std::vector<SavedFile>& files, const std::string& name) {
    for (std::size_t f = 0; f < files.size(); ++f) {
        if (name.starts_with("." + files[f].name + ".vardex-")) {
            return f;
        }
    }
    return files.size();
}

TEST(AtomicSaveKill, EveryFileIsWholeOldOrWholeNewAfterSigkill) {
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::vector<SavedFile> files = {
        {"contest.log", {log_text(2000, 0), log_text(2000, 1)}},
        {"contest.hdr", {header_text(0), header_text(1)}},
        {"results.txt", {result_text(0), result_text(1)}},
    };
    std::vector<int> current(files.size(), 0);
    for (const auto& file : files) {
        ASSERT_TRUE(vardex::save_file_atomic(folder / file.name, file.versions[0]).ok);
    }

    // Each kill lands right after the child tells it has completed a chosen number of saves: in
    // the save that follows, or just after it when the disk is fast. The number spreads the kills
    // over every file and both versions; no kill waits for a time.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> saves_before_kill(0, 2 * static_cast<int>(files.size()));
    int changed = 0;
    int chosen_saves = 0;
    int inside_save = 0;
    std::set<fs::path> seen = leftovers(folder.path());
    for (int kill = 0; kill < kKills; ++kill) {
        const int saves = saves_before_kill(random);
        chosen_saves += saves;
        vardex::testing::ReadyChild saver = vardex::testing::fork_when_ready([&](const auto& ready) {
            std::vector<int> next = current;
            int done = 0;
            for (;;) {
                for (std::size_t f = 0; f < files.size(); ++f) {
                    if (done == saves) {
                        ready();
                    }
                    next[f] = 1 - next[f];
                    if (!vardex::save_file_atomic(folder / files[f].name, files[f].versions[next[f]]).ok) {
                        ::_exit(3);
                    }
                    ++done;
                }
            }
        });
        ASSERT_TRUE(saver.child && saver.child->started());
        ASSERT_TRUE(saver.ready) << "the saving process never started, kill " << kill;
        ASSERT_TRUE(saver.child->kill()) << "the saving process stopped by itself before kill " << kill;

        std::vector<int> now(files.size(), -1);
        for (std::size_t f = 0; f < files.size(); ++f) {
            const auto read = vardex::read_file(folder / files[f].name);
            ASSERT_TRUE(read.status.ok) << vardex::message_text(read.status.message);
            for (int v = 0; v < 2; ++v) {
                if (read.bytes == files[f].versions[v]) {
                    now[f] = v;
                }
            }
            ASSERT_NE(now[f], -1) << files[f].name << " is neither version after kill " << kill << " ("
                                  << read.bytes.size() << " bytes)";
            changed += now[f] != current[f] ? 1 : 0;
            current[f] = now[f];
        }
        // A temporary file this kill left: the kill landed inside a save of its file, which holds
        // the old version whole while the temporary holds the start of the other one.
        const std::set<fs::path> left = leftovers(folder.path());
        for (const auto& path : left) {
            if (seen.contains(path)) {
                continue;
            }
            const std::size_t f = owner_of(files, path.filename().string());
            ASSERT_LT(f, files.size()) << path;
            const auto partial = vardex::read_file(path);
            ASSERT_TRUE(partial.status.ok) << vardex::message_text(partial.status.message);
            EXPECT_TRUE(files[f].versions[1 - now[f]].starts_with(partial.bytes))
                << path << " after kill " << kill << " (" << partial.bytes.size() << " bytes)";
            ++inside_save;
        }
        seen = left;
    }
    // The kills landed between saves as well as inside them: some rounds changed a file, not every
    // file changed at every kill, and some kills cut a save short.
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, kKills * static_cast<int>(files.size()));
    EXPECT_GT(inside_save, 0);

    // Temporary files the kills left are hidden, carry the target's name and a marker, and
    // never end like the real file, so neither the file dialog's filters nor a later save
    // mistake them for a log, header or result file.
    for (const auto& path : seen) {
        const std::string name = path.filename().string();
        EXPECT_EQ(name.front(), '.') << name;
        EXPECT_NE(path.extension(), ".log") << name;
        EXPECT_NE(path.extension(), ".hdr") << name;
        EXPECT_NE(path.extension(), ".txt") << name;
    }
    std::printf("%d kills (after %d saves chosen in all), %d file changes seen, %d kills inside a save\n",
                kKills, chosen_saves, changed, inside_save);

    for (std::size_t f = 0; f < files.size(); ++f) {
        const auto path = folder / files[f].name;
        const std::string& next = files[f].versions[1 - current[f]];
        ASSERT_TRUE(vardex::save_file_atomic(path, next).ok);
        EXPECT_EQ(vardex::read_file(path).bytes, next);
    }
}

} // namespace
