/*
 * Checks the two steps that lead from a number or text to a line format. ComPortSettingsText turns
 * a table index or a plain rate into text, and ParseComSettings turns such text into a
 * ComLineFormat or refuses it. The table itself is run through the parser, which ties the two
 * together.
 */
#include "link/com_port_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ComPortSettings, IndexPicksTheTableEntryAndAnyOtherValueIsARate) {
    struct Case {
        int index;
        const char* text;
    };
    // 14 still picks a table entry, 812500, while 15 is read as a rate of 15 baud.
    const Case cases[] = {
        {0, "115200,n,8,1"}, {1, "921600,n,8,1"}, {4, "115200,n,8,1"}, {13, "110,n,8,1"},
        {14, "812500,n,8,1"}, {15, "15,n,8,1"},   {250000, "250000,n,8,1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ComPortSettingsText(c.index), c.text) << c.index;
}

TEST(ComPortSettings, EveryTableEntryParsesToEightBitsNoParityOneStop) {
    for (std::string_view text : g_ComPortSettings) {
        const auto format = ParseComSettings(text);
        ASSERT_TRUE(format.has_value()) << text;
        // The digits before the first comma are the expected rate, so a new table entry is checked
        // without a second list to keep up to date.
        EXPECT_EQ(std::to_string(format->baudRate), text.substr(0, text.find(','))) << text;
        EXPECT_EQ(format->dataBits, 8) << text;
        EXPECT_EQ(format->parity, ComParity::None) << text;
        EXPECT_EQ(format->stopBits, ComStopBits::One) << text;
    }
}

TEST(ComPortSettings, GoodTextsParseToTheirFormat) {
    struct Case {
        const char* text;
        ComLineFormat format;
    };
    // Blanks around a field and either letter case are accepted, and 4294967295 is the largest
    // rate that 32 bits hold.
    const Case cases[] = {
        {"9600,e,7,2", {9600, 7, ComParity::Even, ComStopBits::Two}},
        {" 1200 , O ,5, 1.5 ", {1200, 5, ComParity::Odd, ComStopBits::OnePointFive}},
        {"250000,M,8,1", {250000, 8, ComParity::Mark, ComStopBits::One}},
        {"110,s,6,1", {110, 6, ComParity::Space, ComStopBits::One}},
        {"4294967295,N,8,2", {4294967295U, 8, ComParity::None, ComStopBits::Two}},
    };
    for (const Case& c : cases) {
        const auto format = ParseComSettings(c.text);
        ASSERT_TRUE(format.has_value()) << c.text;
        EXPECT_EQ(*format, c.format) << c.text;
    }
}

TEST(ComPortSettings, BadTextsAreRefused) {
    // Matching by value is not enough: 08 is refused although it equals 8, and so are signs, hex
    // digits and blanks inside a number.
    const char* const cases[] = {
        "",
        "9600",
        "9600,n,8",
        "9600,n,8,1,",
        ",n,8,1",
        "0,n,8,1",            // no rate
        "-9600,n,8,1",
        "+9600,n,8,1",
        "0x10,n,8,1",
        "96 00,n,8,1",
        "4294967296,n,8,1",   // does not fit 32 bits
        "9600,x,8,1",
        "9600,nn,8,1",
        "9600,,8,1",
        "9600,n,9,1",
        "9600,n,4,1",
        "9600,n,08,1",
        "9600,n,8,3",
        "9600,n,8,1x",
        "9600,n,8,1.5",       // 1.5 stop bits need 5 data bits
        "9600,n,5,2",         // and 2 stop bits more than 5
        "baud=9600 parity=N data=8 stop=1",
    };
    for (const char* text : cases) EXPECT_FALSE(ParseComSettings(text).has_value()) << text;
}

}  // namespace
