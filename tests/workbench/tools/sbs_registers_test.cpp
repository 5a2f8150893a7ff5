/*
 * Checks the battery register code without a battery: the formatter on registers built here by
 * hand, then the rows and lookups of the register table itself, then the rows the battery page
 * lists. The formatter cases pair raw bytes with the exact text. The table checks fix the order of
 * its rows, since a lookup stops at the first match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_order.h"
#include "workbench/tools/battery_operations.h"
#include "workbench/tools/sbs_registers.h"

namespace {

SBS_REGISTER withFormat(std::uint8_t format, std::vector<std::uint8_t> bytes) {
    // The copy below has no bound check, so the bytes must fit in the register's data; the longest
    // case here has 36.
    SBS_REGISTER reg{1, 0, 0, 0, 0, format, "", "", {}};
    std::copy(bytes.begin(), bytes.end(), reg.data.begin());
    return reg;
}

TEST(FormatSbsValue, EachFormatShowsItsBytes) {
    struct Case {
        std::uint8_t format;
        std::vector<std::uint8_t> bytes;
        std::string text;
    };
    // Byte 0 is a count in the block formats. Counts of 40 and 200 both give 33 bytes, and 200
    // would be negative as a signed byte.
    std::vector<std::uint8_t> longText(36, 'a');
    longText[0] = 40;  // more than the 33 bytes that follow
    std::vector<std::uint8_t> longHex(36, 0xAB);
    longHex[0] = 200;
    // Words are little-endian: 0x9E, 0xFE is 0xFE9E, -354 in format 1 and 65182 in format 6.
    // Format 4 keeps the byte order, format 5 reverses it.
    const Case cases[] = {
        {0, {0xA5, 0x0B}, " 25"},  // 2981 = 298.1 K
        {0, {0x8C, 0x0A}, " -3"},  // 2700
        {1, {0x9E, 0xFE}, "-354"},
        {2, {4, 0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
        {3, {4, 0x10, 0x00, 0xF6, 0xFF}, "16  -10"},
        {4, {0xC0, 0x01}, "C001"},
        {5, {4, 0x78, 0x56, 0x34, 0x12}, "12345678"},
        {6, {0x9E, 0xFE}, "65182"},
        {7, {4, 0x01, 0x00, 0x00, 0x00}, "1"},
        {8, {3, 'a', 'b', 'c', 'd'}, "abc"},
        {8, {5, 'a', 0, 'c', 'd', 'e'}, "a"},
        {8, longText, std::string(33, 'a')},
        {9, {2, 0x0F, 0xA0, 0xFF}, "0FA0"},
        {9, longHex, [] {
             std::string s;
             for (int i = 0; i < 33; ++i) s += "AB";
             return s;
         }()},
        {10, {1, 2, 3}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSbsValue(withFormat(c.format, c.bytes)), c.text) << "format " << int(c.format);
    }
}

TEST(SbsRegisterTable, HoldsItsRowsWithTheFirstMatchFirst) {
    // The row just past the count carries the end marker, so the array holds one row more than the
    // count.
    EXPECT_EQ(g_SbsRegisters[kSbsRegisterCount].marker, -1);
    EXPECT_EQ(g_SbsRegisters[kSbsRegisterCount - 1].command, 0x73);
    EXPECT_EQ(g_SbsRegisters[kSbsRegisterCount - 1].subIndex, 7);
    const SBS_REGISTER* r65 = FindSbsRegister(0x65, 0);
    ASSERT_NE(r65, nullptr);
    EXPECT_EQ(r65->accessKind, 0) << "the word row before the indexed run";
    EXPECT_EQ(FindSbsRegister(0x65, 15)->accessKind, 4);
    EXPECT_EQ(FindSbsRegister(0xC6, 0)->displayFormat, 1);
    EXPECT_EQ(FindSbsRegister(0x30, 0), nullptr);
    EXPECT_EQ(FindSbsRegisterAnyIndex(0x73)->subIndex, 0);
}

TEST(BatteryList, SixRowsInOrder) {
    const auto rows = BatteryListRows();
    // A wrong size ends the test here, before the loop indexes the arrays of six.
    ASSERT_EQ(rows.size(), 6u);
    const char* ids[] = {"08", "09", "0D", "0F", "10", "17"};
    const char* names[] = {"Temperature", "Voltage", "RelativeStateOfCharge", "RemainingCapacity", "FullChargeCapacity",
                           "CycleCount"};
    const char* units[] = {" C", "mV", " %", "mAH", "mAH", "Times"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, ids[i]);
        EXPECT_EQ(rows[i].name, names[i]);
        EXPECT_EQ(rows[i].unit, units[i]);
    }
}

}  // namespace
