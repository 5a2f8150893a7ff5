/*
 * Draws the two stand-alone panels: StartPanel clears the screen to 0 and sets the text state,
 * then the icons and text go on top.
 */
#include "app/mirror_panels.h"

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"

namespace {

void StartPanel(COLORREF textColour) {
    LcdFill565(0, 0, static_cast<std::uint16_t>(g_LcdWidth), static_cast<std::uint16_t>(g_LcdHeight), 0);
    // Font and colours are globals and keep these values after the panel is drawn.
    g_AsciiFont = 5;
    g_BackColor = 0;
    g_ForeColor = textColour;
}

}  // namespace

void DrawNoDevicePanel() {
    StartPanel(0x0000FFFF);
    GfxAlphaIconRgb(208, 120, g_NoLinkIcon64x65, 0xC0C0C0, 0, 0);
    GfxAlphaIconRgb(214, 138, g_NoLinkIcon36x36, 0x808080, 0, 0);
    // The offset is 6 for each of the 27 characters, 162 in all; a changed text needs a changed
    // offset.
    GfxTextRgb(static_cast<std::uint16_t>(g_LcdWidth / 2 - 162), 200, "No device or no connection!");
}

void DrawBootLoaderPanel() {
    StartPanel(0x000000FF);
    GfxTextRgb(static_cast<std::uint16_t>(g_LcdWidth / 2 - 198), 200, "IAP mode,Please press <<Update>>!");
}
