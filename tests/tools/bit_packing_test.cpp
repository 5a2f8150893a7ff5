/*
 * Checks PackGlyphRows against hand-worked bytes, one case for each cell layout. The glyph has two
 * rows: the upper holds one grey pixel that must stay clear, the lower holds the inked columns, so
 * a case also shows that rows are packed one after another.
 */
#include "tools/lcdgen/bit_packing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LayoutCase {
    const char* layout;
    int width;
    BitOrder order;
    std::vector<int> inkColumns;  // of the single row
    std::vector<std::uint8_t> row;
};

class LcdgenBitPacking : public testing::TestWithParam<LayoutCase> {};

TEST_P(LcdgenBitPacking, PacksARowInTheTablesLayout) {
    const LayoutCase& c = GetParam();
    GreyImage glyph(c.width, 2);
    for (const int x : c.inkColumns) glyph.at(x, 1) = 255;
    glyph.at(0, 0) = kInkThreshold - 1;  // grey below the threshold stays clear
    // The upper row must come out as zeros and take as many bytes as the lower one.
    std::vector<std::uint8_t> expected(c.row.size(), 0);
    expected.insert(expected.end(), c.row.begin(), c.row.end());
    EXPECT_EQ(PackGlyphRows(glyph, c.order), expected) << c.layout;
}

// With bit 0 left, column 11 is bit 3 of the second byte, 0x08. With bit 7 left, columns 16 and 19
// are bits 7 and 4 of the third byte: 0x80 + 0x10 = 0x90.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LcdgenBitPacking,
    testing::Values(LayoutCase{"6x12: bits 0..5, bit 0 left", 6, BitOrder::kLsbLeft, {0, 5}, {0x21}},
                    LayoutCase{"8x16: bit 7 left", 8, BitOrder::kMsbLeft, {0, 6}, {0x82}},
                    LayoutCase{"10x20: 8 + 2", 10, BitOrder::kLsbLeft, {1, 8, 9}, {0x02, 0x03}},
                    LayoutCase{"12x24: 8 + 4", 12, BitOrder::kLsbLeft, {7, 11}, {0x80, 0x08}},
                    LayoutCase{"16x24: 2 bytes bit 7 left", 16, BitOrder::kMsbLeft, {0, 15}, {0x80, 0x01}},
                    LayoutCase{"16x32: 2 bytes bit 0 left", 16, BitOrder::kLsbLeft, {0, 15}, {0x01, 0x80}},
                    LayoutCase{"24x28: 3 bytes bit 0 left", 24, BitOrder::kLsbLeft, {2, 16}, {0x04, 0x00, 0x01}},
                    LayoutCase{"32x46: 4 bytes bit 7 left", 32, BitOrder::kMsbLeft, {31}, {0x00, 0x00, 0x00, 0x01}},
                    LayoutCase{"GBK 20x20: 8 + 8 + 4, bits 7..4", 20, BitOrder::kMsbLeft, {16, 19}, {0x00, 0x00, 0x90}}));

}  // namespace
