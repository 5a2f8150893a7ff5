#pragma once

#include <cstdint>

// Screen 3 of the Drell program: a big current dial; on entry its needle table is written to
// "MV_Angle.txt" and the needle picture read.
std::int32_t DrellNeedleMeterScreen();
