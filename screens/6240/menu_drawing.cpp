/*
 * Paints the main menu from back to front: title band, white ground, device picture, tiles, buzzer
 * sign and last the highlight on the tile in g_MenuSelection. After that the highlight can move
 * without a full redraw, because a tile's frame, name and description can be repainted in either
 * state. The tiles share one description band, so the old tile must be drawn plain before the new
 * one is drawn highlighted; the other way round, the plain one wipes the new description.
 */
#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "screens/6240/main_menu.h"
#include "screens/common/menu_tiles.h"
#include "screens/6240/fitted_text.h"
#include "screens/6240/palette.h"
#include "screens/6240/texts.h"
#include "screens/common/centred_text.h"

namespace {

using supply6240::kBlack;
using supply6240::kWhite;
using supply6240::UseText;

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kHighlightFrame = 0x8080FF;
constexpr std::uint16_t kTitleRows = 25;
constexpr std::uint16_t kDescriptionY = 280;
constexpr std::uint16_t kGlyphCell = 16;
// The height wiped for a plain tile covers the longest wrapped text: two lines take rows 280..311.
constexpr std::uint16_t kDescriptionRows = supply6240::kMaxTextLines * kGlyphCell;
constexpr std::uint16_t kIconSize = 40;

struct TileArt {
    const std::uint8_t* icon;
    COLORREF colour;
};

// Indexed by tile number, so the order must match the one used by MenuTilePlaceOf, MenuName and
// MenuDescription.
const TileArt kTileArt[supply6240::kMenuTileCount] = {
    {.icon = g_SupplyMeterIcon, .colour = 0xC04000},
    {.icon = g_SupplyDigitsIcon, .colour = 0x00A4FF},
    {.icon = g_SupplyWaveIcon, .colour = 0xA4A400},
    {.icon = g_SupplyWattMeterIcon, .colour = 0x2828C0},
    {.icon = g_SupplyChargerIcon, .colour = 0x40C000},
    {.icon = g_SupplyConfigIcon, .colour = 0x40C000},
};

// Counts 8 pixels a byte, which suits GBK text too: a 16-pixel character takes two bytes.
std::uint16_t PanelCentredX(const char* text) {
    return CentredTextLeft(static_cast<std::uint16_t>(g_LcdWidth) / 2, std::strlen(text), 8);
}

void DrawTitleBand() {
    LcdHLineRgb(0, 0, static_cast<std::uint16_t>(g_LcdWidth), 0x0000E9);
    for (std::uint16_t row = 1; row < kTitleRows; ++row) {
        // Red, green and blue get the same level, so the band is grey and lightens downwards: row
        // 1 has 0xC0, row 24 has 0xC0 + 46 = 0xEE.
        const std::uint32_t level = 0xC0 + 2u * (row - 1);
        LcdHLineRgb(0, row, static_cast<std::uint16_t>(g_LcdWidth), level | level << 8 | level << 16);
    }
    LcdHLineRgb(0, kTitleRows, static_cast<std::uint16_t>(g_LcdWidth), 0xA0A0A0);
    GfxAlphaMaskRgb(1, 1, g_SupplyLogo, kRed, 0);
    const char* title = supply6240::TextOf(supply6240::Text::kMenuTitle);
    UseText(2, 0xFF0000, kWhite);
    GfxTextTransparentRgb(PanelCentredX(title), 4, title);
}

// Draws no frame: on the fresh white ground of a full redraw, a plain tile's white frame is there
// already.
void DrawTile(std::size_t tile) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    const std::uint16_t half = kMenuSquareSize / 2;
    GfxAlphaIconRgb(static_cast<std::uint16_t>(place.centreX - half), static_cast<std::uint16_t>(place.centreY - half),
                    g_SupplyTileSquare, kTileArt[tile].colour, kWhite, 0);
    const std::uint16_t iconHalf = kIconSize / 2;
    // Goes on after the square, which would otherwise cover it.
    GfxAlphaMaskRgb(static_cast<std::uint16_t>(place.centreX - iconHalf),
                    static_cast<std::uint16_t>(place.centreY - iconHalf), kTileArt[tile].icon, kWhite, 0);
    Supply6240DrawMenuName(tile, kBlack);
}

// Draws four bars, 2 pixels thick, inside the cell, so the same call in white removes a highlight
// exactly. In a 100-pixel cell the right bar takes columns 98 and 99.
void DrawFrame(const MenuTilePlace& place, COLORREF colour) {
    const std::uint16_t far = place.cellX + kMenuCellSize - 2;
    LcdFillRgb(place.cellX, place.cellY, kMenuCellSize, 2, colour);
    LcdFillRgb(place.cellX, static_cast<std::uint16_t>(place.cellY + kMenuCellSize - 2), kMenuCellSize, 2, colour);
    LcdFillRgb(place.cellX, place.cellY, 2, kMenuCellSize, colour);
    LcdFillRgb(far, place.cellY, 2, kMenuCellSize, colour);
}

// The description between its two marks, before its first line and after its last; a text
// too wide for one line with its marks takes two.
void DrawDescription(std::size_t tile) {
    const char* mark = supply6240::TextOf(supply6240::Text::kDescriptionMark);
    // Keeps 16 pixels free at either side for the marks, which leaves 448 on a 480-pixel panel.
    const auto room = static_cast<std::uint16_t>(g_LcdWidth - 2 * kGlyphCell);
    const supply6240::TextLines wrapped = supply6240::WrapText(supply6240::MenuDescription(tile), room);
    UseText(2, kRed, kWhite);
    for (std::size_t line = 0; line < wrapped.count; ++line) {
        const char* text = wrapped.lines[line].c_str();
        const std::uint16_t x = PanelCentredX(text);
        const auto y = static_cast<std::uint16_t>(kDescriptionY + kGlyphCell * line);
        // A first line that starts left of column 16 goes without its mark, as the unsigned
        // subtraction would wrap to a far column. From x = 160 the mark lands at 144.
        if (line == 0 && x >= kGlyphCell) GfxTextRgb(static_cast<std::uint16_t>(x - kGlyphCell), y, mark);
        GfxTextRgb(x, y, text);
        const std::uint32_t end = std::uint32_t{x} + supply6240::TextWidth(text, supply6240::kLabelFont);
        // The closing mark must fit whole: on a 480-pixel panel the text has to end by column 464.
        if (line + 1 == wrapped.count && end + kGlyphCell <= static_cast<std::uint16_t>(g_LcdWidth)) {
            GfxTextRgb(static_cast<std::uint16_t>(end), y, mark);
        }
    }
}

}  // namespace

void Supply6240DrawMenuName(std::size_t tile, std::uint32_t colour) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    const char* name = supply6240::MenuName(tile);
    // A name wider than its column takes the small font, or it would run into its neighbour's.
    const std::uint8_t font = supply6240::FittingFont({&name, 1}, kSupplyMenuGrid.columnPitch);
    UseText(font, colour, kWhite);
    // The width is measured in the font just selected; with the large font's width a name in the
    // small one would sit off centre.
    GfxTextRgb(CentredTextLeft(place.centreX, supply6240::TextWidth(name, font), 1), place.nameY, name);
}

void Supply6240DrawMenuTile(std::size_t tile, bool highlighted) {
    const MenuTilePlace place = MenuTilePlaceOf(tile);
    DrawFrame(place, highlighted ? kHighlightFrame : kWhite);
    if (highlighted) {
        DrawDescription(tile);
    } else {
        // Wipes the whole band, whichever tile's description it holds.
        LcdFillRgb(0, kDescriptionY, static_cast<std::uint16_t>(g_LcdWidth), kDescriptionRows, kWhite);
    }
    Supply6240DrawMenuName(tile, highlighted ? kRed : kBlack);
}

void Supply6240DrawMenu() {
    DrawTitleBand();
    LcdFillRgb(0, kTitleRows + 1, static_cast<std::uint16_t>(g_LcdWidth),
               static_cast<std::uint16_t>(g_LcdHeight - kTitleRows - 1), kWhite);
    // These three pictures are layered, so their order matters: the later ones lie over the
    // earlier.
    GfxAlphaIconRgb(380, 170, g_SupplyMenuDevice, kRed, kWhite, 0);
    GfxAlphaIconRgb(390, 190, g_NoLinkIcon64x65, kBlack, kWhite, 0);
    GfxAlphaIconRgb(396, 208, g_NoLinkIcon36x36, 0x808080, kWhite, 0);
    for (std::size_t tile = 0; tile < supply6240::kMenuTileCount; ++tile) DrawTile(tile);
    GfxAlphaMaskRgb(452, 2, g_BeepOn != 0 ? g_SupplyBuzzerOn : g_SupplyBuzzerOff, kBlack, 0);
    // Brings a selection past the last tile back to tile 0 before it is used to look up places and
    // texts.
    if (g_MenuSelection > supply6240::kMenuTileCount - 1) g_MenuSelection = 0;
    Supply6240DrawMenuTile(g_MenuSelection, true);
}
