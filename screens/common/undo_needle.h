#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/needle_undo.h"
#include "screens/common/meter_needle_lines.h"

// A needle drawn over its dial with the pixels under it recorded, put back before it moves.
struct UndoNeedleStyle {
    std::uint16_t limitRow;  // nothing drawn below it
    std::uint16_t width;
    COLORREF colour;
};

class UndoNeedle {
public:
    // Forgets the needle drawn last without touching the panel (on screen entry).
    void reset();
    // Puts back the pixels under the needle drawn last, if any.
    void erase();
    // Erases the last needle and draws the line.
    void draw(const NeedleLine& line, const UndoNeedleStyle& style);

private:
    std::vector<PIXEL_UNDO> undo_;
    std::size_t count_ = 0;
};
