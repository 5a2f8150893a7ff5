/*
 * These tests build edge lists with Capture, or load one from a fixture, and check the text,
 * messages and record count from DecodeOneWireCsv. The decoder turns the time between edges into
 * symbols, and thirteen of them make a record: the first two choose the start letter, the other
 * eleven are printed. Longer times clear the symbols, mark a record or break the text. The
 * messages end with a line telling whether anything was decoded.
 */
#include "workbench/developer/one_wire_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/workbench/developer/fixture_file.h"
#include "tests/workbench/developer/one_wire_capture.h"

namespace {

constexpr char kDiamond[] = "\xA1\xF4";

TEST(OneWireCsv, PulsesBecomeSymbolsAndRecords) {
    struct Case {
        const char* name;
        std::string csv;
        std::string text;
        std::vector<std::string> messages;
    };
    const std::string marked = std::string(kDiamond);
    // Start 01 prints S and 10 prints T; with 00 or 11 only the eleven symbols and the closing
    // mark appear. In the first case 0, 1, 0 and ten 1s give S01111111111. Capture's default high
    // of 30 us is no symbol, so only low times count unless a case sets the high. After the 48 us
    // high just twelve bits follow, because that pulse supplies the first symbol. At 1000 s a
    // float steps by about 61 us, so the 7 us case needs times kept in double.
    const Case cases[] = {
        {"7 us low is 0", Capture().bits("01").pulse(7).bits("1111111111").csv(), "<S01111111111>", {kOneWireDone}},
        {"20 us low is 1", Capture().bits("10").pulse(20).bits("0000000000").csv(), "<T10000000000>",
         {kOneWireDone}},
        {"23.5 us low is reported", Capture().bits("01").pulse(23.5).bits("00000000000").csv(), "<S00000000000>",
         {"Low tw:23.500000", kOneWireDone}},
        {"7 and 20 us highs are symbols too", Capture().pulse(7, 20).bits("11111111111").csv(), "<S11111111111>",
         {kOneWireDone}},
        {"40 us high clears the symbols", Capture().bits("11").pulse(20, 40).bits("1001010101010").csv(),
         "<T01010101010>", {kOneWireDone}},
        {"48 us high marks the record", Capture().pulse(7, 48).bits("100000000000").csv(),
         marked + "S00000000000" + marked + "\n", {kOneWireDone}},
        {"20000 us high is a separator", Capture().pulse(7, 20000).pulse(7, 40).bits("0100000000000").csv(),
         "\n//---------------------------------------\n<S00000000000>", {kOneWireDone}},
        {"low over 100 us ends the line", Capture().bits("01").pulse(150, 40).bits("0100000000000").csv(),
         "\n<S00000000000>", {kOneWireDone}},
        {"marked record of another start", Capture().pulse(7, 48).bits("011111111111").csv(),
         "11111111111" + marked + "\n", {"lllll", kOneWireDone}},
        {"plain record of another start", Capture().bits("1100000000000").csv(), "00000000000>",
         {"XXXXXXX", kOneWireDone}},
        {"7 us at 1000 s is still 0", Capture(1000.0).bits("01").pulse(7).bits("1111111111").csv(),
         "<S01111111111>", {kOneWireDone}},
        {"unscannable time is ignored", "x, 0\n" + Capture().bits("0100000000000").csv(), "<S00000000000>",
         {kOneWireDone}},
        {"a capture starting high at 0 s has no low time", "0.0000000, 1\r\n" + Capture().bits("0100000000000").csv(),
         "<S00000000000>", {kOneWireDone}},
        {"times in scientific notation", "1e+00, 0\n1.000007e+00, 1\n" + Capture(1.0001).bits("100000000000").csv(),
         "<S00000000000>", {kOneWireDone}},
        {"only the first unplaced low time has its message",
         Capture().pulse(30).pulse(31).pulse(32).bits("0100000000000").pulse(33).csv(), "<S00000000000>",
         {"Low tw:30.000000", "More low times not placed: 3", kOneWireDone}},
        {"only the first record of another start has its message",
         Capture().bits("1100000000000").bits("0000000000000").pulse(7, 48).bits("011111111111").csv(),
         "00000000000>00000000000>11111111111" + marked + "\n",
         {"XXXXXXX", "lllll", "More records without a start: 1", kOneWireDone}},
        {"separators and line ends are no record", Capture().pulse(7, 20000).bits("01").pulse(150).csv(),
         "\n//---------------------------------------\n\n", {kOneWireNothingDecoded}},
    };
    for (const Case& c : cases) {
        const OneWireDecoding out = DecodeOneWireCsv(c.csv);
        EXPECT_EQ(out.text, c.text) << c.name;
        EXPECT_EQ(out.messages, c.messages) << c.name;
        // Ties the count to the closing message; back() requires every case to list at least one
        // message.
        EXPECT_EQ(out.records > 0, c.messages.back() == kOneWireDone) << c.name;
    }
}

TEST(OneWireCsv, UartCaptureShowsEachKindOfUnplacedLineOnce) {
    // 115200 baud: its 8.7 us bits read as "0"s, its longer runs are no symbol at all.
    const OneWireDecoding out = DecodeOneWireCsv(DeveloperFixture("one_wire_uart.csv"));
    // Both records lack a start, so one has its message and the other is counted. The 43.402778 us
    // is five bit times of 8.68 us, and nine more low times could not be placed.
    EXPECT_EQ(out.records, 2u);
    EXPECT_EQ(out.messages, std::vector<std::string>({"Low tw:43.402778", "XXXXXXX", "More low times not placed: 9",
                                                      "More records without a start: 1", kOneWireDone}));
}

// Eleven bits, the 7 us low and the 7 us high make thirteen. A high time is known only at the next
// level-0 line, so the last pulse is needed to complete the record, and its own symbol must not
// push out an earlier one.
TEST(OneWireCsv, SymbolsPastThirteenAreDropped) {
    // A 7 us high adds the 13th symbol on a level-0 line; the 1 of the low after it is dropped.
    const std::string csv = Capture().bits("01000000000").pulse(7, 7).pulse(20).csv();
    EXPECT_EQ(DecodeOneWireCsv(csv).text, "<S00000000000>");
}

}  // namespace
