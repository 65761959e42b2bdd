/*
 * Checks the path from log lines to the claimed result: lines become fixed-width records and
 * per-QSO flags, and then fields of a result sheet. The tests build lines with qso(), run
 * calculate_claimed_results() against a small shared DXCC lookup and pass the outcome to
 * apply_claimed_results(), which fills a sheet fresh from edi_erase_values(). A repeated callsign
 * either stops the calculation or, under RepeatRule::zero_points, stays in the results with zero
 * points. Flags and records run parallel to the input lines, so one index means the same QSO in
 * both.
 */
#include "core/results/claimed_results.hpp"

#include <gtest/gtest.h>

#include "support/log_lines.hpp"
#include "texts/message_text.hpp"

namespace vardex {
namespace {

using testing::log_line;
using testing::Qso;

DxccLookup lookup_of(std::initializer_list<std::pair<const char*, const char*>> code_prefix) {
    DxccTable table;
    for (const auto& [code, prefix] : code_prefix) {
        DxccEntry entry;
        entry.code = fit(code, 3);
        entry.prefix = fit(prefix, 7);
        // The length is stored as text and counted from the bare prefix, before fit() sets its
        // width, so "FG" gives "2".
        entry.prefix_length = std::to_string(std::string_view(prefix).size());
        entry.name = "Name";
        table.push_back(entry);
    }
    return DxccLookup(edi_dxcc_lista_toltes(table));
}

// Built once and shared by the tests. "F" and "FG" overlap on purpose: FG5AB has to land on the
// longer prefix. Callsigns such as A1A or QQ1ABC match no entry.
const DxccLookup& lookup() {
    static const DxccLookup l = lookup_of({{"227", "F"}, {"079", "FG"}, {"230", "DL"}, {"239", "HA"}});
    return l;
}

// Points are set equal to the distance, so the totals expected below can be added up from the
// distances in the calls. The tail goes behind the fixed columns: its first character is the
// duplicate mark, and the received exchange follows.
std::string qso(std::string call, std::string locator, long long distance, long long serial,
                std::string tail = "") {
    Qso q;
    q.callsign = std::move(call);
    q.locator = std::move(locator);
    q.distance = distance;
    q.points = distance;
    q.serial = serial;
    q.tail = std::move(tail);
    return log_line(q);
}

TEST(EdiQsoRecord, CarriesTheLineFieldsAndMarksInTheirColumns) {
    QsoFlags flags;
    // The last four one-character columns are, in order, new exchange, new square, new entity and
    // duplicate. With two flags set, the record therefore ends in " ;N;N; ;".
    flags.new_wwl = true;
    flags.new_dxcc = true;
    const std::string record = edi_qso_record(log_line({}), flags);
    EXPECT_EQ(record, "110315;1234;QQ1ABC              ;2;599;0005;599;0012;      ;JN97KR;00123; ;N;N; ;");
    EXPECT_EQ(record.size(), 81u);

    Qso late;
    late.time = "2011-12-31/23:59:59";
    // The year loses its century and the seconds are cut, not rounded: 23:59:59 becomes 2359.
    EXPECT_EQ(edi_qso_record(log_line(late), {}).substr(0, 12), "111231;2359;");
    // A short line keeps the record's columns, with blanks.
    EXPECT_EQ(edi_qso_record("2011-03-15/12:34", {}).size(), 81u);
}

// The comparison is case-sensitive but accepts a mode with or without its padding blank. Whatever
// is not in the table, "ssb" and blanks included, gets '0'.
TEST(EdiQsoRecord, ModeCodes) {
    const std::pair<const char*, char> cases[] = {{"SSB", '1'}, {"CW ", '2'}, {"AM", '5'},  {"FM ", '6'},
                                                  {"RTT", '7'}, {"SST", '8'}, {"ATV", '9'}, {"...", '0'},
                                                  {"ssb", '0'}, {"", '0'},    {"   ", '0'}, {"MGM", '0'}};
    for (const auto& [mode, code] : cases) {
        EXPECT_EQ(edi_mode_code(mode), code) << mode;
    }
}

// The character right after the fixed columns belongs to the duplicate mark even when it is blank,
// so the exchange is read from the one after it, then padded or cut to six: "D" + "HG01" gives
// "HG01  ", and " ABCDEFGH" gives "ABCDEF".
TEST(EdiQsoRecord, TheDuplicateMarkIsNeverAnExchange) {
    const std::string line = log_line({});
    EXPECT_EQ(received_exchange(line), "      ");
    EXPECT_EQ(received_exchange(line + "D"), "      ");
    EXPECT_EQ(received_exchange(line + "D" + "HG01"), "HG01  ");
    EXPECT_EQ(received_exchange(line + " ABCDEFGH"), "ABCDEF");
    QsoFlags dupe;
    dupe.dupe = true;
    EXPECT_EQ(edi_qso_record(line + "D", dupe).substr(53), "      ;JN97KR;00123; ; ; ;D;");
}

// Callsigns alone decide a repeat: the two A1A lines differ in locator and distance and still
// collide. The position is zero-based and points at the later line. Applying such a result must
// leave the sheet untouched.
TEST(ClaimedResults, ARepeatedCallsignStopsEverything) {
    const std::vector<std::string> lines = {qso("A1A", "JN97KR", 10, 1), qso("B1B", "JN97KR", 20, 2),
                                            qso("A1A", "JN86XX", 30, 3)};
    const ClaimedResults results = calculate_claimed_results(lines, lookup(), "60");
    EXPECT_TRUE(results.dupe_check.found);
    EXPECT_EQ(results.dupe_check.position, 2u);
    EXPECT_TRUE(results.qso_lista.empty());
    EXPECT_TRUE(results.flags.empty());
    ResultSheet sheet = edi_erase_values();
    apply_claimed_results(results, sheet);
    EXPECT_EQ(sheet, edi_erase_values());
}

TEST(ClaimedResults, CountsSquaresEntitiesAndFlagsTheFirstQso) {
    const std::vector<std::string> lines = {
        qso("F5AB", "JN97KR", 100, 1), qso("DL1X", "JN97AB", 300, 2),  qso("F6CD", "JN86XX", 300, 3),
        qso("FG5AB", "      ", 50, 4), qso("QQ1ABC", "JN86AA", 10, 5), qso("F5AB", "JO01AA", 900, 6, "D"),
    };
    // F5AB occurs twice, but its second line carries the "D" mark and so does not stop the
    // calculation. It still counts in qso_count.
    const ClaimedResults r = calculate_claimed_results(lines, lookup(), "001660");
    ASSERT_FALSE(r.dupe_check.found);
    EXPECT_EQ(r.qso_count, 6);
    // The lists are sorted, not in log order. The blank locator of FG5AB counts as a square of its
    // own, while JO01 is absent because just the marked duplicate has it.
    EXPECT_EQ(r.wwl_list, (std::vector<std::string>{"    ", "JN86", "JN97"}));
    EXPECT_EQ(r.dxcc_list, (std::vector<std::string>{"079  FG", "227  F", "230  DL"}));
    EXPECT_EQ(r.unknown_dxcc, std::vector<std::string>{"QQ1ABC"});
    EXPECT_TRUE(r.exchange_list.empty());

    // Turns one flag into a string with a character per QSO, so a failed comparison shows at which
    // position in the log the flag differs.
    const auto flag_text = [&](bool QsoFlags::*member) {
        std::string text;
        for (const auto& f : r.flags) {
            text += f.*member ? 'Y' : '.';
        }
        return text;
    };
    EXPECT_EQ(flag_text(&QsoFlags::new_wwl), "Y.YY..");
    // F6CD adds nothing because F5AB already brought in "F"; QQ1ABC has no entity, and the
    // duplicate at the end is not considered.
    EXPECT_EQ(flag_text(&QsoFlags::new_dxcc), "YY.Y..");
    EXPECT_EQ(flag_text(&QsoFlags::new_exchange), "......");
    EXPECT_EQ(flag_text(&QsoFlags::dupe), ".....Y");

    // The marked duplicate is still the best DX; of equal distances the earlier wins.
    ASSERT_TRUE(r.best_dx);
    EXPECT_EQ(r.best_dx->position, 5u);
    EXPECT_EQ(r.best_dx->distance, 900);
    // The sum 100 + 300 + 300 + 50 + 10 + 900 includes the marked duplicate's points under the
    // default rule.
    EXPECT_EQ(r.claimed_points, 1660);
    ASSERT_EQ(r.qso_lista.size(), 6u);
    EXPECT_EQ(r.qso_lista[5].back(), ';');
    EXPECT_EQ(r.qso_lista[5][79], 'D');

    ResultSheet sheet = edi_erase_values();
    // Values already on the sheet that the results do not supply must survive. The 50 is not added
    // to the total either: tx_CToSc stays equal to tx_CQSOP.
    sheet.tx_CWWLBo = "50";
    sheet.tx_Remark = "kept";
    apply_claimed_results(r, sheet);
    EXPECT_EQ(sheet.tx_CQSOs, "6");
    EXPECT_EQ(sheet.tx_QSORecords, "6");
    EXPECT_EQ(sheet.tx_CWWLs, "3");
    EXPECT_EQ(sheet.tx_CDXCs, "3");
    EXPECT_EQ(sheet.tx_CExcs, "0");
    EXPECT_EQ(sheet.tx_CODXC, "F5AB");
    EXPECT_EQ(sheet.tx_CODXWWL, "JO01AA");
    EXPECT_EQ(sheet.tx_CODXDis, "900");
    EXPECT_EQ(sheet.tx_CQSOP, "1660");
    EXPECT_EQ(sheet.tx_CToSc, "1660");
    EXPECT_EQ(sheet.tx_CWWLBo, "50");
    EXPECT_EQ(sheet.tx_Remark, "kept");
    EXPECT_EQ(sheet.tx_CWWLMul, "1");
}

// A log with two repeats of A1A, one of B1B, a line marked "D" and an empty callsign twice.
std::vector<std::string> log_with_repeats() {
    // The points of these eight lines add up to 1470, the total passed in by the tests below.
    return {qso("A1A", "JN97KR", 100, 1),     qso("B1B", "JN86XX", 200, 2), qso("A1A", "JN97KR", 100, 3),
            qso("", "JN88AA", 10, 4),         qso("", "JN88AA", 10, 5),     qso("B1B", "JO01AA", 900, 6),
            qso("C1C", "JN97AB", 50, 7, "D"), qso("A1A", "JN97KR", 100, 8)};
}

TEST(ClaimedResults, RefusingRepeatsNamesEverySerial) {
    const std::vector<std::string> lines = log_with_repeats();
    // The later occurrences are reported in log order. Serial 00005 is missing because empty
    // callsigns do not pair, and 00007 because C1C occurs once.
    EXPECT_EQ(repeated_serials(lines), (std::vector<std::string>{"00003", "00006", "00008"}));
    const ClaimedResults r = calculate_claimed_results(lines, lookup(), "001470");
    ASSERT_TRUE(r.dupe_check.found);
    EXPECT_EQ(r.dupe_check.position, 2u);
    EXPECT_TRUE(r.qso_lista.empty());
    // The accented letters are single bytes. A hex escape takes in as many hex digits as follow
    // it, so a changed text with a letter from a to f right after an escape needs a split literal.
    EXPECT_EQ(message_text(repeats_message(r.repeated_serials)),
              "Dupla h\xEDv\xF3jelet tal\xE1ltam 00003 00006 00008 !");
    // One repeat gives the duplicate check's own message, none its "not found".
    EXPECT_EQ(message_text(repeats_message({"00021"})), "Dupla h\xEDv\xF3jelet tal\xE1ltam 00021 !");
    EXPECT_EQ(message_text(repeats_message({})), "Dupla h\xEDv\xF3jel nem tal\xE1lhat\xF3!");
}

TEST(ClaimedResults, ZeroPointRepeatsStayWithTheDuplicateMark) {
    const std::vector<std::string> lines = log_with_repeats();
    const ClaimedResults r = calculate_claimed_results(lines, lookup(), "001470", RepeatRule::zero_points);
    ASSERT_FALSE(r.dupe_check.found);
    EXPECT_EQ(r.qso_count, 8);
    // Only the first A1A and B1B and the two empty-callsign QSOs count: 100 + 200 + 10 + 10.
    EXPECT_EQ(r.claimed_points, 320);
    ASSERT_EQ(r.qso_lista.size(), 8u);
    // Each string starts at column 67: five digits of points, then the four marks. Repeats get
    // zero points and "D" although their lines carry no mark, and C1C, marked in the log itself,
    // gets the same.
    const std::string points_and_marks[] = {
        "00100; ;N; ; ;", "00200; ;N; ; ;", "00000; ; ; ;D;", "00010; ;N; ; ;",
        "00010; ; ; ; ;", "00000; ; ; ;D;", "00000; ; ; ;D;", "00000; ; ; ;D;",
    };
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(r.qso_lista[i].substr(67), points_and_marks[i]) << i;
        EXPECT_EQ(r.qso_lista[i].size(), kEdiRecordLength);
    }
    // The repeat's other columns are the line's own; it may still be the best DX.
    EXPECT_EQ(r.qso_lista[5].substr(0, 67), edi_qso_record(lines[5], {}).substr(0, 67));
    ASSERT_TRUE(r.best_dx);
    EXPECT_EQ(r.best_dx->callsign, "B1B");
    // JO01 is left out because it occurs solely in the repeated B1B line, and repeats bring in no
    // new squares.
    EXPECT_EQ(r.wwl_list, (std::vector<std::string>{"JN86", "JN88", "JN97"}));

    ResultSheet sheet = edi_erase_values();
    apply_claimed_results(r, sheet);
    EXPECT_EQ(sheet.tx_CQSOP, "320");
    EXPECT_EQ(sheet.tx_CToSc, "320");
    EXPECT_EQ(sheet.tx_CQSOs, "8");

    // Without a repeat both rules give the same results.
    const std::vector<std::string> plain = {qso("A1A", "JN97KR", 100, 1), qso("B1B", "JN86XX", 200, 2)};
    EXPECT_EQ(calculate_claimed_results(plain, lookup(), "300", RepeatRule::zero_points).qso_lista,
              calculate_claimed_results(plain, lookup(), "300").qso_lista);
}

TEST(ClaimedResults, RunningTotalCountsRepeatsAsZeroUnderTheRule) {
    const ContestLog log(log_with_repeats());
    EXPECT_EQ(total_score_text(log, RepeatRule::refuse), ossz_pontszam_szamolas(log));
    EXPECT_EQ(total_score_text(log, RepeatRule::refuse), "001470");
    // 320 requires B1B's 200-point line to come before its 900-point one, since the first
    // occurrence is the one that scores; the other way round the total would be 1020.
    EXPECT_EQ(total_score_text(log, RepeatRule::zero_points), "000320");
    EXPECT_EQ(total_score_text(ContestLog{}, RepeatRule::zero_points), "000000");
}

TEST(ClaimedResults, BestDxTieGoesToTheEarlierAndZeroDistancesKeepTheFields) {
    const ClaimedResults tie = calculate_claimed_results(
        {qso("A1A", "JN97KR", 300, 1), qso("B1B", "JN86XX", 300, 2)}, lookup(), "0");
    ASSERT_TRUE(tie.best_dx);
    EXPECT_EQ(tie.best_dx->callsign, "A1A");

    // A distance of zero does not qualify as best DX. With none found, apply_claimed_results()
    // skips the three fields, so the old entries stay.
    const ClaimedResults zero =
        calculate_claimed_results({qso("A1A", "JN97KR", 0, 1), qso("B1B", "JN86XX", 0, 2)}, lookup(), "0");
    EXPECT_FALSE(zero.best_dx);
    ResultSheet sheet = edi_erase_values();
    sheet.tx_CODXC = "OLD";
    sheet.tx_CODXWWL = "JN00AA";
    sheet.tx_CODXDis = "77";
    apply_claimed_results(zero, sheet);
    EXPECT_EQ(sheet.tx_CODXC, "OLD");
    EXPECT_EQ(sheet.tx_CODXWWL, "JN00AA");
    EXPECT_EQ(sheet.tx_CODXDis, "77");
}

// Each tail is the mark column plus the exchange. "X  XXX " therefore holds "  XXX ", which
// counts, because trimming leaves "XXX" and not the skipped "XXXXXX". The second BP01 is no longer
// new.
TEST(ClaimedResults, ExchangesSkipBlanksAndXxxxxx) {
    const std::vector<std::string> lines = {
        qso("A1A", "JN97KR", 1, 1),
        qso("B1B", "JN97KR", 1, 2, " XXXXXX"),
        qso("C1C", "JN97KR", 1, 3, " BP01"),
        qso("D1D", "JN97KR", 1, 4, " BP01"),
        qso("E1E", "JN97KR", 1, 5, "DZZ"),
        qso("F1F", "JN97KR", 1, 6, " AA"),
        qso("G1G", "JN97KR", 1, 7, "X  XXX "),
        qso("H1H", "JN97KR", 1, 8, "      "),
    };
    const ClaimedResults r = calculate_claimed_results(lines, lookup(), "7");
    // Exchanges compare by all six characters; "XXXXXX" is skipped after trimming.
    EXPECT_EQ(r.exchange_list, (std::vector<std::string>{"  XXX ", "AA    ", "BP01  "}));
    std::string marks;
    for (const auto& f : r.flags) {
        marks += f.new_exchange ? 'N' : '.';
    }
    // The line marked "D" takes no part; blanks are no exchange.
    EXPECT_EQ(marks, "..N..NN.");
    EXPECT_EQ(r.qso_lista[2].substr(53, 6), "BP01  ");
}

TEST(ClaimedResults, EmptyLogAndLongLog) {
    const ClaimedResults empty = calculate_claimed_results({}, lookup(), "000000");
    ResultSheet sheet = edi_erase_values();
    apply_claimed_results(empty, sheet);
    EXPECT_EQ(sheet.tx_CQSOs, "0");
    EXPECT_EQ(sheet.tx_QSORecords, "0");
    EXPECT_EQ(sheet.tx_CToSc, "0");
    EXPECT_TRUE(empty.qso_lista.empty());

    // No table limit: every QSO of a long log gets its flags and record.
    std::vector<std::string> lines;
    // The squares run from JN10 to JN99 and then start over, so the first 90 lines bring them all.
    // The callsigns differ, which keeps the duplicate check from stopping the run.
    for (long long i = 0; i < 3000; ++i) {
        lines.push_back(qso("DL" + std::to_string(i), "JN" + std::to_string(10 + i % 90) + "AA", i, i + 1));
    }
    const ClaimedResults r = calculate_claimed_results(lines, lookup(), "1");
    EXPECT_EQ(r.qso_lista.size(), 3000u);
    EXPECT_EQ(r.wwl_list.size(), 90u);
    // Index 89 is the first JN99. Index 1089 repeats JN19 (1089 % 90 = 9) and 2999 repeats JN39,
    // so neither is new.
    EXPECT_TRUE(r.flags[2999].new_wwl == false && r.flags[1089].new_wwl == false && r.flags[89].new_wwl);
    EXPECT_EQ(r.best_dx->distance, 2999);
}

// Every callsign gets its own line, and the last one ends in CR LF too; an empty list gives an
// empty text, not a heading.
TEST(ClaimedResults, UnknownDxccMessageListsEachCallsign) {
    EXPECT_EQ(message_text(unknown_dxcc_message({"QQ1A", "QQ2B"})),
              "Unknown DXCC: QQ1A\r\nUnknown DXCC: QQ2B\r\n");
    EXPECT_EQ(message_text(unknown_dxcc_message({})), "");
}

} // namespace
} // namespace vardex
