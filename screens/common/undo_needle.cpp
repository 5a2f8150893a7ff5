/*
 * Draws a needle reversibly: each draw first puts back the recorded pixels, then records those
 * under the new line, count_ telling how many count.
 */
#include "screens/common/undo_needle.h"

void UndoNeedle::reset() {
    undo_.clear();
    count_ = 0;
}

void UndoNeedle::erase() {
    if (count_ != 0) GfxRestorePixels(undo_, count_);
    count_ = 0;
}

void UndoNeedle::draw(const NeedleLine& line, const UndoNeedleStyle& style) {
    erase();
    count_ = GfxAaThickLineUndoRgb(line.from.x, line.from.y, line.to.x, line.to.y, style.limitRow, style.width,
                                   style.colour, undo_);
}
