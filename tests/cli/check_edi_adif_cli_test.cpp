// The report's check, its ASCII form and the ADIF export, run as a user would; the help and
// version every command answers; and the locale's language in all that is meant for people only.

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

// Like any googletest fixture it is made anew for each test, so the files written by one test are
// not there in the next.
class CheckEdiAdifCli : public ::testing::Test {
protected:
    // The locale is C unless a test names another, which gives the Hungarian messages most tests
    // here expect.
    CliRun run(const std::vector<std::string>& args, const std::string& lang = "C") {
        return vardex::testing::run_cli(m_folder, args, vardex::testing::CliOptions::in_locale(lang));
    }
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
    // Adds arguments to a copy, so the plain and the ASCII report are made from the same inputs
    // and differ by --ascii alone.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = report;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // Asserted, not just expected: the rest of the test reads the two files written here.
    ASSERT_EQ(run(with({"--output", path("plain.edi")})).exit_code, 0);
    ASSERT_EQ(run(with({"--ascii", "--output", path("ascii.edi")})).exit_code, 0);
    EXPECT_EQ(read_bytes(path("plain.edi")), read_bytes(kSample / "expected.edi"));

    const CliRun accented = run({"check-edi", path("plain.edi")});
    EXPECT_EQ(accented.exit_code, 3);
    // Compares the first line only. With no line end in the output, find() gives npos, npos + 1
    // wraps to 0 and the empty text fails the comparison.
    EXPECT_EQ(accented.out.substr(0, accented.out.find('\n') + 1),
              "line 7: character outside 7-bit ASCII: \\xe9\n"); // the byte of "é", escaped
    EXPECT_TRUE(accented.err.empty());

    // In its ASCII form the one finding left is the last QSO's received "5NN", written as 5.
    const CliRun ascii = run({"check-edi", path("ascii.edi")});
    EXPECT_EQ(ascii.exit_code, 3) << ascii.out;
    // The whole output is compared here, so a second finding would fail the test as well.
    EXPECT_EQ(ascii.out, "line 49: received report: not an RS(T) report such as 59, 599 or 59s: 5\n");
    const std::string ascii_bytes = read_bytes(path("ascii.edi"));
    // The accents are gone but the letters are kept, and the line ends are still CR LF.
    EXPECT_NE(ascii_bytes.find("\r\nPAdr1=Kekesteto\r\n"), std::string::npos);

    // A claim changed by hand no longer agrees with the records.
    std::string claimed = ascii_bytes;
    // The 10 is the length of "CQSOP=2276". Should the sample's total change, find() gives npos
    // and replace() throws, so the test cannot go on with an unchanged report.
    claimed.replace(claimed.find("CQSOP=2276"), 10, "CQSOP=1");
    write_bytes(path("claimed.edi"), claimed);
    const CliRun disagreeing = run({"check-edi", path("claimed.edi")});
    EXPECT_EQ(disagreeing.exit_code, 3);
    // The message gives the claimed number first and then the one added up from the records, 2276.
    EXPECT_EQ(disagreeing.out.substr(0, disagreeing.out.find('\n') + 1),
              "line 29: CQSOP: disagrees with the QSO records: 1 (records: 2276)\n");

    const CliRun missing = run({"check-edi", path("missing.edi")});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_NE(missing.err.find("missing.edi"), std::string::npos);
    EXPECT_TRUE(missing.out.empty());
}

TEST_F(CheckEdiAdifCli, AdifWritesTheGoldenFileAndWarnsOfAnUnknownBand) {
    // --created fixes the time stamp that goes into the file; without it the output could not be
    // compared with a stored one byte for byte.
    const CliRun golden = run({"adif", "--log", (kSample / "contest.log").string(), "--header",
                               (kSample / "contest.hdr").string(), "--created", "20260601 120000", "--output",
                               path("log.adi")});
    EXPECT_EQ(golden.exit_code, 0) << golden.err;
    EXPECT_TRUE(golden.err.empty()) << golden.err;
    EXPECT_EQ(read_bytes(path("log.adi")), read_bytes(kSample / "expected.adi"));

    std::string log = read_bytes(kSample / "contest.log");
    // Both texts are 15 characters long, filled up with blanks, so the fields after the band keep
    // their place in the line. The warning below shows the name without the blanks.
    log.replace(log.find("432 MHZ        "), 15, "23cm           ");
    write_bytes(path("band.log"), log);
    // Without --output the records go to the standard output and the warning to the error output.
    // An unknown band is no failure: the exit code is 0 and the BAND fields are left out.
    const CliRun band = run({"adif", "--log", path("band.log")});
    EXPECT_EQ(band.exit_code, 0);
    EXPECT_EQ(band.out.find("<BAND:"), std::string::npos);
    // 15 is the length of a stamp such as "20260601 120000". The value is not compared, as this
    // run was given no --created.
    EXPECT_NE(band.out.find("<CREATED_TIMESTAMP:15>"), std::string::npos);
    EXPECT_EQ(band.err,
              "vardex-cli adif: PBand \"23cm\" is no band of the format: the records are without BAND\n");

    // The header file exists and can be read but is no log, so the refusal comes from its content
    // and not from opening it.
    const CliRun not_log = run({"adif", "--log", (kSample / "contest.hdr").string()});
    EXPECT_EQ(not_log.exit_code, 1);
    EXPECT_NE(not_log.err.find("Nem LOG file!"), std::string::npos);
}

TEST_F(CheckEdiAdifCli, EveryCommandHasHelpAndTheProgramAVersion) {
    // The list holds string literals; the loop variable is a std::string so that + can join it to
    // the usage text.
    for (const std::string command : {"qrb", "report", "check-edi", "adif", "dxcc", "dxcc-import"}) {
        SCOPED_TRACE(command);
        const CliRun help = run({command, "--help"});
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_NE(help.out.find("Használat: vardex-cli " + command), std::string::npos) << help.out;
        EXPECT_TRUE(help.err.empty());
    }
    const CliRun version = run({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    // "MAJOR.MINOR.PATCH" and a line end: three numbers with two dots between them.
    const auto is_version = [](const std::string& text) {
        // Six is the length of the shortest version, "1.2.3\n".
        if (text.size() < 6 || text.back() != '\n') {
            return false;
        }
        int dots = 0;
        bool digit_before = false;
        // i + 1 leaves out the line end, which has been checked already and would be refused below
        // as a character that is neither digit nor dot.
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
        // The digit is asked for again at the end, where no dot follows to check it: "10.2.\n" has
        // its two dots but no third number.
        return dots == 2 && digit_before;
    };
    EXPECT_TRUE(is_version(version.out)) << version.out;
}

// No a.log or a.edi is made here, yet the usage is expected and not a message about a file: the
// arguments are judged before a file is opened. Among the cases are an empty file name, a date not
// in the form of "20260601 120000", an option without its value and a value after --ascii, which
// takes none.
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
        // In small letters and on the error output; help that was asked for begins with
        // "Használat" and goes to the standard output.
        EXPECT_NE(r.err.find("használat: vardex-cli"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// The help and the messages are in the locale's language; what goes into files, and the lines
// scripts read, are the same bytes in every one.
TEST_F(CheckEdiAdifCli, HelpAndMessagesFollowTheLocaleWhileTheOutputsDoNot) {
    struct Case {
        std::string lang;
        std::string usage;       // the help's usage line
        std::string option;      // an option's words in the help
        std::string no_records;  // a message of the command line's own
        std::string not_command; // and one with a value in it
    };
    const Case cases[] = {
        {"C", "Használat: vardex-cli report [KAPCSOLÓK]", "A LOG file", "nincs benne ország rekord",
         "vardex-cli: bogus: nem parancs\nhasználat: vardex-cli qrb"},
        {"hu_HU.UTF-8", "Használat: vardex-cli report [KAPCSOLÓK]", "A LOG file", "nincs benne ország rekord",
         "vardex-cli: bogus: nem parancs\nhasználat: vardex-cli qrb"},
        {"en_US.UTF-8", "Usage: vardex-cli report [OPTIONS]", "The log file", "no country records found",
         "vardex-cli: bogus is not a command\nusage: vardex-cli qrb"},
        {"de_DE.UTF-8", "Aufruf: vardex-cli report [OPTIONEN]", "Die Logdatei", "keine Länderzeilen gefunden",
         "vardex-cli: bogus ist kein Befehl\nAufruf: vardex-cli qrb"},
    };
    write_bytes(path("empty.csv"), "");
    const std::string log = (kSample / "contest.log").string();
    const std::string header = (kSample / "contest.hdr").string();
    const std::string dxcc = (kSample / "dxcc_list.txt").string();
    // The results in the C locale are taken once, before the loop, as the measure for the runs in
    // the other locales.
    const CliRun c_check = run({"check-edi", (kSample / "expected.edi").string()});
    const CliRun c_qrb = run({"qrb", "JN97MM", "JO60SD"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const CliRun help = run({"report", "--help"}, c.lang);
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_NE(help.out.find(c.usage), std::string::npos) << help.out;
        EXPECT_NE(help.out.find(c.option), std::string::npos) << help.out;
        // An empty file can be read but has no records, which brings up a message of the command
        // line's own.
        const CliRun empty = run({"dxcc-import", path("empty.csv")}, c.lang);
        EXPECT_EQ(empty.exit_code, 1);
        EXPECT_NE(empty.err.find(c.no_records), std::string::npos) << empty.err;
        const CliRun bogus = run({"bogus"}, c.lang);
        // rfind() with position 0 can match at the start only, so this asks whether the output
        // begins with the text.
        EXPECT_EQ(bogus.err.rfind(c.not_command, 0), 0u) << bogus.err;

        // The locale is part of the file name, so a run that wrote nothing cannot pass on the file
        // of the round before.
        const std::string edi = path("report-" + c.lang + ".edi");
        const std::string adi = path("log-" + c.lang + ".adi");
        ASSERT_EQ(run({"report", "--log", log, "--header", header, "--dxcc", dxcc, "--output", edi}, c.lang)
                      .exit_code,
                  0);
        ASSERT_EQ(
            run({"adif", "--log", log, "--header", header, "--created", "20260601 120000", "--output", adi},
                c.lang)
                .exit_code,
            0);
        // Compared with the stored files and not with each other, so a change that was the same in
        // all locales would show too.
        EXPECT_EQ(read_bytes(edi), read_bytes(kSample / "expected.edi"));
        EXPECT_EQ(read_bytes(adi), read_bytes(kSample / "expected.adi"));
        const CliRun check = run({"check-edi", (kSample / "expected.edi").string()}, c.lang);
        EXPECT_EQ(check.exit_code, c_check.exit_code);
        EXPECT_EQ(check.out, c_check.out);
        EXPECT_EQ(run({"qrb", "JN97MM", "JO60SD"}, c.lang).out, c_qrb.out);
    }
    // Two empty outputs would be equal as well, and the comparisons in the loop would then prove
    // nothing.
    EXPECT_FALSE(c_check.out.empty()); // the accented report has findings to compare
}

} // namespace
