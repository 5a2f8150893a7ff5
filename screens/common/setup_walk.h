#pragma once

#include <cstdint>

// The setup screens' one-key walk over rows 0..last: forward to the last row, then back to
// row 0, then forward again. The position and direction stay between runs of the setup.
struct SetupWalk {
    std::int32_t row = 0;
    bool backward = false;
};

// Moves one row along the walk, turning at both ends; returns the new row.
std::int32_t StepSetupWalk(SetupWalk& walk, std::int32_t lastRow);
