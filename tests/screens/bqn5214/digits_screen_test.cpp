/*
 * Runs the digits screen with scripted keys and 200 ms ticks, then checks the set points, locks,
 * memories and tones it leaves in shared globals. What is drawn is judged by counting reddish
 * pixels in fixed cells, or by comparing one cell between snapshots of the same run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/digits_screen.h"
#include "screens/common/key_codes.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214_test;
using testing_support::kTick200ms;

// Both knobs start unlocked at step index 0, where one turn of the voltage knob adds 100. The set
// voltage of 5000 leaves room for that below the protection voltage of 7000.
struct DigitsHarness : Harness {
    DigitsHarness() {
        g_SetVoltage = 5000;
        g_SetCurrent = 1000;
        g_ProtectVoltage = 7000;
        g_VoltKnobStep = 0;
        g_CurrKnobStep = 0;
        g_VoltKnobLock = 0;
        g_CurrKnobLock = 0;
    }
};

// The set voltage's cell: red pixels while shown, none while blanked to black.
int SetVoltageRed(const platform::Canvas& panel) { return CountReddish(panel, 72, 246, 96, 29); }

TEST(BQN5214Digits, AKnobStepBlinksTheSetValueForTwoSecondsAndEndsInItsColour) {
    DigitsHarness h;
    h.at(1).key(KEY_KNOB1_RIGHT);
    // The snapshot is scheduled before the tick, so the first one shows the step itself and each
    // later one the effect of one more tick. Ten ticks of 200 ms make the two seconds, and the
    // last snapshot shows that the value no longer blinks.
    for (int tick = 0; tick < 11; ++tick) h.at(2 + tick).snapshot().ticks(kTick200ms);
    h.at(13).snapshot().stopRun();
    h.run(BQN5214DigitsScreen);
    EXPECT_EQ(g_SetVoltage, 5100);
    std::vector<bool> shown;
    for (const platform::Canvas& panel : h.snapshots()) shown.push_back(SetVoltageRed(panel) > 0);
    // Drawn in red at the step (count 10), then blank on odd counts 9, 7 ... 1 and red on even
    // ones, ending in red at 0 and staying so.
    const std::vector<bool> expected = {true, false, true, false, true, false, true, false, true, false, true, true};
    EXPECT_EQ(shown, expected);
}

TEST(BQN5214Digits, LockingAKnobShowsTheLockAndUnlockingTheStepAgain) {
    DigitsHarness h;
    h.at(1).snapshot().key(KEY_KNOB2_HOLD);
    h.at(2).snapshot().key(KEY_KNOB2_HOLD);
    h.at(3).snapshot().stopRun();
    h.run(BQN5214DigitsScreen);
    EXPECT_EQ(g_CurrKnobLock, 0);
    // The lock and the knob's step share this 32 x 32 cell. The step is drawn without red, so red
    // here means that the lock is showing.
    const auto lockRed = [](const platform::Canvas& panel) { return CountReddish(panel, 204, 246, 32, 32); };
    EXPECT_EQ(lockRed(h.snapshots().at(0)), 0);
    EXPECT_GT(lockRed(h.snapshots().at(1)), 0);
    EXPECT_EQ(DifferingPixels(h.snapshots().at(0), h.snapshots().at(2), 204, 246, 32, 32), 0);
    EXPECT_EQ(h.tone().tones(), Beeps({100, 100}));
}

TEST(BQN5214Digits, MemoryKeysRecallAndStoreTheSetPoints) {
    DigitsHarness h;
    g_MemoryVolt[2] = 3300;
    g_MemoryCurr[2] = 500;
    h.at(1).key(KEY_F3);
    // The recalled voltage is replaced by 9000 before F1 is held. Finding 9000 in slot 0 then
    // proves that storing takes the present set voltage and not the recalled 3300, while the
    // recalled current of 500 goes along unchanged.
    h.at(2).then([] { g_SetVoltage = 9000; }).key(KEY_F1_HOLD);
    h.at(3).stopRun();
    h.run(BQN5214DigitsScreen);
    EXPECT_EQ(g_SetCurrent, 500);
    EXPECT_EQ(g_MemoryVolt[0], 9000);
    EXPECT_EQ(g_MemoryCurr[0], 500);
    EXPECT_EQ(g_SaveDelay, 10);
    EXPECT_EQ(h.tone().tones(), Beeps({100, 100}));
}

// A key pressed before entry acts in the first pass; KEY_BACK does nothing.
TEST(BQN5214Digits, AKeyQueuedBeforeEntryActsFirstAndBackIsIgnored) {
    DigitsHarness h;
    PushKey(KEY_BACK);
    PushKey(KEY_F6);
    // The output starts on, so F6 has to switch it off. Two keys were queued but one beep is
    // expected, which shows that KEY_BACK is silent too.
    g_OutputOn = 1;
    h.at(2).stopRun();
    EXPECT_EQ(h.run(BQN5214DigitsScreen), 0);
    EXPECT_EQ(g_OutputOn, 0);
    EXPECT_EQ(h.tone().tones(), Beeps({100}));
}

}  // namespace
