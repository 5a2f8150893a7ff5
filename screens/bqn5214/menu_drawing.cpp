/*
 * Draws the menu screen whole, or one tile's highlight at a time. The full draw paints the header
 * and a white ground, then the tiles in their plain look, and last lays the highlight over the
 * selected one. Moving the highlight needs no full redraw: the frame, the name and the description
 * row are simply painted again in other colours. Tile positions, names and descriptions come from
 * shared lookups by tile number, while colours and icons come from the table here.
 */
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/image_alpha.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/main_menu.h"
#include "screens/bqn5214/marked_line.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/texts.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/menu_tiles.h"
#include "screens/common/text_use.h"

namespace {

using namespace bqn5214;

constexpr std::uint16_t kHeader = 0x0215;
constexpr std::uint16_t kHeaderHeight = 40;
constexpr std::uint16_t kFrame = 0xFC10;
constexpr std::uint16_t kDescriptionY = 280;
constexpr std::uint16_t kIconSize = 40;

struct Tile {
    std::uint16_t colour;
    const std::uint8_t* icon;
};

// Indexed by tile number, so the order must match that of MenuName, MenuDescription and
// MenuTilePlaceOf.
const Tile kTiles[kMenuTileCount] = {
    {.colour = 0x0218, .icon = g_SupplyMeterIcon},     {.colour = 0xFD20, .icon = g_SupplyDigitsIcon},
    {.colour = 0x0534, .icon = g_SupplyWaveIcon},      {.colour = 0xC145, .icon = g_SupplyWattMeterIcon},
    {.colour = 0x0608, .icon = g_SupplyChargerIcon},   {.colour = 0x0608, .icon = g_SupplyChargerIcon},
    {.colour = 0xC145, .icon = g_SupplyConfigIcon},
};

// Half of an 8 px cell for each byte lies left of the centre: six bytes centred at 60 start at 36.
// The signed arithmetic lets an overlong name go negative and stop at 0 instead of wrapping.
std::uint16_t NameLeft(const MenuTilePlace& place, const char* name) {
    const long long left = place.centreX - 4 * static_cast<long long>(std::strlen(name));
    return left < 0 ? 0 : static_cast<std::uint16_t>(left);
}

void DrawTile(std::uint16_t tile) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    const Tile& look = kTiles[tile];
    const std::uint16_t inset = (kMenuCellSize - kMenuSquareSize) / 2;
    GfxAlphaIcon565(static_cast<std::uint16_t>(place.cellX + inset), static_cast<std::uint16_t>(place.cellY + inset),
                    g_SupplyTileSquare, look.colour, kWhite, 0);
    // The icon's ground is the tile's own colour because it lands on the square just drawn; white
    // there would show as a box.
    GfxAlphaIcon565(static_cast<std::uint16_t>(place.centreX - kIconSize / 2),
                    static_cast<std::uint16_t>(place.centreY - kIconSize / 2), look.icon, kWhite, look.colour, 0);
    BQN5214DrawMenuName(tile, kBlack);
}

// The four 2 px bars lie inside the cell's edges, so the same call in white removes a frame.
void DrawFrame(std::uint16_t tile, std::uint16_t colour) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    const std::uint16_t x = place.cellX;
    const std::uint16_t y = place.cellY;
    LcdFill565(x, y, kMenuCellSize, 2, colour);
    LcdFill565(x, static_cast<std::uint16_t>(y + kMenuCellSize - 2), kMenuCellSize, 2, colour);
    LcdFill565(x, y, 2, kMenuCellSize, colour);
    LcdFill565(static_cast<std::uint16_t>(x + kMenuCellSize - 2), y, 2, kMenuCellSize, colour);
}

}  // namespace

void BQN5214DrawMenuName(std::uint16_t tile, std::uint16_t colour) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    const char* name = MenuName(tile);
    UseText(2, 5, colour, kWhite);
    GfxText565(NameLeft(place, name), place.nameY, name);
}

// All tiles share one description row, and taking a highlight away clears it. When the highlight
// moves, the old tile must therefore be drawn plain before the new one is highlighted, or the new
// description is wiped.
void BQN5214DrawMenuTile(std::uint16_t tile, bool highlighted) {
    DrawFrame(tile, highlighted ? kFrame : kWhite);
    if (highlighted) {
        DrawMarkedLine(kDescriptionY, MenuDescription(tile), kRed);
    } else {
        LcdFill565(0, kDescriptionY, static_cast<std::uint16_t>(g_LcdWidth), kGlyphHeight, kWhite);
    }
    BQN5214DrawMenuName(tile, highlighted ? kRed : kBlack);
}

void BQN5214DrawMenu() {
    // Brought into range before use, since the selection goes on to pick the tile's place and
    // texts.
    if (g_BQN5214State.menuSelection >= kMenuTileCount) g_BQN5214State.menuSelection = 0;
    const auto width = static_cast<std::uint16_t>(g_LcdWidth);
    LcdFill565(0, 0, width, kHeaderHeight, kHeader);
    GfxImageAlpha565(0, 2, g_BQN5214Logo, kHeader, 0, 1);
    LcdFill565(0, kHeaderHeight, width, static_cast<std::uint16_t>(g_LcdHeight - kHeaderHeight), kWhite);
    for (std::uint16_t tile = 0; tile < kMenuTileCount; ++tile) DrawTile(tile);
    DrawSpeakerMark565(kMenuBuzzerX, 8, g_BQN5214Buzzer, 0xDEFB, kHeader, kCrossRed);
    // Comes after the tile loop, which paints every name black and would undo the red one.
    BQN5214DrawMenuTile(g_BQN5214State.menuSelection, true);
}
