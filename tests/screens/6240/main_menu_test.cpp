/*
 * Drives the 6240 main menu and reads back the selected tile, the returned screen number, the
 * beeps and the pixels. Key tests run the menu loop with keys and stops scripted by pass; drawing
 * tests take pictures during such a run or call the drawing functions straight on the harness
 * canvas. Tile positions come from MenuTilePlaceOf, and red ink marks the highlighted name and the
 * description. Selection and language are globals shared with the menu, so a test sets them before
 * it runs or draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "screens/6240/main_menu.h"
#include "screens/common/menu_tiles.h"
#include "screens/common/key_codes.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::ScreenHarness;

// The fills reach the panel at RGB565 precision; text keeps its colour.
constexpr platform::COLORREF kWhite = ColorrefAt565Precision(0xFFFFFF);
constexpr platform::COLORREF kRed = 0x0000FF;
// Light red, as COLORREF keeps red in the low byte; it frames the highlighted tile.
constexpr platform::COLORREF kFrame = ColorrefAt565Precision(0x8080FF);

// Tests that set no selection count on starting at tile 0, such as the one that turns left once
// and expects tile 5.
const testing_support::ScreenStateReset kMenuSelectionReset([] { g_MenuSelection = 0; });

struct Harness : ScreenHarness {
    Harness() : ScreenHarness(g_LcdPort6240, PresentLcd6240, 480, 320, 0x123456) {}
};

// Pixels of the colour in the rectangle.
int CountColour(const platform::Canvas& canvas, int x, int y, int w, int h, platform::COLORREF colour) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) count += canvas.getPixel(column, row) == colour ? 1 : 0;
    }
    return count;
}

// Counts within the tile's own 64 px cell, 16 rows high; above zero means the name is drawn as
// highlighted.
int RedInName(const platform::Canvas& canvas, std::size_t tile) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    return CountColour(canvas, place.cellX, place.nameY, 64, 16, kRed);
}

TEST(Supply6240MainMenuKeys, KnobsMoveTheHighlightAndWrapWithABeepEachMove) {
    struct Case {
        const char* what;
        std::uint16_t from;
        std::vector<std::uint8_t> keys;
        std::uint16_t to;
        std::size_t beeps;
    };
    const Case cases[] = {
        {"left from the first tile wraps to the last", 0, {KEY_KNOB1_LEFT}, 5, 1},
        {"right from the last tile wraps to the first", 5, {KEY_KNOB1_RIGHT}, 0, 1},
        {"the lower knob moves right", 2, {KEY_KNOB2_RIGHT, KEY_KNOB2_RIGHT}, 4, 2},
        {"the lower knob moves left", 1, {KEY_KNOB2_LEFT}, 0, 1},
        {"a full turn comes back", 3, {KEY_KNOB2_RIGHT, KEY_KNOB1_RIGHT, KEY_KNOB2_RIGHT, KEY_KNOB1_RIGHT, KEY_KNOB2_RIGHT, KEY_KNOB1_RIGHT}, 3, 6},
        {"other codes change nothing", 3, {KEY_KNOB1_PUSH, KEY_KNOB2_HOLD, KEY_F6, KEY_F1_HOLD, KEY_F5_HOLD, KEY_BACK},
         3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_MenuSelection = c.from;
        int pass = 1;
        // One key per pass, with the stop on the pass after the last one: six keys stop the run at
        // pass 7.
        for (std::uint8_t key : c.keys) h.at(pass++).key(key);
        h.at(pass).stopRun();
        EXPECT_EQ(h.run(Supply6240MainMenu), 0);
        EXPECT_EQ(g_MenuSelection, c.to);
        // As many copies of the one beep as the row asks for; with 0 the menu has to stay silent.
        const std::vector<std::pair<std::uint32_t, std::uint32_t>> beeps(c.beeps, {1500, 100});
        EXPECT_EQ(h.tone().tones(), beeps);
    }
}

TEST(Supply6240MainMenuKeys, EverySoftKeyOneToFiveSelectsTheHighlightedTile) {
    for (std::uint8_t key : {KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_F5}) {
        SCOPED_TRACE(int{key});
        Harness h;
        g_MenuSelection = 4;
        // Moves from 4 to 3 before the soft key comes, so the result of 3 proves that the current
        // highlight is taken and not the one at entry.
        h.at(1).key(KEY_KNOB1_LEFT);
        h.at(2).key(key);
        EXPECT_EQ(h.run(Supply6240MainMenu), 3);
        EXPECT_EQ(g_ScreenIndex, 3);
        // No stop is scripted, so the soft key itself ended the run on the second pass.
        EXPECT_EQ(h.passes(), 2);
    }
}

TEST(Supply6240MainMenuKeys, KeysPressedBeforeEntryAreDropped) {
    Harness h;
    h.at(1).stopRun();
    // The keys are pushed inside the run but ahead of the menu call, so they are already waiting
    // when the menu starts.
    EXPECT_EQ(h.run([] {
        PushKey(KEY_F1);
        PushKey(KEY_KNOB1_RIGHT);
        return Supply6240MainMenu();
    }),
              0);
    EXPECT_EQ(g_MenuSelection, 0);
    EXPECT_TRUE(h.tone().tones().empty());
}

TEST(Supply6240MainMenuKeys, LeavingOnTheStopFlagShowsEnglishNext) {
    Harness h;
    g_Language = 2;
    // Raises the port's stop flag directly during pass 1; the menu has to leave in that same pass
    // and put the language back to 0.
    h.at(1).then([] { g_LcdPort6240.stopFlag = 1; });
    EXPECT_EQ(h.run(Supply6240MainMenu), 0);
    EXPECT_EQ(h.passes(), 1);
    EXPECT_EQ(g_Language, 0);
}

TEST(Supply6240MainMenuDrawing, TitleBandTilesAndHighlightLieWhereTheLayoutPutsThem) {
    Harness h;
    g_MenuSelection = 9;  // past the tiles: tile 0
    Supply6240DrawMenu();
    const platform::Canvas& panel = h.canvas();
    EXPECT_EQ(g_MenuSelection, 0);
    // Samples down the left edge: the title band takes rows 0 to 25, with its own colours in the
    // first and last row, and the white ground starts at row 26.
    EXPECT_EQ(panel.getPixel(0, 0), 0x0000E9u);
    EXPECT_EQ(panel.getPixel(0, 1), 0xC0C0C0u);
    EXPECT_EQ(panel.getPixel(0, 24), 0xEEEEEEu);
    EXPECT_EQ(panel.getPixel(0, 25), 0xA0A0A0u);
    EXPECT_EQ(panel.getPixel(0, 26), kWhite);
    EXPECT_EQ(panel.getPixel(200, 319), kWhite);
    // Tiles 1 and 4 are three columns apart, and 385 - 118 = 267 gives 89 px a column. Tile 5 is
    // in the second row.
    EXPECT_EQ(MenuTilePlaceOf(1).cellX, 118);
    EXPECT_EQ(MenuTilePlaceOf(4).cellX, 385);
    EXPECT_EQ(MenuTilePlaceOf(5).cellY, 156);

    const platform::COLORREF colours[] = {0xC04000, 0x00A4FF, 0xA4A400, 0x2828C0, 0x40C000, 0x40C000};
    for (std::size_t tile = 0; tile < 6; ++tile) {
        SCOPED_TRACE(tile);
        const MenuTilePlace place = MenuTilePlaceOf(tile);
        // The square's side edges halfway down, clear of the icon.
        EXPECT_EQ(panel.getPixel(place.cellX + 6, place.centreY), colours[tile]);
        // The coloured square stands 6 px in from both sides of the 64 px cell, so its outer
        // columns are 6 and 63 - 6 = 57.
        EXPECT_EQ(panel.getPixel(place.cellX + 57, place.centreY), colours[tile]);
        // Tiles without the highlight have a white frame, which cannot be told from the ground.
        const platform::COLORREF frame = tile == 0 ? kFrame : kWhite;
        EXPECT_EQ(panel.getPixel(place.cellX, place.cellY), frame);
        EXPECT_EQ(panel.getPixel(place.cellX + 63, place.cellY + 63), frame);
        EXPECT_EQ(panel.getPixel(place.cellX + 1, place.cellY + 30), frame);
        // The frame is 2 px thick: offset 1 still has its colour, offset 2 is white again.
        EXPECT_EQ(panel.getPixel(place.cellX + 2, place.cellY + 2), kWhite);
        EXPECT_EQ(RedInName(panel, tile) > 0, tile == 0);
    }
    EXPECT_GT(CountColour(panel, 0, 280, 480, 16, kRed), 0);
}

// The leftmost red column of the description row. English tile 0's description is centred
// from x 68 with its mark 16 px before it; French tile 0's is wider than the panel, so its
// first line, 54 cells, is centred from x 24.
TEST(Supply6240MainMenuDrawing, ADescriptionStartsWithItsMarkLeftOfIt) {
    // Each pair holds a language and the left edge of the mark's cell, 16 px before the text: 68 -
    // 16 = 52 and 24 - 16 = 8.
    const std::pair<std::uint8_t, int> cases[] = {{0, 52}, {3, 8}};
    for (const auto& [language, cellLeft] : cases) {
        SCOPED_TRACE(int{language});
        Harness h;
        g_Language = language;
        Supply6240DrawMenu();
        int leftmost = 480;
        // Going from right to left, the last hit is the leftmost one. With no red at all the value
        // stays 480 and fails the upper bound below.
        for (int x = 479; x >= 0; --x) {
            if (CountColour(h.canvas(), x, 280, 1, 16, kRed) > 0) leftmost = x;
        }
        EXPECT_GE(leftmost, cellLeft);
        // The mark's ink need not fill its cell, so it may start anywhere in the first 8 columns.
        EXPECT_LT(leftmost, cellLeft + 8);
    }
}

TEST(Supply6240MainMenuDrawing, MovingTheHighlightRedrawsBothTilesAndTheDescription) {
    Harness h;
    // Turning left from tile 0 wraps to tile 5, so the old and the new highlight lie in different
    // rows.
    h.at(1).key(KEY_KNOB1_LEFT);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240MainMenu), 0);
    ASSERT_EQ(h.snapshots().size(), 1u);
    const platform::Canvas& panel = h.snapshots()[0];
    const MenuTilePlace first = MenuTilePlaceOf(0);
    const MenuTilePlace last = MenuTilePlaceOf(5);
    EXPECT_EQ(panel.getPixel(first.cellX, first.cellY), kWhite);
    EXPECT_EQ(panel.getPixel(last.cellX, last.cellY), kFrame);
    EXPECT_EQ(RedInName(panel, 0), 0);
    EXPECT_GT(RedInName(panel, 5), 0);
    EXPECT_GT(CountColour(panel, 0, 280, 480, 16, kRed), 0);
}

TEST(Supply6240MainMenuDrawing, TheHighlightedNameBlinksOnTheMenuSecondTickWhiteFirst) {
    Harness h;
    g_MenuSelection = 2;
    // Each pass takes its picture before its tick. Picture 0 therefore shows the name before any
    // tick, and picture n shows it after n ticks: red for even n, white for odd.
    for (int pass = 1; pass <= 4; ++pass) h.at(pass).snapshot().ticks(testing_support::kSecondTick);
    h.at(5).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240MainMenu), 0);
    ASSERT_EQ(h.snapshots().size(), 5u);
    EXPECT_GT(RedInName(h.snapshots()[0], 2), 0);
    EXPECT_EQ(RedInName(h.snapshots()[1], 2), 0);
    EXPECT_GT(RedInName(h.snapshots()[2], 2), 0);
    EXPECT_EQ(RedInName(h.snapshots()[3], 2), 0);
    EXPECT_GT(RedInName(h.snapshots()[4], 2), 0);
}

}  // namespace

namespace {

// First and last inked column, both inclusive; -1 means that no ink was found.
struct InkSpan {
    int first = -1;
    int last = -1;
};

// The columns a tile's name inks, drawn alone in black on white.
InkSpan NameInk(platform::Canvas& canvas, std::size_t tile) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    // Wipes the whole canvas so that only this name's ink is found. The canvas has to be the one
    // of the live harness, since the name is drawn to the panel and not to an argument.
    canvas.fillRect(0, 0, canvas.width(), canvas.height(), 0xFFFFFF);
    Supply6240DrawMenuName(tile, 0x000000);
    InkSpan ink;
    // Scans the full width and not just the cell, because a long name may reach beyond its 64 px.
    for (int x = 0; x < canvas.width(); ++x) {
        for (int y = place.nameY; y < place.nameY + 16; ++y) {
            if (canvas.getPixel(x, y) == 0x000000) {
                if (ink.first < 0) ink.first = x;
                ink.last = x;
                // One inked pixel is enough to count the column.
                break;
            }
        }
    }
    return ink;
}

}  // namespace

// Two label-font characters of white at least, as every language but Spanish had from the start.
TEST(Supply6240MainMenuDrawing, NeighbouringNamesStandApartInEveryLanguage) {
    constexpr int kLeastGap = 16;
    Harness h;
    for (std::uint8_t language = 0; language < 4; ++language) {
        g_Language = language;
        // Pairs within the first row only; the last tile of a row has no neighbour to its right.
        for (std::size_t tile = 0; tile + 1 < kMenuTilesPerRow; ++tile) {
            SCOPED_TRACE(testing::Message() << "language " << int{language} << ", tiles " << tile << " and " << tile + 1);
            const InkSpan left = NameInk(h.canvas(), tile);
            const InkSpan right = NameInk(h.canvas(), tile + 1);
            // Without ink, left.last would be -1 and the gap below would come out as right.first,
            // which could pass by mistake.
            ASSERT_GE(left.first, 0);
            ASSERT_GE(right.first, 0);
            // Both ends are inclusive, hence the 1 taken off: a name ending at column 100 and one
            // starting at 117 have columns 101 to 116 between them, which is 16.
            EXPECT_GE(right.first - left.last - 1, kLeastGap);
        }
    }
}
