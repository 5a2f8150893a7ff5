/*
 * Draws a soft dot on a circle by opening a square window around the computed point and streaming
 * the colour scaled by each alpha byte. The panel's old pixels are not read, so alpha 0 paints
 * black, or white when inverted.
 */
#include "gfx/knob_dot_565.h"

#include <cmath>
#include <numbers>

#include "gfx/internal/channel_mix.h"
#include "gfx/gauge_tables.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "gfx/internal/panel_coords.h"
#include "gfx/text_state.h"

namespace {

// Truncation keeps full alpha just below the colour: a red of 31 at alpha 255 gives 31 * 255 >> 8
// = 30.
std::uint16_t DotPixel(std::uint16_t colour, unsigned a, bool inverted) {
    if (!inverted) return Mix565(colour, 0, [a](unsigned c, unsigned) { return c * a >> 8; });
    const unsigned r5 = (colour >> 11 & 0x1Fu) ^ 0x1Fu;
    const unsigned g6 = (colour >> 5 & 0x3Fu) ^ 0x3Fu;
    const unsigned b5 = (colour & 0x1Fu) ^ 0x1Fu;
    return Pack8To565(255 - (r5 * a >> 5), 255 - (g6 * a >> 6), 255 - (b5 * a >> 5));
}

}  // namespace

void DrawKnobDot565(const std::uint8_t* alpha, std::uint16_t cx, std::uint16_t cy, std::uint16_t r, int angle,
                    std::uint16_t colour) {
    // Tested before the wrap below; 325 is off the 50-degree grid, so it needs its own test.
    if ((angle - 15) % 50 == 0 || angle == 325) colour = 0xFFFF;
    if (angle > 360) angle -= 360;
    const float a = static_cast<float>(angle) * std::numbers::pi_v<float> / 180.0f;
    const float radius = static_cast<float>(r);
    const int dx = static_cast<int>(std::cos(a) * radius);
    const int dy = static_cast<int>(std::sin(a) * radius);
    LcdSetWindow(Px(cx + dx - 5), Px(cy - dy - 5), kKnobDotSize, kKnobDotSize);
    const bool inverted = g_InvertMode == kInvertModeOn;
    for (int i = 0; i < kKnobDotSize * kKnobDotSize; ++i) LcdWritePixel565(DotPixel(colour, alpha[i], inverted));
}

void GfxKnobDot565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, int angle, std::uint16_t colour) {
    DrawKnobDot565(&g_KnobDotAlpha[0][0], cx, cy, r, angle, colour);
}
