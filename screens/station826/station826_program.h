#pragma once

#include <cstddef>

#include "lcd/screen_control.h"
#include "screens/common/screen_driver.h"

// The soldering station's screens. No window runs this program and nothing maps its GUI
// setting to a screen, so the table, in the program's own order, serves the tests and the
// screenshot tool: the User Setup, the six GUIs' screens and the screen saver.
constexpr std::size_t kStation826ScreenCount = 8;
extern const SCREEN_FUNC g_Station826Screens[kStation826ScreenCount];

// The program on the 320 x 240 RGB565 panel of g_LcdPortStation826; it has no defaults.
const ScreenProgram& Station826Program();
