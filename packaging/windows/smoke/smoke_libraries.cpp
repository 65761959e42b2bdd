/*
 * Drives SQLite and Hamlib through their C APIs, so a package in which either library fails to
 * load or work is noticed. Each test opens a handle, stores one value, reads it back and then
 * releases the handle.
 */
#include <gtest/gtest.h>
#include <hamlib/rig.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

TEST(SmokeSqlite, RowWrittenToAFileIsReadBack) {
    const auto path = std::filesystem::temp_directory_path() / "vardex-smoke.sqlite";
    // A file left by an aborted run would already hold table q, and CREATE TABLE would fail.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE q(call TEXT);"
                           "INSERT INTO q VALUES('OK1ABC');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT call FROM q", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))), "OK1ABC");
    // While a statement is open, sqlite3_close answers SQLITE_BUSY, so the statement goes first.
    sqlite3_finalize(stmt);
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
    EXPECT_EQ(sqlite3_threadsafe(), 1);
    std::filesystem::remove(path);
}

TEST(SmokeHamlib, DummyRigKeepsTheFrequencySet) {
    rig_set_debug(RIG_DEBUG_NONE);
    RIG* rig = rig_init(RIG_MODEL_DUMMY);
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig_open(rig), RIG_OK);
    ASSERT_EQ(rig_set_freq(rig, RIG_VFO_CURR, 144300000.0), RIG_OK);
    freq_t freq = 0;
    ASSERT_EQ(rig_get_freq(rig, RIG_VFO_CURR, &freq), RIG_OK);
    EXPECT_EQ(freq, 144300000.0);
    rig_close(rig);
    rig_cleanup(rig);
}

} // namespace
