/*
 * Checks how the settings of a radio and a rotator are saved as key=value lines and read back. One
 * test saves a sample and looks at the file's raw bytes; the others give the reader a missing
 * file, a folder and damaged text. The reader returns plain settings with no status, so a value
 * that can't be used shows up as its default.
 */
#include <gtest/gtest.h>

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
