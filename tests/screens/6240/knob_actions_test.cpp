/*
 * Turns the voltage or current knob one step per table row and checks the new set point, beeps,
 * toast, save delay and reported outcome against the rules of the row's screen. One loop serves
 * both knobs: the row decides which function is called, which set point is written and which step
 * and lock flags are raised. The flags, protection value, toast and save delay are globals, so the
 * loop sets them anew before each turn.
 */
#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/6240/knob_actions.h"
#include "screens/common/toast.h"
#include "tests/support/recording_services.h"

namespace {

enum class Knob { kVoltage, kCurrent };

struct Case {
    const char* what;
    KnobScreen screen;
    Knob knob;
    bool up;
    // A coarse step cuts the value to a multiple of 500 and then moves by 500: 1200 becomes 1000
    // and so goes up to 1500 or down to 500. The Meter ignores it for the current, where 1200 goes
    // to 1300.
    bool coarse;
    bool locked;
    std::uint16_t before;
    // Steps are cut at the top, 30000 for voltage and 10000 for current: 29950 gives 30000, not
    // 30050. Only a further turn from the top itself beeps and posts a toast.
    std::uint16_t after;
    std::size_t beeps;
    std::int32_t toast;  // -1: none
    // False when the knob met a limit or a lock, even if the value moved: 60 turned down becomes 0
    // but counts as no step.
    bool stepped;
    // Set when the bracket needs drawing again, whether it lights or dims. With the protection at
    // 5000, Meter and Digits set it for 4900 to 5000 and for 5000 to 5100, but beep only on the
    // first. Wave OSC sets it even for a step from 4000 to 4100, and beeps once the new value is
    // within one step of the protection.
    bool protectionMark = false;
    // Rows that leave this out never cross 20000, so the protection plays no part in them.
    std::uint16_t protect = 20000;
};

constexpr auto kMeter = KnobScreen::kMeter;
constexpr auto kDigits = KnobScreen::kDigits;
constexpr auto kWave = KnobScreen::kWave;
constexpr auto kWatt = KnobScreen::kWattMeter;
constexpr auto kV = Knob::kVoltage;
constexpr auto kI = Knob::kCurrent;

const Case kCases[] = {
    {"voltage fine up", kMeter, kV, true, false, false, 1000, 1100, 0, -1, true},
    {"voltage coarse up to the next multiple of 500", kMeter, kV, true, true, false, 1200, 1500, 0, -1, true},
    {"voltage at the top stays", kWatt, kV, true, false, false, 30000, 30000, 1, 6, false},
    {"a fine step just below the top stops at the top", kMeter, kV, true, false, false, 29950, 30000, 0, -1, true},
    {"voltage at 0 stays", kDigits, kV, false, false, false, 0, 0, 1, 5, false},
    {"voltage below 100 goes to 0", kMeter, kV, false, false, false, 60, 0, 1, 5, false},
    {"voltage coarse down from 1200", kMeter, kV, false, true, false, 1200, 500, 0, -1, true},
    {"voltage coarse down from 1000", kWatt, kV, false, true, false, 1000, 500, 0, -1, true},
    {"voltage coarse down from 400 on the Meter: 0 without a toast", kMeter, kV, false, true, false, 400, 0, 1, -1,
     false},
    {"voltage coarse down from 400 on Digits: 0 with a toast", kDigits, kV, false, true, false, 400, 0, 1, 5, false},
    {"voltage coarse down from 400 on Wave OSC: 0 with a toast", kWave, kV, false, true, false, 400, 0, 1, 5, false},
    {"voltage locked", kMeter, kV, true, false, true, 1000, 1000, 1, 2, false},
    {"voltage locked on Wave OSC only beeps", kWave, kV, false, false, true, 1000, 1000, 1, -1, false},
    {"voltage crossing the protection up", kMeter, kV, true, false, false, 4950, 5050, 1, -1, true, true, 5000},
    {"voltage reaching the protection up", kMeter, kV, true, false, false, 4900, 5000, 1, -1, true, true, 5000},
    {"voltage leaving the protection up: the bracket dims", kMeter, kV, true, false, false, 5000, 5100, 0, -1, true, true,
     5000},
    {"voltage above the protection up", kMeter, kV, true, false, false, 5100, 5200, 0, -1, true, false, 5000},
    {"voltage below the protection up", kDigits, kV, true, false, false, 4800, 4900, 0, -1, true, false, 5000},
    {"voltage reaching the protection down: the bracket lights", kDigits, kV, false, false, false, 5100, 5000, 0, -1,
     true, true, 5000},
    {"voltage leaving the protection down", kDigits, kV, false, false, false, 5000, 4900, 1, -1, true, true, 5000},
    {"WattMeter has no protection mark", kWatt, kV, true, false, false, 4950, 5050, 0, -1, true, false, 5000},
    {"Wave OSC near the protection, fine", kWave, kV, true, false, false, 4800, 4900, 1, -1, true, true, 5000},
    {"Wave OSC away from the protection", kWave, kV, true, false, false, 4000, 4100, 0, -1, true, true, 5000},
    {"Wave OSC near the protection, coarse", kWave, kV, true, true, false, 4200, 4500, 1, -1, true, true, 4800},
    {"current up", kMeter, kI, true, false, false, 1200, 1300, 0, -1, true},
    {"current coarse is fine on the Meter", kMeter, kI, true, true, false, 1200, 1300, 0, -1, true},
    {"current at the top", kDigits, kI, true, false, false, 10000, 10000, 1, 13, false},
    {"a current step just below the top stops at the top", kDigits, kI, true, false, false, 9950, 10000, 0, -1, true},
    {"current on the Meter steps from 100 to 0", kMeter, kI, false, false, false, 100, 0, 0, -1, true},
    {"current below 100 on the Meter", kMeter, kI, false, false, false, 0, 100, 1, 12, false},
    {"current at 100 on WattMeter stays", kWatt, kI, false, false, false, 100, 100, 1, 12, false},
    {"current at the top on WattMeter", kWatt, kI, true, false, false, 10000, 10000, 1, 13, false},
    {"Wave OSC current coarse up", kWave, kI, true, true, false, 1200, 1500, 0, -1, true},
    {"Wave OSC current coarse down", kWave, kI, false, true, false, 1200, 500, 0, -1, true},
    {"Wave OSC current coarse down below 600", kWave, kI, false, true, false, 550, 100, 1, 12, false},
    {"Wave OSC current fine down at 100", kWave, kI, false, false, false, 100, 100, 1, 12, false},
    {"current locked", kDigits, kI, true, false, true, 1000, 1000, 1, 9, false},
    {"current locked on Wave OSC only beeps", kWave, kI, true, false, true, 1000, 1000, 1, -1, false},
};

TEST(Supply6240Knobs, StepsLimitsAndLocksFollowEachScreensRules) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        testing_support::RecordingTone tone;
        const bool voltage = c.knob == Knob::kVoltage;
        // Only the turned knob gets the row's step and lock flags; the other knob's stay clear, so
        // code reading the wrong flag fails the coarse and locked rows.
        g_VoltKnobStep = voltage && c.coarse;
        g_CurrKnobStep = !voltage && c.coarse;
        g_VoltKnobLock = voltage && c.locked;
        g_CurrKnobLock = !voltage && c.locked;
        g_ProtectVoltage = c.protect;
        g_SaveDelay = 0;
        g_ToastCountdown = 0;
        // No real toast has this number, so one left by an earlier row cannot pass for the
        // expected one.
        g_ToastMessage = -1;
        // A reference to the global itself, which works because both set points have the same
        // type; a copy would leave the knob functions with the old value.
        auto& setPoint = voltage ? g_SetVoltage : g_SetCurrent;
        setPoint = c.before;
        const KnobOutcome outcome = voltage ? TurnVoltageKnob(c.screen, c.up) : TurnCurrentKnob(c.screen, c.up);
        EXPECT_EQ(setPoint, c.after);
        // The parentheses choose the constructor that makes c.beeps copies of the tone; 0 gives an
        // empty list, so silent rows must stay silent.
        EXPECT_EQ(tone.tones(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>(c.beeps, {1500, 100})));
        if (c.toast < 0) {
            EXPECT_EQ(g_ToastCountdown, 0);
        } else {
            EXPECT_NE(g_ToastCountdown, 0);
            EXPECT_EQ(g_ToastMessage, c.toast);
            EXPECT_EQ(g_ToastType, 3);
        }
        EXPECT_EQ(outcome.stepped, c.stepped);
        // Checked apart from stepped, since 60 to 0 changes the value without being a step.
        EXPECT_EQ(outcome.valueChanged, c.before != c.after);
        EXPECT_EQ(outcome.protectionMark, c.protectionMark);
        // Only a real step schedules a save; a turn stopped by a limit or a lock leaves the delay
        // at 0.
        EXPECT_EQ(g_SaveDelay, c.stepped ? 10 : 0);
    }
    g_VoltKnobLock = 0;
    g_CurrKnobLock = 0;
    g_ToastCountdown = 0;
}

}  // namespace
