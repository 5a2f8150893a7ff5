/*
 * Shows the eight screens as tiles, lets the knobs move a selection and returns the chosen
 * screen's index. The selection lives in g_DrellState: DrellMainMenu sets it from g_ScreenIndex on
 * entry, Move changes it, and the 200 ms tick sways the selected tile. A function key, or a push
 * or hold of a knob, writes it back to g_ScreenIndex and saves the settings; Back leaves
 * g_ScreenIndex alone. Tiles are composed on layer 1 and copied over, while names and help are
 * drawn straight onto layer 0.
 */
#include "screens/drell/main_menu.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/image_record.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/display_ports.h"
#include "lcd/hardware_hooks.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/texts.h"

namespace {

constexpr std::uint16_t kTileCount = 8;
constexpr std::uint16_t kTilesPerRow = 4;
// The 80-pixel tile plus 8 pixels of play, as DrawTile shifts it by 0, 4 or 8.
constexpr std::uint16_t kCellWidth = 88;
constexpr std::uint16_t kCellHeight = 80;
constexpr std::uint16_t kTileSide = 80;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBar = 0x202020;
constexpr COLORREF kBarEdge = 0x606060;
constexpr COLORREF kHint = 0xC0C0C0;
constexpr COLORREF kHelp = 0x808080;
constexpr std::uint8_t kTextFont = 4;
constexpr std::uint8_t kTextGbkSize = 12;

struct Tile {
    COLORREF colour;
    const std::uint8_t* icon;
};

// A tile's position here is also its screen index and its offset into the menu names and help
// texts, so all of them have to keep the same order.
const Tile kTiles[kTileCount] = {
    {0xF08232, g_SupplyMeterIcon}, {0xF08AEE, g_SupplyDigitsIcon},  {0x488081, g_SupplyWaveIcon},
    {0x508CF0, g_SupplyMeterIcon}, {0x802020, g_DrellTesterVoltage40},  {0x40C000, g_SupplyWattMeterIcon},
    {0x2828C0, g_SupplyChargerIcon}, {0x404017, g_DrellConfigGear},
};

// Relies on the texts of a group having consecutive enum values.
drell::Text Nth(drell::Text first, std::uint16_t tile) {
    return static_cast<drell::Text>(static_cast<std::uint16_t>(first) + tile);
}

// Counts bytes, so a two-byte character counts as two cells. Callers that pass 5 get half the
// width of a text with 10-pixel cells, ready for centring.
std::uint16_t TextWidth(const char* text, int cell) { return static_cast<std::uint16_t>(cell * std::strlen(text)); }

// Tile 5 falls in column 1 of row 1, both counted from 0.
std::uint16_t Column(std::uint16_t tile) { return tile % kTilesPerRow; }
std::uint16_t Row(std::uint16_t tile) { return tile / kTilesPerRow; }

// Composing on the hidden layer keeps the half-drawn tile off the panel. The cell is always built
// at 0, 0 and then copied to its place: tile 5 goes to x 52 + 136 = 188 and y 80 + 160 = 240.
void DrawTile(std::uint16_t tile, int phase) {
    const Tile& t = kTiles[tile];
    LcdSelectLayer(1);
    // Clears the whole cell, since the strip beside the tile changes sides as the tile shifts.
    LcdFillRgb(0, 0, kCellWidth, kCellHeight, kBlack);
    const auto d = static_cast<std::uint16_t>(4 * phase);
    GfxRoundRectRgb(d, 0, kTileSide, kTileSide, t.colour);
    const ImageRecordHeader icon = ReadImageRecordHeader(t.icon);
    GfxAlphaIconRgb(static_cast<std::uint16_t>(d + (kTileSide - icon.width) / 2),
                    static_cast<std::uint16_t>((kTileSide - icon.height) / 2), t.icon, kWhite, t.colour, 0);
    // Back to layer 0 before the copy, and so that later drawing lands on the panel again.
    LcdSelectLayer(0);
    LcdCopyLayerRect(0, 0, kCellWidth, kCellHeight, static_cast<std::uint16_t>(52 + 136 * Column(tile)),
                     static_cast<std::uint16_t>(80 + 160 * Row(tile)));
}

void DrawName(std::uint16_t tile, bool selected) {
    const char* name = drell::TextOf(Nth(drell::Text::kMenuName0, tile));
    UseText(kTextFont, kTextGbkSize, selected ? kBlack : kWhite, selected ? kWhite : kBlack);
    // 96 is the middle of a first-column tile at rest: 52 for the cell, 4 for the shift and half
    // of 80.
    GfxTextRgb(static_cast<std::uint16_t>(96 + 136 * Column(tile) - TextWidth(name, 5)),
               static_cast<std::uint16_t>(180 + 160 * Row(tile)), name);
}

void DrawHelp(std::uint16_t tile) {
    // Clears the full width because the help texts differ in length.
    LcdFillRgb(0, 402, 800, 20, kBlack);
    const char* help = drell::TextOf(Nth(drell::Text::kMenuHelp0, tile));
    // Half the text's width: 40 bytes give 200, so the help starts at 200 and ends at 600, with
    // one mark at 180 and the other at 600.
    const std::uint16_t half = TextWidth(help, 5);
    UseText(kTextFont, kTextGbkSize, kHelp, kBlack);
    GfxTextRgb(static_cast<std::uint16_t>(400 - half), 402, help);
    const char* mark = drell::TextOf(drell::Text::kMenuMark);
    GfxTextRgb(static_cast<std::uint16_t>(400 - half - 20), 402, mark);
    GfxTextRgb(static_cast<std::uint16_t>(400 + half), 402, mark);
}

void Layout() {
    LcdFillRgb(0, 0, 800, 50, kBar);
    LcdFillRgb(0, 50, 800, 380, kBlack);
    LcdFillRgb(0, 430, 800, 50, kBar);
    LcdHLineRgb(0, 49, 800, kBarEdge);
    LcdHLineRgb(0, 50, 800, kBar);
    LcdHLineRgb(0, 429, 800, kBar);
    LcdHLineRgb(0, 430, 800, kBarEdge);
    const char* title = drell::TextOf(drell::Text::kMenuTitle);
    UseText(7, 17, 0x00FFFF, kBar);
    GfxTextRgb(static_cast<std::uint16_t>((800 - TextWidth(title, 16)) / 2), 8, title);
    for (std::uint16_t tile = 0; tile < kTileCount; ++tile) {
        // Phase 1 is the resting position, with 4 pixels free on either side of the tile.
        DrawTile(tile, 1);
        DrawName(tile, tile == g_DrellState.menuSelection);
    }
    DrawHelp(g_DrellState.menuSelection);
    GfxAlphaIconRgb(640, 130, g_SupplyMenuDevice, 0xC0C0C0, kBlack, 0);
    GfxAlphaIconRgb(652, 166, g_SupplyLogo, 0xF82870, kBlack, 0);
    UseText(5, kTextGbkSize, kHelp, kBar);
    GfxTextRgb(620, 450, "HW:V1.0 SW:V2.0");
    GfxAlphaIconRgb(8, 2, g_SupplyLogo, 0xF8F820, kBar, 0);
    GfxAlphaIconRgb(8, 444, g_DrellMenuKnob, 0x7A7A7A, kBar, 0);
    GfxAlphaIconRgb(348, 444, g_DrellKeyMenu, 0x7A7A7A, kBar, 0);
    UseText(kTextFont, kTextGbkSize, kHint, kBar);
    GfxTextRgb(48, 450, drell::TextOf(drell::Text::kMenuHintKnob));
    GfxTextRgb(388, 450, drell::TextOf(drell::Text::kMenuHintKey));
}

void Move(bool forward) {
    // The old tile may have been left shifted by the sway, so it is redrawn at rest before the
    // selection moves on.
    DrawTile(g_DrellState.menuSelection, 1);
    DrawName(g_DrellState.menuSelection, false);
    // Going back adds 7 instead of subtracting 1, which keeps the sum from going negative: from
    // tile 0, (0 + 7) % 8 gives 7.
    const std::uint16_t step = forward ? 1 : kTileCount - 1;
    g_DrellState.menuSelection = static_cast<std::uint16_t>((g_DrellState.menuSelection + step) % kTileCount);
    DrawTile(g_DrellState.menuSelection, 1);
    DrawName(g_DrellState.menuSelection, true);
    DrawHelp(g_DrellState.menuSelection);
}

}  // namespace

std::int32_t DrellMainMenu() {
    // Copied once, so the value checked is the value used; an index without a tile selects tile 0.
    const std::uint16_t index = g_ScreenIndex;
    g_DrellState.menuSelection = index < kTileCount ? index : 0;
    // Drops keys queued before the menu opened, which could otherwise choose a tile at once.
    ClearKeyQueue();
    Layout();
    for (;;) {
        if (TakeTick(g_Tick200ms)) {
            // The phases shift the tile by 0, 4, 8 and 4 pixels, so it sways back and forth
            // without a jump. The 16-bit counter may wrap, as 65536 is a multiple of 4.
            constexpr int kPhases[] = {0, 1, 2, 1};
            DrawTile(g_DrellState.menuSelection, kPhases[g_DrellState.menuBlink % 4]);
            ++g_DrellState.menuBlink;
        }
        switch (PopKey()) {
            case KEY_KNOB1_RIGHT:
            case KEY_KNOB2_RIGHT:
                Move(true);
                KeyBeep();
                break;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT:
                Move(false);
                KeyBeep();
                break;
            case KEY_F1:
            case KEY_F2:
            case KEY_F3:
            case KEY_F4:
            case KEY_F5:
            case KEY_KNOB1_PUSH:
            case KEY_KNOB1_HOLD:
            case KEY_KNOB2_PUSH:
            case KEY_KNOB2_HOLD:
                g_ScreenIndex = g_DrellState.menuSelection;
                SaveSettingsHook();
                return g_DrellState.menuSelection;
            case KEY_BACK: return SCREEN_RET_BACK;
            default: break;
        }
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
