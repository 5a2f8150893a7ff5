#pragma once

#include "screens/common/setup_walk.h"

#include <cstdint>

// Screen 9: the user setup: ten items on two pages of six rows, walked with one key back and
// forth, the selected item's help under them.
std::int32_t BrannConfigScreen();

extern SetupWalk g_BrannConfigWalk;  // the selected item 0..9 and the walk's direction
