/*
 * Runs the set-up of the program's folder tree, and the choice and first copying of the DXCC list,
 * against real files in a temporary folder. make_app_paths supplies the names and
 * ensure_working_folders makes the folders, so the tests that write into SYSTEM call both in that
 * order first. The list tests then put a bundled list beside the executable, a user's list in
 * SYSTEM, or neither, and check which one is used or copied. Failures are expected back as values,
 * not as exceptions.
 */
#include "core/app/app_paths.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

using namespace vardex;

namespace {

class WorkingFolders : public ::testing::Test {
protected:
    vardex::testing::TempFolder m_folder;
    // Members are initialised in the order they are declared, so m_folder must stay above this
    // reference into it.
    const std::filesystem::path& m_base = m_folder.path();
};

TEST_F(WorkingFolders, FirstStartCreatesAllSixRootFirst) {
    const AppPaths paths = make_app_paths(m_base / "Vardex");
    EXPECT_EQ(paths.dxcc_list_file, m_base / "Vardex" / "SYSTEM" / "dxcc_list.txt");
    const FolderCreation made = ensure_working_folders(paths);
    // Vectors compare element by element, so this order is part of the check: the root must be
    // reported before the folders inside it.
    const std::vector<std::filesystem::path> expected{paths.root_dir, paths.adatok_dir, paths.system_dir,
                                                      paths.log_dir,  paths.report_dir, paths.temp_dir};
    EXPECT_EQ(made.created, expected);
    EXPECT_TRUE(made.failures.empty());
    for (const auto& folder : expected) {
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

TEST_F(WorkingFolders, ExistingTreeAndPlainFilesAreLeftAlone) {
    const AppPaths paths = make_app_paths(m_base / "Vardex");
    // This makes the root on the way to log_dir, which is why neither of them may show up as
    // created below.
    std::filesystem::create_directories(paths.log_dir);
    vardex::testing::write_bytes(paths.log_dir / "keep.log", "x");
    vardex::testing::write_bytes(paths.temp_dir, "a plain file named TEMP");
    const FolderCreation made = ensure_working_folders(paths);
    const std::vector<std::filesystem::path> expected{paths.adatok_dir, paths.system_dir, paths.report_dir};
    EXPECT_EQ(made.created, expected);
    EXPECT_TRUE(std::filesystem::is_regular_file(paths.temp_dir));
    EXPECT_TRUE(std::filesystem::exists(paths.log_dir / "keep.log"));
    EXPECT_TRUE(ensure_working_folders(paths).created.empty());
}

TEST_F(WorkingFolders, AFolderThatCannotBeMadeIsReported) {
    // Nothing can be made below a plain file, whatever rights the test runs with.
    vardex::testing::write_bytes(m_base / "file", "x");
    const AppPaths paths = make_app_paths(m_base / "file" / "Vardex");
    const FolderCreation made = ensure_working_folders(paths);
    EXPECT_TRUE(made.created.empty());
    // One failure per folder: the first one must not stop the attempts at the other five.
    EXPECT_EQ(made.failures.size(), 6u);
}

TEST_F(WorkingFolders, TheUsersListWinsOverTheBundledOne) {
    const AppPaths paths = make_app_paths(m_base / "Vardex");
    ensure_working_folders(paths);
    const auto exe_dir = m_base / "bin";
    std::filesystem::create_directories(exe_dir);
    // With a list in neither place the answer is an empty path.
    EXPECT_EQ(choose_dxcc_list(paths, exe_dir), std::filesystem::path());
    vardex::testing::write_bytes(exe_dir / "dxcc_list.txt", "bundled");
    EXPECT_EQ(choose_dxcc_list(paths, exe_dir), exe_dir / "dxcc_list.txt");
    vardex::testing::write_bytes(paths.dxcc_list_file, "users");
    EXPECT_EQ(choose_dxcc_list(paths, exe_dir), paths.dxcc_list_file);
}

TEST_F(WorkingFolders, FirstStartCopiesTheBundledListOnlyWhereNoneStands) {
    using Outcome = DxccListInstall::Outcome;
    const AppPaths paths = make_app_paths(m_base / "Vardex");
    ensure_working_folders(paths);
    const auto exe_dir = m_base / "bin";
    std::filesystem::create_directories(exe_dir);
    EXPECT_EQ(copy_bundled_dxcc_list(paths, exe_dir).outcome, Outcome::no_bundled_list);
    EXPECT_FALSE(std::filesystem::exists(paths.dxcc_list_file));

    vardex::testing::write_bytes(exe_dir / "dxcc_list.txt", "230,DL,Germany,EU,,,\r\n");
    EXPECT_EQ(copy_bundled_dxcc_list(paths, exe_dir).outcome, Outcome::copied);
    EXPECT_EQ(vardex::testing::read_bytes(paths.dxcc_list_file), "230,DL,Germany,EU,,,\r\n");

    // What stands at the name is never touched: the user's own list, or a link leading nowhere.
    vardex::testing::write_bytes(paths.dxcc_list_file, "users");
    EXPECT_EQ(copy_bundled_dxcc_list(paths, exe_dir).outcome, Outcome::already_there);
    EXPECT_EQ(vardex::testing::read_bytes(paths.dxcc_list_file), "users");
    std::filesystem::remove(paths.dxcc_list_file);
    // exists() follows a link and would call this name free. A copy that relied on it would write
    // through the link and create nowhere.txt.
    std::filesystem::create_symlink(m_base / "nowhere.txt", paths.dxcc_list_file);
    EXPECT_EQ(copy_bundled_dxcc_list(paths, exe_dir).outcome, Outcome::already_there);
    EXPECT_TRUE(std::filesystem::is_symlink(paths.dxcc_list_file));
    EXPECT_FALSE(std::filesystem::exists(m_base / "nowhere.txt"));
}

TEST_F(WorkingFolders, ACopyThatCannotBeMadeIsReportedAsAValue) {
    const auto exe_dir = m_base / "bin";
    std::filesystem::create_directories(exe_dir);
    vardex::testing::write_bytes(exe_dir / "dxcc_list.txt", "230,DL,Germany,EU,,,\r\n");
    const AppPaths paths = make_app_paths(m_base / "no-such-root"); // SYSTEM was never made
    // The bundled list is there to be read, so the failure can only come from the target side, and
    // the message must name the target.
    const DxccListInstall install = copy_bundled_dxcc_list(paths, exe_dir);
    EXPECT_EQ(install.outcome, DxccListInstall::Outcome::failed);
    EXPECT_NE(install.message.find(paths.dxcc_list_file.string()), std::string::npos) << install.message;
}

} // namespace
