#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// Raised to 1 by the tick source on the UI thread, cleared by the screen function that
// acts on them; a flag raised again before it was cleared counts once.
using platform::SharedValue;

extern SharedValue<std::uint16_t> g_Tick20ms;
extern SharedValue<std::uint16_t> g_Tick50ms;
extern SharedValue<std::uint8_t> g_Tick100ms;
extern SharedValue<std::uint32_t> g_Tick100msCount;
extern SharedValue<std::uint8_t> g_Tick200ms;
extern SharedValue<std::uint8_t> g_Tick500ms;
extern SharedValue<std::uint8_t> g_SecondTick;
extern SharedValue<std::uint8_t> g_MenuSecondTick;

// The screen clock (UTC), kept by KeepRunCountersAndClock.
extern SharedValue<std::uint8_t> g_ClockHour;
extern SharedValue<std::uint8_t> g_ClockMinute;
extern SharedValue<std::uint8_t> g_ClockSecond;
