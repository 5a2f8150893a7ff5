#pragma once

#include <cstdint>
#include <functional>

#include "platform/canvas.h"
#include "screens/common/screen_driver.h"

// Runs one screen of a program without a window, for pictures and measurements, on a fresh
// black canvas of the panel's size. The first
// pass draws the screen, every later pass is served all the tick flags at once, and the
// screen is asked to leave after `passes` passes. `beforePass` (may be empty) runs before
// each pass after the first, with the number of the pass to come.
const platform::Canvas& RenderScreenOffscreen(const ScreenProgram& program, std::uint16_t screenIndex, int passes,
                                              const std::function<void(int pass)>& beforePass = {});
