/*
 * Draws the tile menu once, then loops and repaints just what changes: the clock, the blinking
 * name and, on a knob turn, the old and new selection. The chosen screen is passed on through
 * g_ScreenIndex, while the return value is 0 on every path. The selection is kept in g_BrannState
 * rather than in the loop, and MoveSelection has to undraw the old tile before Select stores the
 * new one.
 */
#include "screens/brann/main_menu.h"

#include <array>
#include <cstring>

#include "base/byte_order.h"
#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/furniture.h"
#include "screens/common/key_codes.h"
#include "screens/common/menu_tiles.h"
#include "screens/common/screen_pass.h"

namespace brann {

namespace {

constexpr std::uint16_t kTitleGround = 0x2104;
constexpr std::uint16_t kFrame = 0xFC10;
constexpr std::uint16_t kHelpRow = 220;

// Tile t: the frame 60 x 60 from (X + 10, 30 + Y), X = 60 (t mod 5), Y = 0 or 80.
constexpr MenuTileGrid kGrid{60, 10, 30, 110, 60, 60};

struct TileArt {
    const std::uint8_t* icon;
    std::uint16_t colour;
};

const std::array<TileArt, kMenuTileCount> kTiles = {{
    {g_BrannChevron, 0xF800},
    {g_BrannChevron, 0x07E0},
    {g_OsselTerminals, 0x001F},
    {g_BrannChevron, 0xC600},
    {g_OsselUsbPlug, 0xF81F},
    {g_BrannChevron, 0x07FF},
    {g_OsselPortQc, 0x8010},
    {g_OsselPortPd, 0x421F},
    {g_BrannSparks, 0x0410},
    {g_BrannChevron, 0x4208},
}};

void DrawName(std::size_t tile, std::uint16_t ink) {
    const MenuTilePlace p = MenuTilePlaceOf(tile, kGrid);
    const char* name = MenuName(tile);
    // Half of an 8-pixel cell per byte: a 5-letter name starts 20 pixels left of the centre.
    DrawBrannText(static_cast<std::uint16_t>(p.centreX - 4 * std::strlen(name)), p.nameY, name, ink, kWhite);
}

// Four 2-pixel bars along the inside edge of the 60 x 60 cell. Drawn in white they erase the
// frame, because the menu's ground is white.
void DrawFrame(std::size_t tile, std::uint16_t colour) {
    const MenuTilePlace p = MenuTilePlaceOf(tile, kGrid);
    const auto inner = static_cast<std::uint16_t>(p.cellY + 2);
    LcdFill565(p.cellX, p.cellY, 60, 2, colour);
    LcdFill565(p.cellX, inner, 2, 58, colour);
    LcdFill565(static_cast<std::uint16_t>(p.cellX + 58), inner, 2, 58, colour);
    LcdFill565(p.cellX, static_cast<std::uint16_t>(p.cellY + 58), 60, 2, colour);
}

void DrawTile(std::size_t tile) {
    const MenuTilePlace p = MenuTilePlaceOf(tile, kGrid);
    const TileArt& art = kTiles[tile];
    GfxAlphaIcon565(static_cast<std::uint16_t>(p.cellX + 2), static_cast<std::uint16_t>(p.cellY + 2), g_SupplyTileSquare,
                    art.colour, kWhite, 0);
    // The icon's first two little-endian 16-bit words serve as its width and height for centring.
    // Its ink is the complement of the tile colour, so 0xF800 gets 0x07FF; the cast drops the
    // upper bits that ~ sets in an int.
    GfxAlphaIcon565(static_cast<std::uint16_t>(p.centreX - ReadU16Le(art.icon) / 2),
                    static_cast<std::uint16_t>(p.centreY - ReadU16Le(art.icon + 2) / 2), art.icon,
                    static_cast<std::uint16_t>(~art.colour), art.colour, 0);
    DrawName(tile, kBlack);
}

void Select(std::size_t tile) {
    g_BrannState.menuSelection = static_cast<std::uint16_t>(tile);
    DrawFrame(tile, kFrame);
    DrawName(tile, kRed);
    DrawCentredText(160, kHelpRow, MenuDescription(tile), kRed, kWhite);
}

void MoveSelection(std::size_t to) {
    // menuSelection still names the old tile here. The black ink also restores a name that the
    // blink may have left hidden.
    DrawFrame(g_BrannState.menuSelection, kWhite);
    DrawName(g_BrannState.menuSelection, kBlack);
    // The help row is wiped because a shorter description would leave the ends of a longer one
    // standing.
    LcdFill565(0, kHelpRow, 320, 16, kWhite);
    Select(to);
    KeyBeep();
}

void DrawMenu() {
    LcdFill565(0, 0, 320, 20, kTitleGround);
    DrawLogo(kTitleRed, kTitleGround);
    DrawBeepIndicator(300, 0, 0x8410, kTitleGround);
    LcdFill565(0, 20, 320, 220, kWhite);
    for (std::size_t tile = 0; tile < kMenuTileCount; ++tile) DrawTile(tile);
    // Checked before it serves as a tile index: a stored 10 or more falls back to tile 0.
    if (g_BrannState.menuSelection >= kMenuTileCount) g_BrannState.menuSelection = 0;
    Select(g_BrannState.menuSelection);
}

}  // namespace

}  // namespace brann

std::int32_t BrannMainMenu() {
    using namespace brann;
    DrawMenu();
    for (;;) {
        g_Tick100ms = 0;
        if (TakeTick(g_MenuSecondTick)) DrawSecondsClock(220, 2, 0x07FF, kTitleGround);
        if (TakeTick(g_Tick200ms)) {
            // The count is tested before it goes up: an even count draws white on white and hides
            // the name, an odd one brings it back in red, so a full blink takes two ticks.
            const bool wasOdd = (g_BrannState.menuBlink++ & 1u) != 0;
            DrawName(g_BrannState.menuSelection, wasOdd ? kRed : kWhite);
        }
        const std::uint8_t key = PopKey();
        switch (key) {
            case KEY_F1_HOLD: g_ScreenIndex = 2; return 0;
            case KEY_F2_HOLD: g_ScreenIndex = 4; return 0;
            case KEY_F3_HOLD: g_ScreenIndex = 3; return 0;
            case KEY_F4_HOLD: g_ScreenIndex = 8; return 0;
            case KEY_F1:
            case KEY_F2:
            case KEY_F3:
            case KEY_F4:
            case KEY_KNOB1_PUSH: g_ScreenIndex = g_BrannState.menuSelection; return 0;
            case KEY_KNOB1_RIGHT: MoveSelection((g_BrannState.menuSelection + 1u) % kMenuTileCount); break;
            case KEY_KNOB1_LEFT:
                // The tile count is added before 1 is taken, so the step left wraps without going
                // below zero: from 0, (0 + 10 - 1) % 10 is 9.
                MoveSelection((g_BrannState.menuSelection + kMenuTileCount - 1u) % kMenuTileCount);
                break;
            default: break;
        }
        PresentLcdBrann();
        // This way out leaves g_ScreenIndex as it was.
        if (ScreenMustLeave(g_LcdPortBrann)) return 0;
    }
}
