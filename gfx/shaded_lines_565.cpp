/*
 * Draws one-pixel-thick lines by opening a panel window along the line and streaming colours into
 * it in order. The horizontal and vertical calls share one routine each, and only SetLineWindow
 * knows the direction. Gradients are two streamed halves, while the mirrored line sets a window
 * for each pixel because it alternates between the two ends.
 */
#include "gfx/shaded_lines_565.h"

#include "lcd/panel.h"
#include "gfx/text_state.h"

namespace {

constexpr int kGradientMargin = 6;
// The step index stays below e / 2, so a step stays below 224. That keeps 255 - step above 31 and
// step + 32 below 256, inside the range Shade can take without a channel spilling into its
// neighbour.
constexpr int kGradientSpread = 448;
constexpr int kGradientFloor = 32;

// Each RGB565 channel times the intensity, shifted right by 8.
std::uint16_t Shade(std::uint16_t colour, int intensity) {
    const unsigned i = static_cast<unsigned>(intensity);
    const unsigned r = ((colour >> 11) & 0x1Fu) * i >> 8;
    const unsigned g = ((colour >> 5) & 0x3Fu) * i >> 8;
    const unsigned b = (colour & 0x1Fu) * i >> 8;
    return static_cast<std::uint16_t>(r << 11 | g << 5 | b);
}

// Sets an n-pixel window along the line, starting `offset` pixels from (x, y).
void SetLineWindow(std::uint16_t x, std::uint16_t y, int offset, int n, bool vertical) {
    const auto len = static_cast<std::uint16_t>(n);
    if (vertical) {
        LcdSetWindow(x, static_cast<std::uint16_t>(y + offset), 1, len);
    } else {
        LcdSetWindow(static_cast<std::uint16_t>(x + offset), y, len, 1);
    }
}

void DottedLine(std::uint16_t x, std::uint16_t y, std::uint16_t len, bool vertical) {
    SetLineWindow(x, y, 0, len, vertical);
    const auto fore = static_cast<std::uint16_t>(g_ForeColor);
    const auto back = static_cast<std::uint16_t>(g_BackColor);
    for (int i = 0; i < len / 2; ++i) {
        LcdWritePixel565(fore);
        LcdWritePixel565(back);
    }
}

void StreamHalf(std::uint16_t colour, int n, int e, bool darkening) {
    for (int i = 0; i < n; ++i) {
        // For a 28-pixel line e is 16 and n is 8, so the steps are 0, 28 up to 196: darkening runs
        // from 255 to 59, brightening from 32 to 228.
        const int step = i * kGradientSpread / e;
        LcdWritePixel565(Shade(colour, darkening ? 255 - step : step + kGradientFloor));
    }
}

void GradientLine(std::uint16_t x, std::uint16_t y, std::uint16_t len, std::uint16_t dir, bool vertical) {
    // Signed, so that a line shorter than its margins draws nothing instead of wrapping.
    const int e = len - 2 * kGradientMargin;
    const int n = e / 2;
    if (n < 1) return;
    const auto colour = static_cast<std::uint16_t>(g_ForeColor);
    const bool brightEnds = dir != 0;
    SetLineWindow(x, y, kGradientMargin, n, vertical);
    StreamHalf(colour, n, e, brightEnds);
    // The second half starts where the first ended and runs the opposite way, so the two meet at
    // similar shades in the middle.
    SetLineWindow(x, y, kGradientMargin + n, n, vertical);
    StreamHalf(colour, n, e, !brightEnds);
}

}  // namespace

void GfxDottedHLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len) { DottedLine(x, y, len, false); }

void GfxDottedVLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len) { DottedLine(x, y, len, true); }

void GfxGradientHLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len, std::uint16_t dir) {
    GradientLine(x, y, len, dir, false);
}

void GfxGradientVLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len, std::uint16_t dir) {
    GradientLine(x, y, len, dir, true);
}

void GfxMirrorGradientHLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len, std::uint16_t colour) {
    for (int i = 0; i < len / 2; ++i) {
        // A length of 10 goes from 255 down to 153 at i = 4; the intensity stays above 127, so the
        // middle keeps about half brightness.
        const std::uint16_t shaded = Shade(colour, 255 - i * 255 / len);
        LcdSetWindow(static_cast<std::uint16_t>(x + i), y, 1, 1);
        LcdWritePixel565(shaded);
        LcdSetWindow(static_cast<std::uint16_t>(x + len - 1 - i), y, 1, 1);
        LcdWritePixel565(shaded);
    }
}
