// The report's check, its ASCII form and the ADIF export, run as a user would; and the help and
// version every command answers.

#include "support/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using vardex::testing::CliRun;
using vardex::testing::read_bytes;
using vardex::testing::write_bytes;

const fs::path kSample = fs::path(VARDEX_TEST_DATA_DIR) / "golden" / "sample";

class CheckEdiAdifCli : public ::testing::Test {
protected:
    CliRun run(const std::vector<std::string>& args) { return vardex::testing::run_cli(m_folder, args); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    vardex::testing::TempFolder m_folder;
};

TEST_F(CheckEdiAdifCli, TheAsciiReportPassesTheCheckAndTheAccentedOneDoesNot) {
    const std::vector<std::string> report = {"report",
                                             "--log",
                                             (kSample / "contest.log").string(),
                                             "--header",
                                             (kSample / "contest.hdr").string(),
                                             "--dxcc",
                                             (kSample / "dxcc_list.txt").string()};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = report;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    ASSERT_EQ(run(with({"--output", path("plain.edi")})).exit_code, 0);
    ASSERT_EQ(run(with({"--ascii", "--output", path("ascii.edi")})).exit_code, 0);
    EXPECT_EQ(read_bytes(path("plain.edi")), read_bytes(kSample / "expected.edi"));

    const CliRun accented = run({"check-edi", path("plain.edi")});
    EXPECT_EQ(accented.exit_code, 3);
    EXPECT_EQ(accented.out.substr(0, accented.out.find('\n') + 1),
              "line 7: character outside 7-bit ASCII: \\xe9\n"); // the byte of "é", escaped
    EXPECT_TRUE(accented.err.empty());

    // In its ASCII form the one finding left is the last QSO's received "5NN", written as 5.
    const CliRun ascii = run({"check-edi", path("ascii.edi")});
    EXPECT_EQ(ascii.exit_code, 3) << ascii.out;
    EXPECT_EQ(ascii.out, "line 49: received report: not an RS(T) report such as 59, 599 or 59s: 5\n");
    const std::string ascii_bytes = read_bytes(path("ascii.edi"));
    EXPECT_NE(ascii_bytes.find("\r\nPAdr1=Kekesteto\r\n"), std::string::npos);

    // A claim changed by hand no longer agrees with the records.
    std::string claimed = ascii_bytes;
    claimed.replace(claimed.find("CQSOP=2276"), 10, "CQSOP=1");
    write_bytes(path("claimed.edi"), claimed);
    const CliRun disagreeing = run({"check-edi", path("claimed.edi")});
    EXPECT_EQ(disagreeing.exit_code, 3);
    EXPECT_EQ(disagreeing.out.substr(0, disagreeing.out.find('\n') + 1),
              "line 29: CQSOP: disagrees with the QSO records: 1 (records: 2276)\n");

    const CliRun missing = run({"check-edi", path("missing.edi")});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_NE(missing.err.find("missing.edi"), std::string::npos);
    EXPECT_TRUE(missing.out.empty());
}

TEST_F(CheckEdiAdifCli, AdifWritesTheGoldenFileAndWarnsOfAnUnknownBand) {
    const CliRun golden = run({"adif", "--log", (kSample / "contest.log").string(), "--header",
                               (kSample / "contest.hdr").string(), "--created", "20260601 120000", "--output",
                               path("log.adi")});
    EXPECT_EQ(golden.exit_code, 0) << golden.err;
    EXPECT_TRUE(golden.err.empty()) << golden.err;
    EXPECT_EQ(read_bytes(path("log.adi")), read_bytes(kSample / "expected.adi"));

    std::string log = read_bytes(kSample / "contest.log");
    log.replace(log.find("432 MHZ        "), 15, "23cm           ");
    write_bytes(path("band.log"), log);
    const CliRun band = run({"adif", "--log", path("band.log")});
    EXPECT_EQ(band.exit_code, 0);
    EXPECT_EQ(band.out.find("<BAND:"), std::string::npos);
    EXPECT_NE(band.out.find("<CREATED_TIMESTAMP:15>"), std::string::npos);
    EXPECT_EQ(band.err,
              "vardex-cli adif: PBand \"23cm\" is no band of the format: the records are without BAND\n");

    const CliRun not_log = run({"adif", "--log", (kSample / "contest.hdr").string()});
    EXPECT_EQ(not_log.exit_code, 1);
    EXPECT_NE(not_log.err.find("Nem LOG file!"), std::string::npos);
}

TEST_F(CheckEdiAdifCli, EveryCommandHasHelpAndTheProgramAVersion) {
    for (const std::string command : {"qrb", "report", "check-edi", "adif", "dxcc", "dxcc-import"}) {
        SCOPED_TRACE(command);
        const CliRun help = run({command, "--help"});
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_NE(help.out.find("Usage: vardex-cli " + command), std::string::npos) << help.out;
        EXPECT_TRUE(help.err.empty());
    }
    const CliRun version = run({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    // "MAJOR.MINOR.PATCH" and a line end: three numbers with two dots between them.
    const auto is_version = [](const std::string& text) {
        if (text.size() < 6 || text.back() != '\n') {
            return false;
        }
        int dots = 0;
        bool digit_before = false;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const char c = text[i];
            if (c == '.') {
                if (!digit_before) {
                    return false;
                }
                ++dots;
                digit_before = false;
            } else if (c >= '0' && c <= '9') {
                digit_before = true;
            } else {
                return false;
            }
        }
        return dots == 2 && digit_before;
    };
    EXPECT_TRUE(is_version(version.out)) << version.out;
}

TEST_F(CheckEdiAdifCli, BadUsageOfTheNewCommandsExitsOne) {
    const std::vector<std::vector<std::string>> cases = {
        {"check-edi"},
        {"check-edi", "a.edi", "b.edi"},
        {"check-edi", ""},
        {"adif"},
        {"adif", "--log", "a.log", "--created", "2026-06-01"},
        {"adif", "--log", "a.log", "--output"},
        {"report", "--log", "a.log", "--ascii", "yes"},
        {"qrb", "--batch", "JN97MM", "JN96MM"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const CliRun r = run(args);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find("usage: vardex-cli"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
