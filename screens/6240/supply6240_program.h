#pragma once

#include "screens/common/screen_driver.h"

// The 6240 program as the mirror window runs it: the six screens and the main menu at
// index 6, on the 480 x 320 panel of g_LcdPort6240.
const ScreenProgram& Supply6240MirrorProgram();
