// The EDI report check. Any bytes give findings in line order, each on a line of the text (or the
// one after its end) with a reason; the ASCII form of the bytes is ASCII and has no finding of a
// character outside it. And a report the writer composes from good values has no finding, whatever
// printable free text its name, address, operator and remark fields hold.

#include "fuzz_check.hpp"

#include "core/datasheet/header_file.hpp"
#include "core/edi/ascii_form.hpp"
#include "core/edi/edi_check.hpp"
#include "core/edi/edi_report.hpp"
#include "core/results/claimed_results.hpp"
#include "core/results/result_sheet.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"
#include "texts/edi_finding_text.hpp"

#include <algorithm>
#include <string>

namespace {

using vardex::EdiFinding;
using vardex::EdiFindingCode;

// Printable ASCII without "[", which would open a section in a remark.
std::string free_text(std::string_view part) {
    std::string text;
    for (const char c : part) {
        if (c >= 0x20 && c < 0x7F && c != '[') {
            text += c;
        }
    }
    return text;
}

std::string composed_report(std::string_view input) {
    const auto parts = vardex::fuzz::split(input, '\n');
    auto part = [&](std::size_t i) { return free_text(i < parts.size() ? parts[i] : std::string_view()); };
    vardex::DataSheet sheet = vardex::start_data_sheet();
    sheet.tx_TName = part(0);
    sheet.tx_PAdr1 = part(1);
    sheet.tx_RName = part(2);
    sheet.tx_TDate_1 = "2026-05-02";
    sheet.tx_TDate_2 = "2026-05-03";
    sheet.tx_PCall = "HG0VDX/P";
    sheet.tx_PWWLo = "JN97LM";
    sheet.tx_PBand = "432 MHz";
    vardex::ResultSheet results;
    for (std::string* number :
         {&results.tx_CQSOs, &results.tx_CQSOMul, &results.tx_CQSOP, &results.tx_CWWLs, &results.tx_CWWLBo,
          &results.tx_CWWLMul, &results.tx_CWWLB, &results.tx_CExcs, &results.tx_CExcsBo,
          &results.tx_CExcsMul, &results.tx_CExcB, &results.tx_CDXCs, &results.tx_CDXCBo, &results.tx_CDXCMul,
          &results.tx_CDXCB, &results.tx_CToSc}) {
        *number = "1";
    }
    // The claims agree with the one record: its points, and the square, exchange and DXCC it
    // brings first.
    results.tx_CQSOP = "155";
    results.tx_CODXC = "OE3ABC";
    results.tx_CODXWWL = "JN88NE";
    results.tx_CODXDis = "155";
    results.tx_Remark = part(3);
    results.tx_QSORecords = "1";
    const std::string line =
        "2026-05-02/14:05:10=OE3ABC              =059/0012/JN88NE/.=059/0001=SSB=.=00155/00155=00001=";
    vardex::QsoFlags first;
    first.new_exchange = true;
    first.new_wwl = true;
    first.new_dxcc = true;
    return vardex::edi_riport_osszeallitas(sheet, results, {vardex::edi_qso_record(line, first)});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > vardex::read_limits::edi_report) {
        return 0;
    }
    const std::string_view input = vardex::fuzz::as_text(data, size);
    const std::size_t lines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')) + 1;
    const std::vector<EdiFinding> findings = vardex::check_edi(input);
    FUZZ_CHECK(std::is_sorted(findings.begin(), findings.end(),
                              [](const EdiFinding& a, const EdiFinding& b) { return a.line < b.line; }));
    for (const auto& finding : findings) {
        FUZZ_CHECK(finding.line >= 1 && finding.line <= lines + 1);
        FUZZ_CHECK(!vardex::finding_reason(finding.code).empty());
        // What the command line shows of a finding reaches a terminal as printable ASCII only.
        for (const std::string& shown : {vardex::escaped(finding.field), vardex::escaped(finding.value)}) {
            FUZZ_CHECK(shown.size() <= 4 * vardex::kShownValueLimit + 3);
            FUZZ_CHECK(std::all_of(shown.begin(), shown.end(), [](char c) { return c >= 0x20 && c < 0x7F; }));
        }
    }

    const std::string ascii = vardex::to_ascii(input);
    FUZZ_CHECK(vardex::is_ascii(ascii));
    for (const auto& finding : vardex::check_edi(ascii)) {
        FUZZ_CHECK(finding.code != EdiFindingCode::non_ascii);
    }

    const auto composed = vardex::check_edi(composed_report(input));
    if (!composed.empty()) {
        std::fprintf(stderr, "%s\n", vardex::describe_finding(composed.front()).c_str());
    }
    FUZZ_CHECK(composed.empty());
    return 0;
}
