#pragma once

#include <cstdint>

// MONO_BITMAP: u16 width (a multiple of 8) and u16 height, little-endian, then height rows
// of width / 8 bytes, bit 7 of each byte the leftmost pixel.
struct MonoBitmapView {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    const std::uint8_t* rows = nullptr;

    bool bit(int col, int row) const {
        const std::uint8_t byte = rows[row * (width / 8) + col / 8];
        return (byte >> (7 - col % 8) & 1u) != 0;
    }
};

MonoBitmapView ReadMonoBitmap(const std::uint8_t* bitmap);

// A zero transparent flag streams every bit through the window (x, y, width, height), set
// bits in g_ForeColor and clear ones in g_BackColor, whatever the orientation. Otherwise
// only set bits are plotted in g_ForeColor: orientation 0 as stored, 1 mirrored left-right,
// 2 upside down, 3 rotated 180 degrees; any other orientation draws nothing.
void GfxMono565(std::uint16_t x, std::uint16_t y, const std::uint8_t* bitmap, std::uint8_t transparent,
                std::uint8_t orientation);
