/*
 * Computes colours for striped list rows and for a caption's gradient, from numbers alone and
 * without painting.
 */
#include "workbench/widgets/list_stripes.h"

#include <cstdint>

std::optional<platform::COLORREF> StripeColour(int row, int hoverRow, bool selected) {
    if (row == hoverRow || selected) return std::nullopt;
    return row % 2 != 0 ? 0xF9F7F0u : 0xEFE8E5u;
}

int CaptionStripWidth(int width) { return width >= 256 ? width / 128 : 1; }

platform::COLORREF CaptionStripColour(int x, int width, platform::COLORREF face) {
    if (width <= 0) return 0;
    // At x = 128 of 256, d * d / w2 is a quarter, so a component of 200 becomes 150; x = 0 gives
    // black and x = width the full face colour.
    const std::int64_t d = width - x;
    const std::int64_t w2 = static_cast<std::int64_t>(width) * width;
    const auto fade = [&](std::uint32_t component) {
        const std::int64_t c = component;
        return static_cast<platform::COLORREF>(c - d * d * c / w2);
    };
    return fade(face & 0xFF) | (fade((face >> 8) & 0xFF) << 8) | (fade((face >> 16) & 0xFF) << 16);
}
