#pragma once

#include <cstdint>

#include "lcd/colour.h"

// Per-channel arithmetic on both colour models; op(channel of a, channel of b) gets the
// channels at their own width (R5, G6, B5, or 8-bit bytes) and returns the new channel.

template <typename Op>
constexpr std::uint16_t Mix565(std::uint16_t a, std::uint16_t b, Op op) {
    const auto r = static_cast<unsigned>(op(a >> 11 & 0x1Fu, b >> 11 & 0x1Fu)) & 0x1Fu;
    const auto g = static_cast<unsigned>(op(a >> 5 & 0x3Fu, b >> 5 & 0x3Fu)) & 0x3Fu;
    const auto bl = static_cast<unsigned>(op(a & 0x1Fu, b & 0x1Fu)) & 0x1Fu;
    return static_cast<std::uint16_t>(r << 11 | g << 5 | bl);
}

template <typename Op>
constexpr COLORREF MixRgb(COLORREF a, COLORREF b, Op op) {
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const auto channel = static_cast<unsigned>(op(a >> shift & 0xFFu, b >> shift & 0xFFu)) & 0xFFu;
        out |= channel << shift;
    }
    return out;
}

// 8-bit channels packed to RGB565 by truncation.
constexpr std::uint16_t Pack8To565(unsigned r8, unsigned g8, unsigned b8) {
    return static_cast<std::uint16_t>((r8 & 0xF8u) << 8 | (g8 & 0xFCu) << 3 | b8 >> 3);
}
