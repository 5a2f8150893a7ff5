/*
 * Checks the texts that developer displays build from bytes, words, numbers and bit marks, mostly
 * where their lines break. Inputs are usually one element longer than a line, and substr() at the
 * computed end of that line must then find the break and the last element. The final test sends
 * two such texts through message boxes caught by a recorder.
 */
#include "platform/developer_displays.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "tests/support/recording_services.h"

namespace {

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(DeveloperText, HexBytesBreakEvery32) {
    std::vector<std::uint8_t> bytes(33);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    const std::string spaced = HexBytesText(bytes, true);
    EXPECT_EQ(spaced.substr(0, 9), "00 01 02 ");
    // 32 bytes of three characters each fill 96 positions; then comes the break, here a bare line
    // feed, and byte 32 as hex 20.
    EXPECT_EQ(spaced.substr(32 * 3), "\n20 ");
    EXPECT_EQ(HexBytesText(std::span(bytes).first(3), false), "000102");
    EXPECT_EQ(HexBytesText({}, true), "NULL buffer!");
}

TEST(DeveloperText, Values) {
    EXPECT_EQ(ValueText(255, true), "data = 0xFF");
    EXPECT_EQ(ValueText(-3, false), "data = -3");
    // Hex shows a negative value as its 32-bit two's complement pattern.
    EXPECT_EQ(ValueText(-1, true), "data = 0xFFFFFFFF");
}

TEST(DeveloperText, ArraysBreakByElementWidth) {
    const std::vector<std::uint8_t> bytes(33, 7);
    const std::vector<std::uint16_t> halves(17, 65535);
    const std::vector<std::uint32_t> words(9, 4000000000u);
    EXPECT_EQ(countOf(ArrayText(bytes), "\r\n"), 1u);
    // Each line covers 32 bytes of data: 32 bytes, 16 halves or 8 words. The offsets multiply that
    // count by the item's printed width with its blank, so "65535 " gives 16 * 6.
    EXPECT_EQ(ArrayText(bytes).substr(64), "\r\n7 ");
    EXPECT_EQ(ArrayText(halves).substr(16 * 6), "\r\n65535 ");
    EXPECT_EQ(ArrayText(words).substr(8 * 11), "\r\n4000000000 ");
}

TEST(DeveloperText, DoublesBreakAfterTheEighthThenEverySixteenth) {
    const std::vector<double> values(40, 1.5);
    const std::string text = DoublesText(values, false);
    const std::string item = "1.500000";
    ASSERT_EQ(text.find("\r\n"), 8 * item.size());
    // The second break follows 24 items, and the 2 accounts for the characters of the first break.
    // No blanks separate items when the flag is false.
    EXPECT_EQ(text.find("\r\n", 8 * item.size() + 2), 24 * item.size() + 2);
    EXPECT_EQ(countOf(text, "\r\n"), 3u);  // after the 8th, 24th and 40th
    EXPECT_EQ(DoublesText(std::vector<double>{-2.25}, true), "-2.250000 ");
}

TEST(DeveloperText, BitMarks) {
    const std::array<std::uint8_t, 4> bytes{0x00, 0x7F, 0x80, 0x81};
    EXPECT_EQ(BitsText(bytes, BitMarks::NonZero), "-+++");
    // Values below 0x80 give '>', 0x80 itself '.', and values above it '<'.
    EXPECT_EQ(BitsText(bytes, BitMarks::AroundMidpoint), ">>.<");
    const std::vector<std::uint8_t> many(129, 1);
    EXPECT_EQ(BitsText(many, BitMarks::NonZero), std::string(128, '+') + "\r\n+");
}

TEST(DeveloperText, Words) {
    const std::array<std::uint16_t, 2> words{0x00AB, 40000};
    EXPECT_EQ(WordsText(words, true, true), "00AB 9C40 ");
    // Decimal words are not padded, so 171 and 40000 run together when no blank is asked for; hex
    // words have four digits.
    EXPECT_EQ(WordsText(words, false, false), "17140000");
    const std::vector<std::uint16_t> many(17, 1);
    EXPECT_EQ(WordsText(many, false, true).substr(32), "\r\n1 ");
}

TEST(DeveloperText, ShowPutsTheTextInAMessageBox) {
    // Created before the Show calls so that their boxes are recorded, in the order shown.
    testing_support::RecordingPrompts prompts;
    ShowValue(16, true);
    ShowHexBytes({}, true);
    const auto boxes = prompts.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "data = 0x10");
    EXPECT_EQ(boxes[1], "NULL buffer!");
}

}  // namespace
