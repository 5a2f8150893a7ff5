#pragma once

#include <cstddef>

#include "lcd/screen_control.h"
#include "screens/common/screen_driver.h"

// The four-channel station's program as its workbench page runs it: one screen, no menu,
// on the 854 x 480 COLORREF panel of g_LcdPortFenn48.
constexpr std::size_t kFenn48ScreenCount = 1;
extern const SCREEN_FUNC g_Fenn48Screens[kFenn48ScreenCount];

// What the page writes before the screen starts; the readings cleared, CH1 selected.
void WriteFenn48Defaults();

const ScreenProgram& Fenn48Program();
