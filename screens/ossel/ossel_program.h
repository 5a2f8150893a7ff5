#pragma once

#include <cstddef>

#include "lcd/screen_control.h"
#include "screens/common/screen_driver.h"

// The Ossel program on its 480 x 320 panel: ten screens, the main menu on SCREEN_RET_MENU,
// starting at the Battery screen.
constexpr std::size_t kOsselScreenCount = 10;
extern const SCREEN_FUNC g_OsselScreens[kOsselScreenCount];

const ScreenProgram& OsselProgram();

// The state the Ossel screens keep between visits, as it is before the first.
void ResetOsselScreenState();
