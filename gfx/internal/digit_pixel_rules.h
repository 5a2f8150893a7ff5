#pragma once

#include <cstdint>

#include "lcd/colour.h"

// The per-pixel colour rules of the digit fonts; channels are computed apart and truncated.
namespace digit_pixel {

inline unsigned Field(std::uint32_t c, int shift, unsigned mask) { return (c >> shift) & mask; }

template <typename Mix>
std::uint16_t Per565Channel(Mix mix) {
    return static_cast<std::uint16_t>((mix(11, 0x1Fu) & 0x1Fu) << 11 | (mix(5, 0x3Fu) & 0x3Fu) << 5 |
                                      (mix(0, 0x1Fu) & 0x1Fu));
}

inline std::uint16_t Blend565(std::uint16_t fg, std::uint16_t bg, unsigned a) {
    return Per565Channel(
        [&](int s, unsigned m) { return (Field(fg, s, m) * (a + 1) + Field(bg, s, m) * (255 - a)) >> 8; });
}

inline COLORREF BlendRgb(COLORREF fg, COLORREF bg, unsigned a) {
    const auto mix = [&](int s) { return (Field(fg, s, 0xFFu) * a + Field(bg, s, 0xFFu) * (255 - a)) >> 8; };
    return mix(0) | mix(8) << 8 | mix(16) << 16;
}

inline std::uint16_t Darken565(std::uint16_t fg, unsigned a) {
    return Per565Channel([&](int s, unsigned m) { return Field(fg, s, m) * a >> 8; });
}

// The inverted rule, white minus the scaled colour with red and green taken through 8-bit
// values, works out bit for bit as the RGB565 complement of the darkened colour.
inline std::uint16_t Inverted565(std::uint16_t fg, unsigned a) { return static_cast<std::uint16_t>(~Darken565(fg, a)); }

}  // namespace digit_pixel
