#pragma once

#include <cstdint>

// Screens 7 and 8: one fast-charge port's gauges, readings and current trace.
std::int32_t OsselQcScreen();
std::int32_t OsselPdScreen();

extern std::uint16_t g_OsselChargerPaused;
extern std::uint16_t g_OsselChargerScroll;
extern std::uint16_t g_OsselChargerWrite;
extern std::uint16_t g_OsselCurrentNeedle;  // gauge positions drawn; 100: none
extern std::uint16_t g_OsselVoltageNeedle;
