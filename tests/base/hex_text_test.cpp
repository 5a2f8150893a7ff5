/*
 * Checks conversions between hex text and bytes, and a few small text helpers. The three parsers
 * differ in strictness: HexTextToBytes strips blanks and tabs, HexTokensToBytes splits at
 * separators and names a bad token, and HexPairsToBytes wants upper case pairs without gaps. Two
 * of them report failure as -1, the token parser through badToken and ok().
 */
#include "base/hex_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(HexText, TextToBytesSkipsBlanksAndTabsAndTakesEitherCase) {
    std::array<std::uint8_t, 8> out{};
    ASSERT_EQ(HexTextToBytes(out, "0a 1B\tff"), 3);
    EXPECT_EQ(out[0], 0x0A);
    EXPECT_EQ(out[1], 0x1B);
    EXPECT_EQ(out[2], 0xFF);
}

TEST(HexText, ConvertersRejectBadDigitsAndOverflow) {
    struct Case {
        const char* text;
        std::size_t capacity;
        int expected;
    };
    // Capacity is checked against the bytes produced: three pairs into two bytes give -1. A single
    // digit left at the end is dropped without an error, so "012" counts as one byte.
    const Case cases[] = {
        {"0102", 2, 2},
        {"010203", 2, -1},   // one byte too many
        {"01G2", 4, -1},
        {"01\r\n02", 4, -1},  // only blanks and tabs are removed
        {"012", 4, 1},       // a lone last digit is not a byte
        {"", 4, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> out(c.capacity, 0xEE);
        EXPECT_EQ(HexTextToBytes(out, c.text), c.expected) << c.text;
        EXPECT_EQ(out.size(), c.capacity);
    }
}

TEST(HexText, TokensAreOneByteEachOrNameTheFirstBadOne) {
    struct Case {
        const char* text;
        std::vector<std::uint8_t> bytes;
        const char* badToken;
    };
    // Blanks, tabs, commas and line ends separate tokens, and runs of them count as one. A token
    // is one or two digits after at most one 0x or 0X. A bad token discards the good bytes before
    // it: "01 123 45" yields no bytes and names "123". A semicolon is no separator, so "01;02" is
    // bad as a whole.
    const Case cases[] = {
        {"1 2 3", {0x01, 0x02, 0x03}, ""},
        {"20 01 5", {0x20, 0x01, 0x05}, ""},
        {"0x20, 0x01\r\n", {0x20, 0x01}, ""},
        {"\tFf,,0Xa\n\r 00", {0xFF, 0x0A, 0x00}, ""},
        {"", {}, ""},
        {" ,\r\n", {}, ""},
        {"2g", {}, "2g"},
        {"01 123 45", {}, "123"},
        {"0x", {}, "0x"},
        {"0x123", {}, "0x123"},
        {"0x0x1", {}, "0x0x1"},
        {"x1", {}, "x1"},
        {"01;02", {}, "01;02"},
        {"01 \xA1\xBE", {}, "\xA1\xBE"},
    };
    for (const Case& c : cases) {
        const HexTokenBytes parsed = HexTokensToBytes(c.text);
        EXPECT_EQ(parsed.bytes, c.bytes) << c.text;
        EXPECT_EQ(parsed.badToken, c.badToken) << c.text;
        EXPECT_EQ(parsed.ok(), std::string(c.badToken).empty()) << c.text;
    }
}

TEST(HexText, PairsTakeUpperCaseOnlyAndStopAtCountOrZero) {
    std::array<std::uint8_t, 4> out{};
    // The count is in pairs, so C3 is left unread.
    EXPECT_EQ(HexPairsToBytes(out, "A1B2C3", 2), 2);
    EXPECT_EQ(out[1], 0xB2);
    EXPECT_EQ(HexPairsToBytes(out, "a1", 1), -1);
    // The explicit length 5 keeps the zero inside the string; parsing ends there with one byte,
    // short of the two asked for, and that is not an error.
    EXPECT_EQ(HexPairsToBytes(out, std::string("A1\0B2", 5), 2), 1);
    // Five pairs do not fit the four-byte buffer.
    EXPECT_EQ(HexPairsToBytes(out, "0102030405", 5), -1);
}

TEST(HexText, BytesToText) {
    const std::array<std::uint8_t, 4> bytes{0x00, 0xAB, 0x7F, 0x10};
    // Each byte takes three characters, so a width of 6 breaks after every second byte, also after
    // the last one.
    EXPECT_EQ(BytesToHexText(bytes, 6), "00 ab \r\n7f 10 \r\n");
    EXPECT_EQ(BytesToHexText(bytes, 100), "00 ab 7f 10 ");
    EXPECT_EQ(BytesToHexUpper(bytes, true), "00 AB 7F 10 ");
    EXPECT_EQ(BytesToHexUpper(bytes, false), "00AB7F10");
}

TEST(HexText, PrintableTextStopsAtZero) {
    const std::array<std::uint8_t, 7> bytes{'O', 0x07, 'k', 0x7F, ' ', 0x00, 'x'};
    // The control bytes 0x07 and 0x7F are left out, the blank is kept, and the 'x' behind the zero
    // is never reached.
    EXPECT_EQ(PrintableText(bytes), "Ok ");
}

TEST(HexText, CopyTextIsBoundedAndTerminated) {
    std::array<char, 4> out{'x', 'x', 'x', 'x'};
    // Returns the number of characters copied, 3 of 6 here, as the fourth place holds the
    // terminator. An empty target has no room even for that and gives 0.
    EXPECT_EQ(CopyText(out, "abcdef"), 3u);
    EXPECT_EQ(std::string(out.data()), "abc");
    EXPECT_EQ(CopyText(std::span<char>(), "abc"), 0u);
}

TEST(HexText, AllBytesEqual) {
    const std::array<std::uint8_t, 3> same{5, 5, 5};
    // The odd byte comes last, so a check that stopped early would miss it.
    const std::array<std::uint8_t, 3> mixed{5, 5, 6};
    EXPECT_TRUE(AllBytesEqual(same, 5));
    EXPECT_FALSE(AllBytesEqual(mixed, 5));
}

}  // namespace

namespace {

TEST(HexText, DigitValueTakesEitherCaseAndRefusesTheRest) {
    // The last case is negative where char is signed, and must be refused like any other character
    // that is not a digit.
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', -1}, {' ', -1}, {'\xA1', -1}};
    for (const auto& [c, value] : cases) EXPECT_EQ(HexDigitValue(c), value) << c;
}

}  // namespace
