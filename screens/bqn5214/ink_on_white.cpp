/*
 * Expands an alpha record and plots each of its pixels, darker the higher the alpha; a record that
 * can't be expanded draws nothing.
 */
#include "screens/bqn5214/ink_on_white.h"

#include "gfx/image_record.h"
#include "lcd/panel.h"

namespace bqn5214 {

namespace {

constexpr int kLightestInk = 232;

std::uint16_t InkGreyFor(std::uint8_t alpha) {
    const int grey = 255 - alpha;
    // Alpha 23 gives 232 and stays ink; alpha 22 gives 233 and turns white.
    if (grey > kLightestInk) return 0xFFFF;
    // Alpha 100 gives 155, cut to 152 and packed as 0x9CD3.
    const int g = grey & ~7;
    return static_cast<std::uint16_t>(g << 8 | g << 3 | g >> 3);
}

}  // namespace

void DrawInkOnWhite(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, InkSide side) {
    const ExpandedImageRef image = ExpandImageRecord(record, 1);
    if (!image) return;
    for (int sy = 0; sy < image->height; ++sy) {
        for (int sx = 0; sx < image->width; ++sx) {
            const int column = side == InkSide::kMirrored ? image->width - 1 - sx : sx;
            const std::uint8_t alpha = image->bytes[static_cast<std::size_t>(sy * image->width + sx)];
            LcdPlot565(static_cast<std::uint16_t>(x + column), static_cast<std::uint16_t>(y + sy), InkGreyFor(alpha));
        }
    }
}

}  // namespace bqn5214
