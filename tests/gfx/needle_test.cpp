/*
 * Draws anti-aliased needles over a random dial, puts the recorded pixels back and compares the
 * whole canvas with a snapshot. The undo functions fill a list with what lay under the needle and
 * return a count, and GfxRestorePixels takes both. A needle must be restored before the next is
 * drawn, since each draw refills the list. The ThickLine tests then check the blending itself, as
 * small pictures on a 6 x 5 canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lcd/colour.h"
#include "gfx/needle_undo.h"
#include "lcd/panel.h"
#include "gfx/thick_line_rgb.h"
#include "tests/support/panel_fixture.h"

namespace {

// The row a needle end rounds to, and the row just above both ends.
int RoundRow(float y) { return static_cast<int>(static_cast<double>(y) + 0.5); }
// Ends at 300 and 150.6 give min(300, 151) - 1 = 150. Neither end may round to row 0: the result
// would be -1, which the callers' cast to uint16_t turns into 65535.
int RowAboveBoth(float y0, float y1) { return std::min(RoundRow(y0), RoundRow(y1)) - 1; }

std::vector<COLORREF> Pixels(const platform::Canvas& canvas) {
    return {canvas.data(), canvas.data() + static_cast<std::size_t>(canvas.width()) * canvas.height()};
}

// A dial of random colours, so that any pixel restored wrongly shows.
class Needle : public testing_support::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The fixed seed gives the same dial on each run, so a failure can be repeated.
        std::mt19937 random(20240611u);
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) canvas.setPixel(x, y, random() & 0x00FFFFFFu);
        }
        dial = Pixels(canvas);
    }

    std::vector<COLORREF> dial;
    std::vector<PIXEL_UNDO> list;
};

struct NeedleCase {
    const char* name;
    float x0, y0, x1, y1;
    std::uint16_t width;
};

const std::vector<NeedleCase> kNeedles = {
    {"steep, tip up and right", 240.0f, 300.0f, 262.4f, 150.6f, 3},
    {"steep, tip up and left", 240.0f, 300.0f, 205.5f, 140.2f, 4},
    {"steep, tip down", 240.0f, 20.0f, 250.0f, 170.0f, 3},
    {"shallow, tip left", 240.0f, 300.0f, 90.3f, 250.7f, 3},
    {"shallow, tip right", 240.0f, 300.0f, 400.0f, 280.0f, 5},
    {"diagonal", 100.0f, 100.0f, 200.0f, 200.0f, 2},
    {"vertical", 240.0f, 300.0f, 240.0f, 160.0f, 3},
    {"a single point", 50.0f, 50.0f, 50.2f, 49.9f, 3},
    {"width 1", 240.0f, 300.0f, 300.0f, 170.0f, 1},
    {"width 0: both edges on one pixel", 240.0f, 300.0f, 300.0f, 170.0f, 0},
    {"left of column 0", 2.0f, 300.0f, 0.0f, 160.0f, 6},
};

TEST_F(Needle, RestoringGivesTheDialBackBitForBit) {
    for (const NeedleCase& c : kNeedles) {
        const std::size_t count = GfxAaThickLineUndoRgb(c.x0, c.y0, c.x1, c.y1, 319, c.width, 0x000000FF, list);
        EXPECT_GT(count, 0u) << c.name;
        EXPECT_NE(Pixels(canvas), dial) << c.name;
        // A second record of one pixel could hold a colour the needle had already blended, and
        // restoring it would leave a trace.
        std::set<std::pair<int, int>> places;
        for (const PIXEL_UNDO& e : list) places.insert({e.x, e.y});
        EXPECT_EQ(places.size(), count) << c.name << ": a pixel recorded twice";
        GfxRestorePixels(list, count);
        EXPECT_EQ(Pixels(canvas), dial) << c.name;
    }
}

TEST_F(Needle, MovingThroughEveryPositionLeavesNoDebris) {
    std::size_t count = 0;
    for (const NeedleCase& c : kNeedles) {
        // The old needle goes first; otherwise the new records would capture its pixels as if they
        // were dial.
        if (count != 0) GfxRestorePixels(list, count);
        count = GfxAaThickLineUndoRgb(c.x0, c.y0, c.x1, c.y1, 319, c.width, 0x00FFFFFF, list);
    }
    GfxRestorePixels(list, count);
    EXPECT_EQ(Pixels(canvas), dial);
}

TEST_F(Needle, ALongNeedleRecordsBeyond2047Pixels) {
    // Its 471 columns at width 6 come to about 471 * 6 = 2826 pixels.
    const std::size_t count = GfxAaThickLineUndoRgb(5.0f, 5.0f, 475.0f, 315.0f, 319, 6, 0x0000FF00, list);
    EXPECT_GT(count, 2047u);
    GfxRestorePixels(list, count);
    EXPECT_EQ(Pixels(canvas), dial);
}

TEST_F(Needle, NothingIsDrawnBelowTheLimitRow) {
    for (const NeedleCase& c : kNeedles) {
        // The count is not checked here because it may be 0: the needle from row 300 to row 250.7
        // lies wholly below row 200.
        const std::size_t count = GfxAaThickLineUndoRgb(c.x0, c.y0, c.x1, c.y1, 200, c.width, 0x000000FF, list);
        const std::vector<COLORREF> drawn = Pixels(canvas);
        // The limit row itself may be drawn, so the comparison starts at row 201; pixels are
        // stored row by row.
        for (std::size_t i = 201u * static_cast<std::size_t>(canvas.width()); i < drawn.size(); ++i) {
            ASSERT_EQ(drawn[i], dial[i]) << c.name << " at row " << i / static_cast<std::size_t>(canvas.width());
        }
        for (const PIXEL_UNDO& e : list) EXPECT_LE(e.y, 200) << c.name;
        GfxRestorePixels(list, count);
        EXPECT_EQ(Pixels(canvas), dial) << c.name;
    }
}

TEST_F(Needle, ALimitAboveBothEndsRecordsNothing) {
    for (const NeedleCase& c : kNeedles) {
        // Leftover entries show that the call empties the list even when it draws nothing.
        list.assign(3, PIXEL_UNDO{1, 2, 3});
        const auto limit = static_cast<std::uint16_t>(RowAboveBoth(c.y0, c.y1));
        EXPECT_EQ(GfxAaThickLineUndoRgb(c.x0, c.y0, c.x1, c.y1, limit, c.width, 0x000000FF, list), 0u) << c.name;
        EXPECT_TRUE(list.empty()) << c.name;
        EXPECT_EQ(Pixels(canvas), dial) << c.name;
    }
}

TEST_F(Needle, WideUndoLineRestoresBitForBit) {
    const struct {
        const char* name;
        float x0, y0, x1, y1;
        // A sloping walk counts steps, so columns 100 to 200 make 100 steps and 300 pixels,
        // whereas a vertical line counts both end rows: 200 - 50 + 1 = 151, times 2.
        std::size_t pixels;  // three per step of the walk, two per row of a vertical line
        // Set where both end columns round alike, such as 100.0 and 100.2: the count then stays
        // the same with a limit above both ends. Columns 100.4 and 100.6 round to 100 and 101, so
        // that line obeys the limit.
        bool verticalIgnoresLimit;
    } cases[] = {
        {"0 <= k < 1", 100.0f, 100.0f, 200.0f, 150.0f, 3 * 100, false},
        {"k >= 1", 100.0f, 100.0f, 150.0f, 200.0f, 3 * 100, false},
        {"-1 < k < 0", 100.0f, 200.0f, 200.0f, 150.0f, 3 * 100, false},
        {"k <= -1", 100.0f, 250.0f, 150.0f, 100.0f, 3 * 150, false},
        {"vertical, pointing down", 100.0f, 50.0f, 100.2f, 200.0f, 2 * 151, true},
        {"vertical, pointing up", 100.0f, 200.0f, 99.8f, 50.0f, 2 * 151, true},
        {"under a pixel apart in x across a rounding edge", 100.4f, 50.0f, 100.6f, 200.0f, 3 * 150, false},
        {"under a pixel apart in x and y across rounding edges", 100.4f, 50.4f, 100.6f, 50.6f, 3, false},
    };
    for (const auto& c : cases) {
        const std::size_t count = GfxAaWideLineUndoRgb(c.x0, c.y0, c.x1, c.y1, 319, 0x00FF00FF, list);
        EXPECT_EQ(count, c.pixels) << c.name;
        EXPECT_NE(Pixels(canvas), dial) << c.name;
        GfxRestorePixels(list, count);
        EXPECT_EQ(Pixels(canvas), dial) << c.name;

        const auto limit = static_cast<std::uint16_t>(RowAboveBoth(c.y0, c.y1));
        const std::size_t limited = GfxAaWideLineUndoRgb(c.x0, c.y0, c.x1, c.y1, limit, 0x00FF00FF, list);
        EXPECT_EQ(limited, c.verticalIgnoresLimit ? count : 0u) << c.name << " above its limit";
        GfxRestorePixels(list, limited);
        EXPECT_EQ(Pixels(canvas), dial) << c.name;
    }
}

TEST_F(Needle, RestoreTakesAtMostTheListsEntries) {
    const std::size_t count = GfxAaThickLineUndoRgb(240.0f, 300.0f, 262.4f, 150.6f, 319, 3, 0x000000FF, list);
    const std::vector<COLORREF> drawn = Pixels(canvas);
    GfxRestorePixels(list, 0);
    EXPECT_EQ(Pixels(canvas), drawn);
    // A count beyond the list is cut to its size.
    GfxRestorePixels(list, count + 10);
    EXPECT_EQ(Pixels(canvas), dial);
}

using Legend = std::map<char, COLORREF>;

class ThickLine : public testing_support::PanelFixture {
protected:
    ThickLine() : PanelFixture(6, 5) {}

    std::vector<std::string> Draw(const Legend& legend) const {
        std::vector<std::string> rows;
        for (int y = 0; y < canvas.height(); ++y) {
            std::string row;
            for (int x = 0; x < canvas.width(); ++x) {
                // Marks a colour outside the legend, so an unexpected blend shows in the failed
                // comparison.
                char mark = '?';
                for (const auto& [c, colour] : legend) {
                    if (canvas.getPixel(x, y) == colour) mark = c;
                }
                row += mark;
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// 0x402010 over white: each channel old * weight + colour * (1 - weight), truncated.
const Legend kBlend{{'.', 0xFFFFFF}, {'C', 0x402010}, {'m', 0x9F8F87}, {'a', 0x6F574B}, {'b', 0xCFC7C3}};

TEST_F(ThickLine, SteepRowsAreCentredOnTheWalk) {
    // Moved left by 1: (1, 0) to (2, 2), u = 1, 1.5, 2.
    GfxAaThickLineRgb(2, 0, 3, 2, 0x402010, 2);
    // Row 1 has u = 1.5, so the pixels at both edges are half covered: (255 + 64) / 2 = 159.5, cut
    // to 0x9F, which is 'm'.
    EXPECT_EQ(Draw(kBlend), (std::vector<std::string>{".CC...", ".mCm..", "..CC..", "......", "......"}));
}

TEST_F(ThickLine, ShallowColumnsHangBelowTheWalk) {
    // Moved left by 1: (0, 1) to (4, 2), u = 1, 1.25, 1.5, 1.75, 2.
    GfxAaThickLineRgb(1, 1, 5, 2, 0x402010, 2);
    // Column 1 has u = 1.25: its upper edge keeps a quarter of the white, 63.75 + 48 = 111.75, cut
    // to 0x6F ('a'), and its lower edge three quarters, 191.25 + 16 = 207.25, cut to 0xCF ('b').
    EXPECT_EQ(Draw(kBlend), (std::vector<std::string>{"......", "Camb..", "CCCCC.", ".bmaC.", "......"}));
}

TEST_F(ThickLine, AWalkLeftOfColumnZeroKeepsChannelsApart) {
    // u = -0.5 in row 1 truncates to column 0 with f = -0.5: the weights leave 0..1.
    GfxAaThickLineRgb(0, 0, -2, 4, 0x402010, 1);
    // For the highest channel, 255 * -0.5 + 64 * 1.5 = -31.5 ends at 0, and in the next column 255
    // * 1.5 - 64 * 0.5 = 350.5 ends at 255, so neither spills into another channel.
    EXPECT_EQ(canvas.getPixel(0, 1), 0x000000u);
    EXPECT_EQ(canvas.getPixel(1, 1), 0xFFFFFFu);
}

}  // namespace
