/*
 * Pairs the COLORREF port with an opaque and a transparent font set and leaves the rest to
 * DrawText.
 */
#include "gfx/text_rgb.h"

#include "gfx/internal/text_engine.h"

namespace {

// Entries are in g_AsciiFont order. Index 7 is the 32-row font, which is why this renderer also
// turns on the taller line step.
constexpr AsciiFontSet kOpaqueFonts{&kAscii6x12,  &kAscii8x16,  &kAscii8x16,  &kAscii10x20,
                                    &kAscii10x20, &kAscii12x24, &kAscii16x24, &kAscii16x32,
                                    &kAscii8x16,  &kDigits24x28, &kDigits32x46};
// Indices 6 to 10 all draw as 8 x 16 here, including those that give large digits in opaque text.
constexpr AsciiFontSet kTransparentFonts{&kAscii6x12,  &kAscii8x16,         &kAscii8x16, &kAscii10x20,
                                         &kAscii10x20, &kAscii12x24Lowered, &kAscii8x16, &kAscii8x16,
                                         &kAscii8x16,  &kAscii8x16,         &kAscii8x16};

constexpr TextRenderer kOpaque{kPortRgb, kOpaqueFonts, true, true, true};
constexpr TextRenderer kTransparent{kPortRgb, kTransparentFonts, false, true, false};

}  // namespace

void GfxTextRgb(std::uint16_t x, std::uint16_t y, const char* text) { DrawText(kOpaque, x, y, text); }

void GfxTextTransparentRgb(std::uint16_t x, std::uint16_t y, const char* text) {
    DrawText(kTransparent, x, y, text);
}
