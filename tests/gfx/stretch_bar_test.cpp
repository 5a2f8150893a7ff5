/*
 * Checks a bar that is stretched to any width from one 16-pixel record, with an optional caption.
 * The record's columns carry the numbers 1 to 16 as colours, so each pixel on the panel tells
 * which source column it came from. Row reads the bar back for comparison with joined caps and
 * middles. The caption tests also look at the global text state that the call leaves behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lcd/colour.h"
#include "gfx/font_tables.h"
#include "lcd/panel.h"
#include "gfx/stretch_bar_565.h"
#include "gfx/text_state.h"
#include "tests/support/font_fixture.h"
#include "tests/support/packed_record.h"

namespace {

using testing_support::AsciiIndex;

constexpr std::uint16_t kUntouched = 0xFFFF;  // what a white pixel reads as

// A 16 x 1 RGB565 record whose column c holds the colour c + 1.
std::vector<std::uint8_t> NumberedBar() {
    // Colours start at 1 so that no column is black, and none equals the white of an untouched
    // pixel.
    std::vector<std::uint16_t> pixels;
    for (std::uint16_t c = 0; c < 16; ++c) pixels.push_back(static_cast<std::uint16_t>(c + 1));
    return testing_support::PackRecord565(16, 1, pixels);
}

class StretchBar565 : public testing_support::FontFixture {
protected:
    std::vector<std::uint16_t> Row(int x, int y, int w) const {
        std::vector<std::uint16_t> row;
        for (int c = 0; c < w; ++c)
            row.push_back(LcdRead565(static_cast<std::uint16_t>(x + c), static_cast<std::uint16_t>(y)));
        return row;
    }
};

const std::vector<std::uint16_t> kLeftCap = {1, 2, 3, 4, 5, 6, 7, 8};
// The right cap is the left one mirrored, not a part of its own in the record.
const std::vector<std::uint16_t> kRightCap = {8, 7, 6, 5, 4, 3, 2, 1};
// Columns 8 to 15 of the record, repeated between the caps.
const std::vector<std::uint16_t> kMiddle = {9, 10, 11, 12, 13, 14, 15, 16};

std::vector<std::uint16_t> Join(std::initializer_list<std::vector<std::uint16_t>> parts) {
    std::vector<std::uint16_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct BarCase {
    std::uint16_t width;
    std::vector<std::uint16_t> row;  // the bar and one pixel right of it
};

class StretchBarSegments : public StretchBar565, public ::testing::WithParamInterface<BarCase> {};

// The caps take 16 pixels and the rest is divided by 8, rounding down. Width 40 has (40 - 16) / 8
// = 3 middles. Width 23 has 7 pixels left, too few for one, so they stay untouched while the right
// cap still ends at the bar's edge.
TEST_P(StretchBarSegments, MiddleSegmentsAreWholeEighthsOfTheRest) {
    const BarCase& k = GetParam();
    const auto record = NumberedBar();
    GfxStretchBar565(40, 60, k.width, record.data(), nullptr);
    EXPECT_EQ(Row(40, 60, static_cast<int>(k.row.size())), k.row);
}

const std::vector<std::uint16_t> kGap(7, kUntouched);

INSTANTIATE_TEST_SUITE_P(
    Widths, StretchBarSegments,
    ::testing::Values(BarCase{16, Join({kLeftCap, kRightCap, {kUntouched}})},
                      BarCase{23, Join({kLeftCap, kGap, kRightCap, {kUntouched}})},
                      BarCase{24, Join({kLeftCap, kMiddle, kRightCap, {kUntouched}})},
                      BarCase{40, Join({kLeftCap, kMiddle, kMiddle, kMiddle, kRightCap, {kUntouched}})}),
    [](const auto& p) { return "Width" + std::to_string(p.param.width); });

TEST_F(StretchBar565, TextIsCentredOnRowEightInBlackWithFont5) {
    // One bit marks the top-left pixel of each letter, which is enough to locate both cells.
    fonts.glyph(&FontTables::ascii12x24, AsciiIndex('A'))[0] = 0x01;
    fonts.glyph(&FontTables::ascii12x24, AsciiIndex('B'))[0] = 0x01;
    // The colour, font and size start at other values than the call uses, so the checks at the end
    // show that it sets them itself.
    g_ForeColor = 0xF800;
    g_AsciiFont = 0;
    g_GbkFontSize = 0;
    const auto record = NumberedBar();
    // The bar lies at row 200 but the caption appears near the top, because its row is fixed and
    // does not follow y.
    GfxStretchBar565(100, 200, 64, record.data(), "AB");
    // x + (64 - 2 * 12) / 2 = 120; transparent font 5 sits one pixel below the row.
    EXPECT_EQ(canvas.getPixel(120, 9), 0u);
    // The second letter starts one 12-pixel advance further, at 120 + 12.
    EXPECT_EQ(canvas.getPixel(132, 9), 0u);
    EXPECT_EQ(canvas.getPixel(120, 8), 0x00FFFFFFu);
    // The call does not put the text state back: black, font 5 and size code 16 remain for the
    // next text.
    EXPECT_EQ(g_ForeColor, 0u);
    EXPECT_EQ(g_AsciiFont, 5);
    EXPECT_EQ(g_GbkFontSize, 16);
}

TEST_F(StretchBar565, WithoutTextTheTextStateStays) {
    g_ForeColor = 0xF800;
    const auto record = NumberedBar();
    // Without a caption there is no reason to touch the colour or the font, so both keep their
    // values.
    GfxStretchBar565(0, 0, 32, record.data(), nullptr);
    EXPECT_EQ(g_ForeColor, 0xF800u);
    EXPECT_EQ(g_AsciiFont, 0);
}

TEST_F(StretchBar565, RecordNarrowerThanSixteenDrawsNothing) {
    const auto record = testing_support::PackRecord565(8, 1, std::vector<std::uint16_t>(8, 1));
    // The caption is dropped together with the bar, which the unchanged font number shows.
    GfxStretchBar565(0, 0, 32, record.data(), "A");
    EXPECT_EQ(Row(0, 0, 32), std::vector<std::uint16_t>(32, kUntouched));
    EXPECT_EQ(g_AsciiFont, 0);
}

}  // namespace
