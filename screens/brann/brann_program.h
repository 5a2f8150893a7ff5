#pragma once

#include <cstddef>

#include "lcd/screen_control.h"
#include "screens/common/screen_driver.h"

// The Brann program on its 320 x 240 panel: ten screens, the main menu before every one,
// starting at the Digits screen.
constexpr std::size_t kBrannScreenCount = 10;
extern const SCREEN_FUNC g_BrannScreens[kBrannScreenCount];

const ScreenProgram& BrannProgram();

// The state the Brann screens keep between visits, as it is before the first.
void ResetBrannScreenState();
