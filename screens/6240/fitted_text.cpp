/*
 * Measures mixed ASCII and GBK text in pixels and uses the widths to pick a font or to break a
 * line. The walk steps by one byte for ASCII and two for GBK, so that a character is not split.
 */
#include "screens/6240/fitted_text.h"

#include <cstring>

#include "gfx/text_rgb.h"
#include "screens/6240/palette.h"

namespace supply6240 {

namespace {

constexpr std::uint16_t kGbkCell = 16;

// The cast matters where char is signed: GBK bytes would be negative there and fail the range
// test.
bool LeadByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xA1 && byte <= 0xF7;
}

std::uint16_t AsciiAdvance(char c, std::uint8_t asciiFont) {
    if (asciiFont != kSmallFont) return 8;
    return c == '.' ? 4 : 6;
}

// The width of `length` bytes of `text`.
std::uint16_t WidthOf(const char* text, std::size_t length, std::uint8_t asciiFont) {
    std::uint16_t width = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // A lead byte at the very end has no partner and is counted as one ASCII character.
        if (LeadByte(text[i]) && i + 1 < length) {
            width = static_cast<std::uint16_t>(width + kGbkCell);
            ++i;
        } else {
            width = static_cast<std::uint16_t>(width + AsciiAdvance(text[i], asciiFont));
        }
    }
    return width;
}

}  // namespace

std::uint16_t TextWidth(const char* text, std::uint8_t asciiFont) {
    return WidthOf(text, std::strlen(text), asciiFont);
}

std::uint8_t FittingFont(std::span<const char* const> texts, std::uint16_t room) {
    for (const char* text : texts) {
        if (TextWidth(text, kLabelFont) > room) return kSmallFont;
    }
    return kLabelFont;
}

void DrawFittedLabel(std::uint16_t x, std::uint16_t y, std::uint16_t room, const char* text, COLORREF fore,
                     COLORREF back) {
    UseText(FittingFont({&text, 1}, room), fore, back);
    GfxTextRgb(x, y, text);
}

TextLines WrapText(const char* text, std::uint16_t room) {
    TextLines wrapped;
    const char* rest = text;
    // Stops one short of the limit to keep a line for the remainder; with two lines the loop
    // breaks the text at most once.
    while (*rest != '\0' && wrapped.count + 1 < kMaxTextLines) {
        const std::size_t length = std::strlen(rest);
        if (WidthOf(rest, length, kLabelFont) <= room) break;
        // The last blank before the room runs out ends the line; the blank itself is dropped.
        std::size_t cut = 0;
        // With 60 px of room, "Hello world" needs 88; the blank at index 5 has 40 px before it,
        // giving "Hello" and "world".
        for (std::size_t i = 0; i < length && WidthOf(rest, i, kLabelFont) <= room; i += LeadByte(rest[i]) ? 2 : 1) {
            if (rest[i] == ' ') cut = i;
        }
        // No blank to break at, or just a leading one: the text stays whole, even if too wide.
        if (cut == 0) break;
        wrapped.lines[wrapped.count++].assign(rest, cut);
        rest += cut + 1;
    }
    wrapped.lines[wrapped.count++] = rest;
    return wrapped;
}

}  // namespace supply6240
