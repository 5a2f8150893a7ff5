/*
 * Holds the storage for the tick flags and the screen clock, the globals through which tick
 * sources and screen functions meet.
 */
#include "lcd/tick_flags.h"

SharedValue<std::uint16_t> g_Tick20ms;
SharedValue<std::uint16_t> g_Tick50ms;
SharedValue<std::uint8_t> g_Tick100ms;
SharedValue<std::uint32_t> g_Tick100msCount;
SharedValue<std::uint8_t> g_Tick200ms;
SharedValue<std::uint8_t> g_Tick500ms;
SharedValue<std::uint8_t> g_SecondTick;
SharedValue<std::uint8_t> g_MenuSecondTick;

SharedValue<std::uint8_t> g_ClockHour;
SharedValue<std::uint8_t> g_ClockMinute;
SharedValue<std::uint8_t> g_ClockSecond;
