#pragma once

#include <cstdint>

// Screen 9: the user setup: ten items on two pages of six rows, walked with one key back and
// forth, the selected item's help under them.
std::int32_t BrannConfigScreen();
