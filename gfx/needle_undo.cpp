/*
 * Puts recorded pixels back on the panel; a count beyond the list's size is cut to it.
 */
#include "gfx/needle_undo.h"

#include <algorithm>

#include "lcd/panel.h"

void GfxRestorePixels(const std::vector<PIXEL_UNDO>& list, std::size_t count) {
    const std::size_t n = std::min(count, list.size());
    for (std::size_t i = 0; i < n; ++i) LcdPlotRgb(list[i].x, list[i].y, list[i].old);
}
