/*
 * Draws one-bit bitmaps in the current text colours, either as an opaque block streamed through a
 * panel window or as separate plots of the set bits.
 */
#include "gfx/mono_bitmap_565.h"

#include "lcd/panel.h"
#include "gfx/text_state.h"
#include "base/byte_order.h"

MonoBitmapView ReadMonoBitmap(const std::uint8_t* bitmap) {
    // The view points into the caller's data and copies no rows, so the bitmap must outlive it.
    return MonoBitmapView{ReadU16Le(bitmap), ReadU16Le(bitmap + 2), bitmap + 4};
}

void GfxMono565(std::uint16_t x, std::uint16_t y, const std::uint8_t* bitmap, std::uint8_t transparent,
                std::uint8_t orientation) {
    if (bitmap == nullptr) return;
    const MonoBitmapView mono = ReadMonoBitmap(bitmap);
    const auto fore = static_cast<std::uint16_t>(g_ForeColor);
    if (transparent == 0) {
        const auto back = static_cast<std::uint16_t>(g_BackColor);
        LcdSetWindow(x, y, mono.width, mono.height);
        // These writes carry no position, so exactly width x height of them must follow the
        // window, row by row.
        for (int row = 0; row < mono.height; ++row) {
            for (int col = 0; col < mono.width; ++col) LcdWritePixel565(mono.bit(col, row) ? fore : back);
        }
        return;
    }
    if (orientation > 3) return;
    const bool mirrored = (orientation & 1u) != 0;
    const bool upsideDown = (orientation & 2u) != 0;
    for (int row = 0; row < mono.height; ++row) {
        for (int col = 0; col < mono.width; ++col) {
            // The target scans forwards while the source index runs backwards: mirrored at width
            // 8, column 0 reads source column 7.
            const int sourceCol = mirrored ? mono.width - 1 - col : col;
            const int sourceRow = upsideDown ? mono.height - 1 - row : row;
            if (mono.bit(sourceCol, sourceRow)) {
                LcdPlot565(static_cast<std::uint16_t>(x + col), static_cast<std::uint16_t>(y + row), fore);
            }
        }
    }
}
