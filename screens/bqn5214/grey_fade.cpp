/*
 * Draws the fade from the centre outwards, one pair of columns for each k; at k = 0 both fall on
 * the centre.
 */
#include "screens/bqn5214/grey_fade.h"

#include "lcd/colour.h"
#include "lcd/panel.h"

namespace bqn5214 {

void DrawGreyFade(std::uint16_t centre, std::uint16_t y, std::uint16_t height, int count, int start, int step) {
    for (int k = 0; k < count; ++k) {
        // Wraps and does not clamp: a sum of -3 would give 253, nearly white.
        const auto grey = static_cast<std::uint32_t>(start + step * k) & 0xFFu;
        const std::uint16_t colour = ColorrefToRgb565(grey | grey << 8 | grey << 16);
        LcdVLine565(static_cast<std::uint16_t>(centre - k), y, height, colour);
        LcdVLine565(static_cast<std::uint16_t>(centre + k), y, height, colour);
    }
}

}  // namespace bqn5214
