/*
 * Runs the known-station build repeatedly over one folder of small logs and one cache database,
 * and judges the cache by two counts: files read from disk and files answered from the cache. Each
 * test begins with three files, two logs and one that is no log. Between builds a test alters the
 * logs, the database or the folder it lies in, and the next build's counts show what was read
 * again. The index is checked as well, so a low read count cannot hide a wrong locator.
 */
#include "session/known_station_cache.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

namespace vardex {
namespace {

using testing::TempFolder;
using testing::write_bytes;

// Only the call (third field of the record) and the locator (tenth) vary, so swapping one locator
// for another of equal length keeps the file size. The change from JN88NE to JN88NF below relies
// on that.
std::string edi(const std::string& call, const std::string& locator) {
    return "[REG1TEST;1]\r\nTDate=20260912;20260913\r\nPCall=HA1XX\r\nPWWLo=JN97MM\r\n[QSORecords;1]\r\n"
           "260912;1405;" +
           call + ";1;59;001;59;001;;" + locator + ";155;;N;N;\r\n[END;x]\r\n";
}

// The members are public because the damage functions reach them through a reference to this base
// class, which protected access from a test body would not allow.
class KnownStationCacheTest : public ::testing::Test {
public:
    KnownStationCacheTest() {
        std::filesystem::create_directories(m_folder / "REPORT");
        std::filesystem::create_directories(m_folder / "SYSTEM");
        write(("a.edi"), edi("OE3ABC", "JN88NE"));
        write(("b.edi"), edi("S51A", "JN75DS"));
        write(("notes.txt"), "not a log\r\n");
    }

    void write(const std::string& name, const std::string& bytes) {
        write_bytes(m_folder / "REPORT" / name, bytes);
    }

    std::filesystem::path cache() const { return m_folder / "SYSTEM" / "known_stations.db"; }

    // Lists the folder anew at each call, so files added or removed since the last build are seen.
    // The default token has no stop source and can never ask for a stop.
    KnownStationBuild build(std::stop_token stop = {}) const {
        return build_known_stations(known_locator_sources({m_folder / "REPORT"}), cache(), stop);
    }

    // Runs one statement on the cache as another program would.
    void tamper(const std::string& sql) const {
        // sqlite3_open creates a missing database, which the case that first removes the cache
        // needs. The connection is closed before the next build opens the file.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(reinterpret_cast<const char*>(cache().u8string().c_str()), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TempFolder m_folder;
};

TEST_F(KnownStationCacheTest, OnlyNewOrChangedFilesAreReadAndRemovedOnesDropOut) {
    KnownStationBuild first = build();
    EXPECT_TRUE(first.cache_used);
    EXPECT_EQ(first.read, 3u);
    EXPECT_EQ(first.cached, 0u);
    EXPECT_EQ(first.build.skipped.size(), 1u);

    KnownStationBuild warm = build();
    EXPECT_TRUE(warm.cache_used);
    EXPECT_EQ(warm.read, 0u);
    EXPECT_EQ(warm.cached, 3u); // the file that is no log is not read again either
    EXPECT_EQ(warm.build.skipped, first.build.skipped);
    EXPECT_EQ(warm.build.index.find("OE3ABC"), first.build.index.find("OE3ABC"));
    EXPECT_EQ(warm.build.index.complete("51A"), std::vector<std::string>{"S51A"});

    // A changed file (same size, a later time) is read again; a removed one is gone; a new one read.
    write("a.edi", edi("OE3ABC", "JN88NF"));
    // Two writes in quick succession may get the same file time, and the size is equal too, so the
    // time is moved on explicitly.
    std::filesystem::last_write_time(m_folder / "REPORT" / "a.edi",
                                     std::filesystem::last_write_time(m_folder / "REPORT" / "a.edi") +
                                         std::chrono::seconds(5));
    std::filesystem::remove(m_folder / "REPORT" / "b.edi");
    write("c.edi", edi("9A2AB", "JN95AA"));
    KnownStationBuild changed = build();
    // Read are a.edi and c.edi; the one taken from the cache is notes.txt.
    EXPECT_EQ(changed.read, 2u);
    EXPECT_EQ(changed.cached, 1u);
    EXPECT_EQ(changed.build.index.find("OE3ABC")->locator, "JN88NF");
    EXPECT_FALSE(changed.build.index.find("S51A").has_value());
    EXPECT_EQ(changed.build.index.find("9A2AB")->locator, "JN95AA");

    // The removed file left the cache too: with it back unchanged in size and time it is read.
    write("b.edi", edi("S51A", "JN75DS"));
    EXPECT_EQ(build().read, 1u);
}

TEST_F(KnownStationCacheTest, ADamagedOrForeignCacheIsBuiltAgainNeverTrusted) {
    struct Case {
        const char* name;
        std::function<void(KnownStationCacheTest&)> damage;
        // Three means the whole cache was discarded, a smaller number that only some rows were.
        // With junk in every row's claims it is 2: both logs are read, notes.txt is not.
        std::size_t read; // files read again on the start after the damage
    };
    const std::vector<Case> cases = {
        {"not a database", [](auto& t) { write_bytes(t.cache(), std::string(4096, '\x5A')); }, 3},
        {"empty file", [](auto& t) { write_bytes(t.cache(), ""); }, 3},
        {"another program's database",
         [](auto& t) {
             // The old file must go first, as it already holds a table named files and the CREATE
             // TABLE would fail.
             std::filesystem::remove(t.cache());
             t.tamper(
                 "PRAGMA application_id = 1; CREATE TABLE files(path, size, modified, readable, claims)");
         },
         3},
        {"another layout", [](auto& t) { t.tamper("PRAGMA user_version = 7"); }, 3},
        {"a claim changed", [](auto& t) { t.tamper("UPDATE files SET claims = CAST('VxK1junk' AS BLOB)"); },
         2},
        {"a claim altered inside",
         [](auto& t) {
             // Replaces byte 21 with zero and keeps the length, in the row of a.edi alone, hence
             // one file read.
             t.tamper("UPDATE files SET claims = substr(claims, 1, 20) || X'00' || substr(claims, 22) "
                      "WHERE CAST(path AS TEXT) LIKE '%a.edi'");
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so this build fills the cache before each damage.
        ASSERT_TRUE(build().cache_used);
        c.damage(*this);
        const KnownStationBuild again = build();
        EXPECT_TRUE(again.cache_used);
        EXPECT_EQ(again.read, c.read);
        EXPECT_EQ(again.build.index.find("OE3ABC")->locator, "JN88NE");
        EXPECT_EQ(again.build.index.find("S51A")->locator, "JN75DS");
        EXPECT_EQ(build().read, 0u); // and it is whole again
    }
}

TEST_F(KnownStationCacheTest, WithoutAWritableCacheTheFilesAreReadAllTheSame) {
    std::filesystem::remove_all(m_folder / "SYSTEM");
    const KnownStationBuild build_without = build();
    EXPECT_FALSE(build_without.cache_used);
    EXPECT_EQ(build_without.read, 3u);
    EXPECT_EQ(build_without.build.index.find("S51A")->locator, "JN75DS");
    EXPECT_FALSE(std::filesystem::exists(cache()));
}

TEST_F(KnownStationCacheTest, AStoppedBuildKeepsWhatItRead) {
    std::stop_source stop;
    stop.request_stop();
    const KnownStationBuild stopped = build(stop.get_token());
    EXPECT_TRUE(stopped.build.stopped);
    EXPECT_EQ(stopped.read, 0u);
    // Nothing is dropped from the cache by a build that did not see every file.
    ASSERT_EQ(build().read, 3u);
    // Now the cache is full and the stopped build sees no file. Had it taken unseen files for
    // removed ones, the next build would read 3 instead of 0.
    EXPECT_TRUE(build(stop.get_token()).build.stopped);
    EXPECT_EQ(build().read, 0u);
}

} // namespace
} // namespace vardex
