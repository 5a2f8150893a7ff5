/*
 * Turns the knobs, stores and recalls a memory and presses the shared keys against global
 * settings, on a screen whose draw callback only notes which field it was asked for. A knob row is
 * judged by the set point left behind, the tones added, the toast posted and the exact order of
 * redraws. The inputs and most results are globals, so SetUp clears the flags and toasts, and the
 * looped tests call it again before each row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/common/toast.h"
#include "screens/drell/readout_slots.h"
#include "screens/drell/set_point_keys.h"
#include "tests/support/recording_services.h"

namespace {

// Kept in call order, so comparing it with an expected list checks the sequence of redraws and not
// just which fields were touched.
std::vector<DrellSetField> g_Drawn;
void RecordField(DrellSetField field) { g_Drawn.push_back(field); }

// Every optional behaviour starts off; a test takes its own copy and switches on by member name
// the one it needs.
DrellSetPointScreen Screen() { return {nullptr, RecordField, false, false, false, false}; }

enum class Knob { kVoltage, kCurrent };

// The default protection of 20000 lies far from the voltages in the rows that do not name one, so
// no protection beep adds to their count.
struct Setting {
    bool coarse = false;
    bool locked = false;
    std::uint8_t currentMode = 0;
    std::uint16_t protect = 20000;
};

// One turn of one knob. The before and after values go to g_SetVoltage or g_SetCurrent, whichever
// the knob names, and beeps counts only the tones this turn adds.
struct Case {
    const char* what;
    Knob knob;
    bool up;
    Setting setting;
    std::uint16_t before;
    std::uint16_t after;
    std::size_t beeps;
    std::int32_t toast;  // -1: none
    // The full expected sequence; an empty list demands that nothing is redrawn, as when a value
    // already rests on its limit.
    std::vector<DrellSetField> drawn;
    bool topToast = false;
    bool fineOnly = false;
};

using F = DrellSetField;
constexpr auto kV = Knob::kVoltage;
constexpr auto kI = Knob::kCurrent;
constexpr Setting kFine{};
constexpr Setting kCoarse{.coarse = true};
// A set voltage is shown with the protection mark, whose colours follow it.
const std::vector<DrellSetField> kVoltageShown{F::kSetVoltage, F::kProtection};

// A fine turn moves by 100. The coarse rows fit a move of 500 followed by dropping to a multiple
// of 500: 1200 + 500 = 1700 gives 1500, and 1200 - 500 = 700 gives 500. Voltage runs from 0 to
// 30000 and current from 100 to 10000, and a value outside comes back to the limit and is redrawn.
// With protection at 5000, going from 4950 to 5050 costs two beeps, while reaching 4900 or
// starting on 5000 costs one.
const Case kCases[] = {
    {"voltage fine up", kV, true, kFine, 1200, 1300, 0, -1, kVoltageShown},
    {"voltage coarse up", kV, true, kCoarse, 1200, 1500, 0, -1, kVoltageShown},
    {"voltage coarse down", kV, false, kCoarse, 1200, 500, 0, -1, kVoltageShown},
    {"voltage coarse down from 400: 0 with a beep, no toast", kV, false, kCoarse, 400, 0, 1, -1, kVoltageShown},
    {"voltage fine down below 100", kV, false, kFine, 60, 0, 1, 5, kVoltageShown},
    {"voltage at 0 stays", kV, false, kFine, 0, 0, 1, 5, {}},
    {"voltage at the top", kV, true, kFine, 30000, 30000, 1, 6, {}},
    {"voltage past the top comes back to it", kV, true, kFine, 30050, 30000, 1, 6, kVoltageShown},
    {"voltage locked", kV, true, {.locked = true}, 1200, 1200, 1, 2, {}},
    {"voltage crossing the protection up", kV, true, {.protect = 5000}, 4950, 5050, 2, -1, kVoltageShown},
    {"voltage near the protection", kV, true, {.protect = 5000}, 4800, 4900, 1, -1, kVoltageShown},
    // The mark's picture is lit up to the protection voltage, its value below it.
    {"voltage leaving the protection voltage", kV, true, {.protect = 5000}, 5000, 5100, 1, -1, kVoltageShown},
    {"current fine up", kI, true, kFine, 1200, 1300, 0, -1, {F::kSetCurrent}},
    {"current coarse down from 600 to 100", kI, false, kCoarse, 600, 100, 0, -1, {F::kSetCurrent}},
    {"current coarse down from 1200", kI, false, kCoarse, 1200, 500, 0, -1, {F::kSetCurrent}},
    {"current at 100 stays", kI, false, kFine, 100, 100, 1, 12, {}},
    {"current at the top beeps", kI, true, kFine, 10000, 10000, 1, -1, {}},
    {"current past the top comes back to it", kI, true, kFine, 10099, 10000, 1, -1, {F::kSetCurrent}},
    {"current below 100 comes up to it", kI, false, kFine, 50, 100, 1, 12, {F::kSetCurrent}},
    {"current at the top with its toast", kI, true, kFine, 10000, 10000, 1, 13, {}, true},
    // The knob mark shows the step it falls back to.
    {"current coarse is fine where the screen has no coarse step", kI, true, kCoarse, 1200, 1300, 0, -1,
     {F::kCurrentKnob, F::kSetCurrent}, false, true},
    {"current locked", kI, false, {.locked = true}, 1200, 1200, 1, 9, {}},
    {"current in the low-current mode", kI, true, {.currentMode = 1}, 1200, 1200, 1, 30, {}},
};

class DrellSetPointKeys : public ::testing::Test {
protected:
    // GoogleTest calls this once per test, so a table test must call it per row or a lock, step or
    // toast would leak into the next one. It leaves the recorded tones, the set points, the
    // protection voltage and the output flag as they were.
    void SetUp() override {
        g_Drawn.clear();
        g_ToastCountdown = 0;
        g_ToastMessage = -1;
        g_SaveDelay = 0;
        g_DrellCurrentMode = 0;
        g_VoltKnobLock = 0;
        g_CurrKnobLock = 0;
        g_VoltKnobStep = 0;
        g_CurrKnobStep = 0;
    }

    // A countdown of 0 means no toast is up, whatever number g_ToastMessage still holds. None has
    // to be -1 because 0 is a real message, the one the voltage lock posts.
    std::int32_t PostedToast() const { return g_ToastCountdown != 0 ? g_ToastMessage.load() : -1; }

    testing_support::RecordingTone tone;
    testing_support::RecordingSleeper sleeper;
};

TEST_F(DrellSetPointKeys, KnobStepsLimitsAndLocks) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The recorder keeps the tones of earlier rows, so a row is charged with the difference
        // from here.
        const std::size_t beepsBefore = tone.tones().size();
        const bool voltage = c.knob == Knob::kVoltage;
        (voltage ? g_VoltKnobStep : g_CurrKnobStep) = c.setting.coarse;
        (voltage ? g_VoltKnobLock : g_CurrKnobLock) = c.setting.locked;
        g_DrellCurrentMode = c.setting.currentMode;
        g_ProtectVoltage = c.setting.protect;
        (voltage ? g_SetVoltage : g_SetCurrent) = c.before;
        DrellSetPointScreen screen = Screen();
        screen.currentTopToast = c.topToast;
        screen.currentFineOnly = c.fineOnly;
        voltage ? DrellVoltKnob(screen, c.up) : DrellCurrKnob(screen, c.up);
        EXPECT_EQ(voltage ? g_SetVoltage.load() : g_SetCurrent.load(), c.after);
        EXPECT_EQ(tone.tones().size() - beepsBefore, c.beeps);
        EXPECT_EQ(PostedToast(), c.toast);
        EXPECT_EQ(g_Drawn, c.drawn);
        // A screen without a coarse step must also clear the stored one, which is why that row
        // expects the knob mark drawn before the current and 1300 instead of 1500.
        if (c.fineOnly) {
            EXPECT_EQ(g_CurrKnobStep, 0);
        }
    }
}

// The last argument picks the direction: true stores both set points in the slot and draws
// nothing, false recalls them and redraws the voltage with its protection mark before the current.
TEST_F(DrellSetPointKeys, MemoriesStoreAndRecallBothSetPoints) {
    g_SetVoltage = 7000;
    g_SetCurrent = 2500;
    DrellMemoryKey(Screen(), 2, true);
    EXPECT_EQ(g_MemoryVolt[2], 7000);
    EXPECT_EQ(g_MemoryCurr[2], 2500);
    EXPECT_EQ(PostedToast(), 23);
    EXPECT_TRUE(g_Drawn.empty());

    // Moves both set points off the stored pair, so the recall cannot pass by leaving them alone.
    g_SetVoltage = 1000;
    g_SetCurrent = 1000;
    DrellMemoryKey(Screen(), 2, false);
    EXPECT_EQ(g_SetVoltage, 7000);
    EXPECT_EQ(g_SetCurrent, 2500);
    EXPECT_EQ(PostedToast(), 22);
    EXPECT_EQ(g_Drawn, (std::vector<F>{F::kSetVoltage, F::kProtection, F::kSetCurrent}));
    // SetUp put the delay at 0, so the memory keys must have armed it for the new values to be
    // saved.
    EXPECT_EQ(g_SaveDelay, kDrellSaveDelayTicks);
}

struct SharedCase {
    const char* what;
    std::uint8_t key;
    // Goes to plainControls. Those rows expect no toast, and their output click redraws the set
    // current as well.
    bool plain;
    std::int32_t toast;
    std::vector<DrellSetField> drawn;
};

TEST_F(DrellSetPointKeys, OutputModeAndKnobKeysToggleTheirFlags) {
    const SharedCase cases[] = {
        // The protection picture is lit only while the output is on.
        {"output on", KEY_F6, false, 14, {F::kOutput, F::kProtection}},
        {"output held", KEY_F6_HOLD, false, 15, {F::kOutput, F::kProtection}},
        {"low-current mode", KEY_F7, false, 28, {F::kCurrentMode, F::kSetCurrent}},
        {"voltage step", KEY_KNOB1_PUSH, false, 4, {F::kVoltageKnob}},
        {"voltage lock", KEY_KNOB1_HOLD, false, 0, {F::kVoltageKnob}},
        {"current step", KEY_KNOB2_PUSH, false, 11, {F::kCurrentKnob}},
        {"current lock", KEY_KNOB2_HOLD, false, 7, {F::kCurrentKnob}},
        {"plain output click", KEY_F6, true, -1, {F::kOutput, F::kProtection, F::kSetCurrent}},
        {"plain mode", KEY_F7, true, -1, {F::kCurrentMode, F::kSetCurrent}},
        {"plain voltage step", KEY_KNOB1_PUSH, true, -1, {F::kVoltageKnob}},
        {"plain current lock", KEY_KNOB2_HOLD, true, -1, {F::kCurrentKnob}},
    };
    for (const SharedCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The held key starts with the output on and the others with it off, so the click and the
        // hold meet opposite states and post different toasts, 14 and 15.
        g_OutputOn = c.key == KEY_F6_HOLD ? 1 : 0;
        // Marks the measured current as already drawn; without this the KEY_F7 check below could
        // pass on a slot that was never noted.
        drell::readout_slots::NoteDrawn(drell::readout_slots::kMeasCurrent, 0);
        DrellSetPointScreen screen = Screen();
        screen.plainControls = c.plain;
        const DrellSharedKey served = DrellServeSharedKey(screen, c.key);
        EXPECT_TRUE(served.handled);
        EXPECT_EQ(served.result, 0);
        EXPECT_EQ(PostedToast(), c.toast);
        EXPECT_EQ(g_Drawn, c.drawn);
        if (c.key == KEY_F7) {
            EXPECT_FALSE(drell::readout_slots::Drawn(drell::readout_slots::kMeasCurrent));
        }
    }
    // A key that is not shared comes back unhandled, for the screen to deal with itself, while
    // KEY_BACK carries the result that ends the screen.
    EXPECT_FALSE(DrellServeSharedKey(Screen(), KEY_F3).handled);
    EXPECT_EQ(DrellServeSharedKey(Screen(), KEY_BACK).result, SCREEN_RET_BACK);
}

TEST_F(DrellSetPointKeys, ALockedKnobPushRefusesAndOnlyTheScreensWithAPushBeepBeep) {
    g_CurrKnobLock = 1;
    DrellServeSharedKey(Screen(), KEY_KNOB2_PUSH);
    EXPECT_EQ(PostedToast(), 9);
    EXPECT_TRUE(tone.tones().empty());
    // The first push added no tone, so the single one counted below belongs to this screen. The
    // lock still holds, and the step stays at 0 after both pushes.
    DrellSetPointScreen beeping = Screen();
    beeping.currentPushBeeps = true;
    DrellServeSharedKey(beeping, KEY_KNOB2_PUSH);
    EXPECT_EQ(tone.tones().size(), 1u);
    EXPECT_EQ(g_CurrKnobStep, 0);
}

}  // namespace
