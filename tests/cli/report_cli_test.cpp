/*
 * Runs the report and dxcc-import commands of vardex-cli as separate processes and judges them by
 * exit code, both output streams and the bytes of the files they write. The fixture gives each
 * test a temporary folder, which also keeps a list in the real home folder out of the result.
 * Inputs come from the sample and golden files, or are written into that folder when a test needs
 * a changed or broken one. Exit code 0 stands for success, 1 for bad usage or a file that cannot
 * be used, and 2 for a log with a repeated callsign. Report bytes are Windows-1250, while messages
 * are UTF-8.
 */
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = VARDEX_SOURCE_DIR;
const fs::path kGolden = fs::path(VARDEX_TEST_DATA_DIR) / "golden";
// A missing file in the system's own words.
#ifdef _WIN32
const std::string kNoSuchFile = std::system_category().message(ERROR_FILE_NOT_FOUND);
#else
// Only the beginning of the system's message, which is enough because the tests look for it with
// find.
const std::string kNoSuchFile = "No such file";
#endif

using vardex::testing::CliRun;
using vardex::testing::read_bytes;
using vardex::testing::write_bytes;

class Cli : public ::testing::Test {
protected:
    // Runs vardex-cli with HOME in a fresh folder, so no user DXCC list is found.
    CliRun run(const std::vector<std::string>& args) { return vardex::testing::run_cli(m_folder, args); }

    vardex::testing::TempFolder m_folder;
    // Must stay below m_folder: members are initialised in the order of declaration, and this
    // reference is bound to the path m_folder holds.
    const fs::path& m_dir = m_folder.path();
};

TEST_F(Cli, ReportOfTheSampleFilesWithTheBundledList) {
    const CliRun r = run({"report", "--log", (kSource / "data/sample.log").string(), "--header",
                          (kSource / "data/sample.hdr").string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("[REG1TEST;1]\r\nTName=Tavaszi VHF Contest\r\n", 0), 0u);
    // The line ends on both sides pin the whole line, so a value such as 7;0;12 would not match.
    EXPECT_NE(r.out.find("\r\nCDXCs=7;0;1\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\nPAdr1=K\xE9kestet\xF5\r\n"), std::string::npos); // Windows-1250 bytes
    // The closing line has 39 characters and its CRLF, 41 bytes in all. Change the number together
    // with the text.
    EXPECT_EQ(r.out.substr(r.out.size() - 41), "[END;generated with <Vardex by Korlin>]\r\n");
    // A callsign without a DXCC entity is only a warning: the report is complete and the exit code
    // is 0.
    EXPECT_EQ(r.err, "Unknown DXCC: QQ1ABC\n");
}

TEST_F(Cli, ReportToAFileEqualsTheGoldenBytes) {
    const fs::path folder = kGolden / "results_and_exchanges";
    const fs::path output = m_dir / "report.edi";
    // If the old content were overwritten in place and not cut, the tail of x characters would
    // remain and the comparison below would fail.
    write_bytes(output, std::string(100000, 'x')); // an existing longer file is replaced whole
    const CliRun r = run({"report", "--log", (folder / "contest.log").string(), "--results",
                          (folder / "results.txt").string(), "--dxcc", (folder / "dxcc_list.txt").string(),
                          "--output", output.string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(read_bytes(output), read_bytes(folder / "expected.edi"));
}

TEST_F(Cli, BadUsage) {
    // None of the named files has to exist, as the usage line is expected for the arguments alone.
    // A second --log is refused and does not replace the first.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"report"},
        {"report", "--log"},
        {"report", "--header", "x.hdr"},
        {"report", "--log", "a.log", "--frob", "x"},
        {"report", "--log", "a.log", "extra"},
        {"report", "--log", "a.log", "--log", "b.log"},
        {"dxcc-import"},
        {"dxcc-import", "a.csv", "b.csv"},
        {"dxcc-import", "a.csv", "--output"},
    };
    for (const auto& args : cases) {
        const CliRun r = run(args);
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find("használat: vardex-cli"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(Cli, UnreadableOrInvalidInputNamesTheFile) {
    const std::string log = (kSource / "data/sample.log").string();
    const std::string hdr = (kSource / "data/sample.hdr").string();
    const std::string missing = (m_dir / "missing.log").string();
    // `names` is the path the message must contain and `says` the reason. An empty `says` is found
    // in every text, so that row checks the name alone.
    struct Case {
        std::vector<std::string> args;
        std::string names;
        std::string says;
    };
    // Real files in the wrong role serve as bad input, such as the data sheet given as the log.
    // Each row has one bad argument, so the message must single it out.
    const std::vector<Case> cases = {
        {{"report", "--log", missing}, missing, kNoSuchFile},
        {{"report", "--log", hdr}, hdr, "Nem LOG file!"},
        {{"report", "--log", log, "--header", log}, log, "Wrong format!"},
        {{"report", "--log", log, "--results", hdr}, hdr, "Bad format!"},
        {{"report", "--log", log, "--dxcc", missing}, missing, "nem tal\xC3\xA1lhat\xC3\xB3!"},
        {{"report", "--log", log, "--output", (m_dir / "no/such/folder.edi").string()}, "folder.edi", ""},
        {{"dxcc-import", hdr}, hdr, "nincs benne ország rekord"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.names;
    }
}

TEST_F(Cli, ARepeatedCallsignExitsWithTwo) {
    std::string log = read_bytes(kSource / "data/sample.log");
    // Finds the end of the first line, then the end of the second, and steps over that CRLF to
    // where the first QSO line begins.
    const std::size_t first_qso = log.find("\r\n", log.find("\r\n") + 2) + 2;
    // The 94 bytes are one QSO line of 92 characters with its CRLF. The copy goes in before the
    // closing End line, so the log stays well formed and differs only by the repeated QSO.
    log.insert(log.rfind("End\r\n"), log.substr(first_qso, 94));
    write_bytes(m_dir / "dupe.log", log);
    const CliRun r = run({"report", "--log", (m_dir / "dupe.log").string()});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.err, "Dupla h\xC3\xADv\xC3\xB3jelet tal\xC3\xA1ltam 00001 !\n");
    EXPECT_TRUE(r.out.empty());
}

TEST_F(Cli, DxccImportWritesTheList) {
    // In this input, west longitudes are positive: -2.00 becomes 2.00E and 61.67 becomes 61.67W.
    // Codes are filled to three digits (79 to 079), the second prefix TM gets a row of its own
    // with the data of France, and the entry with the equals sign gets none.
    write_bytes(m_dir / "cty.csv", "F,France,227,EU,14,27,46.00,-2.00,-1.0,F TM =F/ON4ABC;\r\n"
                                   "FG,Guadeloupe,79,NA,8,11,16.13,61.67,4.0,FG;\r\n");
    const CliRun r = run({"dxcc-import", (m_dir / "cty.csv").string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "227,F,France,EU,ITU 27,46.00N 2.00E,CQ 14\r\n"
                     "079,FG,Guadeloupe,NA,ITU 11,16.13N 61.67W,CQ 8\r\n"
                     "227,TM,France,EU,ITU 27,46.00N 2.00E,CQ 14\r\n");
    const CliRun to_file =
        run({"dxcc-import", (m_dir / "cty.csv").string(), "--output", (m_dir / "list.txt").string()});
    EXPECT_EQ(to_file.exit_code, 0);
    EXPECT_EQ(read_bytes(m_dir / "list.txt"), r.out);
    // Feeds the imported list back to the lookup, so the format written by one command is proved
    // readable by the other.
    const CliRun lookup = run({"dxcc", "--dxcc", (m_dir / "list.txt").string(), "FG5AB", "TM1X"});
    EXPECT_EQ(lookup.out, "FG5AB\t079  FG     \tGuadeloupe\tNA\nTM1X\t227  TM     \tFrance\tEU\n");
}

} // namespace
