#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/station/station_settings.hpp"
#include "support/files.hpp"

using vardex::DeviceSettings;
using vardex::StationSettings;

namespace {

// The radio speed of 9600 equals the default; the rotator's 19200 is what shows a speed being
// carried over.
StationSettings sample() {
    StationSettings settings;
    settings.radio = DeviceSettings{true, 2, "127.0.0.1:4532", 9600};
    settings.rotator = DeviceSettings{true, 603, "/dev/ttyUSB1", 19200};
    return settings;
}

TEST(StationSettings, SavedAndReadBackUnchanged) {
    vardex::testing::TempFolder folder;
    const auto file = folder / "station.txt";
    ASSERT_TRUE(vardex::save_station_settings(file, sample()).ok);
    EXPECT_EQ(vardex::read_station_settings(file), sample());
    const std::string bytes = vardex::testing::read_bytes(file);
    // Looked for in the raw bytes, as the parser takes a bare LF too and reading back would not
    // show a lost CR.
    EXPECT_NE(bytes.find("radio.port=127.0.0.1:4532\r\n"), std::string::npos);
    // Only the file itself is left: no temporary beside it.
    EXPECT_EQ(folder.entries(), 1U);
}

TEST(StationSettings, MissingOrUnreadableFileGivesBothDevicesOff) {
    vardex::testing::TempFolder folder;
    EXPECT_EQ(vardex::read_station_settings(folder / "none.txt"), StationSettings{});
    // A folder where the file should be.
    EXPECT_EQ(vardex::read_station_settings(folder.path()), StationSettings{});
    EXPECT_FALSE(StationSettings{}.radio.enabled);
    EXPECT_FALSE(StationSettings{}.rotator.enabled);
}

TEST(StationSettings, GarbageIsPassedOverKeyByKey) {
    // The port literal is split before its b, a hex digit that would otherwise join the \x01
    // escape. The last piece is given its length, 6, because it starts with a NUL.
    const std::string bytes = std::string("radio.enabled=1\n"
                                          "radio.model=12x\n"     // not a number: stays 0
                                          "radio.speed=-5\n"      // out of range: stays 9600
                                          "rotator.enabled=yes\n" // not 0 or 1: stays off
                                          "rotator.model = 1 \n"
                                          "rotator.port=a\x01"
                                          "b\n" // a control character: refused
                                          "no equals sign\n"
                                          "=\n"
                                          "speaker.model=5\n"
                                          "radio.model=99999999999999999999\n") +
                              std::string("\0\xff\xfe=\r\n", 6);
    const StationSettings read = vardex::parse_station_settings(bytes);
    EXPECT_TRUE(read.radio.enabled);
    // Still 0 after two bad values: 12x and a number too large for 64 bits.
    EXPECT_EQ(read.radio.model, 0);
    EXPECT_EQ(read.radio.speed, 9600);
    EXPECT_FALSE(read.rotator.enabled);
    EXPECT_EQ(read.rotator.model, 1);
    EXPECT_EQ(read.rotator.port, "");
}

} // namespace

// A WSJT-X address or port that can not be used is refused and named, never replaced by the
// default: the link stays off until the operator mends it. What is valid stays as written.
TEST(StationSettings, WsjtxAddressAndPortRefusedNotReplaced) {
    using Kind = vardex::StationProblem::Kind;
    struct Case {
        std::string line;
        std::string address; // as read
        int port;
        std::optional<Kind> problem;
    };
    const Case cases[] = {
        {"wsjtx.address=127.0.0.1", "127.0.0.1", 2237, std::nullopt},
        {"wsjtx.address=::1", "::1", 2237, std::nullopt},
        {"wsjtx.address=localhost", "localhost", 2237, std::nullopt},
        {"wsjtx.address=239.255.0.1", "239.255.0.1", 2237, std::nullopt},
        {"wsjtx.address=0.0.0.0", "0.0.0.0", 2237,
         std::nullopt}, // valid: the link tells it opens to the network
        {"wsjtx.address=256.1.1.1", "127.0.0.1", 2237, Kind::wsjtx_address},
        {"wsjtx.address=1.2.3", "127.0.0.1", 2237, Kind::wsjtx_address},
        {"wsjtx.address=example.org", "127.0.0.1", 2237, Kind::wsjtx_address},
        {"wsjtx.address=", "127.0.0.1", 2237, Kind::wsjtx_address},
        {"wsjtx.port=2238", "127.0.0.1", 2238, std::nullopt},
        {"wsjtx.port=0", "127.0.0.1", 2237, Kind::wsjtx_port},
        {"wsjtx.port=65536", "127.0.0.1", 2237, Kind::wsjtx_port},
        {"wsjtx.port=99999", "127.0.0.1", 2237, Kind::wsjtx_port},
        {"wsjtx.port=22x", "127.0.0.1", 2237, Kind::wsjtx_port},
    };
    for (const Case& c : cases) {
        const vardex::StationSettingsRead read =
            vardex::check_station_settings("wsjtx.enabled=1\n" + c.line + "\n");
        EXPECT_EQ(read.settings.wsjtx.address, c.address) << c.line;
        EXPECT_EQ(read.settings.wsjtx.port, c.port) << c.line;
        EXPECT_EQ(read.settings.wsjtx.enabled, !c.problem) << c.line;
        if (c.problem) {
            ASSERT_EQ(read.problems.size(), 1U) << c.line;
            EXPECT_EQ(read.problems[0].kind, *c.problem) << c.line;
            EXPECT_EQ(read.problems[0].detail, c.line.substr(c.line.find('=') + 1)) << c.line;
        } else {
            EXPECT_TRUE(read.problems.empty()) << c.line;
        }
    }
}

// A missing file is the first start: no problem. One too large to be a settings file is refused
// whole and named, so the operator knows why every device is off.
TEST(StationSettings, OversizedFileIsRefusedAndNamed) {
    vardex::testing::TempFolder folder;
    EXPECT_TRUE(vardex::read_station_file(folder / "station.txt").problems.empty());
    const auto file = folder / "station.txt";
    vardex::testing::write_bytes(file, "radio.enabled=1\n" + std::string(64 * 1024, '#'));
    const vardex::StationSettingsRead read = vardex::read_station_file(file);
    EXPECT_EQ(read.settings, StationSettings{});
    ASSERT_EQ(read.problems.size(), 1U);
    EXPECT_EQ(read.problems[0].kind, vardex::StationProblem::Kind::unreadable);
    EXPECT_EQ(read.problems[0].unreadable.code, vardex::MessageCode::file_too_large);
    ASSERT_FALSE(read.problems[0].unreadable.values.empty());
    EXPECT_NE(read.problems[0].unreadable.values[0].find("station.txt"), std::string::npos);
}
