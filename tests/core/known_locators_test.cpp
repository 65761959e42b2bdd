/*
 * Tests the index that tells which locator a callsign is known to use. Log and EDI texts made by
 * the helpers go through read_station_claims or build_known_locators, which turn them into claims;
 * replace_source files claims under a source name, and find, complete and known_locator_hint then
 * show what the index makes of them. A source marked as live stands for the log being kept, and
 * copies of it on the disk must not count as evidence. Two tests build the same index by different
 * routes, sorted or changed step by step against plain, and expect equal answers.
 */
#include "core/aids/known_locators.hpp"
#include "core/log/log_file.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"
#include "texts/known_hint_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vardex {
namespace {

using testing::TempFolder;
using testing::write_bytes;

// Fields not set here keep the defaults of testing::Qso, so two such lines differ in stamp,
// callsign and locator alone.
std::string qso(const std::string& stamp, const std::string& call, const std::string& locator) {
    testing::Qso q;
    q.time = stamp;
    q.callsign = call;
    q.locator = locator;
    return testing::log_line(q);
}

// The logging station sits in JN97MM whatever `own` is, and the tests count on that when they look
// the logging station up.
std::string log_file(const std::vector<std::string>& lines, const std::string& own = "HA1XX",
                     const std::string& band = "145 MHZ") {
    return compose_log_file(OwnStation{own, "JN97MM", "Op", 0, band}, lines);
}

// A small EDI report of HA1XX in JN97MM with the given records, lines ended by `eol`.
std::string edi_file(const std::vector<std::string>& records, const std::string& eol = "\r\n",
                     const std::string& tdate = "20260912;20260913", const std::string& band = "432 MHz") {
    // TDate is the first and the last day, joined by a semicolon. The count in the [QSORecords;n]
    // line comes from the list itself, so a report without records says 0 and stays well formed.
    std::string text = "[REG1TEST;1]" + eol + "TName=Test" + eol + "TDate=" + tdate + eol + "PCall=HA1XX" +
                       eol + "PWWLo=JN97MM" + eol + "PBand=" + band + eol + "[Remarks]" + eol;
    text += "[QSORecords;" + std::to_string(records.size()) + "]" + eol;
    for (const auto& r : records) {
        text += r + eol;
    }
    return text + "[END;vardex]" + eol;
}

// An EDI record is split by semicolons: date, time, callsign, mode, sent report and number,
// received report and number, exchange, locator, points. 260912;1405 is 2026-09-12 at 14:05; there
// are no seconds, unlike in the stamps of a log line.
const std::string kRecord = "260912;1405;OE3ABC;1;59;001;59;001;;JN88NE;155;;N;N;";

// Right for ASCII only: each character becomes one 16-bit unit whose high byte is zero. 'P' is
// written 50 00 in little-endian and 00 50 in big-endian order, after the mark FF FE or FE FF. The
// braces build a string of two characters, so the zero byte is kept.
std::string utf16(const std::string& ascii, bool big_endian) {
    std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        out += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

// Changes the first occurrence of each name only, and needs every name to be in the text: a failed
// find gives npos, and replace then throws std::out_of_range.
std::string lower_sections(std::string text) {
    for (const char* name : {"[REG1TEST", "[QSORecords", "PCall=", "PWWLo="}) {
        const std::string upper(name);
        std::string lower = upper;
        for (char& c : lower) {
            // std::tolower is undefined for negative values other than EOF, which a plain char may
            // hold, hence the way through unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        text.replace(text.find(upper), upper.size(), lower);
    }
    return text;
}

// Each file shows one way real logs are written; each must give the record's station and the
// logging station's own statement.
TEST(KnownLocators, EveryWayOfWritingALogIsRead) {
    struct Case {
        const char* name;
        std::string bytes;
        // nullptr for a file without records, which then gives only the logging station's claim.
        const char* station; // the worked station it must know
        const char* locator;
        const char* own; // the logging station, known from its own line
    };
    const std::string edi = edi_file({kRecord});
    // In the last case substr(14) cuts off "Log records:\r\n", twelve characters and the line end,
    // and the same line ended by a bare \n takes its place. The lines after it keep \r\n, so the
    // reader meets both line ends in one file.
    const std::vector<Case> cases = {
        {"plain", edi, "OE3ABC", "JN88NE", "HA1XX"},
        {"utf-8 mark", "\xEF\xBB\xBF" + edi, "OE3ABC", "JN88NE", "HA1XX"},
        {"utf-16 le mark", utf16(edi, false), "OE3ABC", "JN88NE", "HA1XX"},
        {"utf-16 be mark", utf16(edi, true), "OE3ABC", "JN88NE", "HA1XX"},
        {"blank lines first", "\r\n  \r\n\t\n" + edi, "OE3ABC", "JN88NE", "HA1XX"},
        {"mark and blank lines", "\xEF\xBB\xBF\r\n\r\n" + edi, "OE3ABC", "JN88NE", "HA1XX"},
        {"cr only", edi_file({kRecord}, "\r"), "OE3ABC", "JN88NE", "HA1XX"},
        {"lf only", edi_file({kRecord}, "\n"), "OE3ABC", "JN88NE", "HA1XX"},
        {"small letters", lower_sections(edi), "OE3ABC", "JN88NE", "HA1XX"},
        {"small locator", edi_file({"260912;1405;oe3abc;1;59;001;59;001;;jn88ne;155;;N;N;"}), "OE3ABC",
         "JN88NE", "HA1XX"},
        {"header only", edi_file({}), nullptr, nullptr, "HA1XX"},
        {"portable", edi_file({"260912;1405;OE3ABC/P;1;59;001;59;001;;JN88NE;155;;N;N;"}), "OE3ABC/P",
         "JN88NE", "HA1XX"},
        {"log file", log_file({qso("2026-09-12/14:05:00", "OE3ABC", "JN88NE")}), "OE3ABC", "JN88NE", "HA1XX"},
        {"log file, mark and lf",
         "\xEF\xBB\xBF\n" + std::string("Log records:\n") +
             log_file({qso("2026-09-12/14:05:00", "OE3ABC", "JN88NE")}).substr(14),
         "OE3ABC", "JN88NE", "HA1XX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto claims = read_station_claims(c.bytes);
        ASSERT_TRUE(claims.has_value());
        KnownLocators index;
        index.replace_source("file", *claims);
        // One entry for the worked station and one for the logging station; with a header alone
        // just the second is left.
        EXPECT_EQ(index.size(), c.station != nullptr ? 2u : 1u);
        if (c.station != nullptr) {
            const auto known = index.find(c.station);
            ASSERT_TRUE(known.has_value());
            EXPECT_EQ(known->locator, c.locator);
            EXPECT_FALSE(known->own);
        }
        const auto own = index.find(c.own);
        ASSERT_TRUE(own.has_value());
        EXPECT_EQ(own->locator, "JN97MM");
        EXPECT_TRUE(own->own);
    }
    // A portable suffix names a station of its own.
    KnownLocators portable;
    // Index 11 is the "portable" case. A case put in above it shifts the list, and this check
    // would then read another file.
    portable.replace_source("file", *read_station_claims(cases[11].bytes));
    EXPECT_FALSE(portable.find("OE3ABC").has_value());
}

// The cache keeps what a read gave, and gives it back unchanged: a text too long to be a band or a
// callsign is no band, or no claim, already when read.
TEST(KnownLocators, WhatIsReadComesBackFromTheCacheUnchanged) {
    const std::string junk(300, 'x');
    std::string junk_band = edi_file({kRecord});
    junk_band.replace(junk_band.find("432 MHz"), 7, junk);
    // 32 characters is the longest callsign that still gives a claim. With one "A" more the record
    // is dropped while the header's claim stays, so the count falls from 2 to 1. A band that is
    // too long costs only the band, which becomes empty, and both claims remain.
    const std::string longest(32, 'A');
    const auto record = [](const std::string& call) {
        return "260912;1405;" + call + ";1;59;001;59;001;;JN88NE;155;;N;N;";
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t claims;
        const char* band;
    };
    const std::vector<Case> cases = {
        {"plain", edi_file({kRecord}), 2, "432 MHz"},
        {"a band of 300 characters", junk_band, 2, ""},
        {"the longest callsign", edi_file({record(longest)}), 2, "432 MHz"},
        {"a callsign too long", edi_file({record(longest + "A")}), 1, "432 MHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto claims = read_station_claims(c.bytes);
        ASSERT_TRUE(claims.has_value());
        EXPECT_EQ(claims->size(), c.claims);
        for (const auto& claim : *claims) {
            EXPECT_EQ(claim.band, c.band);
        }
        // Both sides are compared as optionals, so decoding has to succeed as well as give equal
        // claims, the empty band included.
        EXPECT_EQ(decode_claims(encode_claims(*claims)), claims);
    }
}

TEST(KnownLocators, TextIsTakenAsWindows1250WhateverItsEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The letter after K is the byte E9 in Windows-1250, C3 A9 in UTF-8 and the unit 00E9 in
    // UTF-16. The UTF-16 literals contain zero bytes, so their length is given: 2 bytes for the
    // mark and 2 for each of 7 characters make 16. Marks must vanish and all line ends become
    // \r\n.
    const std::vector<Case> cases = {
        {"windows-1250", "K\xE9kes\r\n"},
        {"utf-8", "K\xC3\xA9kes\r\n"},
        {"utf-8 mark", "\xEF\xBB\xBFK\xC3\xA9kes\r\n"},
        {"utf-16 le", std::string("\xFF\xFEK\0\xE9\0k\0e\0s\0\r\0\n\0", 16)},
        {"utf-16 be", std::string("\xFE\xFF\0K\0\xE9\0k\0e\0s\0\r\0\n", 16)},
        {"lf only", "K\xE9kes\n"},
        {"cr only", "K\xE9kes\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalized_text(c.bytes), "K\xE9kes\r\n") << c.name;
    }
    // Not valid UTF-8 (a lone lead byte): the bytes stay as they are.
    EXPECT_EQ(normalized_text("\xC3 x\r\n"), "\xC3 x\r\n");
}

// Near misses count too: "Log records are kept" starts like a log's first line but lacks the
// colon, a byte order mark stands with no text behind it, and an EDI section comes without the
// [REG1TEST line. The answer must be no value at all.
TEST(KnownLocators, FilesOfNeitherKindGiveNothing) {
    for (const std::string& bytes :
         {std::string(), std::string("\r\n\r\n"), std::string("Log records are kept\r\n"),
          std::string("\x00\xff\r\n\x01Log records:\r\n", 18), std::string("\xFF\xFE"),
          std::string("[Remarks]\r\n")}) {
        EXPECT_FALSE(read_station_claims(bytes).has_value()) << ::testing::PrintToString(bytes);
    }
}

// Sources in order; each gives claims for one station, "own" ones as that station's header.
struct Evidence {
    // Entries with the same name belong to one log, even when they are listed apart.
    const char* source;
    const char* stamp;
    const char* locator;
    bool own = false;
};

// replace_source drops what the name held before, so each pass gathers all the claims of the
// entry's source, not just its own. A source listed twice is given twice with the same claims,
// which leaves it as it was.
KnownLocators index_of(const char* callsign, const std::vector<Evidence>& evidence) {
    KnownLocators index;
    for (const auto& e : evidence) {
        std::vector<StationClaim> claims;
        for (const auto& same : evidence) {
            if (std::string(same.source) == e.source) {
                claims.push_back(StationClaim{callsign, same.locator, same.stamp, "432 MHz", same.own});
            }
        }
        index.replace_source(e.source, claims);
    }
    return index;
}

// In the hint, "ismert" gives the chosen locator and the logs behind it, the part after the slash
// the rival and its logs, and "korábban" the date and band of the newest QSO. That date is taken
// across locators: in "majority beats the newest" KN22EE wins 2 to 1, yet 2026-09-13 comes from
// the KN21EE log. Own headers choose a locator but are no QSOs, so the case made of headers alone
// ends after the counts.
TEST(KnownLocators, TheEvidenceChoosesTheLocatorAndTheHintSaysHowSure) {
    struct Case {
        const char* name;
        std::vector<Evidence> evidence;
        const char* hint;
    };
    // In the last case "a" holds KN21EE twice but counts as one log, so the score is 1 to 1 and
    // its 14:07 beats the 14:06 of "b". Counting QSOs would give "2 log" instead. The literals
    // break after \xE1 because the b that follows is a hex digit and would join the escape.
    const std::vector<Case> cases = {
        {"one log",
         {{"a", "2026-09-12/14:05:00", "KN22EE"}},
         "ismert: KN22EE (1 log); kor\xE1"
         "bban: 2026-09-12, 432 MHz"},
        {"own header beats a majority",
         {{"a", "2026-09-12/14:05:00", "KN21EE"},
          {"b", "2026-09-12/15:05:00", "KN21EE"},
          {"c", "2026-09-12/16:05:00", "KN21EE"},
          {"own", "2026-09-12/00:00:00", "KN22EE", true}},
         "ismert: KN22EE (1 log) / KN21EE (3); kor\xE1"
         "bban: 2026-09-12, 432 MHz"},
        {"the newest own header wins",
         {{"old", "2025-09-12/00:00:00", "KN21EE", true}, {"new", "2026-09-12/00:00:00", "KN22EE", true}},
         "ismert: KN22EE (1 log) / KN21EE (1)"},
        {"majority beats the newest",
         {{"a", "2026-09-12/14:05:00", "KN22EE"},
          {"b", "2026-09-12/15:05:00", "KN22EE"},
          {"c", "2026-09-13/09:00:00", "KN21EE"}},
         "ismert: KN22EE (2 log) / KN21EE (1); kor\xE1"
         "bban: 2026-09-13, 432 MHz"},
        {"ties go to the newest",
         {{"a", "2026-09-12/14:05:00", "KN21EE"}, {"b", "2026-09-12/14:06:00", "KN22EE"}},
         "ismert: KN22EE (1 log) / KN21EE (1); kor\xE1"
         "bban: 2026-09-12, 432 MHz"},
        {"one log counts once however often",
         {{"a", "2026-09-12/14:05:00", "KN21EE"},
          {"a", "2026-09-12/14:07:00", "KN21EE"},
          {"b", "2026-09-12/14:06:00", "KN22EE"}},
         "ismert: KN21EE (1 log) / KN22EE (1); kor\xE1"
         "bban: 2026-09-12, 432 MHz"},
    };
    for (const auto& c : cases) {
        const KnownLocators index = index_of("HA5KDR", c.evidence);
        // Blanks around the callsign and small letters must not matter to a lookup.
        const auto known = index.find(" ha5kdr ");
        ASSERT_TRUE(known.has_value()) << c.name;
        EXPECT_EQ(known_locator_hint(*known), c.hint) << c.name;
    }
}

TEST(KnownLocators, TheLiveLogReplacesItsFileAndIsNoEarlierQso) {
    TempFolder folder;
    write_bytes(folder / "old.edi", edi_file({"250912;1405;OE3ABC;1;59;001;59;001;;JN88NE;155;;N;N;"}, "\r\n",
                                             "20250912;20250913"));
    write_bytes(folder / "contest.log", log_file({qso("2026-09-12/14:05:00", "OE3ABC", "JN88NE"),
                                                  qso("2026-09-12/14:06:00", "S51A", "JN75DS")}));
    KnownLocatorBuild build = build_known_locators(known_locator_sources({folder.path()}));
    ASSERT_TRUE(build.skipped.empty());
    KnownLocators& index = build.index;
    EXPECT_EQ(known_locator_hint(*index.find("OE3ABC")), "ismert: JN88NE (2 log); kor\xE1"
                                                         "bban: 2026-09-12, 145 MHz");

    // The log being kept: S51A deleted from it drops out at once, the file's QSOs are its own now.
    const std::string contest = (folder / "contest.log").string();
    index.replace_source(contest,
                         log_line_claims({qso("2026-09-12/14:05:00", "OE3ABC", "JN88NE")}, "145 MHZ"), true);
    EXPECT_FALSE(index.find("S51A").has_value());
    // The live log is no longer counted, so 2 logs become 1, and the earlier QSO falls back to the
    // one in old.edi, a year before.
    EXPECT_EQ(known_locator_hint(*index.find("OE3ABC")), "ismert: JN88NE (1 log); kor\xE1"
                                                         "bban: 2025-09-12, 432 MHz");
    index.remove_source((folder / "old.edi").string());
    // "ebben a logban" means "in this log": it stands in place of a count when no other source
    // backs the locator, and no earlier date follows.
    EXPECT_EQ(known_locator_hint(*index.find("OE3ABC")), "ismert: JN88NE (ebben a logban)");
    EXPECT_FALSE(index.find("HA1XX").has_value()); // its header went with the report
    EXPECT_EQ(index.sources(), std::vector<std::string>{contest});
    index.remove_source(contest);
    EXPECT_EQ(index.size(), 0u);
}

// A contest told in steps, each as a start would see it: the files on the disk read, the log being
// kept laid over them under the name it stands for. Its copies, whatever their names and kinds,
// are no evidence; an earlier contest's report and another station's log of this contest are.
TEST(KnownLocators, TheLogBeingKeptAndItsCopiesAreNoOutsideEvidence) {
    TempFolder folder;
    const std::string a = qso("2026-12-18/14:05:10", "YU1NEW", "KN04FS");
    const std::string b = qso("2026-12-18/14:06:20", "OE3ABC", "JN88NE");
    // Same stamp and callsign as `b`, with only the locator corrected, so files saved before the
    // correction still say JN88NE. In the third step that rival must show 1 log, earlier.edi;
    // contest.log, contest-2.log and contest.edi say the same but are copies and must not raise it
    // to 4.
    const std::string b_mended = qso("2026-12-18/14:06:20", "OE3ABC", "JN88NF");
    const std::string c = qso("2026-12-18/14:07:30", "S51A", "JN75DS");
    const std::string d = qso("2026-12-18/14:08:40", "DL1ABC", "JO62QM");
    const std::string deleted = qso("2026-12-18/14:07:50", "HA5DEL", "JN97AA"); // after the second save
    write_bytes(folder / "earlier.edi", edi_file({"250912;1405;OE3ABC;1;59;001;59;001;;JN88NE;155;;N;N;"},
                                                 "\r\n", "20250912;20250913"));
    // Another station in the same contest: one QSO of its three in the same minute as one of ours.
    write_bytes(folder / "s59xx.log", log_file({qso("2026-12-18/14:07:50", "S51A", "JN75DS"),
                                                qso("2026-12-18/14:10:00", "HG1KKB", "JN87AA"),
                                                qso("2026-12-18/14:11:00", "9A1A", "JN75XS")},
                                               "S59XX"));
    // The steps keep only the pointer from c_str(), so this string has to outlive them.
    const std::string earlier_own = "ismert: JN97MM (1 log)"; // the earlier report's header only
    struct Step {
        const char* name;
        std::vector<std::pair<const char*, std::string>> written; // files new at this step
        // A name that starts with a line break is used as it is, for a log that stands for no
        // file; others are taken as files in the folder.
        std::string live_source;
        std::vector<std::string> live;
        std::vector<std::pair<const char*, const char*>> hints; // nullptr: not known
    };
    // A copy is known by its QSOs, not by an exact match. contest.edi has minutes only, so its
    // 1405 must meet the live 14:05:10. Three of the four QSOs in contest-2.log are live at the
    // third step, which makes it a copy and hides its HA5DEL; s59xx.log shares one of three and
    // stays evidence. In the last step the live log is empty and nothing is a copy: YU1NEW gets 3
    // logs from the three contest files, and HA1XX gets 4 with earlier.edi.
    const std::vector<Step> steps = {
        {"saved as contest.log",
         {{"contest.log", log_file({a, b})}},
         "contest.log",
         {a, b},
         {{"YU1NEW", "ismert: KN04FS (ebben a logban)"},
          {"OE3ABC", "ismert: JN88NE (1 log); kor\xE1"
                     "bban: 2025-09-12, 432 MHz"},
          {"HA1XX", earlier_own.c_str()}}},
        {"saved again under a new name",
         {{"contest-2.log", log_file({a, b, c, deleted})}},
         "contest-2.log",
         {a, b, c},
         {{"YU1NEW", "ismert: KN04FS (ebben a logban)"},
          {"S51A", "ismert: JN75DS (1 log); kor\xE1"
                   "bban: 2026-12-18, 145 MHz"},
          {"HA1XX", earlier_own.c_str()}}},
        {"restored after a crash with a QSO mended, a report made",
         {{"contest.edi", edi_file({"261218;1405;YU1NEW;1;59;001;59;001;;KN04FS;155;;N;N;",
                                    "261218;1406;OE3ABC;1;59;002;59;002;;JN88NE;155;;N;N;",
                                    "261218;1407;S51A;1;59;003;59;003;;JN75DS;155;;N;N;",
                                    "261218;1408;DL1ABC;1;59;004;59;004;;JO62QM;155;;N;N;"},
                                   "\r\n", "20261218;20261219", "145 MHz")}},
         "\n(restored)",
         {a, b_mended, c, d},
         {{"YU1NEW", "ismert: KN04FS (ebben a logban)"},
          {"DL1ABC", "ismert: JO62QM (ebben a logban)"},
          {"OE3ABC", "ismert: JN88NF (ebben a logban) / JN88NE (1); kor\xE1"
                     "bban: 2025-09-12, 432 MHz"},
          {"HA1XX", earlier_own.c_str()},
          {"HA5DEL", nullptr},
          {"S59XX", "ismert: JN97MM (1 log)"}}},
        {"cleared for the next contest: the old copies are logs now",
         {},
         "\n(restored)",
         {},
         {{"YU1NEW", "ismert: KN04FS (3 log); kor\xE1"
                     "bban: 2026-12-18, 145 MHz"},
          {"DL1ABC", "ismert: JO62QM (1 log); kor\xE1"
                     "bban: 2026-12-18, 145 MHz"},
          {"HA5DEL", "ismert: JN97AA (1 log); kor\xE1"
                     "bban: 2026-12-18, 145 MHz"},
          {"HA1XX", "ismert: JN97MM (4 log)"}}},
    };
    // Files of earlier steps stay in the folder while the index is built anew, so each step reads
    // all that was written so far.
    for (const Step& step : steps) {
        for (const auto& [name, bytes] : step.written) {
            write_bytes(folder / name, bytes);
        }
        KnownLocatorBuild build = build_known_locators(known_locator_sources({folder.path()}));
        ASSERT_TRUE(build.skipped.empty()) << step.name;
        KnownLocators& index = build.index;
        const std::string source =
            step.live_source.starts_with('\n') ? step.live_source : (folder / step.live_source).string();
        index.replace_source(source, log_line_claims(step.live, "145 MHZ"), true);
        for (const auto& [call, hint] : step.hints) {
            const std::optional<KnownLocator> known = index.find(call);
            EXPECT_EQ(known ? known_locator_hint(*known) : "(none)", hint ? hint : "(none)")
                << step.name << ": " << call;
            // contains must agree with find: a callsign claimed only by a copy, as HA5DEL is in
            // the third step, counts as not in the index although a file on the disk names it.
            EXPECT_EQ(index.contains(call), hint != nullptr) << step.name << ": " << call;
        }
    }
}

TEST(KnownLocators, FilesThatCannotBeReadOrAreNeitherKindAreSkipped) {
    TempFolder folder;
    write_bytes(folder / "good.log", log_file({qso("2026-05-02/14:05:00", "OE3ABC", "JN88NE")}));
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end.
    write_bytes(folder / "garbage.log", std::string("\x00\xff\r\n\x01Log records:\r\n", 18));
    write_bytes(folder / "empty.log", "");
    write_bytes(folder / "notes.txt", "Log records are kept here\r\n");
    write_bytes(folder / "truncated.log", "Log records:\r\nHA1XX"); // no lines, no "End": read
    std::filesystem::create_directories(folder / "sub.log");        // a folder is not listed
    auto sources = known_locator_sources({folder.path(), folder / "missing"});
    // The five files in the folder; sub.log is a directory, and the missing folder adds nothing
    // and raises no error. notes.txt is listed as well and turned down later, for its content.
    ASSERT_EQ(sources.size(), 5u);
    sources.push_back(folder / "vanished.log"); // gone between listing and reading
    const KnownLocatorBuild build = build_known_locators(sources);
    // The vectors are compared in order, so skipped files must be reported in the order of the
    // sources, with the vanished one last. truncated.log must not appear.
    const std::vector<std::filesystem::path> skipped = {folder / "empty.log", folder / "garbage.log",
                                                        folder / "notes.txt", folder / "vanished.log"};
    EXPECT_EQ(build.skipped, skipped);
    EXPECT_EQ(build.index.find("OE3ABC")->locator, "JN88NE");
}

// The token is already stopped when the build starts, and a.log is a readable log, so only the
// stop can account for the empty index.
TEST(KnownLocators, AStopRequestEndsTheBuildBetweenFiles) {
    TempFolder folder;
    write_bytes(folder / "a.log", log_file({qso("2026-05-02/14:05:00", "OE3ABC", "JN88NE")}));
    std::stop_source stop;
    stop.request_stop();
    const KnownLocatorBuild build = build_known_locators({folder / "a.log"}, stop.get_token());
    EXPECT_TRUE(build.stopped);
    EXPECT_EQ(build.index.size(), 0u);
}

// The typed text is trimmed, put in capitals and looked for anywhere in the callsign. Without a
// limit given, ten answers come back: twelve of these callsigns contain 5KD, so SP5KDD and YU5KDB,
// the last in order, are cut off. Two characters, as in "HA", are too few to give any answer.
TEST(KnownLocators, CompletionListsCallsignsContainingTheTypedText) {
    KnownLocators index;
    std::vector<StationClaim> claims;
    for (const char* call : {"HA5KDR", "HA5KD", "HA5KDQ", "OE5KDR", "HG5KDA", "HA5KDR/P", "S51A", "DL5KDX",
                             "HA5K", "YU5KDB", "OK5KDC", "SP5KDD", "9A5KDE", "OM5KDF", "HB9KDG"}) {
        claims.push_back(StationClaim{call, "JN97MM", "2026-09-12/14:05:00", "", false});
    }
    index.replace_source("a", claims);
    struct Case {
        const char* typed;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"5kd",
         {"9A5KDE", "DL5KDX", "HA5KD", "HA5KDQ", "HA5KDR", "HA5KDR/P", "HG5KDA", "OE5KDR", "OK5KDC",
          "OM5KDF"}},
        {"HA5KD", {"HA5KD", "HA5KDQ", "HA5KDR", "HA5KDR/P"}},
        {" kdr", {"HA5KDR", "HA5KDR/P", "OE5KDR"}},
        {"HA5K", {"HA5K", "HA5KD", "HA5KDQ", "HA5KDR", "HA5KDR/P"}},
        {"HA", {}}, // too short
        {"XYZ", {}},
    };
    // Run before and after prepare_completion, which may change how the answer is found but never
    // the answer.
    const auto check = [&](const char* when) {
        for (const auto& c : cases) {
            EXPECT_EQ(index.complete(c.typed), c.expected) << when << ": " << c.typed;
        }
    };
    check("unsorted");
    index.prepare_completion();
    check("sorted");
    // Callsigns added and removed after sorting are found and dropped all the same.
    index.replace_source("live", {StationClaim{"HA5KDA", "JN97MM", "2026-09-12/14:05:00", "", false}}, true);
    index.remove_source("a");
    EXPECT_EQ(index.complete("5KD"), std::vector<std::string>{"HA5KDA"});
    index.replace_source("a", claims);
    // HA5KDA comes from the live source and the other two from "a", merged in order; the limit of
    // 3 cuts off HA5KDR and HA5KDR/P.
    EXPECT_EQ(index.complete("HA5KD", 3), (std::vector<std::string>{"HA5KD", "HA5KDA", "HA5KDQ"}));
}

// The sorted search ends early, so it must see the callsigns in exactly the order a plain scan
// sorts them: many callsigns alike in their first eight characters and differing after them.
TEST(KnownLocators, SortedCompletionAnswersAsThePlainScan) {
    // The seed is fixed and the standard fixes the sequence of mt19937. Taking remainders, not a
    // library distribution, keeps the callsigns the same on every platform.
    std::mt19937 rng(2026);
    const std::string letters = "HA";
    std::vector<StationClaim> claims;
    for (int i = 0; i < 3000; ++i) {
        std::string call;
        // Gives 3 to 20 characters. With two letters there are just 256 different starts of eight
        // characters for 3000 callsigns, so ties over the first eight are plentiful.
        const std::size_t length = 3 + rng() % 18; // past what an entry holds in itself, too
        for (std::size_t c = 0; c < length; ++c) {
            call += letters[rng() % letters.size()];
        }
        claims.push_back(StationClaim{call, "JN97MM", "2026-09-12/14:05:00", "", false});
    }
    KnownLocators plain;
    plain.replace_source("a", claims);
    // Copied before the sort, so `plain` keeps answering by the scan and both hold the same
    // claims.
    KnownLocators sorted = plain;
    sorted.prepare_completion();
    // Typed texts of fewer than, exactly and more than eight characters. The limit of 3 makes the
    // search end earlier still, where a wrong order would show as wrong callsigns and not just as
    // a different sequence.
    for (const char* typed : {"HAA", "AHAH", "HAHAHAH", "HAHAHAHA", "HAHAHAHAH", "AAAAAAAA", "HHHHHHHHA"}) {
        EXPECT_EQ(sorted.complete(typed), plain.complete(typed)) << typed;
        EXPECT_EQ(sorted.complete(typed, 3), plain.complete(typed, 3)) << typed;
    }
}

// The index looks callsigns up a few ahead of the one it adds; the first source of an empty index
// (the log being kept with no archive) must find every one of them all the same.
TEST(KnownLocators, EveryCallsignOfTheFirstSourceIsFound) {
    std::vector<StationClaim> claims;
    for (int i = 0; i < 20; ++i) { // more than are looked up ahead, fewer than make the table grow again
        claims.push_back(
            StationClaim{"HA" + std::to_string(i) + "X", "JN97MM", "2026-09-12/14:05:00", "", false});
    }
    KnownLocators index;
    index.replace_source("live", claims, true);
    // The callsigns HA0X to HA19X are all different, so one entered twice or lost would change the
    // size.
    EXPECT_EQ(index.size(), claims.size());
    for (const auto& claim : claims) {
        EXPECT_TRUE(index.find(claim.callsign).has_value()) << claim.callsign;
    }
}

// Callsigns longer than an entry holds in itself, and callsigns several sources claim, keep their
// claims apart through removals and the reuse of what a removal freed.
TEST(KnownLocators, LongCallsignsAndSharedCallsignsSurviveRemovalsAndReuse) {
    const auto claim = [](const char* call, const char* locator, const char* stamp) {
        return StationClaim{call, locator, stamp, "432 MHz", false};
    };
    const std::string long_a = "OE/HA5KDR/P/MM123"; // 17 characters
    const std::string long_b = "DL/HA5KDR/AM/9999";
    KnownLocators index;
    index.replace_source("a", {claim(long_a.c_str(), "JN97MM", "2026-05-02/10:00:00"),
                               claim("HA5KDR", "JN97MM", "2026-05-02/10:00:00")});
    index.replace_source("b", {claim(long_a.c_str(), "JN97MM", "2026-06-02/10:00:00"),
                               claim("HA5KDR", "JN97ML", "2026-06-02/10:00:00")});
    index.replace_source("c", {claim("HA5KDR", "JN97MM", "2026-04-02/10:00:00")});
    index.prepare_completion();
    ASSERT_TRUE(index.find(long_a).has_value());
    EXPECT_EQ(index.find(long_a)->logs, 2);
    // "a" and "c" say JN97MM and "b" says JN97ML, so the majority wins 2 to 1 although "b" is the
    // newest.
    EXPECT_EQ(index.find("HA5KDR")->locator, "JN97MM");
    EXPECT_EQ(index.find("HA5KDR")->logs, 2);
    EXPECT_EQ(index.find("HA5KDR")->other_logs, 1);

    // The first claim of HA5KDR goes with "a": the others stay, in their sources.
    index.remove_source("a");
    EXPECT_EQ(index.find(long_a)->logs, 1);
    // With "a" gone it stands 1 to 1 between "b" and "c", and the date is that of "b", the newer.
    EXPECT_EQ(index.find("HA5KDR")->logs, 1);
    EXPECT_EQ(index.find("HA5KDR")->worked_date, "2026-06-02");
    index.remove_source("b");
    EXPECT_FALSE(index.find(long_a).has_value());
    EXPECT_EQ(index.find("HA5KDR")->worked_date, "2026-04-02");

    // What the long callsign held is reused by another; the first is gone for good.
    index.replace_source("d", {claim(long_b.c_str(), "KN22EE", "2026-07-02/10:00:00")});
    EXPECT_FALSE(index.find(long_a).has_value());
    EXPECT_EQ(index.find(long_b)->locator, "KN22EE");
    // HA5KDR comes first because it begins with the typed text; by the alphabet alone the callsign
    // starting with DL would lead.
    EXPECT_EQ(index.complete("HA5KDR"), (std::vector<std::string>{"HA5KDR", long_b}));
    EXPECT_EQ(index.size(), 2u);
}

// The log being kept changes a QSO at a time: after each step the index kept claim by claim
// answers as one given the whole log again, through the completion list sorted before the steps.
TEST(KnownLocators, ClaimByClaimAnswersAsTheWholeLogGivenAgain) {
    const std::string long_call = "OE/HA5KDR/P/MM123"; // longer than an entry holds in itself
    const std::vector<StationClaim> archive = {
        StationClaim{"OE3ABC", "JN88NE", "2025-09-12/14:05:00", "432 MHz", false},
        StationClaim{"S51A", "JN75DS", "2025-09-12/14:06:00", "432 MHz", false},
        StationClaim{"HA1XX", "JN97MM", "2025-09-12/00:00:00", "432 MHz", true},
    };
    const std::string a = qso("2026-09-12/14:05:00", "OE3ABC", "JN88NE");
    const std::string b = qso("2026-09-12/14:06:00", "OE3ABC", "JN88NF");
    const std::string b_again = qso("2026-09-12/14:07:00", "OE3ABC", "JN88NF");
    const std::string c = qso("2026-09-12/14:08:00", "HA5KDR", "JN97MM");
    const std::string d = qso("2026-09-12/14:09:00", long_call, "JN97MM");
    const std::string e = qso("2026-09-12/14:10:00", "HA1XX", "JN97ML");
    const std::string no_locator = qso("2026-09-12/14:11:00", "DL1ABC", "");
    struct Step {
        const char* name;
        // The removal is done before the addition, so a step with both is a QSO overwritten.
        std::string removed; // empty: none
        std::string added;   // empty: none
    };
    const std::vector<Step> steps = {
        {"a QSO with a station the archive knows", "", a},
        {"the same station from another square", "", b},
        {"a station new to the index", "", c},
        {"a long callsign", "", d},
        {"against the station's own statement", "", e},
        {"a QSO without a locator", "", no_locator},
        {"the second QSO overwritten, newer", b, b_again},
        {"the same QSO entered twice", "", c},
        {"one of the two deleted", c, ""},
        {"the other deleted: the callsign leaves", c, ""},
        {"the long callsign overwritten by another station", d, qso("2026-09-12/14:09:00", "S51A", "JN75DT")},
        {"the first QSO deleted", a, ""},
        {"a deleted callsign entered again", "", c},
    };
    const std::vector<std::string> asked = {"OE3ABC", "S51A", "HA1XX", "HA5KDR", long_call, "DL1ABC"};
    const std::string band = "145 MHZ";
    // The log saved after its first two QSOs: a copy while the live log holds them.
    const std::vector<StationClaim> copy = log_line_claims({a, b}, band);
    // Whether "copy" counts as evidence changes on the way. Once `b` gives way to `b_again`, a
    // minute later, only one of its two QSOs is in the live log, and after `a` is deleted none is.
    // The index kept claim by claim has to work this out again as claims come and go.
    KnownLocators kept;
    kept.replace_source("archive", archive);
    kept.replace_source("copy", copy);
    // Sorted while there is no live source yet, so each callsign the steps bring in or take out is
    // a change to a list already prepared.
    kept.prepare_completion();
    std::vector<std::string> lines;
    for (const Step& step : steps) {
        if (!step.removed.empty()) {
            for (const StationClaim& claim : log_line_claims({step.removed}, band)) {
                EXPECT_TRUE(kept.remove_claim("live", claim)) << step.name;
            }
            // Takes out one equal line only, so a QSO entered twice is still there once. The line
            // must be present: erasing at end() is undefined, so a step may remove only what an
            // earlier one added.
            lines.erase(std::find(lines.begin(), lines.end(), step.removed));
        }
        if (!step.added.empty()) {
            for (const StationClaim& claim : log_line_claims({step.added}, band)) {
                kept.add_claim("live", claim, true);
            }
            lines.push_back(step.added);
        }
        // Built from nothing at each step, with the sources in the same order as in `kept` so that
        // sources() can be compared, and never sorted, so its completions come from the plain
        // scan.
        KnownLocators whole;
        whole.replace_source("archive", archive);
        whole.replace_source("copy", copy);
        whole.replace_source("live", log_line_claims(lines, band), true);
        for (const std::string& call : asked) {
            EXPECT_EQ(kept.find(call), whole.find(call)) << step.name << ": " << call;
        }
        for (const char* typed : {"HA5", "OE3", "KDR", "S51"}) {
            EXPECT_EQ(kept.complete(typed), whole.complete(typed)) << step.name << ": " << typed;
        }
        EXPECT_EQ(kept.size(), whole.size()) << step.name;
        EXPECT_EQ(kept.sources(), whole.sources()) << step.name;
    }

    // A claim the source never gave removes nothing.
    const std::optional<KnownLocator> before = kept.find("OE3ABC");
    // The three refusals differ in what is unknown: the stamp within a source that has the
    // callsign, the source itself, and the callsign. Each must return false, and the answer for
    // OE3ABC must stay as it was.
    const StationClaim never{"OE3ABC", "JN88NE", "2026-01-01/00:00:00", "145 MHz", false};
    EXPECT_FALSE(kept.remove_claim("live", never));
    EXPECT_FALSE(kept.remove_claim("nowhere", never));
    EXPECT_FALSE(
        kept.remove_claim("live", StationClaim{"ZZ9ZZ", "JN88NE", "2026-01-01/00:00:00", "", false}));
    EXPECT_EQ(kept.find("OE3ABC"), before);
}

} // namespace
} // namespace vardex
