#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/needle_undo.h"
#include "lcd/colour.h"

// A dial's needle drawn over the dial with the pixels under it recorded, so that it moves by
// putting those pixels back instead of redrawing the dial. Positions run 0..2 x upright: below
// upright the tip is a table point, at upright the needle stands straight, above it the tip is
// the mirror of the table point as far from the top.
struct NeedlePoint {
    float x;
    float y;
};

struct UndoNeedleShape {
    const NeedlePoint* tips;  // `upright` points, position 0 first
    std::int32_t upright;
    NeedlePoint pivot;          // the other end for table tips
    NeedlePoint uprightTip;     // the upright needle, tip to foot
    NeedlePoint uprightFoot;
    float mirrorX;              // a mirrored tip's x is mirrorX - x
    NeedlePoint mirroredPivot;  // the other end for mirrored tips
    std::uint16_t limitRow;     // nothing drawn below it
    std::uint16_t width;
    COLORREF colour;
};

class UndoNeedle {
public:
    // Forgets the needle drawn last without touching the panel.
    void reset();
    // Puts back the pixels under the needle drawn last, if any.
    void erase();
    // Erases the last needle and draws one at the position, taken into 0..2 x upright.
    void draw(const UndoNeedleShape& shape, std::int32_t position);

private:
    std::vector<PIXEL_UNDO> undo_;
    std::size_t count_ = 0;
};
