/*
 * Defines the run flags and selectors; the thread-done flag alone gets an explicit start value.
 */
#include "lcd/screen_control.h"

SharedValue<std::uint8_t> g_bScreenRun;
SharedValue<std::uint8_t> g_bScreenThreadDone{1};
SharedValue<std::uint8_t> g_bSnapshotOnExit;
SharedValue<std::uint16_t> g_ScreenIndex;
SharedValue<std::uint8_t> g_Language;
SharedValue<std::uint8_t> g_SubMode;
SharedValue<std::uint16_t> g_SaveDelay;
SharedValue<std::uint16_t> g_WorkbenchLanguage;
