#pragma once

#include "screens/common/screen_driver.h"

// The BQN5214D program: seven screens and the main menu on the 480 x 320 RGB565 panel of
// g_LcdPortBQN5214, started from its defaults.
const ScreenProgram& BQN5214Program();

// Set points 5000 mV and 4000 mA, output and beep on, screen 0, Chinese, range 0, protection
// 5000 mV, and the five memory pairs 1000 x (i + 1) mV and mA.
void WriteBQN5214Defaults();

// What the screens keep between visits (menu selection, Config item, Wave index, charger
// pause, cursor and index), back to their starting values.
void ResetBQN5214ScreenState();
