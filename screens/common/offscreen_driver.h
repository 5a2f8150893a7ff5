#pragma once

#include <cstdint>
#include <functional>

#include "platform/canvas.h"
#include "screens/common/screen_driver.h"

// Runs one screen of a program without a window, for pictures and measurements, on a fresh
// black canvas of the panel's size (and a fresh black layer canvas for a two-layer program). Time passes as a 20 ms timer would let it: after each
// pass that served nothing, the next tick falls due and raises its flags (20 ms every tick,
// 100 ms every fifth, 200 ms, 500 ms and the second as their periods come). The screen is
// asked to leave once `ticks` ticks have passed (0: after its first pass). `onTick` (may be
// empty) runs at each tick with its number, 1 first, before the flags are raised.
// `afterDefaults` (may be empty) runs once the program's defaults are written, before the
// screen, so settings and readings it sets are the ones drawn.
const platform::Canvas& RenderScreenOffscreen(const ScreenProgram& program, std::uint16_t screenIndex, int ticks,
                                              const std::function<void(int tick)>& onTick = {},
                                              const std::function<void()>& afterDefaults = {});
