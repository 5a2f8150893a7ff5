#pragma once

#include <cstddef>

#include "lcd/screen_control.h"
#include "screens/common/screen_driver.h"

// The Drell program on its 800 x 480 panel: eight screens, the main menu composed on the
// port's second layer, starting at the MultiMeter.
constexpr std::size_t kDrellScreenCount = 8;
extern const SCREEN_FUNC g_DrellScreens[kDrellScreenCount];

const ScreenProgram& DrellProgram();

// The state the Drell screens keep between visits, as it is before the first.
void ResetDrellScreenState();
