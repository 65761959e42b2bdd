#include "texts/message_text.hpp"

#include <gtest/gtest.h>

using namespace vardex;

namespace {

// Values go where their number stands; the parts' texts follow the values; a list of lines ends
// each with CR LF, as the own-station check has always shown them.
TEST(MessageText, ValuesPartsAndLines) {
    EXPECT_EQ(message_text(MessageCode::duplicate_found, {"00003"}),
              "Dupla h\xEDv\xF3jelet tal\xE1ltam 00003 !");
    EXPECT_EQ(message_text(MessageCode::adif_other_band, {"HA1XYZ", "2m", "70cm"}),
              "HA1XYZ: m\xE1s s\xE1v (2m, a LOG s\xE1vja 70cm)");
    EXPECT_EQ(message_text(MessageCode::adif_import_summary, {"2", "1", "0"}),
              "2 QSO hozz\xE1"
              "adva, 1 kihagyva (m\xE1r a LOG-ban), 0 elutas\xEDtva");
    EXPECT_EQ(message_text(
                  Message{MessageCode::adif_refused_by_log, {"HA1XYZ"}, {{MessageCode::multiplier_error}}}),
              "HA1XYZ: Szorz\xF3 hiba");
    EXPECT_EQ(message_text(Message{MessageCode::lines,
                                   {},
                                   {{MessageCode::own_callsign_missing}, {MessageCode::own_sex_missing}}}),
              "H\xEDv\xF3jel hiba\r\nSex hiba\r\n");
    EXPECT_EQ(message_text(MessageCode::line_problem, {"12"}), "line 12: "); // a missing value is empty
}

// A code added without its pattern would reach the operator as an empty message.
TEST(MessageText, EveryCodeHasItsText) {
    for (int code = 0; code < static_cast<int>(MessageCode::lines); ++code) {
        EXPECT_FALSE(message_text(static_cast<MessageCode>(code), {"1", "2", "3"}).empty()) << code;
    }
}

// A reason given as a part reads where its place is, with the file or line before it.
TEST(MessageText, ReasonsAsParts) {
    EXPECT_EQ(
        message_text(Message{MessageCode::file_problem,
                             {"list.txt"},
                             {{MessageCode::line_problem, {"2"}, {{MessageCode::dxcc_unclosed_quote}}}}}),
        "list.txt: line 2: a quote that is never closed");
    EXPECT_EQ(message_text(MessageCode::file_too_large, {"big.log", "65536"}),
              "big.log: is too large for its kind (more than 65536 bytes)");
}

} // namespace
