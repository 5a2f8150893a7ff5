#pragma once

#include <cstdint>

#include "screens/common/undo_needle.h"

// A Drell dial's needle and the index it was drawn at.
constexpr std::uint32_t kDrellNoNeedle = 500;  // an index no reading gives: the next move draws

struct DrellDialNeedle {
    UndoNeedle undo;
    std::uint32_t index = kDrellNoNeedle;
};

// Draws the needle at the index when it differs from the one drawn; past full scale it lies
// at full scale.
void DrellMoveNeedle(DrellDialNeedle& needle, const NeedleDial& dial, const UndoNeedleStyle& style,
                     std::uint32_t index);

// For a dial drawn anew under the needle: nothing kept to put back, and the next move draws.
void DrellForgetNeedle(DrellDialNeedle& needle);
