#pragma once

#include <cstdint>

// Screen 3 of the Drell program: a big current dial; on entry its needle table is written to
// "MV_Angle.txt" and the needle picture read.
std::int32_t DrellNeedleMeterScreen();

// The charging frames' counter and the needle picture outlast the screen; this starts them again.
void DrellNeedleMeterResetState();
