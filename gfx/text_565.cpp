/*
 * Pairs the RGB565 port with two font sets and hands the text to the shared DrawText engine, which
 * picks a set's entry by g_AsciiFont.
 */
#include "gfx/text_565.h"

#include "gfx/internal/text_engine.h"

namespace {

// Font 7 has no own table in this family.
constexpr AsciiFontSet kOpaqueFonts{&kAscii6x12,  &kAscii8x16,        &kAscii8x16, &kAscii10x20,
                                    &kAscii10x20, &kAscii12x24,       &kAscii16x24Dotted, &kAscii8x16,
                                    &kAscii8x16,  &kDigits24x28Dotted, &kDigits32x46};
// Only the drawn font is narrowed. The engine takes the line step from g_AsciiFont itself, so
// index 3 draws 8 x 16 characters but still moves down at least 20 pixels.
constexpr AsciiFontSet kCompactFonts{&kAscii8x16, &kAscii8x16,  &kAscii8x16, &kAscii8x16,
                                     &kAscii8x16, &kAscii12x24, &kAscii8x16, &kAscii8x16,
                                     &kAscii8x16, &kAscii8x16,  &kAscii8x16};

constexpr TextRenderer kOpaque{kPort565, kOpaqueFonts, true, false, false};
constexpr TextRenderer kCompact{kPort565, kCompactFonts, true, false, false};

}  // namespace

void GfxText565(std::uint16_t x, std::uint16_t y, const char* text) { DrawText(kOpaque, x, y, text); }

void GfxTextCompact565(std::uint16_t x, std::uint16_t y, const char* text) { DrawText(kCompact, x, y, text); }
