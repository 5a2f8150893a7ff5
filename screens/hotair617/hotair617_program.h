#pragma once

#include <cstddef>

#include "lcd/screen_control.h"
#include "screens/common/screen_driver.h"

// The hot-air station's program as its workbench page runs it: the three main screens, the
// cool-down and the factory adjust by g_ScreenIndex, the user setup after each, on the
// 480 x 320 RGB565 panel of g_LcdPortHotAir617.
constexpr std::size_t kHotAir617ScreenCount = 5;
extern const SCREEN_FUNC g_HotAir617Screens[kHotAir617ScreenCount];

const ScreenProgram& HotAir617Program();
