#pragma once

#include <cstdint>
#include <vector>

#include "gfx/dial_tick_table.h"
#include "gfx/gauge_tables.h"
#include "tools/lcdgen/grey_image.h"

// The gauge and dot tables lcdgen computes. Each keeps the rows the panels are known to
// hold verbatim and computes the rest; a computation that no longer fits those rows
// throws LcdgenError.

// Anti-aliased quarter rings, sorted by angle, then x, then y.
std::vector<RING_POINT> RingPoints128x64();
std::vector<RING_POINT> RingPoints64x32();

// The 13 SEGMENT_SPRITE records of a quarter of the 48-segment ring, each padded to a
// 4-byte boundary.
std::vector<std::uint8_t> SegmentSprites();

// Soft discs, row by row.
GreyImage KnobDotAlpha();  // 11 x 11
GreyImage SoftDotAlpha();  // 7 x 7

// The needle meter dial's left half: ticks 0..20 from the left end to the top, the right half
// being their mirror image.
constexpr int kNeedleDialTickCount = 21;
struct DialTicks {
    std::vector<DIAL_TICK> ticks;
    std::vector<DIAL_TICK_PIXEL> pixels;
};
DialTicks NeedleDialTicks();
