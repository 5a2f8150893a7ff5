/*
 * Runs DrawText with its opaque flag off, so the pixels under clear bits stay as they were.
 */
#include "gfx/text_565.h"
#include "gfx/internal/text_engine.h"

namespace {

// Indices 6 to 9 draw as 8 x 16; 10 keeps its own digits.
constexpr AsciiFontSet kTransparentFonts{&kAscii6x12,  &kAscii8x16,         &kAscii8x16, &kAscii10x20,
                                         &kAscii10x20, &kAscii12x24Lowered, &kAscii8x16, &kAscii8x16,
                                         &kAscii8x16,  &kAscii8x16,         &kDigits32x46};

constexpr TextRenderer kTransparent{kPort565, kTransparentFonts, false, false, false};

}  // namespace

void GfxTextTransparent565(std::uint16_t x, std::uint16_t y, const char* text) {
    DrawText(kTransparent, x, y, text);
}
