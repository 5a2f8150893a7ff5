/*
 * Draws packed RGB565 and alpha records through the blitters and checks the resulting pixels, from
 * plain, tiled, keyed and oriented images to stretched bars. Tests build a record in memory,
 * sometimes patch its header bytes, call a blitter and then read back the canvas. The fixture's
 * read helpers turn the canvas into 565 grids or count the pixels that are no longer white, so a
 * test that counts has to start from a white canvas. Invert mode and foreground colour are globals
 * the blitters read, so the fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/image_565.h"
#include "lcd/panel.h"
#include "gfx/stretch_bar_565.h"
#include "gfx/text_state.h"
#include "tests/support/packed_record.h"
#include "tests/support/panel_fixture.h"

namespace {

using testing_support::PackImageRecord;
using testing_support::PackRecord565;
using testing_support::PadByte;

constexpr COLORREF kWhite = 0x00FFFFFF;  // no RGB565 colour expands to it
using Grid = std::vector<std::vector<std::uint16_t>>;

// A 3 x 2 picture that no mirror or rotation maps onto itself.
const std::vector<std::uint16_t> kAsymmetric = {0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006};

// Patches only the header, low byte first, and leaves the packed stream alone. The declared size
// and the stream can thus be made to disagree: a height of 3 is stored as 3, 0.
void SetRecordHeight(std::vector<std::uint8_t>& record, std::uint16_t height) {
    record[2] = static_cast<std::uint8_t>(height);
    record[3] = static_cast<std::uint8_t>(height >> 8);
}

// The declared length counts the stream after the six header bytes, so callers subtract 6 from the
// record size. Bytes beyond it stay in the vector.
void SetPackedLength(std::vector<std::uint8_t>& record, std::size_t length) {
    record[4] = static_cast<std::uint8_t>(length);
    record[5] = static_cast<std::uint8_t>(length >> 8);
}

class Image565 : public testing_support::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        g_InvertMode = 0;
        g_ForeColor = 0;
    }
    // The globals outlive the fixture object, so a test that leaves inversion on, as the invert
    // test does, would otherwise change later tests in the same process.
    void TearDown() override {
        g_InvertMode = 0;
        g_ForeColor = 0;
        PanelFixture::TearDown();
    }

    // Indexed as grid[row][column] relative to x, y. Converting back to 565 drops the low bits of
    // each channel, so tests that need the exact colour call getPixel instead.
    Grid Read565(int x, int y, int w, int h) const {
        Grid grid(static_cast<std::size_t>(h), std::vector<std::uint16_t>(static_cast<std::size_t>(w)));
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c) grid[r][c] = ColorrefToRgb565(canvas.getPixel(x + c, y + r));
        }
        return grid;
    }

    // Scans the whole canvas, so it also catches pixels drawn outside the expected rectangle.
    // Pixels left over from an earlier draw count too, which is why loops that draw repeatedly
    // clear first.
    int CountTouched() const {
        int touched = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) touched += canvas.getPixel(x, y) != kWhite;
        }
        return touched;
    }
};

TEST_F(Image565, PadByteAfterTheEndMarkerExpandsToTheSamePixels) {
    const auto plain = PackRecord565(3, 2, kAsymmetric);
    const auto padded = PackRecord565(3, 2, kAsymmetric, PadByte::kWith);
    // Proves that the pad byte is really there; without it the two draws would test the same
    // record.
    ASSERT_EQ(padded.size(), plain.size() + 1);

    GfxImage565(0, 0, plain.data());
    GfxImage565(10, 0, padded.data());

    const Grid expected = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Read565(0, 0, 3, 2), expected);
    EXPECT_EQ(Read565(10, 0, 3, 2), expected);
}

// Each case breaks one property of a good record, and the blitter must refuse it before it touches
// either the pixels or the panel window.
TEST_F(Image565, RecordsThatDoNotExpandToTheirSizeDrawNothing) {
    const auto good = PackRecord565(3, 2, kAsymmetric);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> record;
    };
    std::vector<Case> cases;

    auto noEndMarker = good;
    // Declares the stream three bytes shorter, which excludes the end marker, though the bytes
    // remain in the vector.
    SetPackedLength(noEndMarker, good.size() - 6 - 3);
    cases.push_back({"stream cut before its end marker", noEndMarker});

    auto tooTall = good;
    // A 3 x 3 image needs 18 bytes of pixels, but the stream expands to the 12 bytes of a 3 x 2
    // one. With height 1 below, the same 12 bytes exceed the 6 expected.
    SetRecordHeight(tooTall, 3);
    cases.push_back({"stream shorter than the image", tooTall});

    auto tooShort = good;
    SetRecordHeight(tooShort, 1);
    cases.push_back({"stream longer than the image", tooShort});

    auto garbage = good;
    for (std::size_t i = 6; i < garbage.size(); ++i) garbage[i] = 0xFF;
    cases.push_back({"garbage stream", garbage});

    auto twoTrailing = good;
    // One byte after the marker is accepted as padding, as the test above shows; two are not. The
    // length is updated so that both fall inside the declared stream.
    twoTrailing.insert(twoTrailing.end(), {0x00, 0x00});
    SetPackedLength(twoTrailing, twoTrailing.size() - 6);
    cases.push_back({"two bytes after the end marker", twoTrailing});

    cases.push_back({"no columns", PackRecord565(0, 2, {})});
    cases.push_back({"no rows", PackRecord565(3, 0, {})});

    for (const auto& c : cases) {
        // Parks the window and cursor at a value no draw at 0, 0 would set, so an early window
        // setup shows up even when no pixel follows.
        LcdSetWindow(7, 7, 7, 7);
        GfxImage565(0, 0, c.record.data());
        EXPECT_EQ(CountTouched(), 0) << c.name;
        EXPECT_EQ(g_WinX, 7) << c.name << ": the window was set";
        EXPECT_EQ(g_CursorX, 7) << c.name;
    }
}

// The stream holds 32 pixels while the patched height asks for 48. The other arguments are ones
// that would draw with a good record: 16 columns satisfy the tinted bar, the tile fits its area,
// the key differs from 0x1234 and the BGR orientation is 0. Only the short stream can explain an
// empty canvas.
TEST_F(Image565, EveryBlitterDrawsNothingFromAShortStream) {
    auto record = PackRecord565(16, 2, std::vector<std::uint16_t>(32, 0x1234));
    SetRecordHeight(record, 3);
    const std::uint8_t* r = record.data();
    const std::vector<std::pair<std::string, std::function<void()>>> blitters = {
        {"plain", [r] { GfxImage565(0, 0, r); }},
        {"tiled", [r] { GfxImageTiled565(0, 0, 64, 64, r); }},
        {"keyed", [r] { GfxImageKeyed565(0, 0, r, 0); }},
        {"oriented", [r] { GfxImageOrient565(0, 0, r, 1); }},
        {"recoloured", [r] { GfxImageRecolor565(0, 0, r, 4, 0, 0xFFFF); }},
        {"bgr", [r] { GfxImageBgr565(0, 0, r, 0, 0); }},
        {"tinted bar", [r] { GfxStretchBarTinted565(0, 0, 40, r, 1); }},
    };
    for (const auto& [name, draw] : blitters) {
        draw();
        EXPECT_EQ(CountTouched(), 0) << name;
    }
}

// Tile counts are the area divided by the tile size, rounded down. A 3 x 5 area with 2 x 2 tiles
// gives one across and two down, so 8 pixels; the leftover column and row stay white. An area
// smaller than one tile in either direction draws nothing.
TEST_F(Image565, TiledDrawsWholeTilesOnly) {
    const auto record = PackRecord565(2, 2, {0x0011, 0x0022, 0x0033, 0x0044});
    struct Case {
        std::uint16_t areaWidth, areaHeight;
        int across, down;
    };
    const Case cases[] = {{3, 2, 1, 1}, {3, 5, 1, 2}, {4, 4, 2, 2}, {6, 3, 3, 1}, {1, 4, 0, 0}, {4, 1, 0, 0}};
    for (const auto& c : cases) {
        canvas.clear(kWhite);
        GfxImageTiled565(10, 20, c.areaWidth, c.areaHeight, record.data());
        const std::string where = std::to_string(c.areaWidth) + "x" + std::to_string(c.areaHeight);
        EXPECT_EQ(CountTouched(), 4 * c.across * c.down) << where;
        for (int ty = 0; ty < c.down; ++ty) {
            for (int tx = 0; tx < c.across; ++tx) {
                EXPECT_EQ(Read565(10 + 2 * tx, 20 + 2 * ty, 2, 2), (Grid{{0x11, 0x22}, {0x33, 0x44}})) << where;
            }
        }
    }
}

TEST_F(Image565, KeyedLeavesKeyPixelsUntouched) {
    const auto record = PackRecord565(3, 2, {0x0001, 0xFFFF, 0x0003, 0xFFFF, 0x0005, 0x0006});
    GfxImageKeyed565(4, 5, record.data(), 0xFFFF);

    // Checked with getPixel because untouched white also converts to 0xFFFF, so a 565 read could
    // not tell a skipped key pixel from a drawn one.
    EXPECT_EQ(canvas.getPixel(5, 5), kWhite);
    EXPECT_EQ(canvas.getPixel(4, 6), kWhite);
    EXPECT_EQ(LcdRead565(4, 5), 0x0001);
    EXPECT_EQ(LcdRead565(6, 5), 0x0003);
    EXPECT_EQ(LcdRead565(5, 6), 0x0005);
    EXPECT_EQ(LcdRead565(6, 6), 0x0006);
    EXPECT_EQ(CountTouched(), 4);
}

// Orientation 0 keeps the stored order, 1 mirrors columns, 2 swaps rows, and 3 or anything above
// turns the picture by 180 degrees. The drawn rectangle stays 3 x 2 in all of them.
TEST_F(Image565, OrientationsStreamInTheirOrder) {
    const auto record = PackRecord565(3, 2, kAsymmetric);
    const Grid rotated = {{6, 5, 4}, {3, 2, 1}};
    const std::pair<std::uint8_t, Grid> cases[] = {
        {0, {{1, 2, 3}, {4, 5, 6}}}, {1, {{3, 2, 1}, {6, 5, 4}}}, {2, {{4, 5, 6}, {1, 2, 3}}},
        {3, rotated},                {4, rotated},                {9, rotated},
        {255, rotated},
    };
    for (const auto& [orientation, expected] : cases) {
        canvas.clear(kWhite);
        GfxImageOrient565(2, 3, record.data(), orientation);
        EXPECT_EQ(Read565(2, 3, 3, 2), expected) << int{orientation};
        EXPECT_EQ(CountTouched(), 6) << int{orientation};
    }
}

TEST_F(Image565, OrientedDrawsComplementsOnlyInInvertMode) {
    const auto record = PackRecord565(3, 2, kAsymmetric);

    // Inversion depends on the exact value 0x55, not on being nonzero: 0x54 still draws plain
    // colours. With 0x55, 3 becomes its 16-bit complement 0xFFFC.
    g_InvertMode = 0x54;
    GfxImageOrient565(0, 0, record.data(), 1);
    EXPECT_EQ(Read565(0, 0, 3, 2), (Grid{{3, 2, 1}, {6, 5, 4}}));

    g_InvertMode = 0x55;
    GfxImageOrient565(0, 0, record.data(), 1);
    EXPECT_EQ(Read565(0, 0, 3, 2), (Grid{{0xFFFC, 0xFFFD, 0xFFFE}, {0xFFF9, 0xFFFA, 0xFFFB}}));

    // Match and replacement are equal, so recolouring changes no pixel and the result shows
    // orientation 1 alone while invert mode is still 0x55.
    GfxImageRecolor565(0, 0, record.data(), 1, 0x0002, 0x0002);
    EXPECT_EQ(Read565(0, 0, 3, 2), (Grid{{3, 2, 1}, {6, 5, 4}})) << "recolouring ignores inversion";
}

TEST_F(Image565, RecolourReplacesTheMatchColourInOrientationOrder) {
    const auto record = PackRecord565(3, 2, {0x0001, 0x0777, 0x0003, 0x0777, 0x0005, 0x0006});
    // Orientation 2 sends the second stored row first, so the match at its start lands top left
    // and the one in the first row ends up in the lower middle.
    GfxImageRecolor565(0, 0, record.data(), 2, 0x0777, 0xA000);
    EXPECT_EQ(Read565(0, 0, 3, 2), (Grid{{0xA000, 5, 6}, {1, 0xA000, 3}}));
}

// Orientation 4 adds the tint channel by channel to pixels whose red and blue are below 8 and
// green below 16; all three must hold. For 0x39E7 that gives 7 + 16 = 23, 15 + 32 = 47 and 7 + 16
// = 23, which is 0xBDF7. The last pixel equals the match colour yet becomes 0x8411, a sum, not the
// replacement 0x8410.
TEST_F(Image565, RecolourOrientationFourTintsDarkPixels) {
    constexpr std::uint16_t kTint = 0x8410;  // red 16, green 32, blue 16
    const std::vector<std::uint16_t> pixels = {
        0x4000,  // red 8: not dark
        0x39E7,  // red 7, green 15, blue 7: dark
        0x0200,  // green 16: not dark
        0x0008,  // blue 8: not dark
        0x0000,  // black: dark
        0x0001,  // the match colour is not used
    };
    const auto record = PackRecord565(6, 1, pixels);
    GfxImageRecolor565(0, 0, record.data(), 4, 0x0001, kTint);
    EXPECT_EQ(Read565(0, 0, 6, 1), (Grid{{0x4000, 0xBDF7, 0x0200, 0x0008, kTint, 0x8411}}));
}

TEST_F(Image565, BgrExchangesRedAndBlueAndDrawsZeroInItsColour) {
    const auto record = PackRecord565(2, 2, {0x0000, 0xF800, 0x001F, 0x51A2});
    constexpr COLORREF kZero = 0x00123457;  // finer than RGB565: plotted unchanged

    // Runs before the drawing call so that the canvas is still white when the count is taken.
    GfxImageBgr565(1, 1, record.data(), kZero, 1);
    EXPECT_EQ(CountTouched(), 0) << "only orientation 0 draws";

    GfxImageBgr565(1, 1, record.data(), kZero, 0);
    EXPECT_EQ(canvas.getPixel(1, 1), kZero);
    EXPECT_EQ(canvas.getPixel(2, 1), 0x00F80000u);
    EXPECT_EQ(canvas.getPixel(1, 2), 0x000000F8u);
    // 0x51A2 holds red 10, green 13, blue 2, which widen to 0x50, 0x34, 0x10. COLORREF keeps red
    // in the low byte, so after the exchange 0x10 sits there and 0x50 on top.
    EXPECT_EQ(canvas.getPixel(2, 2), 0x00503410u);
}

TEST_F(Image565, TintedBarScalesTheForegroundByAlpha) {
    std::vector<std::uint8_t> alpha(24, 0);
    alpha[0] = 255;
    alpha[1] = 128;
    const auto record = PackImageRecord(24, 1, alpha);
    g_ForeColor = 0x00ABF810;  // red 31, green 0, blue 16; the upper bits are not a colour

    GfxStretchBarTinted565(0, 0, 48, record.data(), 1);
    // Each channel is multiplied by alpha and shifted right by 8, so full alpha falls one step
    // short: 31 * 255 >> 8 is 30 and 16 * 255 >> 8 is 15. Alpha 128 gives 15 and 8.
    EXPECT_EQ(Read565(0, 0, 3, 1), (Grid{{0xF00F, 0x7808, 0x0000}}));
}

// Both ends are inclusive, and first greater than last means the columns run backwards, as in the
// mirrored right cap.
struct BarPart {
    int offset;  // from the bar's x
    int first, last;
};

struct BarCase {
    std::string name;
    bool alpha;
    std::uint16_t barWidth;
    std::vector<BarPart> parts;  // in drawing order
};

// Source column drawn at each bar column, parts painted in order.
std::vector<int> PaintColumns(const BarCase& c) {
    // Later parts overwrite earlier ones. At width 49 the segment covers columns 24 to 31, but the
    // right cap starts at 25, so only source column 16 survives from it. The parts must cover the
    // whole bar, since a remaining -1 is no valid source column.
    std::vector<int> columns(c.barWidth, -1);
    for (const auto& part : c.parts) {
        const int step = part.first <= part.last ? 1 : -1;
        int at = part.offset;
        for (int col = part.first; col != part.last + step; col += step) columns[static_cast<std::size_t>(at++)] = col;
    }
    return columns;
}

// Expected colour for foreground 0xFFFF, whose channels are 31, 63 and 31. Alpha 230 gives 27, 56
// and 27.
std::uint16_t TintWhite(std::uint8_t a) {
    const unsigned five = 31u * a >> 8;
    const unsigned six = 63u * a >> 8;
    return static_cast<std::uint16_t>(five << 11 | six << 5 | five);
}

TEST_F(Image565, TintedBarPlacesCapsAndSegments) {
    constexpr int kHeight = 2;
    std::vector<std::uint8_t> alpha;
    for (int r = 0; r < kHeight; ++r) {
        // Values lie 5 apart and reach 235 at most, so they fit a byte. Five steps move the scaled
        // green by at least one, so any wrong column or row changes the colour.
        for (int c = 0; c < 24; ++c) alpha.push_back(static_cast<std::uint8_t>(10 * c + 5 * r));
    }
    std::vector<std::uint16_t> rgb;
    for (int r = 0; r < kHeight; ++r) {
        for (int c = 0; c < 16; ++c) rgb.push_back(static_cast<std::uint16_t>(0x0800 * (r + 1) + c + 1));
    }
    const auto alphaRecord = PackImageRecord(24, kHeight, alpha);
    const auto rgbRecord = PackRecord565(16, kHeight, rgb);
    g_ForeColor = 0xFFFF;

    const BarCase cases[] = {
        {"alpha 48", true, 48, {{0, 0, 23}, {24, 23, 0}}},
        {"alpha 49", true, 49, {{0, 0, 23}, {24, 16, 23}, {25, 23, 0}}},
        {"alpha 64", true, 64, {{0, 0, 23}, {24, 16, 23}, {32, 16, 23}, {40, 23, 0}}},
        {"rgb565 16", false, 16, {{0, 0, 7}, {8, 7, 0}}},
        {"rgb565 17", false, 17, {{0, 0, 7}, {8, 8, 15}, {9, 7, 0}}},
        {"rgb565 32", false, 32, {{0, 0, 7}, {8, 8, 15}, {16, 8, 15}, {24, 7, 0}}},
    };
    constexpr int kX = 5, kY = 3;
    for (const auto& c : cases) {
        for (const std::uint8_t upright : {std::uint8_t{1}, std::uint8_t{0}}) {
            canvas.clear(kWhite);
            GfxStretchBarTinted565(kX, kY, c.barWidth, (c.alpha ? alphaRecord : rgbRecord).data(), upright);

            const std::string name = c.name + (upright ? " upright" : " bottom-up");
            // Source alpha 0 is drawn as black rather than skipped, so the full bar area counts as
            // touched.
            EXPECT_EQ(CountTouched(), c.barWidth * kHeight) << name;
            const std::vector<int> columns = PaintColumns(c);
            for (int r = 0; r < kHeight; ++r) {
                // Upright 0 draws the last source row at the top; only the rows flip, the column
                // layout stays the same.
                const int sourceRow = upright ? r : kHeight - 1 - r;
                for (int i = 0; i < c.barWidth; ++i) {
                    const int col = columns[static_cast<std::size_t>(i)];
                    const std::uint16_t expected =
                        c.alpha ? TintWhite(alpha[static_cast<std::size_t>(sourceRow * 24 + col)])
                                : rgb[static_cast<std::size_t>(sourceRow * 16 + col)];
                    ASSERT_EQ(LcdRead565(static_cast<std::uint16_t>(kX + i), static_cast<std::uint16_t>(kY + r)),
                              expected)
                        << name << " at column " << i << " row " << r;
                }
            }
        }
    }
}

// The stream itself expands correctly, so the width of 15 is the sole reason for drawing nothing;
// the 16-column bars above do draw.
TEST_F(Image565, TintedBarNeedsSixteenColumnsOfRgb565) {
    const auto record = PackRecord565(15, 1, std::vector<std::uint16_t>(15, 0x1234));
    GfxStretchBarTinted565(0, 0, 40, record.data(), 1);
    EXPECT_EQ(CountTouched(), 0);
}

}  // namespace
