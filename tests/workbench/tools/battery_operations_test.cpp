#include <gtest/gtest.h>

#include <string>

#include "base/byte_order.h"
#include "base/checksums.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/battery_operations.h"

namespace {

using tool_testing::ToolBench;

TEST(BatteryRefresh, ReadsAndFormatsEveryRowAndKeepsFailedOnes) {
    ToolBench b;
    b.battery.inject(sim::BatteryFault::NoReply);
    const auto texts = RefreshBatteryList(*b.box);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_FALSE(texts[0]) << "the temperature read failed";
    EXPECT_EQ(texts[1], "12600");
    EXPECT_EQ(texts[5], "42");
    EXPECT_EQ(RefreshBatteryList(*b.box)[0], " 25");
}

TEST(BatteryCommandCode, ParsesAndSteps) {
    EXPECT_EQ(ParseCommandCode("0x16"), 0x16);
    EXPECT_EQ(ParseCommandCode("FF"), 0xFF);
    EXPECT_FALSE(ParseCommandCode("100"));
    EXPECT_FALSE(ParseCommandCode("zz"));
    const struct {
        const char* text;
        int step;
        const char* result;
    } steps[] = {{"00", -1, "00"}, {"ff", 1, "ff"}, {"0a", 1, "0b"}, {"0x10", -1, "0f"}, {"A0", 1, "a1"}, {"?", 1, "?"}};
    for (const auto& s : steps) EXPECT_EQ(StepCommandCode(s.text, s.step), s.result) << s.text;
}

TEST(BatteryRx, ReadsByTheRegistersAccessKind) {
    ToolBench b;
    EXPECT_EQ(BatteryRx(*b.box, "0x16"), "c0 00 ") << "a word";
    EXPECT_EQ(BatteryRx(*b.box, "20"), "4b 65 73 74 72 69 6e ") << "a counted block: Kestrin";
    b.battery.setBlock(0x30, {9, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(BatteryRx(*b.box, "30"), "01 02 03 04 05 06 07 08 \r\n09 ") << "no row: a counted block";
    b.usb.clearTrace();
    EXPECT_FALSE(BatteryRx(*b.box, "83")) << "kind 5";
    EXPECT_TRUE(b.usb.trace().empty());
    EXPECT_TRUE(b.boxTexts().empty());
}

TEST(BatteryRx, RefusesBadCountsAndFailedReadsWithTheirTexts) {
    ToolBench b;
    b.battery.setBlock(0x31, {0});
    EXPECT_FALSE(BatteryRx(*b.box, "31"));
    b.battery.setBlock(0x32, {5, 1, 2, 3, 4, 5});
    b.battery.inject(sim::BatteryFault::CountByte, 40);
    EXPECT_FALSE(BatteryRx(*b.box, "32"));
    b.battery.inject(sim::BatteryFault::NoReply);
    EXPECT_FALSE(BatteryRx(*b.box, "16"));
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"len is not correct!", "len is not correct!", "I2C receive failed!"}));
    b.box->OpenBulkLink(false);
    EXPECT_FALSE(BatteryRx(*b.box, "16"));
    EXPECT_EQ(b.boxTexts().back(), "Box is not online");
}

TEST(BatteryTx, SendsTheHexBytesAndTheirPec) {
    ToolBench b;
    b.usb.clearTrace();
    EXPECT_EQ(BatteryTx(*b.box, "3A", "0x20, 0x01\r\n"), 0);
    ASSERT_EQ(b.battery.writes().size(), 1u);
    EXPECT_EQ(b.battery.writes()[0].first, 0x3A);
    EXPECT_EQ(b.battery.writes()[0].second, (std::vector<std::uint8_t>{0x20, 0x01}));
    const auto packet = b.usb.trace().front().bytes;
    EXPECT_EQ(ReadU32Le(&packet[16]), 3u);
    const std::uint8_t covered[] = {0x16, 0x3A, 0x20, 0x01};
    EXPECT_EQ(packet[30], Crc8Table(covered));

    b.usb.clearTrace();
    EXPECT_EQ(BatteryTx(*b.box, "3A", "0x2g"), -1) << "not hex";
    EXPECT_EQ(BatteryTx(*b.box, "3A", std::string(72, '1')), -1) << "36 bytes leave no room for the PEC";
    EXPECT_EQ(BatteryTx(*b.box, "1FF", "01"), -1) << "no such code";
    EXPECT_TRUE(b.usb.trace().empty());
    EXPECT_EQ(BatteryTx(*b.box, "3A", std::string(70, '1')), 0) << "35 bytes and the PEC";
}

}  // namespace
