/*
 * Expands a packed image of one byte per pixel, reads each byte as an alpha weight and plots mixed
 * colours at the turned position. One routine mixes two given colours and never reads the panel;
 * the other mixes one colour into what the panel already shows. An unknown orientation or a record
 * that does not expand ends the call before anything is drawn.
 */
#include "lcd/alpha_rgb.h"

#include "lcd/alpha_blit.h"

namespace {

unsigned channel(COLORREF c, int shift) { return (c >> shift) & 0xFFu; }

// Calls mix with the bit shift of each channel; a result above 255 would spill into the next
// channel.
template <typename Mix>
COLORREF mixChannels(Mix mix) {
    return mix(0) | mix(8) << 8 | mix(16) << 16;
}

}  // namespace

void GfxAlphaIconRgb(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, COLORREF fg, COLORREF bg,
                     int orientation) {
    const auto turn = IconRgbTurn(orientation);
    if (!turn) return;
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    alpha_blit::plotTurned(x, y, *image, *turn, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        const unsigned a = alpha_blit::alphaAt(*image, i);
        // The weights add up to 256, so the shift divides exactly by their sum: a = 64 over fg 200
        // and bg 100 gives (12800 + 19200) >> 8 = 125.
        LcdPlotRgb(px, py, mixChannels([&](int s) { return (a * channel(fg, s) + (256 - a) * channel(bg, s)) >> 8; }));
    });
}

void GfxAlphaMaskRgb(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, COLORREF colour, int orientation) {
    const auto turn = MaskTurn(orientation);
    if (!turn) return;
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    alpha_blit::plotTurned(x, y, *image, *turn, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        const unsigned a = alpha_blit::alphaAt(*image, i);
        if (a == 0) return;
        const COLORREF p = LcdReadRgb(px, py);
        LcdPlotRgb(px, py, mixChannels([&](int s) {
                       // The arithmetic is unsigned, so the panel's share is subtracted last, from
                       // a sum that already holds the whole panel value.
                       return channel(colour, s) * a / 256 + channel(p, s) - channel(p, s) * a / 256;
                   }));
    });
}
