#include "screens/common/undo_needle.h"

void UndoNeedle::reset() {
    undo_.clear();
    count_ = 0;
}

void UndoNeedle::erase() {
    if (count_ != 0) GfxRestorePixels(undo_, count_);
    count_ = 0;
}

void UndoNeedle::draw(const UndoNeedleShape& shape, std::int32_t position) {
    const std::int32_t full = 2 * shape.upright;
    const std::int32_t p = position < 0 ? 0 : position > full ? full : position;
    erase();
    NeedlePoint from;
    NeedlePoint to;
    if (p < shape.upright) {
        from = shape.tips[p];
        to = shape.pivot;
    } else if (p == shape.upright) {
        from = shape.uprightTip;
        to = shape.uprightFoot;
    } else {
        const NeedlePoint tip = shape.tips[full - p];
        from = {shape.mirrorX - tip.x, tip.y};
        to = shape.mirroredPivot;
    }
    count_ = GfxAaThickLineUndoRgb(from.x, from.y, to.x, to.y, shape.limitRow, shape.width, shape.colour, undo_);
}
