#pragma once

#include <cstddef>

#include "lcd/screen_control.h"
#include "screens/common/screen_driver.h"

// The KalderCable's program as its workbench page runs it: the three GUIs by g_ScreenIndex,
// the user setup after each, on the 240 x 320 RGB565 panel of g_LcdPortKalderCable.
constexpr std::size_t kKalderCableScreenCount = 3;
extern const SCREEN_FUNC g_KalderCableScreens[kKalderCableScreenCount];

// What the page writes each time the program starts: Chinese, black label ground, the
// standard GUI; the screens' ramp, rings and needles back to their start.
void KalderCableWriteDefaults();

const ScreenProgram& KalderCableProgram();
