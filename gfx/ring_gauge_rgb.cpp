/*
 * The COLORREF form of the gauge: the walk over the table is shared, and the callback mixes the
 * lit or unlit colour with the given back colour, without reading the panel.
 */
#include "gfx/ring_gauge_rgb.h"

#include "gfx/internal/channel_mix.h"
#include "gfx/internal/ring_gauge_walk.h"
#include "lcd/panel.h"

void DrawRingGaugeRgb(const RingGaugeTable& table, std::uint16_t x, std::uint16_t y, int value, COLORREF on,
                      COLORREF off, COLORREF back) {
    WalkRingGauge(table, x, y, value, [&](std::uint16_t px, std::uint16_t py, RingBlend blend, bool lit) {
        LcdPlotRgb(px, py, MixRgb(lit ? on : off, back, blend));
    });
}

void GfxRingGaugeRgb(std::uint16_t x, std::uint16_t y, int value, COLORREF on, COLORREF off, COLORREF back) {
    DrawRingGaugeRgb(LargeRingGauge(), x, y, value, on, off, back);
}
