/*
 * Reduces a grey glyph to one bit per pixel, starting each row on a new byte.
 */
#include "tools/lcdgen/bit_packing.h"

std::vector<std::uint8_t> PackGlyphRows(const GreyImage& glyph, BitOrder order) {
    const int rowBytes = (glyph.width + 7) / 8;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rowBytes) * glyph.height, 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.at(x, y) < kInkThreshold) continue;
            // Pixel x = 10 lands in its row's byte 1, as bit 2 for kLsbLeft, otherwise bit 5.
            const int bit = order == BitOrder::kLsbLeft ? x % 8 : 7 - x % 8;
            bytes[static_cast<std::size_t>(y) * rowBytes + x / 8] |= static_cast<std::uint8_t>(1u << bit);
        }
    }
    return bytes;
}
