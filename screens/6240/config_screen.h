#pragma once

#include <cstdint>

// The 6240 program's Config screen (screen 5): seven settings, one selected at a time,
// changed with the soft keys or the knobs. F5 stores the settings and returns
// SCREEN_RET_MENU; 0 when the program must stop.
std::int32_t Supply6240ConfigScreen();

// The selected item, kept from one visit to the next; screen thread only.
extern std::int32_t g_Supply6240ConfigItem;
