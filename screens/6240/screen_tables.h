#pragma once

#include <cstddef>

#include "lcd/screen_control.h"

// The 6240 program's screens as the LCD6240 page runs them (six) and as the mirror window
// runs them (the same six, then the main menu at index 6).
constexpr std::size_t kSupply6240ScreenCount = 6;
constexpr std::size_t kSupply6240MirrorScreenCount = kSupply6240ScreenCount + 1;
constexpr std::size_t kSupply6240MenuIndex = kSupply6240ScreenCount;

extern const SCREEN_FUNC g_Supply6240Screens[kSupply6240ScreenCount];
extern const SCREEN_FUNC g_Supply6240MirrorScreens[kSupply6240MirrorScreenCount];
