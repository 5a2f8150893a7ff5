/*
 * Blends a small square alpha table between two given colours and plots it pixel by pixel, without
 * reading the panel back.
 */
#include "gfx/soft_dot_rgb.h"

#include "gfx/internal/channel_mix.h"
#include "gfx/gauge_tables.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "gfx/internal/panel_coords.h"

void DrawSoftDotRgb(const std::uint8_t* alpha, std::uint16_t x, std::uint16_t y, COLORREF colour, COLORREF back) {
    for (int i = 0; i < kSoftDotSize; ++i) {
        for (int j = 0; j < kSoftDotSize; ++j) {
            // The table must hold kSoftDotSize squared bytes. Alpha 0 gives almost pure back and
            // 255 almost pure colour, since shifting by 8 divides by 256: 255 becomes 254.
            const unsigned a = alpha[i * kSoftDotSize + j];
            LcdPlotRgb(Px(x + j), Px(y + i),
                       MixRgb(colour, back, [a](unsigned c, unsigned b) { return (a * c + (255 - a) * b) >> 8; }));
        }
    }
}

void GfxSoftDotRgb(std::uint16_t x, std::uint16_t y, COLORREF colour, COLORREF back) {
    DrawSoftDotRgb(&g_SoftDotAlpha[0][0], x, y, colour, back);
}
