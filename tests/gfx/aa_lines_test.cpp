/*
 * Checks the smoothed line and arc routines pixel by pixel on a small canvas. For lines, Draw
 * turns the canvas into rows of characters that are compared with a picture in the test. For arcs,
 * Band reads one strip of pixels and Written counts every changed pixel, so a stray write outside
 * the strip shows up as well. Most tests loop over a table and clear the canvas before each entry,
 * because the routines draw over what is there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gfx/aa_arc_565.h"
#include "gfx/aa_arc_rgb.h"
#include "gfx/aa_lines_565.h"
#include "gfx/aa_lines_rgb.h"
#include "lcd/colour.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"
#include "tests/support/panel_fixture.h"

namespace {

using Legend = std::map<char, COLORREF>;
using Picture = std::vector<std::string>;

// White drawn through a 16-bit colour reads back as 0xF8FCF8, so it can be told apart from canvas
// that was never touched.
constexpr COLORREF kCanvasWhite = 0x00FFFFFF;

// The canvas as rows of legend characters; '?' marks a colour the legend does not know.
Picture Draw(const platform::Canvas& canvas, const Legend& legend) {
    Picture rows;
    for (int y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.width(); ++x) {
            char mark = '?';
            // The loop does not stop at a match, so the colours in a legend must differ or the
            // last character would win.
            for (const auto& [c, colour] : legend) {
                if (canvas.getPixel(x, y) == colour) mark = c;
            }
            row += mark;
        }
        rows.push_back(row);
    }
    return rows;
}

// Red 0xF800 at full, half (trunc(255 * 0.5) = 127) and zero intensity.
const Legend kRed565{{'.', kCanvasWhite}, {'R', 0x0000F8}, {'h', 0x000078}, {'k', 0x000000}};

// Seven columns by six rows, the size of the pictures below.
class AaLines : public testing_support::PanelFixture {
protected:
    AaLines() : PanelFixture(7, 6) {}
};

struct MemberCase {
    const char* name;
    std::function<void()> draw;
    Legend legend;
    Picture expected;
};

// A plain line writes two pixels per column, weighted 1 - f and f; the wide ones put a full pixel
// between or beside them. At f = 0 the second pixel has no intensity but is still written, as
// black: hence the 'k' marks on a white canvas.
TEST_F(AaLines, EachMemberWritesItsPixelsAcrossAShallowWalk) {
    // (1, 1) to (5, 3): k = 0.5, so y = 1, 1, 2, 2 and f = 0, 0.5, 0, 0.5 in columns 1..4.
    const std::vector<MemberCase> cases = {
        {"GfxAaLine565", [] { GfxAaLine565(1, 1, 5, 3, 0xF800); }, kRed565,
         {".......", ".Rh....", ".khRh..", "...kh..", ".......", "......."}},
        {"GfxWideLine565", [] { GfxWideLine565(1, 1, 5, 3, 0xF800); }, kRed565,
         {".......", ".RR....", ".RRRR..", "...RR..", ".......", "......."}},
        {"GfxAaWideLine565", [] { GfxAaWideLine565(1, 1, 5, 3, 0xF800); }, kRed565,
         {".......", ".Rh....", ".RRRh..", ".khRR..", "...kh..", "......."}},
        // The complement of cyan: a red centre, edges from red (0xF800) through 0xFC10 to white.
        {"GfxAaWideLineOnWhite565", [] { GfxAaWideLineOnWhite565(1, 1, 5, 3, 0x07FF); },
         {{'.', kCanvasWhite}, {'R', 0x0000F8}, {'p', 0x8080F8}, {'w', 0xF8FCF8}},
         {".......", ".Rp....", ".RRRp..", ".wpRR..", "...wp..", "......."}},
        // Centred on the walk, each channel scaled on its own: 0xC08040 at half is 0x604020.
        {"GfxAaWideLineRgb", [] { GfxAaWideLineRgb(1, 1, 5, 3, 0x00C08040); },
         {{'.', kCanvasWhite}, {'C', 0xC08040}, {'h', 0x604020}, {'k', 0x000000}},
         {".Ch....", ".CCCh..", ".khCC..", "...kh..", ".......", "......."}},
    };
    for (const MemberCase& c : cases) {
        canvas.clear(kCanvasWhite);
        c.draw();
        EXPECT_EQ(Draw(canvas, c.legend), c.expected) << c.name;
    }
}

struct WalkCase {
    const char* name;
    std::uint16_t x0, y0, x1, y1;
    Picture expected;
};

// Slopes up to 1 in size step by column and steeper ones by row. A sloping line leaves out its far
// end: (0, 0) to (4, 2) fills columns 0 to 3. Horizontal and vertical runs include both ends, so 5
// to 1 fills columns 1 to 5.
TEST_F(AaLines, EachSlopeWalksFromTheLeftEndAndStopsBeforeTheFarEnd) {
    const std::vector<WalkCase> cases = {
        {"0 < k < 1", 0, 0, 4, 2, {"Rh.....", "khRh...", "..kh...", ".......", ".......", "......."}},
        {"k = 1 stays a column walk", 0, 0, 3, 3, {"R......", "kR.....", ".kR....", "..k....", ".......", "......."}},
        {"k > 1", 0, 0, 2, 4, {"Rk.....", "hh.....", ".Rk....", ".hh....", ".......", "......."}},
        {"-1 < k < 0", 0, 2, 4, 0, {"..kh...", "khRh...", "Rh.....", ".......", ".......", "......."}},
        {"k = -1 stays a column walk", 0, 3, 3, 0, {"..k....", ".kR....", "kR.....", "R......", ".......", "......."}},
        {"k < -1", 0, 4, 2, 0, {".......", ".hh....", ".Rk....", "hh.....", "Rk.....", "......."}},
        {"a single point", 3, 1, 3, 1, {".......", "...R...", ".......", ".......", ".......", "......."}},
        {"a horizontal run", 5, 2, 1, 2, {".......", ".......", ".RRRRR.", ".......", ".......", "......."}},
        {"a vertical run", 2, 4, 2, 1, {".......", "..R....", "..R....", "..R....", "..R....", "......."}},
    };
    for (const WalkCase& c : cases) {
        // Swapping the ends must give the same picture, so the routine itself has to order them.
        for (const bool swapped : {false, true}) {
            canvas.clear(kCanvasWhite);
            if (swapped) {
                GfxAaLine565(c.x1, c.y1, c.x0, c.y0, 0xF800);
            } else {
                GfxAaLine565(c.x0, c.y0, c.x1, c.y1, 0xF800);
            }
            EXPECT_EQ(Draw(canvas, kRed565), c.expected) << c.name << (swapped ? ", ends swapped" : "");
        }
    }
}

TEST_F(AaLines, ShadesUseThePrimaryAndRunsTheColourItself) {
    // Mid grey 0x8410 has a bit in every channel, so its edges shade white towards black.
    const Legend grey{{'.', kCanvasWhite}, {'W', 0xF8FCF8}, {'h', 0x787C78}, {'k', 0x000000}, {'g', 0x808080}};
    // The plain line shades from the primary, so even its full pixel is white and not grey.
    GfxAaLine565(0, 0, 2, 1, 0x8410);
    // A horizontal run is not smoothed and takes the given grey as it is.
    GfxAaLine565(0, 4, 3, 4, 0x8410);
    // Both rules meet here: the centre pixel is the grey itself and the edges are shades of white.
    GfxAaWideLine565(4, 0, 6, 1, 0x8410);
    EXPECT_EQ(Draw(canvas, grey),
              (Picture{"Wh..Wh.", "kh..gg.", "....kh.", ".......", "gggg...", "......."}));
}

TEST_F(AaLines, OnWhiteRunsUseTheComplementOfThePrimary) {
    GfxAaWideLineOnWhite565(1, 2, 4, 2, 0x07FF);
    // 0x07EF has bits in green and blue, so its primary is cyan 0x07FF and the complement is pure
    // red. Inverting 0x07EF directly would give 0xF810, which the legend does not know.
    GfxAaWideLineOnWhite565(6, 0, 6, 1, 0x07EF);
    EXPECT_EQ(Draw(canvas, kRed565), (Picture{"......R", "......R", ".RRRR..", ".......", ".......", "......."}));
}

// On a black panel, so that every pixel the routine writes shows.
TEST_F(AaLines, WhiteErasesWithWhiteOnly) {
    // The sloping lines take 4 steps of 3 pixels, which makes 12; the run covers columns 0 to 6,
    // which makes 7. White is 0xF8FCF8 from the 16-bit routine and 0xFFFFFF from the other.
    const struct {
        const char* name;
        std::function<void()> draw;
        COLORREF white;
        int pixels;
    } cases[] = {
        {"GfxAaWideLineOnWhite565 diagonal", [] { GfxAaWideLineOnWhite565(1, 1, 5, 3, 0xFFFF); }, 0xF8FCF8, 12},
        {"GfxAaWideLineOnWhite565 run", [] { GfxAaWideLineOnWhite565(0, 5, 6, 5, 0xFFFF); }, 0xF8FCF8, 7},
        {"GfxAaWideLineRgb diagonal", [] { GfxAaWideLineRgb(1, 1, 5, 3, 0x00FFFFFF); }, 0xFFFFFF, 12},
        {"GfxAaWideLineRgb steep", [] { GfxAaWideLineRgb(1, 1, 3, 5, 0x00FFFFFF); }, 0xFFFFFF, 12},
    };
    for (const auto& c : cases) {
        canvas.clear(0);
        c.draw();
        int written = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const COLORREF p = canvas.getPixel(x, y);
                // A pixel wrongly written as black is skipped here too, but then the count falls
                // short.
                if (p == 0) continue;
                ++written;
                EXPECT_EQ(p, c.white) << c.name << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(written, c.pixels) << c.name;
    }
}

// cx and cy are the centre from which the line's slope is taken.
struct RadialCase {
    const char* name;
    std::uint16_t x0, y0, x1, y1, cx, cy;
    Picture expected;
};

// The slope runs from the first point to the centre: (1, 1) to (9, 5) gives 4 / 8 = 0.5, while (1,
// 1) to (5, 1) gives 0 and stays on row 1. A centre on the first point gives 0 / 0, and nothing is
// drawn unless the line is a plain row or column, which needs no slope.
TEST_F(AaLines, RadialLineTakesItsSlopeAndStartFromTheCentre) {
    const Picture shallow{".......", ".Rh....", ".khRh..", "...kh..", ".......", "......."};
    const Picture blank(6, ".......");
    const std::vector<RadialCase> cases = {
        {"centre beyond the far end", 1, 1, 5, 3, 9, 5, shallow},
        {"centre beyond the first end walks from the second", 5, 3, 1, 1, 1, 1, shallow},
        {"a slope from the centre, not from the ends", 1, 1, 5, 3, 5, 1,
         {".......", ".RRRR..", ".kkkk..", ".......", ".......", "......."}},
        // A centre straight below the start gives an infinite slope: the vertical line.
        {"centre below the start", 2, 0, 3, 4, 2, 9, {"..R....", "..R....", "..R....", "..R....", "..R....", "......."}},
        {"centre above the start", 2, 4, 3, 1, 2, 0, {".......", "..R....", "..R....", "..R....", "..R....", "......."}},
        {"centre on the start has no slope", 1, 1, 5, 3, 1, 1, blank},
        {"a vertical line", 2, 0, 2, 3, 2, 5, {"..R....", "..R....", "..R....", "..R....", ".......", "......."}},
        {"a row needs no slope", 1, 2, 4, 2, 1, 2, {".......", ".......", ".RRRR..", ".......", ".......", "......."}},
    };
    for (const RadialCase& c : cases) {
        canvas.clear(kCanvasWhite);
        GfxAaRadialLine565(c.x0, c.y0, c.x1, c.y1, c.cx, c.cy, 0xF800);
        EXPECT_EQ(Draw(canvas, kRed565), c.expected) << c.name;
    }
}

// Eight by eight leaves room for a circle of radius 3 around (3, 3) and the shaded pixels on both
// sides of its edge.
class AaArcs : public testing_support::PanelFixture {
protected:
    AaArcs() : PanelFixture(8, 8) {}
    void TearDown() override {
        // The invert flag is a global, so a test that leaves it set would change the shades in
        // later ones.
        g_InvertMode = 0;
        PanelFixture::TearDown();
    }

    // Reads n pixels from (x, y), to the right when row is true and downwards otherwise. They are
    // turned back into 16-bit words so that they compare directly with the values the routine is
    // meant to write.
    std::vector<std::uint16_t> Band(int x, int y, bool row, int n) const {
        std::vector<std::uint16_t> words;
        for (int k = 0; k < n; ++k) {
            words.push_back(ColorrefToRgb565(canvas.getPixel(row ? x + k : x, row ? y : y + k)));
        }
        return words;
    }
    int Written() const {
        int n = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            // A pixel counts when it differs from the cleared canvas, so writing exact canvas
            // white would go unseen.
            for (int x = 0; x < canvas.width(); ++x) n += canvas.getPixel(x, y) != kCanvasWhite ? 1 : 0;
        }
        return n;
    }
};

// x, y and row say where the expected band starts and which way it runs; colour and the shades in
// band are 16-bit words.
struct ArcCase {
    const char* name;
    int part;
    std::int16_t angle0, angle1;
    std::uint16_t colour;
    bool invert;
    int x, y;
    bool row;
    std::vector<std::uint16_t> band;
};

// Equal angles leave one step: 3 * cos 60 = 1.5, cut to 1, so the band stands in column 3 + 1 = 4.
// A shade of 106 keeps its top five bits, 13, and becomes 0x6800 in red; 21 becomes 0x1000.
// Inverted shades are the bitwise complement, so 0x6800 turns into 0x97FF.
TEST_F(AaArcs, OneStepWritesItsBandInWindowOrder) {
    // r = 3 around (3, 3) with a single step i = 1: t = sqrt(8), ft = 2, u = 212, so
    // u/2 = 106, u/4 = 53, (255 - u)/2 = 21, (255 - u)/4 = 10.
    const std::vector<ArcCase> cases = {
        {"part 1", 1, 60, 60, 0xF800, false, 4, 0, false, {0x6800, 0x1000}},
        {"part 2", 2, 60, 60, 0xF800, false, 4, 0, false, {0x6800, 0xF800, 0x1000}},
        {"part 2 ignores invert mode", 2, 60, 60, 0xF800, true, 4, 0, false, {0x6800, 0xF800, 0x1000}},
        {"part 3 complements its shades", 3, 60, 60, 0xF800, false, 4, 0, false, {0x97FF, 0xF800, 0xEFFF}},
        {"part 6", 6, 60, 60, 0xF800, false, 4, 0, false, {0x3000, 0x6800, 0xF800, 0xF800, 0x1000, 0x0800}},
        {"part 6 inverted", 6, 60, 60, 0xF800, true, 4, 0, false, {0xCFFF, 0x97FF, 0xF800, 0xF800, 0xEFFF, 0xF7FF}},
        {"part 6 shades the primary, not the colour", 6, 60, 60, 0x8010, false, 4, 0, false,
         {0x3006, 0x680D, 0x8010, 0x8010, 0x1002, 0x0801}},
        {"part 5 right side", 5, 30, 30, 0xF800, false, 2, 2, true, {0x0800, 0x1000, 0xF800, 0xF800, 0x6800, 0x3000}},
        {"part 5 right side inverted", 5, 30, 30, 0xF800, true, 2, 2, true,
         {0xF7FF, 0xEFFF, 0xF800, 0xF800, 0x97FF, 0xCFFF}},
        {"part 5 left side", 5, 150, 150, 0xF800, false, 0, 2, true, {0x3000, 0x6800, 0xF800, 0xF800, 0x1000, 0x0800}},
        {"part 5 left side inverted", 5, 150, 150, 0xF800, true, 0, 2, true,
         {0xCFFF, 0x97FF, 0xF800, 0xF800, 0xEFFF, 0xF7FF}},
    };
    for (const ArcCase& c : cases) {
        canvas.clear(kCanvasWhite);
        // Set on every pass, so that an inverted case does not affect the next one.
        g_InvertMode = c.invert ? kInvertModeOn : 0;
        GfxAaArc565(3, 3, 3, c.angle0, c.angle1, c.colour, c.part);
        EXPECT_EQ(Band(c.x, c.y, c.row, static_cast<int>(c.band.size())), c.band) << c.name;
        // With the band already matched, an equal count means that nothing was drawn outside it.
        EXPECT_EQ(Written(), static_cast<int>(c.band.size())) << c.name;
    }
}

TEST_F(AaArcs, EmptyWalksAndUnknownPartsDrawNothing) {
    // The walks count upwards, so a start beyond the end gives no steps. GfxAaArc565 starts from
    // the cosine of its second angle, but GfxAaArcOnWhiteRgb starts from that of its first, which
    // is why 0 to 90 is empty there: it would have to go from 3 down to 0.
    const struct {
        const char* name;
        std::function<void()> draw;
    } cases[] = {
        {"part 4", [] { GfxAaArc565(3, 3, 3, 40, 140, 0xF800, 4); }},
        {"part 0", [] { GfxAaArc565(3, 3, 3, 40, 140, 0xF800, 0); }},
        {"part 7", [] { GfxAaArc565(3, 3, 3, 40, 140, 0xF800, 7); }},
        {"part 1 with its angles swapped", [] { GfxAaArc565(3, 3, 3, 140, 40, 0xF800, 1); }},
        {"part 6 with its angles swapped", [] { GfxAaArc565(3, 3, 3, 140, 40, 0xF800, 6); }},
        {"part 5 right side downwards", [] { GfxAaArc565(3, 3, 3, 40, -60, 0xF800, 5); }},
        {"part 5 left side upwards", [] { GfxAaArc565(3, 3, 3, 240, 140, 0xF800, 5); }},
        {"on white from cos 0 down to cos 90", [] { GfxAaArcOnWhiteRgb(3, 3, 3, 0, 90, 0x0000FF); }},
    };
    for (const auto& c : cases) {
        canvas.clear(kCanvasWhite);
        c.draw();
        EXPECT_EQ(Written(), 0) << c.name;
    }
}

TEST_F(AaArcs, OnWhiteBandLightensOnlyTheColoursChannels) {
    GfxAaArcOnWhiteRgb(3, 3, 3, 60, 60, 0x00C000C0);
    // Red and blue drop from 255 by 10, 21, 106 and 53, giving 0xF5, 0xEA, 0x95 and 0xCA. The
    // colour has no green, so that channel stays at 0xFF in the shades.
    const std::vector<COLORREF> expected{0xF5FFF5, 0xEAFFEA, 0xC000C0, 0xC000C0, 0x95FF95, 0xCAFFCA};
    std::vector<COLORREF> band;
    for (int x = 2; x < 8; ++x) band.push_back(canvas.getPixel(x, 2));
    EXPECT_EQ(band, expected);
    EXPECT_EQ(Written(), 6);
}

using AaArcsOnPanel = testing_support::PanelFixture;

// 79 * cos 40 is about 60.5, cut to 60, so around x = 200 the arc covers columns 140 to 260 with
// both ends included.
TEST_F(AaArcsOnPanel, WalkRunsFromTheCosineOfTheEndAngleToThatOfTheStartAngle) {
    // r = 79 from 40 to 140 degrees: i from -60 to 60, one column each.
    GfxAaArc565(200, 160, 79, 40, 140, 0xF800, 6);
    for (int x = 0; x < canvas.width(); ++x) {
        bool touched = false;
        // One changed pixel anywhere in the column is enough; this test is about the extent of the
        // walk and not its shades.
        for (int y = 0; y < canvas.height(); ++y) touched = touched || canvas.getPixel(x, y) != kCanvasWhite;
        EXPECT_EQ(touched, x >= 140 && x <= 260) << "column " << x;
    }
}

}  // namespace
