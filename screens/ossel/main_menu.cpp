/*
 * Shows the grid of screen tiles and lets the knobs choose one. DrawMenu paints everything once;
 * after that MoveSelection repaints just the old tile's marks, the help row and the new tile's
 * marks. The choice lives in g_OsselState.menuSelection, so it is still there when the menu is
 * entered again. Opening a tile copies that index to g_ScreenIndex and returns 0.
 */
#include "screens/ossel/main_menu.h"

#include <array>
#include <cstring>

#include "base/byte_order.h"
#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/beep.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/menu_tiles.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/held_keys.h"
#include "screens/ossel/ossel_screen_state.h"

namespace ossel {

namespace {

constexpr std::uint16_t kTitleGround = 0x0215;
constexpr std::uint16_t kFrame = 0xFC10;
constexpr std::uint16_t kHelpRow = 280;
constexpr std::uint16_t kSquareInset = 4;
constexpr std::uint16_t kSpeakerX = 420;
// "hh:mm:ss" is 64 px wide: left of the speaker, so its seconds stay on the panel.
constexpr std::uint16_t kClockX = kSpeakerX - 16 - 64;

// The colour fills the tile's square and is also the background on which the white icon is drawn.
struct TileArt {
    const std::uint8_t* icon;
    std::uint16_t colour;
};

// The order matters: a tile's position here is the number stored in g_ScreenIndex, for example 1
// for Digits and 9 for Config. Names, descriptions and places are looked up by the same number.
const std::array<TileArt, kMenuTileCount> kTiles = {{
    {g_OsselComplexIcon, 0x0218},
    {g_OsselDigitsIcon, 0xFD20},
    {g_OsselWattmeterIcon, 0x0534},
    {g_OsselShorterIcon, 0xC145},
    {g_OsselWelderIcon, 0x0608},
    {g_OsselWaveIcon, 0x0608},
    {g_OsselBatteryIcon, 0xC145},
    {g_OsselQcIcon, 0x0534},
    {g_OsselPdIcon, 0xFD20},
    {g_OsselConfigIcon, 0x4208},
}};

// Four pixels per byte: an 8-pixel ASCII character takes one byte and a 16-pixel GBK character
// two. A name of 6 letters gives 24.
std::uint16_t HalfWidth(const char* text) { return static_cast<std::uint16_t>(4 * std::strlen(text)); }

void DrawName(std::size_t tile, std::uint16_t ink) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    const char* name = MenuName(tile);
    UseOsselText(ink, kWhite);
    GfxText565(static_cast<std::uint16_t>(place.centreX - HalfWidth(name)), place.nameY, name);
}

void DrawFrame(std::size_t tile, std::uint16_t colour) {
    const MenuTilePlace p = MenuTilePlaceOf(tile);
    // Four strips form a ring 2 pixels thick around a 64 x 64 cell. The tile's square starts 4
    // pixels in, so painting the ring white removes the frame without touching the square's top or
    // left edge.
    LcdFill565(p.cellX, p.cellY, 62, 2, colour);
    LcdFill565(p.cellX, p.cellY, 2, 64, colour);
    LcdFill565(static_cast<std::uint16_t>(p.cellX + 62), p.cellY, 2, 62, colour);
    LcdFill565(static_cast<std::uint16_t>(p.cellX + 2), static_cast<std::uint16_t>(p.cellY + 62), 62, 2, colour);
}

void DrawDescription(std::size_t tile) {
    const char* text = MenuDescription(tile);
    const std::uint16_t half = HalfWidth(text);
    UseOsselText(kRed, kWhite);
    // The line is centred on x 240 with a mark on either side. For 20 bytes half is 80: the text
    // starts at 160 and the marks at 144 and 320.
    GfxText565(static_cast<std::uint16_t>(240 - half), kHelpRow, text);
    GfxText565(static_cast<std::uint16_t>(240 - half - 16), kHelpRow, TextOf(Text::kDescriptionMark));
    GfxText565(static_cast<std::uint16_t>(240 + half), kHelpRow, TextOf(Text::kDescriptionMark));
}

void DrawTile(std::size_t tile) {
    const MenuTilePlace p = MenuTilePlaceOf(tile);
    GfxAlphaIcon565(static_cast<std::uint16_t>(p.cellX + kSquareInset), static_cast<std::uint16_t>(p.cellY + kSquareInset),
                    g_SupplyTileSquare, kTiles[tile].colour, kWhite, 0);
    const std::uint8_t* icon = kTiles[tile].icon;
    // The icon's first two little-endian 16-bit values serve as its width and height, so halving
    // them centres it. It must follow the square, which would otherwise cover it.
    GfxAlphaIcon565(static_cast<std::uint16_t>(p.centreX - ReadU16Le(icon) / 2),
                    static_cast<std::uint16_t>(p.centreY - ReadU16Le(icon + 2) / 2), icon, kWhite, kTiles[tile].colour, 0);
    DrawName(tile, kBlack);
}

void Select(std::size_t tile) {
    // Stored first, so the shared selection already matches the marks being drawn.
    g_OsselState.menuSelection = static_cast<std::uint16_t>(tile);
    DrawFrame(tile, kFrame);
    DrawName(tile, kRed);
    DrawDescription(tile);
}

void MoveSelection(std::size_t to) {
    // The old marks are removed while menuSelection still names the old tile; Select overwrites
    // it.
    DrawFrame(g_OsselState.menuSelection, kWhite);
    DrawName(g_OsselState.menuSelection, kBlack);
    // Descriptions differ in length, so the row is cleared or the ends of a longer one would
    // remain.
    LcdFill565(0, kHelpRow, 480, 16, kWhite);
    Select(to);
    KeyBeep();
}

void DrawMenu() {
    LcdFill565(0, 0, 480, 40, kTitleGround);
    GfxAlphaIcon565(2, 8, g_OsselLogo, kWhite, kTitleGround, 0);
    DrawBeepIndicator(kSpeakerX, 8, 0xDEFB, kTitleGround);
    LcdFill565(0, 40, 480, 280, kWhite);
    for (std::size_t tile = 0; tile < kMenuTileCount; ++tile) DrawTile(tile);
    // An index beyond the table falls back to tile 0 before Select uses it.
    if (g_OsselState.menuSelection >= kMenuTileCount) g_OsselState.menuSelection = 0;
    Select(g_OsselState.menuSelection);
}

}  // namespace

}  // namespace ossel

std::int32_t OsselMainMenu() {
    using namespace ossel;
    DrawMenu();
    for (;;) {
        g_Tick100ms = 0;
        if (TakeTick(g_MenuSecondTick)) {
            DrawSecondsClock(kClockX, 10, kWhite, kTitleGround);
            // The count's old parity picks the ink: even gives white, which hides the name on the
            // white ground, and odd gives red. The selected name thus blinks at each tick.
            const bool wasOdd = (g_OsselState.menuBlink++ & 1u) != 0;
            DrawName(g_OsselState.menuSelection, wasOdd ? kRed : kWhite);
        }
        const std::uint8_t key = PopKey();
        if (const auto held = HeldSoftKeyResult(key)) return *held;
        switch (key) {
            case KEY_F1:
            case KEY_F2:
            case KEY_F3:
            case KEY_F4:
            case KEY_F5:
            case KEY_KNOB1_PUSH:
            // All these keys open the selected tile; the F keys do not stand for particular tiles
            // here.
            case KEY_KNOB2_PUSH: g_ScreenIndex = g_OsselState.menuSelection; return 0;
            case KEY_KNOB1_RIGHT:
            // Past the last tile the selection wraps to the first: (9 + 1) % 10 is 0.
            case KEY_KNOB2_RIGHT: MoveSelection((g_OsselState.menuSelection + 1u) % kMenuTileCount); break;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT:
                // The tile count is added before subtracting so that the unsigned value cannot
                // drop below zero: from tile 0, (0 + 10 - 1) % 10 is 9.
                MoveSelection((g_OsselState.menuSelection + kMenuTileCount - 1u) % kMenuTileCount);
                break;
            default: break;
        }
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}
