#pragma once

#include <cstddef>
#include <cstdint>

// The cable's dial coordinates, {x, y} a point, over a quarter circle from 0 to 90 degrees:
// the needle dial's (1.125-degree steps, truncated) and the analog meter's (1-degree steps,
// rounded). Computed on screen entry and written out as C source for the firmware.
constexpr std::size_t kNeedleTablePoints = 81;
constexpr std::size_t kAngleTablePoints = 91;

extern std::uint8_t g_A1Pos1[kNeedleTablePoints][2];  // radius 118
extern std::uint8_t g_A1Pos2[kNeedleTablePoints][2];  // radius 106
extern std::uint8_t g_A1Pos3[kNeedleTablePoints][2];  // radius 14
extern std::uint8_t g_BBPos1[kAngleTablePoints][2];   // radius 116
extern std::uint8_t g_BBPos2[kAngleTablePoints][2];   // radius 110
extern std::uint8_t g_BBPos3[kAngleTablePoints][2];   // radius 108
extern std::uint8_t g_BBPos4[kAngleTablePoints][2];   // radius 12
extern std::uint8_t g_BBPos5[kAngleTablePoints][2];   // radius 88

// Computes the needle tables and writes them to "PowerCableA1.txt" in the current folder;
// false, with one line on standard error, when the file could not be written (an old one
// is then left whole). The tables are computed either way.
bool KalderCableWriteNeedleTable();

// The same for the analog meter's tables and "AngleB.txt".
bool KalderCableWriteAngleTable();
