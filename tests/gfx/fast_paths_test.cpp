/*
 * Runs the same drawing calls with g_LcdFastPaths off and on and requires equal pixels, write
 * window and cursor, so the plain route is the reference for the fast one. ExpectFastEqualsPlain
 * does this for icons, masks, strip digits and text, on random backgrounds and at positions
 * inside, across and beyond the canvas edges. Target, flag, window and cursor are globals, so each
 * comparison sets them before drawing. Other tests hold canvas fills to single-pixel writes and
 * check the cache of expanded image records: its key, its handling of changed or corrupt records,
 * its limits and its separation by thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_font_descriptors.h"
#include "gfx/image_orientation.h"
#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "gfx/text_565.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"
#include "tests/support/font_fixture.h"
#include "tests/support/packed_record.h"
#include "tests/support/panel_fixture.h"

namespace {

using platform::Canvas;
using testing_support::PackImageRecord;

// What a drawing call leaves: every pixel, the write window and the cursor.
struct PanelState {
    std::vector<COLORREF> pixels;
    std::uint16_t window[4];
    std::uint16_t cursor[2];

    // The pixels are copied, so a snapshot stays as it was when the canvas is drawn on afterwards.
    static PanelState Of(const Canvas& c) {
        PanelState s{{c.data(), c.data() + static_cast<std::size_t>(c.width()) * c.height()},
                     {g_WinX, g_WinY, g_WinWidth, g_WinHeight},
                     {g_CursorX, g_CursorY}};
        return s;
    }
    friend bool operator==(const PanelState&, const PanelState&) = default;
};

// Four different window values and two cursor values make a path that leaves one of them unset, or
// swaps two, show up in the comparison.
void SetSomeWindow() {
    LcdSetWindow(3, 4, 5, 6);
    g_CursorX = 7;
    g_CursorY = 8;
}

// The same seed and canvas size give the same picture, which lets a test prepare two equal
// canvases by calling this twice. A random background also shows any pixel that a path touches
// without need.
void Scribble(Canvas& c, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.setPixel(x, y, rng());
}

// Draws on two copies of the target, the plain path on one and the fast path on the other,
// and expects the same pixels, window and cursor. The target ends as the fast path left it.
template <typename Draw>
void ExpectFastEqualsPlain(Canvas& target, Draw draw, const std::string& label) {
    // Copied before either draw, so both paths start on the same background; an icon or mask mixed
    // over different pixels could not be compared.
    const Canvas start = target;
    Canvas plain = start;
    g_pLcdDC = &plain;
    g_LcdFastPaths = false;
    SetSomeWindow();
    draw();
    const PanelState expected = PanelState::Of(plain);
    g_pLcdDC = &target;
    g_LcdFastPaths = true;
    // The plain run has moved the window and cursor, so they go back to the same start before the
    // fast run.
    SetSomeWindow();
    draw();
    const PanelState actual = PanelState::Of(target);
    // Counting the differences makes a failure print one number instead of two whole pixel
    // vectors.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) differing += expected.pixels[i] != actual.pixels[i];
    EXPECT_EQ(differing, 0u) << label;
    EXPECT_TRUE(std::equal(std::begin(expected.window), std::end(expected.window), std::begin(actual.window)))
        << label;
    EXPECT_TRUE(std::equal(std::begin(expected.cursor), std::end(expected.cursor), std::begin(actual.cursor)))
        << label;
}

std::vector<std::uint8_t> RandomAlpha(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> alpha(n);
    for (auto& a : alpha) {
        // Of the four picks, 0 gives a clear pixel, 1 an opaque one and the other two any value.
        // About half of the pixels thus sit at the two extremes and half need real mixing, side by
        // side in the same row.
        const unsigned pick = rng() % 4;
        a = static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : rng() % 256);
    }
    return alpha;
}

struct Placement {
    int x;
    int y;
};

// Inside, touching each edge, one pixel over each edge (the left and top ones through the
// 16-bit wrap), and wholly off the canvas.
std::vector<Placement> PlacementsFor(int canvasW, int canvasH, int outW, int outH) {
    // For a 37 x 9 image on the 64 x 48 canvas, the third place is (27, 39), flush with the right
    // and bottom edges, and the next starts at x = 28, one column over. An x of 65535 is -1 in 16
    // bits. 65536 - 37 = 65499 puts the last column at 65535, just left of column 0.
    return {{0, 0},
            {5, 3},
            {canvasW - outW, canvasH - outH},
            {canvasW - outW + 1, 3},
            {5, canvasH - outH + 1},
            {65535, 3},
            {5, 65535},
            {65536 - outW, 65536 - outH},
            {canvasW, 3},
            {5, canvasH},
            {1000, 1000}};
}

constexpr int kIconW = 37;  // two sixteen-pixel runs and a tail
constexpr int kIconH = 9;

class AlphaFastPath : public testing_support::PanelFixture {
protected:
    // The canvas has room for the 37 x 9 icon in both directions: turned on its side, it is 37
    // rows tall against 48.
    AlphaFastPath() : PanelFixture(64, 48) {}
    void SetUp() override {
        PanelFixture::SetUp();
        Scribble(canvas, 7);
    }
    // The flag is global and NoTargetDrawsNothing leaves it false, so it is set again here for the
    // tests that follow.
    void TearDown() override {
        g_LcdFastPaths = true;
        PanelFixture::TearDown();
    }
    const std::vector<std::uint8_t> record = PackImageRecord(kIconW, kIconH, RandomAlpha(kIconW * kIconH, 11));
};

struct ColourPair {
    COLORREF fg;
    COLORREF bg;
};
// The last pair has bits in the top byte, so paths that treat that byte differently can be told
// apart.
constexpr ColourPair kColours[] = {
    {0x0000FF, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0x123456, 0xFEDCBA}, {0xFF00FF80, 0xAB000001}};

// Compares 8 orientations at 11 places in 4 colour pairs, 352 comparisons a test. turnOf gives the
// turn for an orientation code, or an empty value. The canvas is not reset in between: each
// comparison starts on the picture that the fast path left before it.
template <typename TurnOf, typename Draw>
void EveryOrientationAndPlace(Canvas& canvas, TurnOf turnOf, Draw draw) {
    for (int orientation = 0; orientation <= 7; ++orientation) {
        const auto turn = turnOf(orientation);
        // An empty turn counts as unswapped. The swapped size matters for the places computed from
        // it, as a 9 x 37 image touches the right edge at x = 55 and not at 27.
        const bool swaps = turn && TurnSwapsAxes(*turn);
        const int outW = swaps ? kIconH : kIconW;
        const int outH = swaps ? kIconW : kIconH;
        for (const Placement& p : PlacementsFor(canvas.width(), canvas.height(), outW, outH)) {
            for (const ColourPair& c : kColours) {
                const auto x = static_cast<std::uint16_t>(p.x);
                const auto y = static_cast<std::uint16_t>(p.y);
                ExpectFastEqualsPlain(
                    canvas, [&] { draw(x, y, c, orientation); },
                    "orientation " + std::to_string(orientation) + " at " + std::to_string(x) + "," +
                        std::to_string(y) + " fg " + std::to_string(c.fg));
            }
        }
    }
}

TEST_F(AlphaFastPath, IconRgbRowsEqualPlotting) {
    EveryOrientationAndPlace(canvas, IconRgbTurn, [&](std::uint16_t x, std::uint16_t y, ColourPair c, int o) {
        GfxAlphaIconRgb(x, y, record.data(), c.fg, c.bg, o);
    });
}

TEST_F(AlphaFastPath, MaskRgbRowsEqualReadAndPlot) {
    // The mask takes no background colour; c.bg goes unused and the result depends on the pixels
    // already on the canvas.
    EveryOrientationAndPlace(canvas, MaskTurn, [&](std::uint16_t x, std::uint16_t y, ColourPair c, int o) {
        GfxAlphaMaskRgb(x, y, record.data(), c.fg, o);
    });
}

class AlphaIconRgbRows : public testing_support::PanelFixture {
protected:
    AlphaIconRgbRows() : PanelFixture(80, 12) {}
    void SetUp() override {
        PanelFixture::SetUp();
        Scribble(canvas, 13);
    }
};

// Rows of every length the mix splits differently: shorter than its eight or sixteen lanes,
// whole lanes, and a tail the last lanes overlap; on the canvas and one pixel over its right edge.
TEST_F(AlphaIconRgbRows, EveryRowLengthEqualsPlotting) {
    for (const int w : {1, 7, 8, 9, 12, 15, 16, 17, 24, 52, 63}) {
        const auto record = PackImageRecord(w, 3, RandomAlpha(static_cast<std::size_t>(w) * 3, static_cast<unsigned>(w)));
        // The last two places end flush with the right edge and one column beyond it: 17 wide
        // gives x = 63, covering columns 63 to 79, and x = 64, whose last column is 80.
        for (const int x : {0, 3, 80 - w, 81 - w}) {
            ExpectFastEqualsPlain(
                canvas, [&] { GfxAlphaIconRgb(static_cast<std::uint16_t>(x), 4, record.data(), 0x00123456, 0x00FEDCBA, 0); },
                std::to_string(w) + " wide at " + std::to_string(x));
        }
    }
}

// Neither no target nor the invalid handle is drawn through, on either path; the window, the
// cursor and the canvas drawn on before stay as they were, and the same calls draw on it.
TEST_F(AlphaFastPath, NoTargetDrawsNothing) {
    const auto draw = [&] {
        GfxAlphaIconRgb(5, 3, record.data(), 0x123456, 0xFEDCBA, 0);
        GfxAlphaMaskRgb(5, 3, record.data(), 0x0000FF, 0);
    };
    SetSomeWindow();
    // Taken after the window and cursor are set, so an untouched state compares equal to it.
    const PanelState before = PanelState::Of(canvas);
    for (Canvas* none : {static_cast<Canvas*>(nullptr), reinterpret_cast<Canvas*>(~std::uintptr_t{0})}) {
        for (bool fast : {true, false}) {
            g_pLcdDC = none;
            g_LcdFastPaths = fast;
            draw();
            EXPECT_TRUE(PanelState::Of(canvas) == before) << (none == nullptr ? "none" : "invalid") << ", fast " << fast;
        }
    }
    g_pLcdDC = &canvas;
    // The counterpart to the loop: the same two calls do change a real canvas, so the equal states
    // above are not due to calls that draw nothing anyway.
    draw();
    EXPECT_FALSE(PanelState::Of(canvas) == before);
}

// Strip digits in COLORREF write whole cells through the rows when they lie on the canvas.
TEST(DigitStripFastPath, CellsEqualPlotting) {
    // The strip is 168 = 14 x 12 pixels wide, room for fourteen cells of 12 x 17.
    const auto strip = PackImageRecord(168, 17, RandomAlpha(168 * 17, 5));
    DigitGlyphTable glyphs;
    glyphs.glyphs[static_cast<std::size_t>(DigitGlyph::kStrip12x17)] = strip.data();
    Canvas canvas(480, 320);
    Scribble(canvas, 9);
    // No fixture looks after the target in this test. The pointer has to be put back before the
    // local canvas is destroyed, or it would dangle.
    platform::Canvas* const saved = g_pLcdDC;
    // A cell at y = 303 ends flush with the bottom, as 303 + 17 = 320, while y = 310 runs over it.
    // The last two places start to the right of the canvas and below it.
    const std::pair<std::uint16_t, std::uint16_t> places[] = {{10, 10}, {0, 0}, {420, 303}, {460, 100}, {470, 310},
                                                              {479, 319}, {500, 10}, {10, 330}};
    for (const auto& [x, y] : places) {
        ExpectFastEqualsPlain(
            canvas, [&] { DrawStripFont(kGfx12x17DigitsRgb, glyphs, {x, y, "12.5V 7", 0x00FF8000, 0x0000FF40}); },
            "12x17 at " + std::to_string(x) + "," + std::to_string(y));
    }
    g_pLcdDC = saved;
}

// The listed rectangles, then random ones of every row length, many over the canvas's edges.
TEST(CanvasFill, FillRectEqualsSettingEachPixel) {
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> rects = {{0, 0, 37, 23},  {0, 5, 37, 4},   {3, 2, 10, 7},    {-5, -3, 12, 9}, {30, 18, 20, 20},
                               {-40, 0, 30, 5}, {0, 23, 37, 3},  {36, 22, 1, 1},   {5, 5, 0, 4},    {5, 5, 4, 0},
                               {0, 0, 100, 100}, {1, 0, 36, 23}, {-1, -1, 39, 25}, {0, 1, 37, 21}};
    std::mt19937 rng(17);
    for (int i = 0; i < 300; ++i) {
        // Gives x from -10 to 46 and y from -4 to 26 on a canvas of 37 x 23, with widths of 0 to
        // 47 and heights of 0 to 7, so empty rectangles and ones wholly outside occur too.
        const int x = static_cast<int>(rng() % 57) - 10;
        const int y = static_cast<int>(rng() % 31) - 4;
        rects.push_back({x, y, static_cast<int>(rng() % 48), static_cast<int>(rng() % 8)});
    }
    for (const Rect& r : rects) {
        Canvas fast(37, 23, 0);
        Canvas plain(37, 23, 0);
        Scribble(fast, 3);
        Scribble(plain, 3);
        fast.fillRect(r.x, r.y, r.w, r.h, 0xFF123456);
        // The reference hands coordinates outside the canvas to setPixel as well, so the clipping
        // of fillRect is compared with that of setPixel.
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) plain.setPixel(x, y, 0xFF123456);
        EXPECT_TRUE(std::equal(fast.data(), fast.data() + 37 * 23, plain.data()))
            << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(CanvasFill, FillPixelsSetsExactlyNPixels) {
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1023u, 1024u, 1025u, 2047u, 2049u, 5000u}) {
        // One guard pixel stands on each side of the n to be filled. A write too early or too far
        // changes a guard, and a short one lowers the count; n = 0 must leave both guards and
        // count none.
        std::vector<COLORREF> pixels(n + 2, 0xABCDEFu);
        Canvas::fillPixels(pixels.data() + 1, n, 0x123456u);
        EXPECT_EQ(pixels.front(), 0xABCDEFu) << n;
        EXPECT_EQ(pixels.back(), 0xABCDEFu) << n;
        EXPECT_EQ(static_cast<std::size_t>(std::count(pixels.begin(), pixels.end(), 0x123456u)), n) << n;
    }
}

TEST(CanvasRows, RowIsThePixelsOfThatRow) {
    Canvas c(5, 3, 0);
    // Column 4 of row 2 on a canvas 5 wide is element 2 x 5 + 4 = 14, the last of the 15.
    c.row(2)[4] = 0x010203;
    EXPECT_EQ(c.getPixel(4, 2), 0x010203u);
    const Canvas& view = c;
    EXPECT_EQ(view.row(1), view.data() + 5);
}

class TextFastPath : public testing_support::FontFixture {
protected:
    void SetUp() override {
        FontFixture::SetUp();
        Scribble(canvas, 5);
        std::mt19937 rng(9);
        const auto randomize = [&](std::uint8_t* bytes, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
        };
        struct Table {
            testing_support::FontTable table;
            std::size_t glyphBytes;
            std::size_t glyphs;
        };
        // Glyph bytes are whole bytes per row times rows: 10 x 20 takes 2 x 20 = 40, and 24 x 28
        // takes 3 x 28 = 84. All of them are randomized, the padding bits at row ends included, so
        // a path that reads too far along a row shows.
        const Table tables[] = {{&FontTables::ascii6x12, 12, 95},   {&FontTables::ascii8x16, 16, 95},
                                {&FontTables::ascii10x20, 40, 95},  {&FontTables::ascii12x24, 48, 95},
                                {&FontTables::ascii16x24, 48, 95},  {&FontTables::ascii16x32, 64, 95},
                                {&FontTables::digits24x28, 84, 15}, {&FontTables::digits32x46, 184, 14}};
        for (const Table& t : tables)
            for (std::size_t g = 0; g < t.glyphs; ++g) randomize(fonts.glyph(t.table, g), t.glyphBytes);
        // The same character is added once for each size code with its own bits. The character B0
        // A2 is never added, which GbkCellsAndBlankCellsEqualStreamingInEverySize relies on for
        // its blank cells.
        for (const auto& [size, bytes] : {std::pair{0, 32}, {9, 60}, {13, 72}, {17, 128}, {18, 200}, {19, 288}}) {
            std::vector<std::uint8_t> bits(static_cast<std::size_t>(bytes));
            randomize(bits.data(), bits.size());
            fonts.addGbkGlyph(0xB0, 0xA1, static_cast<std::uint16_t>(size), bits);
        }
        g_ForeColor = 0xFF123457;
        g_BackColor = 0x00FEDCB9;
    }
    void TearDown() override {
        g_LcdFastPaths = true;
        FontFixture::TearDown();
    }

    // Every opaque renderer, and a transparent one that takes no fast path, at every place.
    void ExpectEveryRendererEqual(const char* text, const std::string& label) {
        const int w = canvas.width();
        const int h = canvas.height();
        // 65530 is -6 in 16 bits, so a cell there lies partly over the left or top edge.
        const Placement places[] = {{0, 0},        {10, 20},   {w - 20, 100}, {100, h - 10}, {100, 65530},
                                    {65530, 50},   {w, 40},    {40, h},       {1000, 1000},  {w - 48, h - 48}};
        for (const Placement& p : places) {
            const auto x = static_cast<std::uint16_t>(p.x);
            const auto y = static_cast<std::uint16_t>(p.y);
            const std::string where = label + " at " + std::to_string(x) + "," + std::to_string(y);
            ExpectFastEqualsPlain(canvas, [&] { GfxTextRgb(x, y, text); }, "Rgb " + where);
            ExpectFastEqualsPlain(canvas, [&] { GfxText565(x, y, text); }, "565 " + where);
            ExpectFastEqualsPlain(canvas, [&] { GfxTextCompact565(x, y, text); }, "compact " + where);
            ExpectFastEqualsPlain(canvas, [&] { GfxTextTransparentRgb(x, y, text); }, "transparent " + where);
        }
    }
};

TEST_F(TextFastPath, AsciiCellsEqualStreamingInEveryFont) {
    g_LcdWidth = 600;  // lets glyphs run past the canvas's right edge before the stop rule
    for (int font = 0; font <= 11; ++font) {
        g_AsciiFont = static_cast<std::uint8_t>(font);
        ExpectEveryRendererEqual("A0.1 W+,\rH9-", "font " + std::to_string(font));
    }
}

TEST_F(TextFastPath, GbkCellsAndBlankCellsEqualStreamingInEverySize) {
    g_LcdWidth = 600;
    g_AsciiFont = 2;
    for (int size : {0, 5, 9, 12, 13, 17, 18, 19, 20}) {
        g_GbkFontSize = static_cast<std::uint8_t>(size);
        // The pair B0 A2 has no glyph and stands between ones that do. Z also ends the hex escape
        // before it: a letter from A to F in its place would be read as part of the number.
        ExpectEveryRendererEqual("\xB0\xA1\xB0\xA2Z\xB0\xA1", "size " + std::to_string(size));
    }
}

// The 8 x 16 cell of "B" starts at x = 16 + 8 = 24, and the window stays on it. Once the cell is
// full the cursor is back in its left column, one row below it: 32 + 16 = 48.
TEST_F(TextFastPath, CursorEndsBelowTheLastCellAsStreamingLeavesIt) {
    g_AsciiFont = 2;
    GfxTextRgb(16, 32, "AB");
    EXPECT_EQ(g_WinX, 24);
    EXPECT_EQ(g_WinY, 32);
    EXPECT_EQ(g_WinWidth, 8);
    EXPECT_EQ(g_WinHeight, 16);
    EXPECT_EQ(g_CursorX, 24);
    EXPECT_EQ(g_CursorY, 48);
}

// The cache outlives a test on its thread, so it is emptied before and after each one; otherwise
// the entry counts would include records of other tests.
class ExpandedImageCache : public testing_support::PanelFixture {
protected:
    ExpandedImageCache() : PanelFixture(16, 8) {}
    void SetUp() override {
        PanelFixture::SetUp();
        ClearExpandedImageCache();
    }
    void TearDown() override {
        ClearExpandedImageCache();
        PanelFixture::TearDown();
    }
    std::vector<COLORREF> Pixels() const { return {canvas.data(), canvas.data() + 16 * 8}; }
};

TEST_F(ExpandedImageCache, RepeatedDrawsGiveTheSamePixels) {
    const auto record = PackImageRecord(5, 3, RandomAlpha(15, 2));
    GfxAlphaIconRgb(1, 1, record.data(), 0x0000FF, 0xFFFFFF, 0);
    const auto first = Pixels();
    canvas.clear(0x00FFFFFF);
    GfxAlphaIconRgb(1, 1, record.data(), 0x0000FF, 0xFFFFFF, 0);
    EXPECT_EQ(Pixels(), first);
    EXPECT_EQ(ExpandedImageCacheEntryCount(), 1u);
    // Both references are alive while they are compared, so equal addresses mean one shared entry
    // and not two expansions.
    EXPECT_EQ(ExpandImageRecord(record.data(), 1).get(), ExpandImageRecord(record.data(), 1).get());
}

TEST_F(ExpandedImageCache, KindIsPartOfTheKey) {
    const auto record = PackImageRecord(2, 2, {1, 2, 3, 4});
    EXPECT_NE(ExpandImageRecord(record.data(), 1), nullptr);
    EXPECT_EQ(ExpandImageRecord(record.data(), 2), nullptr);  // four bytes cannot fill 2 x 2 x 2
    EXPECT_EQ(ExpandedImageCacheEntryCount(), 1u);
}

TEST_F(ExpandedImageCache, CorruptRecordIsNeverDrawnNorCached) {
    auto record = PackImageRecord(4, 2, std::vector<std::uint8_t>(8, 255));
    record[4] = static_cast<std::uint8_t>(record[4] - 1);  // the end marker is cut off
    // The second round shows that a failed expansion leaves nothing behind that a later draw would
    // use.
    for (int i = 0; i < 2; ++i) {
        GfxAlphaIconRgb(0, 0, record.data(), 0x0000FF, 0x00FF00, 0);
        EXPECT_EQ(Pixels(), std::vector<COLORREF>(16 * 8, 0x00FFFFFF));
    }
    EXPECT_EQ(ExpandedImageCacheEntryCount(), 0u);
}

TEST_F(ExpandedImageCache, RecordChangedAtTheSameAddressDrawsItsOwnPixels) {
    const auto solid = PackImageRecord(4, 2, std::vector<std::uint8_t>(8, 255));
    const auto clear = PackImageRecord(4, 2, std::vector<std::uint8_t>(8, 0));
    // Equal sizes let the copy below replace the whole record in place without moving the buffer.
    ASSERT_EQ(solid.size(), clear.size());
    std::vector<std::uint8_t> buffer = solid;
    GfxAlphaIconRgb(0, 0, buffer.data(), 0x0000FF, 0x00FF00, 0);
    // Address, dimensions and packed length are now as before and only the packed bytes differ, so
    // a cache that went by the first three would still draw the solid image. Alpha 0 must give the
    // background colour.
    std::memcpy(buffer.data(), clear.data(), clear.size());
    GfxAlphaIconRgb(0, 0, buffer.data(), 0x0000FF, 0x00FF00, 0);
    EXPECT_EQ(canvas.getPixel(0, 0), 0x00FF00u);

    // The record is now corrupt at an address that has drawn well twice; neither earlier image may
    // appear, so the canvas stays white.
    buffer[4] = static_cast<std::uint8_t>(buffer[4] - 1);
    canvas.clear(0x00FFFFFF);
    GfxAlphaIconRgb(0, 0, buffer.data(), 0x0000FF, 0x00FF00, 0);
    EXPECT_EQ(canvas.getPixel(0, 0), 0x00FFFFFFu);
}

TEST_F(ExpandedImageCache, LeastRecentlyUsedIsEvictedAtTheEntryBound) {
    std::vector<std::vector<std::uint8_t>> records;
    // The seventy records differ in their one pixel. Their number has to exceed
    // kExpandedImageCacheEntries, or nothing would be evicted.
    for (int i = 0; i < 70; ++i) records.push_back(PackImageRecord(1, 1, {static_cast<std::uint8_t>(i)}));
    // Held to the end of the test, so its memory is not freed on eviction and the new expansion
    // cannot land at the same address. That makes the comparison of addresses below meaningful.
    const ExpandedImageRef oldest = ExpandImageRecord(records[0].data(), 1);
    const ExpandedImageRef kept = ExpandImageRecord(records[1].data(), 1);
    for (std::size_t i = 2; i < records.size(); ++i) {
        ExpandImageRecord(records[i].data(), 1);
        ExpandImageRecord(records[1].data(), 1);  // stays the most recent but one
        EXPECT_LE(ExpandedImageCacheEntryCount(), kExpandedImageCacheEntries);
    }
    EXPECT_EQ(ExpandedImageCacheEntryCount(), kExpandedImageCacheEntries);
    EXPECT_EQ(ExpandImageRecord(records[1].data(), 1).get(), kept.get());
    const ExpandedImageRef again = ExpandImageRecord(records[0].data(), 1);
    EXPECT_NE(again.get(), oldest.get());
    EXPECT_EQ(again->bytes, oldest->bytes);
}

TEST_F(ExpandedImageCache, ByteBudgetBoundsLargeImages) {
    constexpr std::uint16_t kSide = 1024;  // one mebibyte each
    std::vector<std::vector<std::uint8_t>> records;
    for (int i = 0; i < 6; ++i)
        records.push_back(PackImageRecord(kSide, kSide, std::vector<std::uint8_t>(kSide * kSide, static_cast<std::uint8_t>(i))));
    for (const auto& r : records) {
        const ExpandedImageRef image = ExpandImageRecord(r.data(), 1);
        ASSERT_NE(image, nullptr);
        // Each entry takes 1024 x 1024 bytes, so the count times that is the cache's size in bytes
        // and must stay in the budget after each insertion.
        EXPECT_LE(ExpandedImageCacheEntryCount() * kSide * kSide, kExpandedImageCacheBytes);
    }
    EXPECT_EQ(ExpandImageRecord(records.back().data(), 1)->bytes[0], 5);
}

TEST_F(ExpandedImageCache, EachThreadHasItsOwn) {
    const auto record = PackImageRecord(2, 1, {9, 8});
    ExpandImageRecord(record.data(), 1);
    // A start value that differs from the expected 0, so the test passes only if the other thread
    // has written its count.
    std::size_t seenByOtherThread = 99;
    std::thread([&] { seenByOtherThread = ExpandedImageCacheEntryCount(); }).join();
    EXPECT_EQ(seenByOtherThread, 0u);
    EXPECT_EQ(ExpandedImageCacheEntryCount(), 1u);
}

}  // namespace
