#pragma once

#include <array>
#include <cstdint>

#include "gfx/internal/font_layouts.h"

// The shared loop of the GBK text renderers; each renderer is a TextRenderer value.

// How one colour family reaches the panel.
struct PixelPort {
    void (*stream)(std::uint32_t colour);  // writes at the window cursor
    void (*plot)(std::uint16_t x, std::uint16_t y, std::uint32_t colour);
    std::uint32_t (*canvasColour)(std::uint32_t colour);  // the canvas pixel that stream leaves
};

extern const PixelPort kPort565;
extern const PixelPort kPortRgb;

constexpr std::size_t kAsciiFontCount = 11;
// The layout each g_AsciiFont index draws with; indexes beyond the set draw 8 x 16.
using AsciiFontSet = std::array<const AsciiFontLayout*, kAsciiFontCount>;

struct TextRenderer {
    const PixelPort& port;
    const AsciiFontSet& fonts;
    bool opaque;            // clear bits and missing glyphs in g_BackColor; else only set bits
    bool lineFeedIsReturn;  // LF acts like CR
    bool tallLineStep;      // CR steps 32 pixels for font 7 or GBK size code 17
};

// Draws a NUL-terminated GBK byte string from (x, y). Nothing is drawn without font tables;
// a character whose table is missing ends the text.
void DrawText(const TextRenderer& renderer, std::uint16_t x, std::uint16_t y, const char* text);
