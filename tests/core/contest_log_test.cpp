/*
 * Checks how a log of fixed-column text lines is kept and what is derived from it: order, next
 * serial, point total, lookup by serial, duplicates and the values offered for the next QSO. Lines
 * come mostly from the line() helper, which runs the real composing function, so the columns match
 * what the readers expect. ContestLog orders lines as they are added, and the indexes used by
 * at(), remove() and find_serial() are positions in that order. The duplicate check works on a
 * plain vector of lines instead.
 */
#include "core/log/contest_log.hpp"
#include "core/log/entry_rules.hpp"
#include "core/log/log_line.hpp"
#include "texts/message_text.hpp"

#include <gtest/gtest.h>

using namespace vardex;

namespace {

// A composed line with the fields a test cares about.
std::string line(const std::string& time, const std::string& call, const std::string& serial,
                 const std::string& points = "10", const std::string& distance = "10") {
    // The date is fixed, so the time argument decides the order between lines. The serial is used
    // both as the sent number and as the log serial.
    QsoEntry e;
    e.log_ido = "2024-05-04/" + time;
    e.kapott_hivojel_text = call;
    e.kapott_riport_text = "59";
    e.kapott_sorszam_text = "1";
    e.kapott_QRA_text = "JN97KR";
    e.kapott_sex_combo = ".....";
    e.kuldott_riport_text = "59";
    e.kuldott_sorszam_text = serial;
    e.mod_combo = "SSB";
    e.tavolsag_text = distance;
    e.pontszam_text = points;
    e.log_sorszam_text = serial;
    auto composed = log_sor_osszeallitas(e);
    // EXPECT rather than ASSERT, because googletest's ASSERT macros work only in functions
    // returning void. A failure here marks the calling test as failed, but the test goes on.
    EXPECT_EQ(composed.status, ComposedLine::Status::ok);
    return composed.line;
}

TEST(ContestLog, KeepsTimeOrderAndInsertionOrderForEqualKeys) {
    ContestLog log;
    log.add(line("12:00:00", "B1", "00001"));
    log.add(line("11:00:00", "A1", "00002")); // earlier: goes in front
    const std::string same = line("12:00:00", "B1", "00001");
    log.add(same); // equal to the first line: after it
    // Same time as the B1 lines, so the callsign decides: "a0" goes in front of both, which a
    // plain byte comparison would not do.
    log.add(line("12:00:00", "a0", "00004"));
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(field(log.at(0), log_columns::callsign).substr(0, 2), "A1");
    EXPECT_EQ(field(log.at(1), log_columns::callsign).substr(0, 2), "a0");
    EXPECT_EQ(log.at(2), same);
    EXPECT_EQ(log.at(3), same);
    EXPECT_EQ(kovetkezo_sorszam_rutin(log).log_serial, "00005");
}

TEST(ContestLog, CaseIsIgnoredInTheOrder) {
    ContestLog log;
    // Bare text is enough here, since the order is taken from the line's characters. By byte value
    // the result would be A, C, b.
    log.add("2024-05-04/12:00:00=b");
    log.add("2024-05-04/12:00:00=A");
    log.add("2024-05-04/12:00:00=C");
    EXPECT_EQ(log.at(0).back(), 'A');
    EXPECT_EQ(log.at(1).back(), 'b');
    EXPECT_EQ(log.at(2).back(), 'C');
}

TEST(ContestLog, NextSerialIsTheHighestPlusOne) {
    ContestLog empty;
    EXPECT_EQ(kovetkezo_sorszam_rutin(empty).log_serial, "00001");
    EXPECT_EQ(kovetkezo_sorszam_rutin(empty).sent_serial, "1");

    ContestLog log;
    log.add(line("10:00:00", "A", "00003"));
    log.add(line("11:00:00", "B", "00010"));
    log.add(line("12:00:00", "C", "00007"));
    EXPECT_EQ(kovetkezo_sorszam_rutin(log).log_serial, "00011");
    EXPECT_EQ(kovetkezo_sorszam_rutin(log).sent_serial, "11");

    // Index 1 is the 11:00 line with serial 00010. The next number falls back to 00008, so a
    // maximum that is merely remembered would fail here.
    log.remove(1); // the highest goes: recounted
    EXPECT_EQ(kovetkezo_sorszam_rutin(log).log_serial, "00008");
    // A line whose serial cannot be read is kept in the log but has no say in the next number.
    log.add("a line whose serial field is not a number");
    EXPECT_EQ(kovetkezo_sorszam_rutin(log).log_serial, "00008");
}

TEST(ContestLog, TotalScoreSumsEveryLine) {
    ContestLog log;
    EXPECT_EQ(ossz_pontszam_szamolas(log), "000000");
    log.add(line("10:00:00", "A", "00001", "123"));
    // Leading zeros do not matter: 123 + 877 + 99999 = 100999. The text form is padded to six
    // digits, while total_points() is a number that has to follow removals and clear().
    log.add(line("11:00:00", "B", "00002", "00877"));
    log.add(line("12:00:00", "C", "00003", "99999") + "D"); // duplicates count too
    EXPECT_EQ(ossz_pontszam_szamolas(log), "100999");
    EXPECT_EQ(log.total_points(), 123 + 877 + 99999);
    log.remove(0);
    EXPECT_EQ(log.total_points(), 877 + 99999);
    log.clear();
    EXPECT_EQ(log.total_points(), 0);
}

TEST(ContestLog, FindSerialTakesTheFirstExactMatch) {
    ContestLog log;
    log.add(line("10:00:00", "A", "00001"));
    log.add(line("11:00:00", "B", "00002"));
    EXPECT_EQ(log.find_serial("00002"), 1u);
    // Serials are compared as five-character text, not as numbers, so "2" does not find "00002".
    EXPECT_FALSE(log.find_serial("2").has_value());
    EXPECT_FALSE(log.find_serial("00009").has_value());
    // Two lines with one serial: removing one leaves the other found; removing both, none.
    log.add(line("12:00:00", "C", "00002"));
    // Removing the 11:00 line moves the 12:00 one down to index 1, so the same index is found
    // again. Whatever tracks the serials has to cope with two lines sharing one.
    log.remove(1);
    EXPECT_EQ(log.find_serial("00002"), 1u);
    log.remove(1);
    EXPECT_FALSE(log.has_serial("00002"));
    EXPECT_FALSE(log.find_serial("00002").has_value());
    // A log built from a whole vector of lines must answer lookups just like one filled with
    // add().
    EXPECT_EQ(ContestLog(log.lines()).find_serial("00001"), 0u);
    log.clear();
    EXPECT_FALSE(log.has_serial("00001"));
}

TEST(DupeCheck, Cases) {
    const std::string a1 = line("10:00:00", "A", "00001");
    const std::string b = line("11:00:00", "B", "00002");
    const std::string a3 = line("12:00:00", "A", "00003");
    const std::string empty1 = line("09:00:00", "", "00004");
    const std::string empty2 = line("09:30:00", "", "00005");

    // The zero-based position and the serial both belong to the later line of the pair, here a3.
    auto check = dupla_ellenorzes({a1, b, a3});
    EXPECT_TRUE(check.found);
    EXPECT_EQ(check.position, 2u);
    EXPECT_EQ(check.serial, "00003");
    EXPECT_EQ(message_text(dupe_message(check)), "Dupla h\xEDv\xF3jelet tal\xE1ltam 00003 !");

    // The "D" appended to the later line takes it out of the comparison, so no pair is left.
    EXPECT_FALSE(dupla_ellenorzes({a1, b, a3 + "D"}).found);
    EXPECT_TRUE(dupla_ellenorzes({empty1, empty2, a1, a3}).found); // empty callsigns never pair
    EXPECT_EQ(dupla_ellenorzes({empty1, empty2, a1, a3}).position, 3u);
    // Unlike the log's order, this comparison respects case: "A" and "a" are different stations.
    // Blanks around a callsign are ignored, as the next check shows.
    EXPECT_FALSE(dupla_ellenorzes({line("10:00:00", "A", "00001"), line("10:00:01", "a", "00002")}).found);
    EXPECT_TRUE(dupla_ellenorzes({line("10:00:00", " A", "00001"), line("10:00:01", "A ", "00002")}).found);

    const auto none = dupla_ellenorzes({});
    EXPECT_FALSE(none.found);
    EXPECT_EQ(message_text(dupe_message(none)), "Dupla h\xEDv\xF3jel nem tal\xE1lhat\xF3!");
}

TEST(DupeCheck, HasNoSizeLimit) {
    std::vector<std::string> lines;
    for (int i = 0; i < 6000; ++i) {
        // The lines share one time and one serial, so nothing but the callsign can tell them
        // apart. The extra C5999 at index 6000 then pairs with index 5999.
        lines.push_back(line("10:00:00", "C" + std::to_string(i), "00001"));
    }
    EXPECT_FALSE(dupla_ellenorzes(lines).found);
    lines.push_back(line("10:00:00", "C5999", "06001"));
    EXPECT_TRUE(dupla_ellenorzes(lines).found);
    EXPECT_EQ(dupla_ellenorzes(lines).position, 6000u);
}

TEST(EntryRules, MultiplierTable) {
    struct Case {
        int rule;
        int mode;
        std::optional<int> multiplier;
    };
    // An empty {} means that the rule gives no multiplier. Rule 1 yields 1 in the modes tried;
    // rule 3 depends on the mode, for example mode 1 gives 2 and mode 2 gives 3, and it falls back
    // to 1 for modes 3 and -1.
    const Case cases[] = {{1, 0, 1},  {1, 2, 1},  {3, 1, 2},  {3, 2, 3},  {3, 3, 1},
                          {3, -1, 1}, {0, 1, {}}, {2, 2, {}}, {-1, 1, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(multiplier_for(c.rule, c.mode), c.multiplier) << c.rule << "/" << c.mode;
    }
    EXPECT_TRUE(received_sex_visible(2));
    EXPECT_FALSE(received_sex_visible(1));
    EXPECT_FALSE(received_sex_visible(-1));
}

TEST(EntryRules, NextQsoFields) {
    ContestLog log;
    auto fields = log_inic_rutin(log, 0);
    EXPECT_EQ(fields.log_serial, "00001");
    EXPECT_EQ(fields.sent_serial, "1");
    EXPECT_EQ(fields.received_report, "59");
    EXPECT_EQ(fields.sent_report, "59");
    EXPECT_EQ(fields.distance, "0");
    EXPECT_EQ(fields.points, "0");
    log.add(line("10:00:00", "A", "00012"));
    // Mode 2 turns the default report from 59 into 599. The highest serial, 12, gives "00013" for
    // the log and "13", without padding, for sending.
    fields = log_inic_rutin(log, 2);
    EXPECT_EQ(fields.received_report, "599");
    EXPECT_EQ(fields.log_serial, "00013");
    EXPECT_EQ(fields.sent_serial, "13");
}

TEST(EntryRules, OwnStationCheck) {
    // A callsign of blanks counts as missing. Each failed item adds one line ending in CR LF, in a
    // fixed order, so several faults are reported together. For the last argument, 0 is the value
    // that fails.
    auto check = sajat_adat_vizsgalat("  ", "JN97MM", "Anna", 0);
    EXPECT_FALSE(check.complete());
    EXPECT_EQ(message_text(check.message()), "H\xEDv\xF3jel hiba\r\nSex hiba\r\n");
    check = sajat_adat_vizsgalat("", "", "", 0);
    EXPECT_EQ(message_text(check.message()),
              "H\xEDv\xF3jel hiba\r\nQRA hiba\r\nKezel\xF5 n\xE9v\r\nSex hiba\r\n");
    EXPECT_TRUE(sajat_adat_vizsgalat("HA5X", "JN97MM", "Anna", 1).complete());
    EXPECT_TRUE(sajat_adat_vizsgalat("HA5X", "JN97MM", "Anna", -1).complete()); // a typed sex text
}

} // namespace
