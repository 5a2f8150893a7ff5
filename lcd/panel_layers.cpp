/*
 * Switches drawing between two canvases of one panel port and merges them by copying a rectangle
 * from the layer canvas onto the base canvas.
 */
#include "lcd/display_ports.h"
#include "lcd/panel.h"

// Only the 800 x 480 program has two layers.
void LcdSelectLayer(int n) { g_pLcdDC = n == 1 ? &g_LcdPortDrell.layerCanvas : &g_LcdPortDrell.canvas; }

// Addresses both canvases directly, so the copy does not depend on which one LcdSelectLayer made
// current.
void LcdCopyLayerRect(std::uint16_t sx, std::uint16_t sy, std::uint16_t w, std::uint16_t h, std::uint16_t dx,
                      std::uint16_t dy) {
    const platform::Canvas& from = g_LcdPortDrell.layerCanvas;
    platform::Canvas& to = g_LcdPortDrell.canvas;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            to.setPixel(dx + col, dy + row, from.getPixel(sx + col, sy + row));
        }
    }
}
