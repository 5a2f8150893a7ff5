/*
 * Draws tiny packed masks and images on a panel canvas and compares the pixels with values worked
 * out here. Most tests follow one path: PackImageRecord joins a width, a height and pixel bytes,
 * the canvas is cleared to a known colour, a drawing function runs, and the result is read back as
 * a COLORREF through canvas.getPixel or as packed 565 through LcdRead565. The orientation maps and
 * blend sums are written out independently of the drawing code. The canvas keeps earlier pixels,
 * so the clear has to come before the draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/alpha_565.h"
#include "gfx/alpha_rgb.h"
#include "gfx/image_alpha.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"
#include "tests/support/packed_record.h"
#include "tests/support/panel_fixture.h"

namespace {

using testing_support::PackImageRecord;

class AlphaImages : public testing_support::PanelFixture {
protected:
    // g_InvertMode is a global and outlives the test that sets it, so it is put back to 0 after
    // each one to keep inverted colours out of later tests.
    void TearDown() override {
        g_InvertMode = 0;
        PanelFixture::TearDown();
    }
};

// A 3 x 2 mask whose six values tell every source pixel apart.
const std::vector<std::uint8_t> kAsymmetric{10, 60, 110, 160, 210, 250};
constexpr int kW = 3, kH = 2;

// Expects source pixel i at (x0, y0) plus places[i], which holds {x, y}. Only these six
// destinations are read, and code serves the failure text alone.
void expectPlaced(const platform::Canvas& canvas, int x0, int y0, const int (*places)[2],
                  const std::function<COLORREF(std::uint8_t)>& colourOf, int code) {
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(canvas.getPixel(x0 + places[i][0], y0 + places[i][1]), colourOf(kAsymmetric[static_cast<std::size_t>(i)]))
            << "code " << code << " source " << i;
    }
}

// Forward maps of the orientation codes, written out for the 3 x 2 fixture.
constexpr int kStored[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
// Source (x, y) goes to (x, 1 - y), so pixel 0 lands at {0, 1}.
constexpr int kUpsideDown[6][2] = {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}};
constexpr int kMirror[6][2] = {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}};
constexpr int kRotate180[6][2] = {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}, {0, 0}};
// The result is 2 wide and 3 high: (x, y) goes to (1 - y, x), which takes the top-left pixel 0 to
// the top right, {1, 0}.
constexpr int kQuarterCW[6][2] = {{1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
// (x, y) goes to (y, 2 - x), so pixel 0 ends at the bottom left.
constexpr int kQuarterCCW[6][2] = {{0, 2}, {0, 1}, {0, 0}, {1, 2}, {1, 1}, {1, 0}};
constexpr int kTranspose[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
// (x, y) goes to (1 - y, 2 - x), a reflection about the other diagonal.
constexpr int kAntiTranspose[6][2] = {{1, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 1}, {0, 0}};

struct TableCase {
    const char* name;
    std::function<void(int code, const std::uint8_t* record)> draw;
    std::function<COLORREF(std::uint8_t alpha)> colourOf;
    // Two codes may share a map, as 2 and 6 do for "icon rgb".
    std::vector<std::pair<int, const int (*)[2]>> codes;
    std::vector<int> drawNothing;
};

// The same code means different turns in different functions: 5 is a clockwise quarter turn for
// GfxAlphaGlyph565 but a transpose for GfxAlphaIconRgb, and GfxAlphaMaskRgb has 1 and 2 the other
// way round. Giving the functions one common numbering would break these rows.
TEST_F(AlphaImages, EachFamilyPlacesPixelsByItsOwnOrientationTable) {
    const auto record = PackImageRecord(kW, kH, kAsymmetric);
    // Pure green over a zero background leaves one 6-bit channel to check: alpha 60 gives 61 x 63
    // / 256 = 15.
    const auto glyph565 = [](std::uint8_t a) { return Rgb565ToColorref(static_cast<std::uint16_t>(((a + 1) * 63u >> 8) << 5)); };
    // Red is the low byte of a COLORREF, so no shift is needed: alpha 60 gives 60 x 255 / 256 =
    // 59.
    const auto iconRgb = [](std::uint8_t a) { return static_cast<COLORREF>(a * 255u >> 8); };
    const auto transparent = [](std::uint8_t a) { return Rgb565ToColorref(static_cast<std::uint16_t>(((a + 1) * 63u >> 8) << 5)); };
    const TableCase cases[] = {
        {"icon (streamed)", [](int c, const std::uint8_t* r) { GfxAlphaGlyph565(100, 100, r, 0x07E0, 0, c); }, glyph565,
         {{0, kStored}, {1, kUpsideDown}, {2, kMirror}, {3, kRotate180}, {5, kQuarterCW}, {6, kAntiTranspose}},
         {7, -1}},
        {"transparent icon", [](int c, const std::uint8_t* r) { GfxAlphaIconTransparent565(100, 100, r, 0x07E0, 0, c); },
         transparent,
         {{0, kStored}, {1, kUpsideDown}, {2, kMirror}, {3, kRotate180}, {4, kQuarterCW}, {5, kTranspose}},
         {6}},
        {"icon rgb", [](int c, const std::uint8_t* r) { GfxAlphaIconRgb(100, 100, r, 0x0000FF, 0, c); }, iconRgb,
         {{0, kStored}, {1, kUpsideDown}, {2, kMirror}, {3, kRotate180}, {4, kQuarterCW}, {5, kTranspose}, {6, kMirror}},
         {7}},
        {"mask rgb", [](int c, const std::uint8_t* r) { GfxAlphaMaskRgb(100, 100, r, 0x0000FF, c); },
         // Over a black panel the mix is colour x a / 256.
         [](std::uint8_t a) { return static_cast<COLORREF>(255u * a / 256); },
         {{0, kStored}, {1, kMirror}, {2, kUpsideDown}, {3, kRotate180}, {4, kQuarterCCW}, {5, kTranspose}},
         {6}},
    };
    for (const auto& c : cases) {
        for (const auto& [code, places] : c.codes) {
            // Without this, pixels left by the previous orientation could satisfy the next one.
            canvas.clear(0);
            c.draw(code, record.data());
            expectPlaced(canvas, 100, 100, places, c.colourOf, code);
        }
        for (int code : c.drawNothing) {
            // A panel that is not black also reveals a write that blends to black.
            canvas.clear(0x123456);
            c.draw(code, record.data());
            EXPECT_EQ(canvas.getPixel(100, 100), 0x123456u) << c.name << " code " << code;
            EXPECT_EQ(canvas.getPixel(101, 100), 0x123456u) << c.name << " code " << code;
        }
    }
}

TEST_F(AlphaImages, QuarterCodeDrawsFourMirroredCopies) {
    const auto record = PackImageRecord(kW, kH, kAsymmetric);
    canvas.clear(0);
    GfxAlphaGlyph565(10, 10, record.data(), 0x07E0, 0, 4);
    // The copies fill 6 x 4 pixels. Column x must equal column 5 - x on each row, and in column 0
    // row y must equal row 3 - y.
    for (int y = 0; y < 2 * kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            EXPECT_EQ(canvas.getPixel(10 + x, 10 + y), canvas.getPixel(10 + 2 * kW - 1 - x, 10 + y)) << x << "," << y;
        }
        EXPECT_EQ(canvas.getPixel(10, 10 + y), canvas.getPixel(10, 10 + 2 * kH - 1 - y));
    }
    // A blank block would pass the symmetry checks, so two neighbours must differ.
    EXPECT_NE(canvas.getPixel(10, 10), canvas.getPixel(11, 10));
}

struct BlendCase {
    const char* name;
    void (*draw)(std::uint16_t, std::uint16_t, const std::uint8_t*, std::uint16_t, std::uint16_t, int);
    std::uint8_t alpha;
    std::uint16_t expected;  // over a panel of 0x1234, fg 0xFFFF, bg 0x0000
};

// Full alpha separates two roundings: 31 x 255 / 256 = 30, but 31 x (255 + 1) / 256 = 31. The
// cutoffs are tried on both sides; at alpha 7 green is 8 x 63 / 256 = 1, while red and blue are 8
// x 31 / 256 = 0.
TEST_F(AlphaImages, BlendThresholdsAndRounding) {
    const BlendCase cases[] = {
        {"icon at full alpha is one step below fg", GfxAlphaIcon565, 255, static_cast<std::uint16_t>(30 << 11 | 62 << 5 | 30)},
        {"glyph at full alpha is fg", GfxAlphaGlyph565, 255, 0xFFFF},
        {"glyph at zero alpha keeps a trace of fg", GfxAlphaGlyph565, 0, 0x0000},
        {"cut at 23 is the background", GfxAlphaIconCut565, 23, 0x0000},
        {"cut at 24 darkens the foreground", GfxAlphaIconCut565, 24, static_cast<std::uint16_t>(2 << 11 | 5 << 5 | 2)},
        {"transparent at 6 leaves the panel", GfxAlphaIconTransparent565, 6, 0x1234},
        {"transparent at 7 draws", GfxAlphaIconTransparent565, 7, static_cast<std::uint16_t>(0 << 11 | 1 << 5 | 0)},
    };
    for (const auto& c : cases) {
        canvas.clear(Rgb565ToColorref(0x1234));
        const auto record = PackImageRecord(1, 1, {c.alpha});
        c.draw(0, 0, record.data(), 0xFFFF, 0x0000, 0);
        EXPECT_EQ(LcdRead565(0, 0), c.expected) << c.name;
    }
}

TEST_F(AlphaImages, CutComplementsUnderInvertMode) {
    const auto record = PackImageRecord(2, 1, {255, 0});
    g_InvertMode = kInvertModeOn;
    GfxAlphaIconCut565(0, 0, record.data(), 0xF800, 0x001F, 0);
    // Red 30 packs to 0xF000, so 0x0FFF is expected. The cast drops the upper bits that ~ sets in
    // an int.
    EXPECT_EQ(LcdRead565(0, 0), static_cast<std::uint16_t>(~(30u << 11)));
    EXPECT_EQ(LcdRead565(1, 0), 0x001F);  // the background is never inverted
}

TEST_F(AlphaImages, ShadeIsTheColourOverBlackInFourSteps) {
    EXPECT_EQ(AlphaShadeColour(0xFFFF, 63), 0xFFFF);
    EXPECT_EQ(AlphaShadeColour(0xFFFF, 0), 0x0000);
    EXPECT_EQ(AlphaShadeColour(0xF800, 63), 0xF800);
    EXPECT_EQ(AlphaShadeColour(0x001F, 32), 16);

    const auto record = PackImageRecord(3, 1, {0, 63, 0});
    canvas.clear(0x00ABCDEF);
    GfxAlphaShade565(0, 0, record.data(), 0xFFFF, 1);  // keyed on the first value
    // The key is 0, so the first and third pixels both keep the panel; with a last argument of 0
    // the same pixel is drawn black.
    EXPECT_EQ(canvas.getPixel(0, 0), 0x00ABCDEFu);
    EXPECT_EQ(LcdRead565(1, 0), 0xFFFF);
    EXPECT_EQ(canvas.getPixel(2, 0), 0x00ABCDEFu);
    GfxAlphaShade565(0, 0, record.data(), 0xFFFF, 0);
    EXPECT_EQ(LcdRead565(0, 0), 0x0000);
}

// Source column 1 is looked for at the far end of the bar. For code 4 that is column 465, white in
// row 0 and black in row 1, with column 466 untouched; for code 5 it is column 417.
TEST_F(AlphaImages, ShadeRowsRunOnAcrossAWideBar) {
    const auto record = PackImageRecord(2, 2, {0, 63, 63, 0});
    for (auto [code, copies] : {std::pair{4, 464}, {5, 416}}) {
        canvas.clear(0x00ABCDEF);
        GfxAlphaShadeOrient565(0, 0, record.data(), 0xFFFF, code);
        EXPECT_EQ(LcdRead565(static_cast<std::uint16_t>(1 + copies), 0), 0xFFFF) << code;
        EXPECT_EQ(LcdRead565(static_cast<std::uint16_t>(1 + copies), 1), 0x0000) << code;
        EXPECT_EQ(canvas.getPixel(2 + copies, 0), 0x00ABCDEFu) << code;
    }
}

TEST_F(AlphaImages, ImageWithAlphaPlane) {
    // Two pixels: red at full alpha, green at zero alpha.
    const std::vector<std::uint8_t> planes{0x00, 0xF8, 0xE0, 0x07, 255, 0};
    // The 565 colours come first, low byte first, followed by one alpha byte per pixel.
    const auto record = PackImageRecord(2, 1, planes);

    canvas.clear(0x00ABCDEF);
    GfxImageAlpha565(0, 0, record.data(), 0x001F, 1, 1);
    EXPECT_EQ(canvas.getPixel(0, 0), 0x00ABCDEFu);

    GfxImageAlpha565(0, 0, record.data(), 0x001F, 0, 1);
    // Red 248 x 255 / 256 = 247; blue 248 - 247 = 1, which truncates away.
    EXPECT_EQ(LcdRead565(0, 0), static_cast<std::uint16_t>(30 << 11));
    // Zero alpha leaves the panel here, not the 0x001F passed to the call.
    EXPECT_EQ(canvas.getPixel(1, 0), 0x00ABCDEFu);
}

TEST_F(AlphaImages, HalfTransparentBlackArgbOverWhiteIsMidGrey) {
    const auto record = PackImageRecord(1, 1, {0x00, 0x00, 0x00, 0x80});
    canvas.clear(0x00FFFFFF);
    GfxImageArgb(0, 0, record.data(), 0);
    // The fourth byte is the alpha, 0x80. White drops to 127 in each channel, which packs to 127
    // >> 3 = 15 and 127 >> 2 = 31.
    EXPECT_EQ(LcdRead565(0, 0), static_cast<std::uint16_t>(15 << 11 | 31 << 5 | 15));
}

}  // namespace
