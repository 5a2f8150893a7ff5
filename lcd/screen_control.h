#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// Run control and selectors shared by the hosting windows and the screen programs.
using platform::SharedValue;

extern SharedValue<std::uint8_t> g_bScreenRun;
extern SharedValue<std::uint8_t> g_bScreenThreadDone;  // starts at 1: no thread runs yet
extern SharedValue<std::uint8_t> g_bSnapshotOnExit;
extern SharedValue<std::uint16_t> g_ScreenIndex;
extern SharedValue<std::uint8_t> g_Language;  // 0 English, 1 Chinese, 2 Spanish, 3 French
extern SharedValue<std::uint8_t> g_SubMode;
extern SharedValue<std::uint16_t> g_SaveDelay;           // settings-save countdown, 200 ms ticks
extern SharedValue<std::uint16_t> g_WorkbenchLanguage;   // 4 Chinese, 9 English

constexpr std::int32_t SCREEN_RET_MENU = -1;
constexpr std::int32_t SCREEN_RET_BACK = -2;
using SCREEN_FUNC = std::int32_t (*)();
