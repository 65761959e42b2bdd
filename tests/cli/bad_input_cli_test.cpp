// The command line given bad files: it stops with exit 1 and a message naming the file (never an
// abort, never a wait), and what it prints of a file cannot drive the terminal.

#include "support/files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using vardex::testing::CliRun;
using vardex::testing::read_bytes;
using vardex::testing::write_bytes;

const fs::path kSample = fs::path(VARDEX_TEST_DATA_DIR) / "golden" / "sample";

// ESC opens a terminal's control sequences and BEL can close one that sets the window title; these
// are the two bytes the tests below plant in values and file names.
bool has_raw_escape(const std::string& text) {
    return text.find('\x1b') != std::string::npos || text.find('\a') != std::string::npos;
}

// googletest makes a new fixture object for each test, so every test has a temporary folder of its
// own and no file is carried over.
class BadInputCli : public ::testing::Test {
protected:
    CliRun run(const std::vector<std::string>& args) { return vardex::testing::run_cli(m_folder, args); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    // Returns the path of the file it has just written, so that a case in a table can create its
    // input right where the argument is listed.
    std::string file(const std::string& name, const std::string& bytes) {
        write_bytes(m_folder / name, bytes);
        return path(name);
    }

    vardex::testing::TempFolder m_folder;
};

TEST_F(BadInputCli, EveryCommandStopsAtABadFileWithExit1NamingIt) {
    std::string log = read_bytes(kSample / "contest.log");
    std::string nul_log = log;
    // Thirty bytes are well under the 99 a log line may have, so the line can be refused for its
    // NULs alone. The line of 'x' below is the opposite: printable, but 2,000,000 bytes long.
    nul_log.insert(nul_log.find("End\r\n"), std::string(30, '\0') + "\r\n");
    std::string long_log = log;
    long_log.insert(long_log.find("End\r\n"), std::string(2'000'000, 'x') + "\r\n");
    // The inserted line takes the place of "End", the last line.
    const auto nul_line = static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
    std::string header = read_bytes(kSample / "contest.hdr");
    header.insert(header.find("\r\n", header.find("\r\n") + 2), "\x1b[2J\xFF"); // the end of line 2

    const std::string big = path("big.edi");
    write_bytes(big, "");
    // Sets the length to 100 GiB without writing data, so on a file system with sparse files it
    // takes next to no space. resize_file() needs an existing file, hence the empty one written
    // first.
    fs::resize_file(big, 100ULL << 30);
    const std::string fifo = path("list.fifo");
    // An assertion, because without the FIFO the last case would simply write its report into a
    // new ordinary file. Opening a FIFO for writing normally waits for a reader, and this one has
    // none.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string dxcc = (kSample / "dxcc_list.txt").string();

    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string names; // what the message must hold: the file and the reason
    };
    const Case cases[] = {
        {"check-edi on /dev/zero", {"check-edi", "/dev/zero"}, "/dev/zero: is too large"},
        {"check-edi on a sparse 100 GB file", {"check-edi", big}, "big.edi: is too large"},
        {"report with a NUL line in the log",
         {"report", "--log", file("nul.log", nul_log), "--dxcc", dxcc},
         "nul.log: line " + std::to_string(nul_line) + ": not a line of a log file"},
        {"report with a 2 MB line in the log",
         {"report", "--log", file("long.log", long_log), "--dxcc", dxcc},
         "long.log: line " + std::to_string(nul_line) + ": not a line of a log file"},
        {"adif with a NUL line in the log", {"adif", "--log", path("nul.log")}, "nul.log: line"},
        {"report with an escape in a header value",
         {"report", "--log", (kSample / "contest.log").string(), "--header", file("esc.hdr", header),
          "--dxcc", dxcc},
         "esc.hdr: line 2: a value holding a control byte"},
        {"dxcc with an empty list",
         {"dxcc", "--dxcc", file("empty.txt", ""), "HA5ABC"},
         "empty.txt: not a DXCC list"},
        {"dxcc with a quote never closed",
         {"dxcc", "--dxcc", file("quote.txt", "001,HA,Hungary,EU,,,\r\n\"OE,Austria\r\n"), "HA5ABC"},
         "quote.txt: line 2: a quote that is never closed"},
        {"dxcc with a list that is no prefix lines",
         {"dxcc", "--dxcc", file("stray.txt", "001,HA,Hungary,EU,,,\r\n#HA5 club list\r\n"), "HA5ABC"},
         "stray.txt: line 2: not a DXCC record"},
        {"dxcc-import of a position off the globe",
         {"dxcc-import", file("cty.csv", "HA,Hungary,239,EU,15,28,47.12,-19.28,-1.0,HA;\n"
                                         "OE,Austria,206,EU,15,28,47.33,1e308,-1.0,OE;\n")},
         "cty.csv: line 2: a latitude or longitude off the globe"},
        {"report onto a FIFO nobody reads",
         {"report", "--log", (kSample / "contest.log").string(), "--dxcc", dxcc, "--output", fifo},
         "list.fifo: nobody reads this FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun result = run(c.args);
        EXPECT_EQ(result.exit_code, 1) << result.err;
        EXPECT_NE(result.err.find(c.names), std::string::npos) << result.err;
        // Nothing may have been printed before the fault was found, so a script never takes half a
        // result for a whole one.
        EXPECT_TRUE(result.out.empty());
    }
}

TEST_F(BadInputCli, CheckEdiShowsWhatTheFileHoldsEscapedAndCut) {
    std::string report = read_bytes(kSample / "expected.edi");
    // The 6 is the length of "PCall=", so the offset is that of the value, which is replaced up to
    // its line end by a sequence that sets the window title and one that clears the screen.
    const std::size_t pcall = report.find("PCall=") + 6;
    report.replace(pcall, report.find("\r\n", pcall) - pcall, "\x1b]0;owned\a\x1b[2J");
    const std::size_t remarks = report.find("[Remarks]");
    // 0x9B is the one-byte form of ESC [ on terminals that take 8-bit controls, so it has to be
    // escaped like ESC itself.
    report.insert(remarks, std::string(100'000, '\x9b') + "=1\r\n");
    const CliRun result = run({"check-edi", file("attack.edi", report)});
    // Exit 3 means that the file was read and has findings; 1 is kept for a file that could not be
    // read, as with the missing one below.
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_FALSE(has_raw_escape(result.out));
    EXPECT_NE(result.out.find("PCall: not a callsign: \\x1b]0;owned\\x07\\x1b[2J"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\\x9b\\x9b...: not a key of the format"), std::string::npos)
        << result.out.substr(0, 2000);
    // Escaped in full, each byte would take the four characters \x9b and the key alone 400,000.
    EXPECT_LT(result.out.size(), 20'000u); // the 100,000-byte key is cut
    // Testing the top bit works whether char is signed or not.
    EXPECT_TRUE(std::all_of(result.out.begin(), result.out.end(), [](char c) { return (c & 0x80) == 0; }));

    // A file name with an escape in it is escaped in the message as well.
    const CliRun missing = run({"check-edi", path("\x1b[2Jgone.edi")});
    EXPECT_EQ(missing.exit_code, 1);
    // The file was never created; its name reaches the output through the error message alone.
    EXPECT_FALSE(has_raw_escape(missing.err));
    EXPECT_NE(missing.err.find("\\x1b[2Jgone.edi"), std::string::npos) << missing.err;
}

TEST_F(BadInputCli, StandardInputThroughAPipeIsReadUpToTheLimit) {
    const std::string cli = VARDEX_CLI_PATH;
    const std::string out = path("out.txt");
    // Runs a pipeline and gives its exit code, or -1 if a signal ended it. The command passes
    // through two shells, that of std::system() and the inner sh -c, so it is quoted as a whole
    // here and the paths in it are quoted once more by the callers. The timeout turns a reader
    // that waits forever into a failure: a signal after 60 seconds and a kill 5 seconds later.
    auto shell = [&](const std::string& command) {
        // In the C locale, as run_cli, so the messages are the Hungarian ones whatever the caller's.
        const int status =
            std::system(("LC_ALL=C timeout -k 5 60 sh -c " + vardex::testing::shell_quoted(command)).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string report = vardex::testing::shell_quoted((kSample / "expected.edi").string());
    // A pipeline's exit code is that of its last command, here the command line program and not
    // cat.
    EXPECT_EQ(shell("cat " + report + " | " + vardex::testing::shell_quoted(cli) + " check-edi /dev/stdin >" +
                    vardex::testing::shell_quoted(out)),
              3);
    EXPECT_EQ(read_bytes(out).substr(0, 6), "line 7");
    // A pipe longer than any report stops the reader at the limit with exit 1.
    EXPECT_EQ(shell("head -c 40000000 /dev/zero | " + vardex::testing::shell_quoted(cli) +
                    " check-edi /dev/stdin 2>" + vardex::testing::shell_quoted(out)),
              1);
    // The size of a pipe cannot be asked for beforehand, so the limit has to be noticed while
    // reading. This time out.txt holds the error output, written over the findings of the first
    // run.
    EXPECT_NE(read_bytes(out).find("/dev/stdin: is too large"), std::string::npos) << read_bytes(out);
}

} // namespace
