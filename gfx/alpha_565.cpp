/*
 * Tints alpha records with RGB565 colours. The usual path is to translate the orientation code,
 * expand the record, then hand a per-pixel colour function to a shared routine; an unknown code or
 * a failed expansion ends the call before anything is drawn. Blitters that colour the whole
 * rectangle stream it, while those that leave some pixels untouched plot one by one.
 */
#include "gfx/alpha_565.h"

#include "gfx/internal/alpha_blit.h"
#include "gfx/text_state.h"

namespace {

struct Channels {
    unsigned r, g, b;
};

Channels split(std::uint16_t c) {
    const unsigned v = c;
    return {v >> 11, (v >> 5) & 0x3Fu, v & 0x1Fu};
}

std::uint16_t join(unsigned r, unsigned g, unsigned b) {
    return static_cast<std::uint16_t>((r & 0x1Fu) << 11 | (g & 0x3Fu) << 5 | (b & 0x1Fu));
}

std::uint16_t iconMix(std::uint16_t fg, std::uint16_t bg, unsigned a) {
    const Channels f = split(fg), k = split(bg);
    // The weights add up to 255 but the shift divides by 256, so a channel can land one low: red
    // 31 over 31 gives 7905 >> 8 = 30.
    return join((a * f.r + (255 - a) * k.r) >> 8, (a * f.g + (255 - a) * k.g) >> 8, (a * f.b + (255 - a) * k.b) >> 8);
}

std::uint16_t glyphMix(std::uint16_t fg, std::uint16_t bg, unsigned a) {
    // Moves the weight to 1..256 so that both weights add up to 256. Alpha 0 still keeps 1/256 of
    // fg: red 0 over 31 gives 7905 >> 8 = 30.
    const unsigned w = a + 1;
    const Channels f = split(fg), k = split(bg);
    return join((w * f.r + (256 - w) * k.r) >> 8, (w * f.g + (256 - w) * k.g) >> 8, (w * f.b + (256 - w) * k.b) >> 8);
}

std::uint16_t cutColour(std::uint16_t fg, std::uint16_t bg, unsigned a) {
    // bg is returned as it is, without the complement. Above the threshold it plays no part: red
    // 31 at a = 24 gives 744 >> 8 = 2 over any background.
    if (a <= 23) return bg;
    const Channels f = split(fg);
    const std::uint16_t c = join((a * f.r) >> 8, (a * f.g) >> 8, (a * f.b) >> 8);
    return g_InvertMode == kInvertModeOn ? static_cast<std::uint16_t>(~c) : c;
}

// Streams an icon in one of the icon codes; code 4 draws the record as the top-left quarter
// of a symmetric picture twice its size.
template <typename Mix>
void drawIcon(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, int orientation, Mix mix) {
    const auto turn = IconTurn(orientation);
    if (!turn) return;
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    auto colourOf = [&](std::size_t i) { return mix(alpha_blit::alphaAt(*image, i)); };
    if (orientation != 4) {
        alpha_blit::streamTurned(x, y, *image, *turn, colourOf);
        return;
    }
    // Here the turn looked up above only shows that the code is valid. A 20 x 10 record at (0, 0)
    // puts its copies at (0, 0), (0, 10), (20, 0) and (20, 10).
    const auto w = image->width;
    const auto h = image->height;
    alpha_blit::streamTurned(x, y, *image, Turn::Stored, colourOf);
    alpha_blit::streamTurned(x, static_cast<std::uint16_t>(y + h), *image, Turn::UpsideDown, colourOf);
    alpha_blit::streamTurned(static_cast<std::uint16_t>(x + w), y, *image, Turn::MirrorLR, colourOf);
    alpha_blit::streamTurned(static_cast<std::uint16_t>(x + w), static_cast<std::uint16_t>(y + h), *image,
                             Turn::Rotate180, colourOf);
}

}  // namespace

void GfxAlphaIcon565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t fg,
                     std::uint16_t bg, int orientation) {
    drawIcon(x, y, record, orientation, [&](unsigned a) { return iconMix(fg, bg, a); });
}

void GfxAlphaGlyph565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t fg,
                      std::uint16_t bg, int orientation) {
    drawIcon(x, y, record, orientation, [&](unsigned a) { return glyphMix(fg, bg, a); });
}

void GfxAlphaIconCut565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t fg,
                        std::uint16_t bg, int orientation) {
    drawIcon(x, y, record, orientation, [&](unsigned a) { return cutColour(fg, bg, a); });
}

void GfxAlphaIconTransparent565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t fg,
                                std::uint16_t bg, int orientation) {
    const auto turn = TransparentIconTurn(orientation);
    if (!turn) return;
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    alpha_blit::plotTurned(x, y, *image, *turn, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        const unsigned a = alpha_blit::alphaAt(*image, i);
        if (a > 6) LcdPlot565(px, py, glyphMix(fg, bg, a));
    });
}

std::uint16_t AlphaShadeColour(std::uint16_t colour, std::uint8_t m) {
    const Channels c = split(colour);
    // Each weight runs from 0 to 4: red 0 to 6 gives 0, 7 gives 1, 31 gives 4.
    const unsigned wR = (c.r + 1) >> 3, wG = (c.g + 1) >> 4, wB = (c.b + 1) >> 3;
    // The masks clear the low bits of red and green to make room for the field below. For white at
    // m = 63 each product is 252, and red 0xF800, green 0x07E0 and blue 0x001F join to 0xFFFF.
    const unsigned word = ((((m * wR) & 0xFFF8u) << 5 | m * wG) & 0xFFFCu) << 3 | (m * wB) >> 3;
    return static_cast<std::uint16_t>(word);
}

void GfxAlphaShade565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t colour,
                      int keyFlag) {
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    auto shade = [&](std::size_t i) { return AlphaShadeColour(colour, alpha_blit::alphaAt(*image, i)); };
    if (keyFlag == 0) {
        alpha_blit::streamTurned(x, y, *image, Turn::Stored, shade);
        return;
    }
    const std::uint8_t key = image->bytes[0];
    alpha_blit::plotTurned(x, y, *image, Turn::Stored, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        // The key is compared with the stored byte, not with the shade, so a different mask value
        // of equal shade is still drawn.
        if (image->bytes[i] != key) LcdPlot565(px, py, shade(i));
    });
}

void GfxAlphaShadeOrient565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t colour,
                            int orientation) {
    const auto turn = ShadeTurn(orientation);
    if (!turn) return;
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    // Codes 4 and 5 run each row on in its last pixel across the width of a wide bar.
    const std::uint16_t extra = orientation == 4 ? 464 : orientation == 5 ? 416 : 0;
    alpha_blit::streamTurned(
        x, y, *image, *turn, [&](std::size_t i) { return AlphaShadeColour(colour, alpha_blit::alphaAt(*image, i)); },
        extra);
}
