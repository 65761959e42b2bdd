/*
 * Checks the text that edi_riport_osszeallitas makes out of hand-built sheets and log entries.
 * Header values come from a DataSheet, result values from a ResultSheet, and the QSO lines from
 * entries that edi_qso_record makes of a log line and its flags. The record tests go through
 * record_line, which cuts the first QSO line out of a finished report. Report lines end in CR LF,
 * so the expected texts carry those two bytes as well.
 */
#include "core/edi/edi_report.hpp"

#include "core/results/claimed_results.hpp"

#include <gtest/gtest.h>

#include "support/log_lines.hpp"

namespace vardex {
namespace {

TEST(EdiReport, EmptyFieldsAndNoRecords) {
    // A key without a value keeps its line and its semicolons, so the number of lines and fields
    // does not depend on what is filled in.
    const std::string expected =
        "[REG1TEST;1]\r\nTName=\r\nTDate=;\r\nPCall=\r\nPWWLo=\r\nPExch=\r\nPAdr1=\r\nPAdr2=\r\n"
        "PSect=\r\nPBand=\r\nPClub=\r\nRName=\r\nRCall=\r\nRAdr1=\r\nRAdr2=\r\nRPoCo=\r\n"
        "RCity=\r\nRCoun=\r\nRPhon=\r\nRHBBS=\r\nMOpe1=\r\nMOpe2=\r\nSTXEq=\r\nSPowe=\r\n"
        "SRXEq=\r\nSAnte=\r\nSAntH=;\r\nCQSOs=;\r\nCQSOP=\r\nCWWLs=;;\r\nCWWLB=\r\n"
        "CExcs=;;\r\nCExcB=\r\nCDXCs=;;\r\nCDXCB=\r\nCToSc=\r\nCODXC=;;\r\n[Remarks]\r\n"
        "[QSORecords;]\r\n[END;generated with <Vardex by Korlin>]\r\n";
    EXPECT_EQ(edi_riport_osszeallitas(DataSheet{}, ResultSheet{}, {}), expected);
}

TEST(EdiReport, HeaderValuesGoUnderTheirKeysInOrder) {
    DataSheet sheet;
    sheet.tx_TDate_1 = "2011-12-31";
    sheet.tx_TDate_2 = "2012-01-01";
    sheet.tx_PCall = "HG0VDX";
    sheet.tx_PBand = "432 MHZ";
    sheet.tx_SAntH_ground = "12";
    sheet.tx_SAntH_see = "1026";
    // The erased sheet is not an empty one: it brings the zeros and ones expected below, such as
    // "0;1" after CQSOs and the last 1 in "8;500;1".
    ResultSheet results = edi_erase_values();
    results.tx_CWWLs = "8";
    results.tx_CWWLBo = "500";
    results.tx_CODXC = "DL3ABC";
    results.tx_CODXWWL = "JO60LJ";
    results.tx_CODXDis = "542";
    results.tx_QSORecords = "12";
    const std::string text = edi_riport_osszeallitas(sheet, results, {});
    // Each fragment starts with the line end before its key and runs over several lines, so it
    // proves the order of the keys too.
    for (const char* line :
         {"\r\nTDate=20111231;20120101\r\nPCall=HG0VDX\r\n", "\r\nPBand=432 MHZ\r\nPClub=\r\n",
          "\r\nSAntH=12;1026\r\nCQSOs=0;1\r\nCQSOP=0\r\nCWWLs=8;500;1\r\n",
          "\r\nCToSc=0\r\nCODXC=DL3ABC;JO60LJ;542\r\n[Remarks]\r\n[QSORecords;12]\r\n[END;"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST(EdiReport, RemarkLine) {
    ResultSheet results;
    results.tx_Remark = "   ";
    EXPECT_NE(edi_riport_osszeallitas({}, results, {}).find("[Remarks]\r\n[QSORecords;"), std::string::npos);
    results.tx_Remark = "  Rig: IC-9700 ";
    EXPECT_NE(edi_riport_osszeallitas({}, results, {}).find("[Remarks]\r\n  Rig: IC-9700 \r\n[QSORecords;"),
              std::string::npos);
}

std::string record_line(const std::string& entry) {
    const std::string text = edi_riport_osszeallitas({}, {}, {entry});
    // 15 is the length of the marker, 13 characters and CR LF. The count in it stays empty because
    // the default ResultSheet has none, even with one entry passed.
    const std::size_t start = text.find("[QSORecords;]\r\n") + 15;
    return text.substr(start, text.find("\r\n", start) - start);
}

TEST(EdiReport, RecordsAreRewrittenFieldByField) {
    QsoFlags flags;
    flags.new_wwl = true;
    flags.new_dxcc = true;
    const std::string entry = edi_qso_record(testing::log_line({}), flags);
    EXPECT_EQ(record_line(entry), "110315;1234;QQ1ABC;2;599;0005;599;0012;;JN97KR;123;;N;N;");

    // Reports "59 " and blank, an exchange, and every mark.
    testing::Qso q;
    q.received_report = "59";
    q.sent_report = "";
    q.points = 0;
    flags = {true, true, true, true};
    // The BP01 put after the log line comes out as the ninth field, and the blank sent report as
    // 0.
    const std::string marked = edi_qso_record(testing::log_line(q) + "D" + "BP01", flags);
    EXPECT_EQ(record_line(marked), "110315;1234;QQ1ABC;2;0;0005;59;0012;BP01;JN97KR;0;N;N;N;D");

    // dB reports of a digital mode keep their written form; a sign alone is no report.
    const std::pair<const char*, const char*> reports[] = {{"-05", "-05"}, {"+03", "+03"}, {"-15", "-15"},
                                                           {"-5 ", "-5"},  {" -5", "-5"},  {"-  ", "0"},
                                                           {"5NN", "5"}};
    for (const auto& [logged, written] : reports) {
        // As an ADIF or WSJT-X QSO stands in the log line (positions 42-44 and 60-62).
        std::string digital = testing::log_line({});
        digital.replace(41, 3, logged);
        digital.replace(59, 3, logged);
        const std::string line = record_line(edi_qso_record(digital, {}));
        // The fields before the sent report take 21 characters. For "-05" the piece compared is 3
        // + 6 + 3 = 12 long, the 6 being ";0005;".
        EXPECT_EQ(line.substr(21, 2 * std::string_view(written).size() + 6),
                  std::string(written) + ";0005;" + written)
            << logged;
    }

    // An entry that is not a number where the points stand.
    std::string odd = entry;
    // The replacement is as wide as the column, so the fields behind it stay in place.
    odd.replace(67, 5, "  x  ");
    EXPECT_EQ(record_line(odd), "110315;1234;QQ1ABC;2;599;0005;599;0012;;JN97KR;0;;N;N;");
    // An empty entry gives a line all the same (the copied columns bring no separators).
    EXPECT_EQ(record_line(""), ";0;;0;;;0;;;;");
}

TEST(EdiReport, CountLineIsNotRecomputed) {
    ResultSheet results;
    results.tx_QSORecords = "12";
    // Ten entries against a stated count of 12: the report has to show the 12 from the sheet.
    const std::vector<std::string> entries(10, edi_qso_record(testing::log_line({}), {}));
    const std::string text = edi_riport_osszeallitas({}, results, entries);
    EXPECT_NE(text.find("[QSORecords;12]\r\n"), std::string::npos);
    std::size_t records = 0;
    for (std::size_t at = text.find("110315;"); at != std::string::npos; at = text.find("110315;", at + 1)) {
        ++records;
    }
    EXPECT_EQ(records, 10u);
    EXPECT_EQ(text, edi_riport_osszeallitas({}, results, entries));
    // 41 is the length of the closing line with its CR LF, so nothing may follow it.
    EXPECT_EQ(text.substr(text.size() - 41), "[END;generated with <Vardex by Korlin>]\r\n");
}

} // namespace
} // namespace vardex
