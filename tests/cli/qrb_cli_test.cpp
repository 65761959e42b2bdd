// Runs the built vardex-cli as a user would.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct CliRun {
    int exit_code = -1;
    std::string out;
};

// Runs the command through the shell, standard error into the output when `with_errors`.
CliRun run(const std::string& arguments, bool with_errors = false) {
    const std::string command =
        std::string(VARDEX_CLI_PATH) + " " + arguments + (with_errors ? " 2>&1" : " 2>/dev/null");
    CliRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(QrbCommand, SinglePair) {
    const CliRun r = run("qrb JN97MM IO91WM");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out.substr(0, 12), "01448 01448 ");
    const int azimuth = std::stoi(r.out.substr(12));
    EXPECT_GE(azimuth, 285);
    EXPECT_LE(azimuth, 300);
    EXPECT_EQ(run("qrb --multiplier 2 JN97MM JN96MM").out, "00111 00222 180\n");
    EXPECT_EQ(run("qrb JN97MM jn97kr").out, "00000 00000 -\n");
}

TEST(QrbCommand, BatchKeepsOrderAndBlanks) {
    const auto input = std::filesystem::temp_directory_path() / "vardex-qrb-batch.txt";
    std::ofstream(input, std::ios::binary)
        << "JN97MM\tJN97MM\nJN97MM\tJN97MM \r\n\t\nJN97MM\tJN96MM\t3\nJN97MM\tJN96MM\tx\n";
    const CliRun r = run("qrb --batch < " + input.string());
    EXPECT_EQ(r.exit_code, 1); // the bad multiplier of the last line
    EXPECT_EQ(r.out, "00005\t00005\t0\n"
                     "00000\t00000\t0\n"
                     "00005\t00005\t-\n"
                     "00111\t00333\t180\n"
                     "-\t-\t180\n");
    std::filesystem::remove(input);
}

TEST(QrbCommand, BadUsageExitsOneWithAUsageLine) {
    for (const char* args : {"", "qrb", "qrb JN97MM", "qrb --multiplier", "qrb --bogus A B", "nonsense",
                             "qrb --multiplier 0 JN97MM JN96MM", "dxcc", "dxcc --dxcc"}) {
        const CliRun r = run(args, true);
        EXPECT_EQ(r.exit_code, 1) << args;
        EXPECT_FALSE(r.out.empty()) << args;
    }
}

TEST(DxccCommand, LooksUpEachCallsign) {
    const auto list = std::filesystem::temp_directory_path() / "vardex-cli-dxcc.txt";
    std::ofstream(list, std::ios::binary) << "101,F,France,EU,,,\r\n102,FG,Guadeloupe,NA,,,\r\n";
    const CliRun r = run("dxcc --dxcc " + list.string() + " FG5AB F5AB ZZ1A");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "FG5AB\t102  FG     \nF5AB\t101  F      \nZZ1A\t000\n");
    EXPECT_EQ(run("dxcc --dxcc /nonexistent/list.txt F5AB").exit_code, 1);
    std::filesystem::remove(list);
}

} // namespace
