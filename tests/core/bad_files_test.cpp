// Files that cannot be made to hang or crash a reader, junk that is refused instead of stored, and
// saves that keep what the file had: each bad file is a row of one table.

#include "core/datasheet/header_file.hpp"
#include "core/dxcc/country_import.hpp"
#include "core/dxcc/dxcc.hpp"
#include "core/edi/edi_report.hpp"
#include "core/log/log_file.hpp"
#include "core/log/log_line.hpp"
#include "core/results/result_sheet.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"
#include "texts/message_text.hpp"

#include "support/files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vardex::testing::read_bytes;
using vardex::testing::TempFolder;
using vardex::testing::write_bytes;

// A reader that waits for good would hang the whole test: the alarm ends it with a failure.
class BadFiles : public ::testing::Test {
protected:
    // SIGALRM is left at its default action, which ends the process even while it is blocked in a
    // system call. Each test gets its own 60 seconds.
    void SetUp() override { ::alarm(60); }
    // Cancels the pending alarm, which would otherwise run on into whatever follows this test.
    void TearDown() override { ::alarm(0); }

    fs::path sparse(const std::string& name, std::uint64_t size) {
        const fs::path path = m_folder / name;
        write_bytes(path, "");
        // Growing an empty file leaves a hole that reads as zeros. On a file system with sparse
        // files it takes almost no disk space, so even a 100 GB file is made at once.
        fs::resize_file(path, size);
        return path;
    }
    fs::path fifo(const std::string& name) {
        const fs::path path = m_folder / name;
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a path. mkfifo fails on a name that exists, so rows sharing a
        // folder need different names.
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    TempFolder m_folder;
};

// Tells whether the text has a byte below 0x20 or the byte 0x7F outside a CRLF pair. A tab counts,
// and so does a lone CR or LF: in "\r\r\n" the first CR is found. A CRLF inside a value passes, so
// a test that cares about it has to check separately.
bool holds_control_byte_besides_crlf(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, accented bytes from 0x80 up are negative and would count as below
        // 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool crlf = (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                          (text[i] == '\n' && i > 0 && text[i - 1] == '\r');
        if ((byte < 0x20 || byte == 0x7F) && !crlf) {
            return true;
        }
    }
    return false;
}

TEST_F(BadFiles, AReaderRefusesWhatIsNoRegularFileOrTooLargeAndNeverWaits) {
    using vardex::ReadFrom;
    namespace limits = vardex::read_limits;
    // `make` is a function so that each file is created only when its row is run. `from` tells
    // whether devices and pipes are accepted or a regular file alone.
    struct Case {
        const char* name;
        std::function<fs::path()> make;
        std::uint64_t limit;
        ReadFrom from;
        const char* reason; // nullptr: read
    };
    // The limit itself is still allowed: limit bytes are read, limit + 1 are refused. With
    // any_stream a device may be opened, so /dev/zero, which never ends, is stopped by the limit
    // alone, while /dev/null gives an empty but successful read. A folder is refused even then.
    const Case cases[] = {
        {"a log one byte over its limit", [&] { return sparse("big.log", limits::log_file + 1); },
         limits::log_file, ReadFrom::regular_file, "too large"},
        {"a log right at its limit", [&] { return sparse("full.log", limits::log_file); }, limits::log_file,
         ReadFrom::regular_file, nullptr},
        {"a sparse file of 100 GB", [&] { return sparse("huge.edi", 100ULL << 30); }, limits::any_file,
         ReadFrom::regular_file, "too large"},
        {"a FIFO nobody writes", [&] { return fifo("dxcc_list.txt"); }, limits::dxcc_list,
         ReadFrom::regular_file, "not a regular file"},
        {"a device", [] { return fs::path("/dev/zero"); }, limits::settings_file, ReadFrom::regular_file,
         "not a regular file"},
        {"an endless device on the command line", [] { return fs::path("/dev/zero"); }, limits::edi_report,
         ReadFrom::any_stream, "too large"},
        {"an empty device on the command line", [] { return fs::path("/dev/null"); }, limits::edi_report,
         ReadFrom::any_stream, nullptr},
        {"a folder", [&] { return m_folder.path(); }, limits::log_file, ReadFrom::any_stream, "is a folder"},
        {"no such file", [&] { return m_folder / "none.log"; }, limits::log_file, ReadFrom::regular_file,
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = c.make();
        const vardex::ReadResult read = vardex::read_file(path, c.limit, c.from);
        if (c.reason == nullptr) {
            EXPECT_TRUE(read.status.ok) << vardex::message_text(read.status.message);
            continue;
        }
        EXPECT_FALSE(read.status.ok);
        // A refused read hands over nothing, not even the part read before the limit was passed.
        EXPECT_TRUE(read.bytes.empty());
        const std::string told = vardex::message_text(read.status.message);
        // The message has to carry both the path and the cause, as a user with several files needs
        // to know which one failed.
        EXPECT_NE(told.find(path.string()), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
    }
}

TEST_F(BadFiles, ASaveOntoAFifoNobodyReadsFailsAtOnce) {
    const fs::path path = fifo("out.edi");
    // An ordinary open of a FIFO for writing waits until somebody reads it, so a save that tried
    // this would hang until the alarm.
    const vardex::IoStatus saved = vardex::save_file_atomic(path, "[REG1TEST;1]\r\n");
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(vardex::message_text(saved.message).find("out.edi"), std::string::npos)
        << vardex::message_text(saved.message);
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)); // never replaced by a regular file
}

TEST_F(BadFiles, ASaveKeepsTheModeAndTheOwnerOfTheFileItReplaces) {
    const fs::path path = m_folder / "contest.log";
    write_bytes(path, "old");
    // 0640 differs from the 0644 that a new file gets under the usual umask, so a save that forgot
    // to copy the mode would be noticed.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Only root may give a file to another user, so the owner and group are checked just when the
    // test runs as root.
    const bool may_give_away = ::geteuid() == 0;
    const uid_t nobody = 65534;
    if (may_give_away) {
        ASSERT_EQ(::chown(path.c_str(), nobody, nobody), 0);
    }
    ASSERT_TRUE(vardex::save_file_atomic(path, "new").ok);
    EXPECT_EQ(read_bytes(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (may_give_away) {
        EXPECT_EQ(info.st_uid, nobody);
        EXPECT_EQ(info.st_gid, nobody);
    }

    // A new file still gets the mode an ordinary new file gets.
    const fs::path fresh = m_folder / "fresh.log";
    // Fixes the umask so that the expected mode does not depend on the caller's environment: 0666
    // without the bits of 022 is 0644.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(vardex::save_file_atomic(fresh, "x").ok);
    ::umask(mask);
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// A log file of the given QSO lines with a valid first line and own-station line.
std::string log_with(const std::string& station, const std::vector<std::string>& lines) {
    std::string text = "Log records:\r\n" + station + "\r\n";
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text + "End\r\n";
}

TEST_F(BadFiles, JunkInALogFileIsRefusedNamingTheLine) {
    const std::string station = vardex::own_station_line({"HA5ABC", "JN97LM", "Kis Pista", 2, "432 MHZ"});
    // The parser looks at length and control bytes here, not at the fields, so a line of plain
    // letters is enough.
    const std::string qso(vardex::kLogLineLength, 'A');
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t bad_line; // 0: read as it is
    };
    // A QSO line may be followed by one flag character and an exchange of up to six, so "D" with
    // JN97AB still fits and JN97ABC is one too many.
    const Case cases[] = {
        {"a good file", log_with(station, {qso, qso + "D" + "JN97AB"}), 0},
        {"a line one character too long", log_with(station, {qso, qso + "D" + "JN97ABC"}), 4},
        {"a line of 20 MB", log_with(station, {std::string(20'000'000, 'x')}), 3},
        {"a line of NUL bytes", log_with(station, {qso, std::string(40, '\0')}), 4},
        {"an escape in the own-station line", log_with("HA5ABC\x1b]0;x\a", {qso}), 2},
        {"a tab inside a QSO line", log_with(station, {std::string(10, 'A') + "\t" + std::string(20, 'A')}),
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vardex::LogFileRead read = vardex::parse_log_file(c.bytes);
        if (c.bad_line == 0) {
            EXPECT_EQ(read.outcome, vardex::LogFileRead::Outcome::ok);
            EXPECT_EQ(read.lines.size(), 2u);
            continue;
        }
        EXPECT_EQ(read.outcome, vardex::LogFileRead::Outcome::junk_line);
        EXPECT_EQ(read.bad_line, c.bad_line);
        // One bad line refuses the whole file: neither the station nor the good lines before it
        // are handed over.
        EXPECT_FALSE(read.has_station);
        EXPECT_TRUE(read.lines.empty());
    }
}

TEST_F(BadFiles, AControlByteInAHeaderOrResultValueIsRefusedNamingTheLine) {
    vardex::DataSheet sheet = vardex::start_data_sheet();
    sheet.tx_PCall = "HA5ABC";
    std::string header = vardex::compose_header_file(sheet);
    // Makes sure the untouched text is accepted, so the refusal below can only come from the bytes
    // put in.
    ASSERT_EQ(vardex::parse_header_file(header).outcome, vardex::HeaderFileRead::Outcome::ok);
    // The length 4 is given because a string made from the bare literal would end at the NUL byte.
    header.replace(header.find("HA5ABC"), 6, std::string("HA\0\xFF", 4));
    const vardex::HeaderFileRead header_read = vardex::parse_header_file(header);
    EXPECT_EQ(header_read.outcome, vardex::HeaderFileRead::Outcome::control_byte);
    EXPECT_EQ(header_read.bad_line, 5u); // PCall is the fourth value
    EXPECT_TRUE(header_read.sheet.tx_PCall.empty());

    vardex::ResultSheet results = vardex::edi_erase_values();
    results.tx_Remark = "rain\x1b[2J";
    const vardex::ResultFileRead result_read =
        vardex::parse_result_file(vardex::compose_result_file(results));
    EXPECT_EQ(result_read.outcome, vardex::ResultFileRead::Outcome::control_byte);
    EXPECT_EQ(result_read.bad_line, 22u); // the remark is the last value
}

TEST_F(BadFiles, WhatTheProgramWritesHoldsNoControlByte) {
    // Values that got a control byte some other way than from a file (a paste, a bug) are written
    // with a blank in its place, so every file reads back.
    std::string qso = "2026-06-01/10:00:00=HA1\x1b[2J";
    // Cuts or fills the line to the full length, so that the escape byte is the only thing wrong
    // with it.
    qso.resize(vardex::kLogLineLength, 'A');
    const std::string log =
        vardex::compose_log_file({"HA5\x07", "JN97LM", std::string("Op\0", 3), 1, "145 MHZ"}, {qso});
    EXPECT_FALSE(holds_control_byte_besides_crlf(log));
    EXPECT_NE(vardex::parse_log_file(log).outcome, vardex::LogFileRead::Outcome::junk_line);

    vardex::DataSheet sheet = vardex::start_data_sheet();
    sheet.tx_PCall = std::string("HA5ABC\0", 7);
    // A line end inside a value would start a new line in the report, here one that looks like the
    // closing [END record.
    sheet.tx_RAdr1 = "Street\r\n[END;x]";
    vardex::ResultSheet results = vardex::edi_erase_values();
    results.tx_Remark = "rain\x1b[2J";
    const std::string edi = vardex::edi_riport_osszeallitas(sheet, results, {std::string(80, '\x01')});
    EXPECT_FALSE(holds_control_byte_besides_crlf(edi));
    // The helper accepts CRLF pairs and would miss one left in the address. This check shows that
    // CR and LF each became a blank, which makes the two blanks after Street.
    EXPECT_NE(edi.find("\r\nRAdr1=Street  [END;x]\r\n"), std::string::npos);
}

TEST_F(BadFiles, ADxccListThatGivesNoPrefixIsRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem; // empty: a list
    };
    const Case cases[] = {
        {"a list", "001,HA,Hungary,EU,ITU 28,47N 19E,CQ 15\r\n", ""},
        {"an empty file", "", "gives no prefix"},
        {"blank lines only", "\r\n  \r\n", "gives no prefix"},
        {"random bytes", std::string("\x8f\x01\xfe", 3), "gives no prefix"},
        {"no name before the first prefix", ",HA,,EU,,,\r\n001,HA,Hungary,EU,,,\r\n", "gives no prefix"},
        {"a quote never closed", "001,HA,Hungary,EU,,,\r\n002,\"OE,Austria,EU,,,\r\n", "line 2: a quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = vardex::dxcc_list_problem(vardex::parse_dxcc_list(c.bytes));
        const std::string problem = refusal ? vardex::message_text(*refusal) : std::string();
        if (std::string_view(c.problem).empty()) {
            EXPECT_TRUE(problem.empty()) << problem;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
        // Read from the disk, the refusal names the file and nothing of the list is kept.
        const fs::path path = m_folder / "dxcc_list.txt";
        write_bytes(path, c.bytes);
        // Runs the same bytes through the file reader, which must reach the same verdict as the
        // parser and put the path before the same text.
        const vardex::DxccLoad load = vardex::dxcc_beolvasas(path);
        EXPECT_EQ(load.read_ok, problem.empty());
        if (!problem.empty()) {
            EXPECT_EQ(vardex::message_text(load.status), path.string() + ": " + problem);
            EXPECT_TRUE(load.parse.table.empty());
        }
    }
}

// Random bytes read as fields give one junk entity for every callsign: a list is refused unless
// each line is blank or one record of seven fields, the code a number.
TEST_F(BadFiles, ADxccListWhoseLinesAreNotPrefixLinesIsRefused) {
    // The fixed seed makes the same junk on every run, so a failure can be repeated.
    std::mt19937 random(20261226);
    // The generator is captured by reference and goes on from call to call, so adding a call or
    // changing a size changes the bytes of the later rows.
    auto junk = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random() & 0xFF);
        }
        return bytes;
    };
    // The bundled list lies beside the built program. It is checked for first, so that a missing
    // copy is reported as such.
    const fs::path bundled = fs::path(VARDEX_CLI_PATH).parent_path() / "dxcc_list.txt";
    ASSERT_TRUE(fs::exists(bundled));
    struct Case {
        std::string name;
        std::string bytes;
        bool refused;
    };
    // Line ends may be LF or missing at the end, and the code may be empty: ",,Rest,,,," has six
    // commas and so seven fields. A record may not run over a line end, even inside quotes, where
    // CSV in general would allow it.
    std::vector<Case> cases = {
        {"the bundled list", read_bytes(bundled), false},
        {"the sample list", read_bytes(fs::path(VARDEX_TEST_DATA_DIR) / "golden/sample/dxcc_list.txt"),
         false},
        {"blank lines, LF ends, no line end at the end", "\r\n001,HA,Hungary,EU,,,\n  \n,,Rest,,,,", false},
        {"a record over two lines", "001,HA,Hungary,\r\nEU,,,\r\n", true},
        {"eight fields", "001,HA,Hungary,EU,,,,\r\n", true},
        {"a code that is no number", "001,HA,Hungary,EU,,,\r\nX1,OE,Austria,EU,,,\r\n", true},
        {"a field holding a control byte", "001,HA,Hung\x01ary,EU,,,\r\n", true},
        {"a carriage return inside a line", "001,HA,Hungary\r,EU,,,\r\n", true},
        {"a quote over two lines", "001,HA,\"Hun\r\ngary\",EU,,,\r\n", true},
    };
    for (const std::size_t size : {1'000, 4'096, 10'000, 50'000, 100'000}) {
        cases.push_back({"random bytes, " + std::to_string(size), junk(size), true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = vardex::dxcc_list_problem(vardex::parse_dxcc_list(c.bytes));
        EXPECT_EQ(problem.has_value(), c.refused) << (problem ? vardex::message_text(*problem) : "");
    }
}

TEST_F(BadFiles, ADxccListThatCannotBeLookedAtIsToldWithTheRealCause) {
    // A loop of links: the list is there but cannot be reached, which is not "not found".
    const fs::path path = m_folder / "dxcc_list.txt";
    // The relative target is looked up in the link's own folder, so the link points to itself and
    // following it fails with ELOOP.
    fs::create_symlink("dxcc_list.txt", path);
    const vardex::DxccLoad load = vardex::dxcc_beolvasas(path);
    // `found` stays true although nothing could be read. This separates a list that is there but
    // broken from one that is absent, which the second half checks.
    EXPECT_TRUE(load.found);
    EXPECT_FALSE(load.read_ok);
    EXPECT_EQ(vardex::message_text(load.status), path.string() + ": " + std::strerror(ELOOP));

    const vardex::DxccLoad missing = vardex::dxcc_beolvasas(m_folder / "none.txt");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.status.code, vardex::MessageCode::dxcc_not_found);
}

TEST_F(BadFiles, ACountryFileWithAPositionOffTheGlobeIsRefusedNamingTheLine) {
    const std::string good = "HA,Hungary,239,EU,15,28,47.12,-19.28,-1.0,HA HG;\n";
    struct Case {
        const char* name;
        std::string line;
        bool refused;
    };
    // The bounds belong to the range: latitude -90.00 and longitude 180.00 pass, 90.01 does not.
    // Two empty positions count as none given and pass. A position written after a single prefix,
    // as in OE9<95.0/-10.0>, is held to the same range.
    const Case cases[] = {
        {"the poles and the date line", "KC4,Antarctica,13,SA,13,74,-90.00,180.00,0.0,KC4;", false},
        {"no position at all", "3Y,Bouvet,24,AF,38,67,,,-1.0,3Y;", false},
        {"a huge latitude", "OE,Austria,206,EU,15,28,999999999999999999999999,-13.33,-1.0,OE;", true},
        {"a longitude in exponent form", "OE,Austria,206,EU,15,28,47.33,1e308,-1.0,OE;", true},
        {"a latitude just off the pole", "OE,Austria,206,EU,15,28,90.01,-13.33,-1.0,OE;", true},
        {"a longitude that is no number", "OE,Austria,206,EU,15,28,47.33,east,-1.0,OE;", true},
        {"an impossible prefix position", "OE,Austria,206,EU,15,28,47.33,-13.33,-1.0,OE OE9<95.0/-10.0>;",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vardex::CountryImport imported = vardex::import_country_file(good + c.line + "\n");
        if (c.refused) {
            EXPECT_EQ(imported.status, vardex::CountryImport::Status::bad_coordinates);
            EXPECT_EQ(imported.bad_line, 2u);
            EXPECT_TRUE(imported.bytes.empty());
        } else {
            EXPECT_EQ(imported.status, vardex::CountryImport::Status::ok);
        }
    }
}

TEST(EscapedForATerminal, ControlAndNonAsciiBytesAreShownAndLongValuesCut) {
    using vardex::escaped;
    using vardex::NonAscii;
    struct Case {
        std::string text;
        NonAscii non_ascii;
        std::size_t max;
        std::string shown;
    };
    // An escaped byte becomes four visible characters, so the bell \a is shown as \x07.
    // NonAscii::keep lets the UTF-8 bytes through but still escapes control bytes. The maximum
    // does not include the dots: 200 characters cut at 5 give five and then "...".
    const Case cases[] = {
        {"HA5ABC", NonAscii::escape, 120, "HA5ABC"},
        {"\x1b]0;owned\a", NonAscii::escape, 120, "\\x1b]0;owned\\x07"},
        {std::string("A\0B\x7f", 4), NonAscii::escape, 120, "A\\x00B\\x7f"},
        {"Gy\xF5r", NonAscii::escape, 120, "Gy\\xf5r"},
        {"Gy\xC5\x91r\x1b", NonAscii::keep, 120, "Gy\xC5\x91r\\x1b"},
        {std::string(200, 'x'), NonAscii::escape, 5, "xxxxx..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escaped(c.text, c.non_ascii, c.max), c.shown);
    }
}

} // namespace
