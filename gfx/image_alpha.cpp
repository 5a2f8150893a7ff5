#include "gfx/image_alpha.h"

#include "gfx/internal/alpha_blit.h"

namespace {

struct Wide {
    unsigned r, g, b;
};

// RGB565 widened to 8-bit channels without replication.
Wide widen(std::uint16_t c) {
    const unsigned v = c;
    return {(v >> 11) << 3, ((v >> 5) & 0x3Fu) << 2, (v & 0x1Fu) << 3};
}

std::uint16_t narrow(unsigned r, unsigned g, unsigned b) {
    return static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

}  // namespace

void GfxImageAlpha565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t colour,
                      int skipFlag, int mode) {
    if (skipFlag != 0) return;
    const auto image = ExpandImageRecord(record, 3);
    if (!image) return;
    const std::size_t count = image->pixelCount();
    alpha_blit::plotTurned(x, y, *image, Turn::Stored, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        const unsigned a = image->bytes[2 * count + i];
        if (a == 0) return;
        const Wide f = widen(image->u16At(i));
        const Wide k = widen(mode == 1 ? colour : LcdRead565(px, py));
        auto mix = [a](unsigned fg, unsigned bg) { return bg - bg * a / 256 + fg * a / 256; };
        LcdPlot565(px, py, narrow(mix(f.r, k.r), mix(f.g, k.g), mix(f.b, k.b)));
    });
}

void GfxImageArgb(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, int orientation) {
    const auto turn = MaskTurn(orientation);
    if (!turn) return;
    const auto image = ExpandImageRecord(record, 4);
    if (!image) return;
    alpha_blit::plotTurned(x, y, *image, *turn, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        const std::uint8_t* p = &image->bytes[4 * i];
        const unsigned a = p[3];
        if (a == 0) return;
        const Wide k = widen(LcdRead565(px, py));
        auto mix = [a](unsigned fg, unsigned bg) { return bg + fg * a / 255 - bg * a / 255; };
        LcdPlot565(px, py, narrow(mix(p[2], k.r), mix(p[1], k.g), mix(p[0], k.b)));
    });
}
