/*
 * Calls the actions behind the 6240 keys from a table of setup, action and expected result. Each
 * row changes settings globals, and the loop then checks the new setting, the single beep, the
 * toast and whether a save was scheduled. These globals outlive a row, so the loop clears the
 * memories, save delay and toast countdown first, and the test resets the locks, output and toast
 * at its end.
 */
#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/6240/key_actions.h"
#include "screens/common/toast.h"
#include "tests/support/recording_services.h"

namespace {

struct Case {
    const char* what;
    void (*setUp)();
    void (*action)();
    bool (*done)();
    std::int32_t toast;
    std::int32_t type;
    // Recalling, storing and switching the output set the save delay to 10; knob steps and locks
    // leave it at 0.
    bool saves;
};

// Toggles come in pairs with opposite starting values, so an action that only sets or only clears
// its flag fails one of the two.
const Case kCases[] = {
    {"recall memory 2", [] { g_MemoryVolt[2] = 12000; g_MemoryCurr[2] = 1500; }, [] { RecallMemory(2); },
     [] { return g_SetVoltage == 12000 && g_SetCurrent == 1500; }, 22, 0, true},
    {"store memory 3", [] { g_SetVoltage = 3300; g_SetCurrent = 700; }, [] { StoreMemory(3); },
     [] { return g_MemoryVolt[3] == 3300 && g_MemoryCurr[3] == 700 && g_MemoryVolt[2] == 0; }, 23, 0, true},
    {"output on", [] { g_OutputOn = 0; }, ToggleOutput, [] { return g_OutputOn == 1; }, 14, 1, true},
    {"output off", [] { g_OutputOn = 1; }, ToggleOutput, [] { return g_OutputOn == 0; }, 15, 1, true},
    {"voltage step coarse", [] { g_VoltKnobStep = 0; }, ToggleVoltageKnobStep, [] { return g_VoltKnobStep == 1; }, 4,
     1, false},
    {"voltage step fine", [] { g_VoltKnobStep = 1; }, ToggleVoltageKnobStep, [] { return g_VoltKnobStep == 0; }, 3, 1,
     false},
    {"voltage knob locked", [] { g_VoltKnobLock = 0; }, ToggleVoltageKnobLock, [] { return g_VoltKnobLock == 1; }, 0,
     1, false},
    {"voltage knob unlocked", [] { g_VoltKnobLock = 1; }, ToggleVoltageKnobLock, [] { return g_VoltKnobLock == 0; }, 1,
     1, false},
    {"current knob locked", [] { g_CurrKnobLock = 0; }, ToggleCurrentKnobLock, [] { return g_CurrKnobLock == 1; }, 7,
     1, false},
    {"current knob unlocked", [] { g_CurrKnobLock = 1; }, ToggleCurrentKnobLock, [] { return g_CurrKnobLock == 0; }, 8,
     1, false},
};

TEST(Supply6240KeyActions, EachKeyChangesItsSettingBeepsOnceAndPostsItsToast) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        testing_support::RecordingTone tone;
        // The recall row leaves 12000 in memory 2, while the store row expects 0 there to prove
        // that it wrote only memory 3.
        for (std::size_t i = 0; i < 4; ++i) {
            g_MemoryVolt[i] = 0;
            g_MemoryCurr[i] = 0;
        }
        g_SaveDelay = 0;
        g_ToastCountdown = 0;
        // Has to follow the clearing above, which would wipe the memory values it sets.
        c.setUp();
        c.action();
        EXPECT_TRUE(c.done());
        EXPECT_EQ(tone.tones(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1500, 100}}));
        EXPECT_NE(g_ToastCountdown, 0);
        EXPECT_EQ(g_ToastMessage, c.toast);
        EXPECT_EQ(g_ToastType, c.type);
        EXPECT_EQ(g_SaveDelay, c.saves ? 10 : 0);
    }
    g_VoltKnobLock = 0;
    g_CurrKnobLock = 0;
    g_OutputOn = 0;
    g_ToastCountdown = 0;
}

}  // namespace
