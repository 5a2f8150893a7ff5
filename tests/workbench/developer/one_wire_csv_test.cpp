#include "workbench/developer/one_wire_csv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr char kDiamond[] = "\xA1\xF4";

// An edge list as the analyser exports it: a level-0 line, the low time, a level-1 line and
// the high time for every pulse.
class Capture {
public:
    explicit Capture(double start = 1.0) : t_(start) {}

    Capture& pulse(double lowUs, double highUs = 30) {
        edge(0);
        t_ += lowUs * 1e-6;
        edge(1);
        t_ += highUs * 1e-6;
        return *this;
    }

    Capture& bits(const std::string& symbols) {
        for (char s : symbols) pulse(s == '0' ? 7 : 20);
        return *this;
    }

    const std::string& csv() const { return csv_; }

private:
    void edge(int level) {
        char line[64];
        std::snprintf(line, sizeof line, "%.7f, %d\r\n", t_, level);
        csv_ += line;
    }

    double t_;
    std::string csv_;
};

TEST(OneWireCsv, PulsesBecomeSymbolsAndRecords) {
    struct Case {
        const char* name;
        std::string csv;
        std::string text;
        std::vector<std::string> messages;
    };
    const std::string marked = std::string(kDiamond);
    const Case cases[] = {
        {"7 us low is 0", Capture().bits("01").pulse(7).bits("1111111111").csv(), "<S01111111111>", {}},
        {"20 us low is 1", Capture().bits("10").pulse(20).bits("0000000000").csv(), "<T10000000000>", {}},
        {"23.5 us low is reported", Capture().bits("01").pulse(23.5).bits("00000000000").csv(), "<S00000000000>",
         {"Low tw:23.500000"}},
        {"7 and 20 us highs are symbols too", Capture().pulse(7, 20).bits("11111111111").csv(), "<S11111111111>", {}},
        {"40 us high clears the symbols", Capture().bits("11").pulse(20, 40).bits("1001010101010").csv(),
         "<T01010101010>", {}},
        {"48 us high marks the record", Capture().pulse(7, 48).bits("100000000000").csv(),
         marked + "S00000000000" + marked + "\n", {}},
        {"20000 us high is a separator", Capture().pulse(7, 20000).pulse(7).csv(),
         "\n//---------------------------------------\n", {}},
        {"low over 100 us ends the line", Capture().bits("01").pulse(150).csv(), "\n", {}},
        {"marked record of another start", Capture().pulse(7, 48).bits("011111111111").csv(),
         "11111111111" + marked + "\n", {"lllll"}},
        {"plain record of another start", Capture().bits("1100000000000").csv(), "00000000000>", {"XXXXXXX"}},
        {"7 us at 1000 s is still 0", Capture(1000.0).bits("01").pulse(7).bits("1111111111").csv(),
         "<S01111111111>", {}},
        {"unscannable time is ignored", "x, 0\n" + Capture().bits("0100000000000").csv(), "<S00000000000>", {}},
    };
    for (const Case& c : cases) {
        const OneWireDecoding out = DecodeOneWireCsv(c.csv);
        EXPECT_EQ(out.text, c.text) << c.name;
        std::vector<std::string> messages = c.messages;
        messages.push_back("okla");
        EXPECT_EQ(out.messages, messages) << c.name;
    }
}

TEST(OneWireCsv, SymbolsPastThirteenAreDropped) {
    // A 7 us high adds the 13th symbol on a level-0 line; the 1 of the low after it is dropped.
    const std::string csv = Capture().bits("01000000000").pulse(7, 7).pulse(20).csv();
    EXPECT_EQ(DecodeOneWireCsv(csv).text, "<S00000000000>");
}

}  // namespace
