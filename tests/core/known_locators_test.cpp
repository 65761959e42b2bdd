#include "core/aids/known_locators.hpp"
#include "core/log/log_file.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vardex {
namespace {

using testing::TempFolder;
using testing::write_bytes;

std::string qso(const std::string& stamp, const std::string& call, const std::string& locator) {
    testing::Qso q;
    q.time = stamp;
    q.callsign = call;
    q.locator = locator;
    return testing::log_line(q);
}

std::string log_file(const std::vector<std::string>& lines) {
    return compose_log_file(OwnStation{"HA1XX", "JN97MM", "Op", 0, "145 MHZ"}, lines);
}

std::string edi_file(const std::string& tdate, const std::vector<std::string>& records) {
    std::string text = "[REG1TEST;1]\r\nTName=Test\r\nTDate=" + tdate + "\r\nPCall=HA1XX\r\n[Remarks]\r\n";
    text += "[QSORecords;" + std::to_string(records.size()) + "]\r\n";
    for (const auto& r : records) {
        text += r + "\r\n";
    }
    return text + "[END;vardex]\r\n";
}

struct Expected {
    const char* typed;
    std::optional<KnownLocator> known;
};

void expect_entries(const KnownLocators& index, const std::vector<Expected>& expected) {
    for (const auto& e : expected) {
        EXPECT_EQ(index.find(e.typed), e.known) << "'" << e.typed << "'";
    }
}

TEST(KnownLocators, NewestQsoWinsAcrossLogsAndReportsAndPortableCallsKeepTheirOwn) {
    TempFolder folder;
    const auto log_dir = folder / "LOG";
    const auto report_dir = folder / "REPORT";
    std::filesystem::create_directories(log_dir);
    std::filesystem::create_directories(report_dir);
    // The newest QSO of OE3ABC is in the file read first; the report is newer still for OK1XYZ.
    write_bytes(log_dir / "a.log", log_file({qso("2026-05-02/14:05:00", "OE3ABC", "JN88NE"),
                                             qso("2026-05-02/14:06:00", "OE3ABC/P", "JN78AA"),
                                             qso("2025-05-03/10:00:00", "OK1XYZ", "JO60AA")}));
    write_bytes(log_dir / "b-no-extension",
                log_file({qso("2025-05-03/10:00:00", "OE3ABC", "JN88ND"), // older: loses
                          qso("2026-05-02/15:00:00", "OE3ABC", "JN97"),   // newer but no locator
                          qso("2026-__-__/__:__:__", "OE3ABC", "JN88NC"), // no date
                          qso("2024-01-01/00:00:00", "S51A", "JN75DS")}));
    write_bytes(
        report_dir / "contest.edi",
        edi_file("20260502;20260503", {"260503;0815;OK1XYZ;1;59;0001;59;0012;;JO70FD;155;;N;N;",
                                       "260503;0816;;1;59;0002;59;0013;;JN88NE;1;;;;",
                                       "260503;0817;HA5KDR;1;59;0003;59;0014;;JN97X;1;;;;", "short;record"}));
    write_bytes(report_dir / "old.edi",
                edi_file("19990101;19990102", {"990101;1200;S51A;1;59;0001;59;0001;;JN76AA;1;;;;"}));

    const auto sources = known_locator_sources({log_dir, report_dir, folder / "missing"});
    ASSERT_EQ(sources.size(), 4u);
    const KnownLocatorBuild build = build_known_locators(sources);
    EXPECT_TRUE(build.skipped.empty());
    EXPECT_FALSE(build.stopped);
    const std::string a = (log_dir / "a.log").string();
    const std::string b = (log_dir / "b-no-extension").string();
    const std::string edi = (report_dir / "contest.edi").string();
    expect_entries(build.index,
                   {
                       {"OE3ABC", KnownLocator{"JN88NE", "2026-05-02", "14:05:00", a}},
                       {" oe3abc ", KnownLocator{"JN88NE", "2026-05-02", "14:05:00", a}},
                       {"OE3ABC/P", KnownLocator{"JN78AA", "2026-05-02", "14:06:00", a}},
                       {"OK1XYZ", KnownLocator{"JO70FD", "2026-05-03", "08:15:00", edi}},
                       {"S51A", KnownLocator{"JN75DS", "2024-01-01", "00:00:00", b}}, // 1999 is older
                       {"HA5KDR", std::nullopt}, // its only locator is not valid
                       {"OE3AB", std::nullopt},
                       {"", std::nullopt},
                   });
    EXPECT_EQ(build.index.size(), 4u);
    EXPECT_EQ(known_locator_hint(*build.index.find("OE3ABC")), "ismert: JN88NE, 2026-05-02");
}

TEST(KnownLocators, FilesThatCannotBeReadOrAreNeitherKindAreSkipped) {
    TempFolder folder;
    write_bytes(folder / "good.log", log_file({qso("2026-05-02/14:05:00", "OE3ABC", "JN88NE")}));
    write_bytes(folder / "garbage.log", std::string("\x00\xff\r\n\x01Log records:\r\n", 18));
    write_bytes(folder / "empty.log", "");
    write_bytes(folder / "notes.txt", "Log records are kept here\r\n");
    write_bytes(folder / "truncated.log", "Log records:\r\nHA1XX"); // no lines, no "End": read
    std::filesystem::create_directories(folder / "sub.log");        // a folder is not listed
    auto sources = known_locator_sources({folder.path()});
    ASSERT_EQ(sources.size(), 5u);
    sources.push_back(folder / "vanished.log"); // gone between listing and reading
    const KnownLocatorBuild build = build_known_locators(sources);
    const std::vector<std::filesystem::path> skipped = {folder / "empty.log", folder / "garbage.log",
                                                        folder / "notes.txt", folder / "vanished.log"};
    EXPECT_EQ(build.skipped, skipped);
    EXPECT_EQ(build.index.size(), 1u);
    EXPECT_EQ(build.index.find("OE3ABC")->locator, "JN88NE");
}

TEST(KnownLocators, ASavedLogAndALaterIndexAreLaidOverWithTheLaterWinningTies) {
    KnownLocators built;
    built.add_log_lines(
        {qso("2026-05-02/14:05:00", "OE3ABC", "JN88NE"), qso("2026-05-02/14:10:00", "S51A", "JN75DS")},
        "/LOG/old.log");
    KnownLocators saves; // saved while the build ran: a corrected locator at the same time
    saves.add_log_lines({qso("2026-05-02/14:05:00", "OE3ABC", "JN88NF"),
                         qso("2026-05-01/09:00:00", "S51A", "JN76AA"),
                         qso("2026-05-02/16:00:00", "9A2AB", "JN95AA")},
                        "/LOG/contest.log");
    built.merge(saves);
    expect_entries(built,
                   {
                       {"OE3ABC", KnownLocator{"JN88NF", "2026-05-02", "14:05:00", "/LOG/contest.log"}},
                       {"S51A", KnownLocator{"JN75DS", "2026-05-02", "14:10:00", "/LOG/old.log"}},
                       {"9A2AB", KnownLocator{"JN95AA", "2026-05-02", "16:00:00", "/LOG/contest.log"}},
                   });
}

TEST(KnownLocators, AStopRequestEndsTheBuildBetweenFiles) {
    TempFolder folder;
    write_bytes(folder / "a.log", log_file({qso("2026-05-02/14:05:00", "OE3ABC", "JN88NE")}));
    std::stop_source stop;
    stop.request_stop();
    const KnownLocatorBuild build = build_known_locators({folder / "a.log"}, stop.get_token());
    EXPECT_TRUE(build.stopped);
    EXPECT_EQ(build.index.size(), 0u);
}

} // namespace
} // namespace vardex
