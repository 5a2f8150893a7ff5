/*
 * Redraws a dial needle only when its index changes; the index is remembered unclamped, while the
 * drawn position stops at full scale.
 */
#include "screens/drell/dial_needle.h"

void DrellMoveNeedle(DrellDialNeedle& needle, const NeedleDial& dial, const UndoNeedleStyle& style,
                     std::uint32_t index) {
    if (index == needle.index) return;
    const auto position = static_cast<std::int32_t>(index > kMeterNeedleFullScale ? kMeterNeedleFullScale : index);
    needle.undo.draw(DialNeedleLine(dial, position), style);
    needle.index = index;
}

void DrellForgetNeedle(DrellDialNeedle& needle) {
    needle.undo.reset();
    needle.index = kDrellNoNeedle;
}
