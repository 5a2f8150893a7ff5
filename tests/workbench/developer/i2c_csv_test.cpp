/*
 * These tests feed analyser CSV text to DecodeI2cCsv and compare the returned log text and
 * transfer count, then feed log text to RebuildI2cImages and check the two byte images it yields.
 * One test chains both steps, and the bounds test writes its log lines by hand through write20.
 * The expected strings therefore fix the log format that the second step has to parse.
 */
#include "workbench/developer/i2c_csv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/workbench/developer/fixture_file.h"

namespace {

// Kept apart from the address because a hex escape takes in all hex digits that follow: "\xBE20"
// in one literal would be a single escape.
const std::string kOpen = "\xA1\xBE";
const std::string kClose = "\xA1\xBF";

std::string tag(const char* address) { return kOpen + address + kClose; }

TEST(I2cCsv, EachLineKindGoesIntoTheLog) {
    const std::string csv =
        "Time [s],Analyzer Name,Decoded Protocol Result\r\n"
        "0.001,I2C,Setup Write to [0x20] + ACK\r\n"
        "0.002,I2C,0x20 + ACK\r\n"
        "0.003,I2C,0x1 + ACK\r\n"
        "x.004,I2C,0x77 + ACK\r\n"
        "0.005,I2C,Setup Read to [0x21] + ACK\r\n"
        "0.006,I2C,0x5A + NAK\r\n"
        "0.010,7,0x30,0x11,Write,ACK\r\n"
        "0.011,8,0x30,0x12,Write,ACK\r\n"
        "0.012,9,0xZZ,0x13,Write,ACK\r\n"
        "0.013,10,0x20,0x44,Write,ACK\r\n";
    const I2cLog log = DecodeI2cCsv(csv);
    // 0x1 is padded to 01, and the byte answered with NAK is still logged. The row with time x.004
    // and the one with address 0xZZ add nothing. A table row opens a line only when its address
    // changes, so 0x12 to the current 0x30 leaves no trace.
    EXPECT_EQ(log.text, "\n" + tag("20") + "-> 20 01" + "\n" + tag("21") + "<- 5A" + "\n" + tag("30") + "->11 " +
                            "\n" + tag("20") + "->44 ");
    // Two setup rows plus the two address changes, to 0x30 and back to 0x20.
    EXPECT_EQ(log.transfers, 4u);
}

TEST(I2cCsv, ExportsWithNoRecognisedTransfer) {
    struct Case {
        const char* name;
        std::string csv;
        std::string text;
    };
    // Both fixtures expect the same result as empty input, so only the failure raised in
    // DeveloperFixture tells a missing file from a correct decode.
    const Case cases[] = {
        {"fixture with ISO-8601 times", DeveloperFixture("i2c_iso_times.csv"), ""},
        {"fixture in table form", DeveloperFixture("i2c_table_export.csv"), ""},
        {"data bytes without a start", "0.1,I2C,0x20 + ACK\r\n0.2,I2C,0x01 + ACK\r\n", " 20 01"},
        {"write to the address already current", "0.1,1,0x00,0x11,Write,ACK\n", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        const I2cLog log = DecodeI2cCsv(c.csv);
        EXPECT_EQ(log.transfers, 0u) << c.name;
        EXPECT_EQ(log.text, c.text) << c.name;
    }
}

TEST(I2cCsv, LoggedWriteToDevice20FillsImageA) {
    const std::string csv =
        "0.1,I2C,Setup Write to [0x20] + ACK\n0.2,I2C,0x20 + ACK\n0.3,I2C,0x10 + ACK\n"
        "0.4,I2C,0xAA + ACK\n0.5,I2C,0xBB + ACK\n";
    const I2cImages images = RebuildI2cImages(DecodeI2cCsv(csv).text);
    // Bytes 20 10 give offset 0x010, so AA and BB land at 16 and 17 and the gap before them is
    // zero.
    std::vector<std::uint8_t> expected(18, 0);
    expected[16] = 0xAA;
    expected[17] = 0xBB;
    EXPECT_EQ(images.imageA, expected);
    EXPECT_TRUE(images.imageB.empty());
}

std::string write20(const std::string& bytes) { return tag("20") + "-> " + bytes + "\r\n"; }

// Joins with single spaces and none at the ends: blockData(3, "5C") gives "5C 5C 5C".
std::string blockData(int count, const char* byte) {
    std::string out;
    for (int i = 0; i < count; ++i) out += std::string(i ? " " : "") + byte;
    return out;
}

TEST(I2cCsv, ImageLengthsAndBounds) {
    struct Case {
        const char* name;
        std::string log;
        std::size_t lengthA, lengthB;
    };
    // E0 02 05 selects block 5, so 64 bytes fill 320 to 383 and the length is 384. A bad
    // character, a lone digit or too many bytes discards the whole line. The checks below pick
    // cases 0, 4 and 5 by index, so keep their positions.
    const Case cases[] = {
        {"block write fills image B", write20("E0 02 05") + write20("E0 04") + write20(blockData(64, "5C")), 0, 384},
        {"short block only extends the length", write20("E0 02 01") + write20("E0 04") + write20("01 02"), 0, 66},
        {"select without E0 04 is dropped", write20("E0 02 05") + write20("E0 05") + write20(blockData(64, "5C")), 0,
         0},
        {"block past 0x27F is dropped", write20("E0 02 80") + write20("E0 04") + write20(blockData(64, "5C")), 0, 0},
        {"later, lower record keeps the length", write20("21 00 01 02 03 04") + write20("20 10 05 06"), 0x104, 0},
        {"bytes past image A are dropped", write20("2F FE 01 02 03 04"), 4096, 0},
        {"more than 256 bytes in a line", write20("20 00 " + blockData(257, "01")), 0, 0},
        {"stray character", write20("20 00 01 0G"), 0, 0},
        {"short line", write20("20 00 1"), 0, 0},
        {"another device", tag("21") + "-> 20 00 01 02\n", 0, 0},
    };
    for (const Case& c : cases) {
        const I2cImages images = RebuildI2cImages(c.log);
        EXPECT_EQ(images.imageA.size(), c.lengthA) << c.name;
        EXPECT_EQ(images.imageB.size(), c.lengthB) << c.name;
    }

    const I2cImages block = RebuildI2cImages(cases[0].log);
    EXPECT_EQ(block.imageB[319], 0);
    EXPECT_EQ(block.imageB[320], 0x5C);
    EXPECT_EQ(block.imageB[383], 0x5C);
    const I2cImages lower = RebuildI2cImages(cases[4].log);
    EXPECT_EQ(lower.imageA[0x100], 0x01);
    EXPECT_EQ(lower.imageA[0x10], 0x05);
    // 2F FE is offset 4094, so only 01 and 02 of the four bytes fit.
    EXPECT_EQ(RebuildI2cImages(cases[5].log).imageA[4095], 0x02);
}

}  // namespace
