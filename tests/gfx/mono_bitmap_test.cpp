/*
 * Draws one-bit bitmaps and checks them as text, 'F' for the fore colour, 'B' for the back colour
 * and '.' for neither. Opaque drawing paints clear bits too and ignores the orientation, whereas
 * transparent drawing plots the set bits alone, at positions the orientation chooses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lcd/colour.h"
#include "gfx/mono_bitmap_565.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"
#include "tests/support/font_fixture.h"

namespace {

constexpr COLORREF kFore = Rgb565ToColorref(0xF800);
constexpr COLORREF kBack = Rgb565ToColorref(0x001F);

// 16 x 2, bit 7 leftmost: pixel (0, 0) and pixel (14, 1); no mirror or flip maps it onto itself.
const std::vector<std::uint8_t> kBitmap = {16, 0, 2, 0, 0x80, 0x00, 0x00, 0x02};

using MonoBitmap565 = testing_support::FontFixture;

std::vector<std::string> Rows(std::vector<std::pair<int, int>> set, char clear) {
    std::vector<std::string> rows(2, std::string(16, clear));
    for (const auto& [col, row] : set) rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = 'F';
    return rows;
}

TEST_F(MonoBitmap565, OpaqueStreamsStoredOrderWhateverTheOrientation) {
    for (const std::uint8_t orientation : {0, 3}) {
        canvas.clear(0x00FFFFFF);
        GfxMono565(5, 7, kBitmap.data(), 0, orientation);
        EXPECT_EQ(picture(5, 7, 16, 2, kFore, kBack), Rows({{0, 0}, {14, 1}}, 'B'));
        // The pixels just past the right edge, 5 + 16 = 21, and just below the last row, 7 + 2 =
        // 9, stay untouched.
        EXPECT_EQ(at(21, 7, kFore, kBack), '.');
        EXPECT_EQ(at(5, 9, kFore, kBack), '.');
    }
}

struct OrientationCase {
    std::uint8_t orientation;
    std::vector<std::pair<int, int>> set;
};

class MonoOrientation565 : public MonoBitmap565, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(MonoOrientation565, TransparentPlotsSetBitsByOrientation) {
    const OrientationCase& k = GetParam();
    GfxMono565(5, 7, kBitmap.data(), 1, k.orientation);
    EXPECT_EQ(picture(5, 7, 16, 2, kFore, kBack), Rows(k.set, '.'));
}

// Orientation 1 mirrors the columns, 15 - 14 = 1; 2 swaps the rows; 3 does both; 4 and 9 plot
// nothing.
INSTANTIATE_TEST_SUITE_P(Orientations, MonoOrientation565,
                         ::testing::Values(OrientationCase{0, {{0, 0}, {14, 1}}}, OrientationCase{1, {{15, 0}, {1, 1}}},
                                           OrientationCase{2, {{0, 1}, {14, 0}}}, OrientationCase{3, {{15, 1}, {1, 0}}},
                                           OrientationCase{4, {}}, OrientationCase{9, {}}),
                         [](const auto& p) { return "Orientation" + std::to_string(p.param.orientation); });

TEST_F(MonoBitmap565, ReadsTheLittleEndianHeader) {
    // The width bytes 0x08, 0x01 make 0x0108 = 264; the other byte order would give 2049. No rows
    // follow, so view.rows is one past the end, fit for comparison but not for reading.
    const std::vector<std::uint8_t> wide = {0x08, 0x01, 0x03, 0x00};
    const MonoBitmapView view = ReadMonoBitmap(wide.data());
    EXPECT_EQ(view.width, 264);
    EXPECT_EQ(view.height, 3);
    EXPECT_EQ(view.rows, wide.data() + 4);
}

}  // namespace
