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
    // The distances are five-digit fields with a blank after each, so 5 + 1 + 5 + 1 = 12
    // characters come before the azimuth that std::stoi reads next.
    EXPECT_EQ(r.out.substr(0, 12), "01448 01448 ");
    const int azimuth = std::stoi(r.out.substr(12));
    // A range stands in for an exact bearing, so a small change in rounding does not fail the
    // test.
    EXPECT_GE(azimuth, 285);
    EXPECT_LE(azimuth, 300);
    // JN96MM lies one degree of latitude due south of JN97MM, about 111 km at azimuth 180. The
    // multiplier changes the second number alone: 111 * 2 = 222.
    EXPECT_EQ(run_cli(folder, {"qrb", "--multiplier", "2", "JN97MM", "JN96MM"}).out, "00111 00222 180\n");
    EXPECT_TRUE(r.err.empty()) << r.err;
}

// An invalid locator keeps the output and exit code, and standard error says which one and why
// (in English, where the reason reads as one sentence with its locator).
TEST(QrbCommand, AnInvalidLocatorIsNamedOnStandardError) {
    const TempFolder folder;
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Arguments are own locator first, received second, and when both are bad each gets its own
    // line in that order. The accented letter takes two bytes in UTF-8, yet the message complains
    // of character 6 and not of a length of 7, so characters are counted, not bytes.
    const Case cases[] = {
        {{"qrb", "JN97MM", "jo60sd"},
         "vardex-cli qrb: RECEIVED \"jo60sd\" is not a locator: "
         "it is in small letters; write it in capitals: JO60SD\n"},
        {{"qrb", "JN97", "JN97MM"},
         "vardex-cli qrb: OWN \"JN97\" is not a locator: "
         "it has 4 characters, a locator has 6 (like JN97KR)\n"},
        {{"qrb", "JN97MÁ", "JZ97MM"},
         "vardex-cli qrb: OWN \"JN97MÁ\" is not a locator: it needs a letter A-X as character 6\n"
         "vardex-cli qrb: RECEIVED \"JZ97MM\" is not a locator: it needs a letter A-R as character 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // The locale is set because the expected texts are English; runs without it answer in
        // Hungarian, as the output test below expects.
        const CliRun r = run_cli(folder, c.args, vardex::testing::CliOptions::in_locale("en_US.UTF-8"));
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.out, "00000 00000 -\n");
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(QrbCommand, BatchKeepsOrderAndBlanks) {
    const TempFolder folder;
    write_bytes(folder / "batch.txt",
                "JN97MM\tJN97MM\nJN97MM\tJN97MM \r\n\t\nJN97MM\tJN96MM\t3\nJN97MM\tJN96MM\tx\n");
    const CliRun r =
        run_cli(folder, {"qrb", "--batch"}, {{}, (folder / "batch.txt").string(), "en_US.UTF-8"});
    EXPECT_EQ(r.exit_code, 1); // the bad multiplier of the last line
    EXPECT_EQ(r.out, "00005\t00005\t0\n"
                     "00000\t00000\t0\n"
                     "00005\t00005\t-\n"
                     "00111\t00333\t180\n"
                     "-\t-\t180\n");
    EXPECT_EQ(r.err.rfind("line 3: OWN \"\" is not a locator: it is empty\n"
                          "line 3: RECEIVED \"\" is not a locator: it is empty\n"
                          "line 5: ",
                          0),
              0u)
        << r.err;
}

TEST(QrbCommand, BadUsageExitsOneWithAUsageLine) {
    const TempFolder folder;
    // The rows cover no command at all, an unknown command or option, too few operands, an option
    // without its value, and a multiplier of 0.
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
    // The list is in Windows-1250, where \xE1 is one byte; the output below has the same letter as
    // the two UTF-8 bytes \xC3\xA1.
    write_bytes(list, "101,F,France,EU,,,\r\n102,FG,Guadeloupe,NA,,,\r\n103,HA,Magyarorsz\xE1g,EU,,,\r\n");
    // FG5AB fits both F and FG, and the longer prefix has to win. ZZ1A fits none: it prints code
    // 000 with no further columns and leaves the exit code at 0.
    const CliRun r = run_cli(folder, {"dxcc", "--dxcc", list, "FG5AB", "F5AB", "HA5KDR", "ZZ1A"});
    EXPECT_EQ(r.exit_code, 0);
    // Code and prefix as the lookup gives them, then the entity's name (UTF-8) and continent.
    EXPECT_EQ(r.out, "FG5AB\t102  FG     \tGuadeloupe\tNA\n"
                     "F5AB\t101  F      \tFrance\tEU\n"
                     "HA5KDR\t103  HA     \tMagyarorsz\xC3\xA1g\tEU\n"
                     "ZZ1A\t000\n");
    EXPECT_EQ(run_cli(folder, {"dxcc", "--dxcc", "/nonexistent/list.txt", "F5AB"}).exit_code, 1);
}

} // namespace

namespace output {

// Every command that prints fails with exit code 1 when its output cannot be written.
TEST(CommandOutput, AnOutputThatCannotBeWrittenExitsOne) {
    const TempFolder folder;
    write_bytes(folder / "batch.txt", "JN97MM\tJN96MM\n");
    write_bytes(folder / "list.txt", "101,F,France,EU,,,\r\n");
    write_bytes(folder / "cty.csv", "F,France,227,EU,14,27,46.00,-2.00,-1.0,F;\r\n");
    const std::string log = std::string(VARDEX_SOURCE_DIR) + "/data/sample.log";
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    const std::vector<Case> cases = {
        {{"qrb", "JN97MM", "JN96MM"}, ""},
        {{"qrb", "--batch"}, (folder / "batch.txt").string()},
        {{"dxcc", "--dxcc", (folder / "list.txt").string(), "F5AB"}, ""},
        {{"report", "--log", log, "--dxcc", (folder / "list.txt").string()}, ""},
        {{"dxcc-import", (folder / "cty.csv").string()}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Writes to /dev/full fail as if the disk had no space left, which gives an output error
        // without filling anything.
        vardex::testing::CliOptions options = vardex::testing::CliOptions::output_to("/dev/full");
        options.stdin_from = c.input;
        const CliRun r = run_cli(folder, c.args, options);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find("a kimenet nem írható"), std::string::npos) << r.err;
        // The same command with somewhere to write goes through.
        options.stdout_to.clear();
        // Only the output differs from the failing run, so success here shows that the inputs were
        // good and the write alone caused exit code 1.
        EXPECT_EQ(run_cli(folder, c.args, options).exit_code, 0);
    }
}

} // namespace output

namespace dxcc_list {

// A user's DXCC list that is there but cannot be read stops both commands that need the list,
// with a message naming it, rather than going on without DXCC entries.
TEST(UsersDxccList, AListThatCannotBeReadStopsReportAndDxcc) {
    const TempFolder folder;
    // A folder takes the place of the list file. Its path exists but cannot be read as a file, and
    // this holds for root too, whom file permissions would not stop.
    std::filesystem::create_directories(folder / "home" / "Vardex" / "SYSTEM" / "dxcc_list.txt");
    const std::string log = std::string(VARDEX_SOURCE_DIR) + "/data/sample.log";
    const std::vector<std::vector<std::string>> cases = {
        {"report", "--log", log},
        {"dxcc", "F5AB"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        // Neither command line has --dxcc, so both commands turn to the list under the home
        // folder.
        const CliRun r = run_cli(folder, args);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("SYSTEM/dxcc_list.txt"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--dxcc"), std::string::npos) << r.err;
    }
}

} // namespace dxcc_list
