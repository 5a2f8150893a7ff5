#pragma once

#include "screens/common/screen_driver.h"

// The 6240 program as the mirror window runs it: the six screens and the main menu at
// index 6, on the 480 x 320 panel of g_LcdPort6240.
const ScreenProgram& Supply6240MirrorProgram();

// The 6240 program as the workbench's LCD6240 page runs it: the six screens (an index past
// them runs the first), the main menu on SCREEN_RET_MENU, and the page's defaults.
const ScreenProgram& Supply6240PageProgram();

// The page's defaults: first screen, 5 V and 4 A on, beep, Chinese, the five memories.
void WriteSupply6240PageDefaults();

// What the 6240 screens keep between visits, as it is before the first: the Wave and charger
// screens' pause and cursor, the Config screen's item.
void ResetSupply6240ScreenState();
