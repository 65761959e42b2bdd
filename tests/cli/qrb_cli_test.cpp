// Runs the built vardex-cli as a user would.

#include "support/files.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vardex::testing::CliRun;
using vardex::testing::run_cli;
using vardex::testing::TempFolder;
using vardex::testing::write_bytes;

TEST(QrbCommand, SinglePair) {
    const TempFolder folder;
    const CliRun r = run_cli(folder, {"qrb", "JN97MM", "IO91WM"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out.substr(0, 12), "01448 01448 ");
    const int azimuth = std::stoi(r.out.substr(12));
    EXPECT_GE(azimuth, 285);
    EXPECT_LE(azimuth, 300);
    EXPECT_EQ(run_cli(folder, {"qrb", "--multiplier", "2", "JN97MM", "JN96MM"}).out, "00111 00222 180\n");
    EXPECT_EQ(run_cli(folder, {"qrb", "JN97MM", "jn97kr"}).out, "00000 00000 -\n");
}

TEST(QrbCommand, BatchKeepsOrderAndBlanks) {
    const TempFolder folder;
    write_bytes(folder / "batch.txt",
                "JN97MM\tJN97MM\nJN97MM\tJN97MM \r\n\t\nJN97MM\tJN96MM\t3\nJN97MM\tJN96MM\tx\n");
    const CliRun r = run_cli(folder, {"qrb", "--batch"},
                             vardex::testing::CliOptions::input_from((folder / "batch.txt").string()));
    EXPECT_EQ(r.exit_code, 1); // the bad multiplier of the last line
    EXPECT_EQ(r.out, "00005\t00005\t0\n"
                     "00000\t00000\t0\n"
                     "00005\t00005\t-\n"
                     "00111\t00333\t180\n"
                     "-\t-\t180\n");
}

TEST(QrbCommand, BadUsageExitsOneWithAUsageLine) {
    const TempFolder folder;
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"qrb"},
        {"qrb", "JN97MM"},
        {"qrb", "--multiplier"},
        {"qrb", "--bogus", "A", "B"},
        {"nonsense"},
        {"qrb", "--multiplier", "0", "JN97MM", "JN96MM"},
        {"dxcc"},
        {"dxcc", "--dxcc"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const CliRun r = run_cli(folder, args);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(DxccCommand, LooksUpEachCallsign) {
    const TempFolder folder;
    const std::string list = (folder / "list.txt").string();
    write_bytes(list, "101,F,France,EU,,,\r\n102,FG,Guadeloupe,NA,,,\r\n");
    const CliRun r = run_cli(folder, {"dxcc", "--dxcc", list, "FG5AB", "F5AB", "ZZ1A"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "FG5AB\t102  FG     \nF5AB\t101  F      \nZZ1A\t000\n");
    EXPECT_EQ(run_cli(folder, {"dxcc", "--dxcc", "/nonexistent/list.txt", "F5AB"}).exit_code, 1);
}

} // namespace
