/*
 * Draws half-ring gauges in RGB565. A shared walker reports each pixel with its blend and whether
 * it is lit, and the callback here turns that into a colour. The public sizes differ in the table
 * they pass.
 */
#include "gfx/ring_gauge_565.h"

#include "gfx/internal/channel_mix.h"
#include "gfx/internal/ring_gauge_walk.h"
#include "lcd/panel.h"

void DrawRingGauge565(const RingGaugeTable& table, std::uint16_t x, std::uint16_t y, int value, std::uint16_t on,
                      std::uint16_t off, std::uint16_t back) {
    WalkRingGauge(table, x, y, value, [&](std::uint16_t px, std::uint16_t py, RingBlend blend, bool lit) {
        // Soft edges mix with the given back colour and not with the panel's content, so back
        // should match the surroundings.
        LcdPlot565(px, py, Mix565(lit ? on : off, back, blend));
    });
}

void GfxRingGauge565(std::uint16_t x, std::uint16_t y, int value, std::uint16_t on, std::uint16_t off,
                     std::uint16_t back) {
    DrawRingGauge565(LargeRingGauge(), x, y, value, on, off, back);
}

void GfxSmallRingGauge565(std::uint16_t x, std::uint16_t y, int value, std::uint16_t on, std::uint16_t off,
                          std::uint16_t back) {
    DrawRingGauge565(SmallRingGauge(), x, y, value, on, off, back);
}
