#pragma once

#include <cstddef>

#include "lcd/screen_control.h"

// The BQN5214D program's seven screens, indexed by g_ScreenIndex; QC3.0 and PD3.0 both run
// the charger screen.
constexpr std::size_t kBQN5214ScreenCount = 7;
constexpr std::size_t kBQN5214ConfigIndex = 6;

extern const SCREEN_FUNC g_BQN5214Screens[kBQN5214ScreenCount];
