#pragma once

#include <cstdint>

#include "platform/canvas.h"

using platform::COLORREF;

// RGB565 to COLORREF without replicating the high bits: white 0xFFFF becomes 0xF8FCF8.
constexpr COLORREF Rgb565ToColorref(std::uint16_t c) {
    const std::uint32_t r = (c >> 11) & 0x1Fu;
    const std::uint32_t g = (c >> 5) & 0x3Fu;
    const std::uint32_t b = c & 0x1Fu;
    return (r << 3) | (g << 2) << 8 | (b << 3) << 16;
}

// COLORREF to RGB565 by truncation.
constexpr std::uint16_t ColorrefToRgb565(COLORREF c) {
    const std::uint32_t r = (c & 0xFFu) >> 3;
    const std::uint32_t g = ((c >> 8) & 0xFFu) >> 2;
    const std::uint32_t b = ((c >> 16) & 0xFFu) >> 3;
    return static_cast<std::uint16_t>(r << 11 | g << 5 | b);
}

// A COLORREF reduced to what RGB565 can hold.
constexpr COLORREF ColorrefAt565Precision(COLORREF c) { return Rgb565ToColorref(ColorrefToRgb565(c)); }
