/*
 * Runs the report generator over files on disk and compares its output byte for byte with stored
 * expectations, then feeds it damaged inputs and checks how it refuses them. Each golden folder
 * supplies a log, a DXCC list and the expected report; the header, results and unknown-DXCC files
 * take part only where a folder has them. The refusal cases start from one good log and spoil one
 * input at a time, so the status and message can be put down to that change.
 */
#include "core/edi/report_run.hpp"

#include "core/results/claimed_results.hpp"
#include "core/text/file_io.hpp"
#include "texts/message_text.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace vardex {
namespace {

namespace fs = std::filesystem;

// A missing file gives nullopt, not an empty string, so an input the folder leaves out stays
// distinct from one that is present but empty.
std::optional<std::string> optional_file(const fs::path& path) {
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    return read_file(path).bytes;
}

std::vector<fs::path> golden_cases() {
    std::vector<fs::path> cases;
    for (const auto& entry : fs::directory_iterator(fs::path(VARDEX_TEST_DATA_DIR) / "golden")) {
        if (entry.is_directory()) {
            cases.push_back(entry.path());
        }
    }
    // directory_iterator promises no order; sorting makes the cases run, and fail, in the same
    // order everywhere.
    std::sort(cases.begin(), cases.end());
    return cases;
}

TEST(GoldenReport, EveryCaseGivesItsExpectedBytes) {
    const auto cases = golden_cases();
    // Without this floor an empty golden folder would let the loop pass having compared nothing.
    ASSERT_GE(cases.size(), 2u);
    for (const auto& folder : cases) {
        SCOPED_TRACE(folder.filename().string());
        ReportInputs inputs;
        const ReadResult log = read_file(folder / "contest.log");
        ASSERT_TRUE(log.status.ok) << vardex::message_text(log.status.message);
        inputs.log_bytes = log.bytes;
        inputs.header_bytes = optional_file(folder / "contest.hdr");
        inputs.results_bytes = optional_file(folder / "results.txt");
        inputs.dxcc_table = parse_dxcc_list(read_file(folder / "dxcc_list.txt").bytes).table;

        const ReportRun run = report_from_files(inputs);
        ASSERT_EQ(run.status, ReportRun::Status::ok) << message_text(run.message);
        const ReadResult expected = read_file(folder / "expected.edi");
        ASSERT_TRUE(expected.status.ok) << vardex::message_text(expected.status.message);
        EXPECT_EQ(run.report, expected.bytes);
        if (const auto unknown = optional_file(folder / "unknown_dxcc.txt")) {
            EXPECT_EQ(message_text(unknown_dxcc_message(run.unknown_dxcc)), *unknown);
        }
    }
}

TEST(GoldenReport, RefusedInputsSayWhy) {
    const fs::path folder = fs::path(VARDEX_TEST_DATA_DIR) / "golden" / "sample";
    ReportInputs good;
    good.log_bytes = read_file(folder / "contest.log").bytes;

    using Status = ReportRun::Status;
    struct Case {
        const char* name;
        ReportInputs inputs;
        Status status;
        std::string message;
    };
    auto with = [&](auto change) {
        ReportInputs inputs = good;
        change(inputs);
        return inputs;
    };
    const std::string log = good.log_bytes;
    const std::size_t end = log.rfind("End\r\n");
    // Steps past two line ends, so it is the offset of the third line. The duplicate log copies 94
    // bytes from there and puts them in again just before "End".
    const std::size_t first_qso = log.find("\r\n", log.find("\r\n") + 2) + 2;
    const std::string duplicate = log.substr(0, end) + log.substr(first_qso, 94) + "End\r\n";
    // The expected texts are Windows-1250 bytes. "El\xF5" is cut off from "bb" because a hex
    // escape runs on through every hex digit and would swallow the two b's.
    const Case cases[] = {
        {"not a log", with([](ReportInputs& i) { i.log_bytes = "Header records:\r\n"; }),
         Status::not_log_file, "Nem LOG file!"},
        {"no End", with([&](ReportInputs& i) { i.log_bytes = log.substr(0, end); }), Status::log_without_end,
         "File v\xE9g hiba!"},
        {"empty log", with([&](ReportInputs& i) { i.log_bytes = log.substr(0, first_qso) + "End\r\n"; }),
         Status::empty_log,
         "El\xF5"
         "bb \xEDrja be a LOG-ot!"},
        {"header", with([](ReportInputs& i) { i.header_bytes = "Header records:\r\nshort\r\n"; }),
         Status::wrong_header, "Wrong format!"},
        {"results", with([](ReportInputs& i) { i.results_bytes = "EDI data:\r\n"; }), Status::bad_results,
         "Bad format!"},
        {"results End",
         with([](ReportInputs& i) { i.results_bytes = "EDI data:\r\n" + std::string(21 * 3, 'x') + "\r\n"; }),
         Status::bad_results, "Bad format!"},
        {"duplicate", with([&](ReportInputs& i) { i.log_bytes = duplicate; }), Status::duplicate,
         "Dupla h\xEDv\xF3jelet tal\xE1ltam 00001 !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportRun run = report_from_files(c.inputs);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(message_text(run.message), c.message);
        // A refused run must hand back no partial report.
        EXPECT_TRUE(run.report.empty());
    }
}

} // namespace
} // namespace vardex
