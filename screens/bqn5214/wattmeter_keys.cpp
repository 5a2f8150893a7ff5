/*
 * Serves the wattmeter's keys by writing shared counters and settings and redrawing the marks that
 * depend on them. HandleKey sends knob turns to the step functions, which check each set point
 * against a bound worked out from the other, so raising one can lower the room left for the other.
 * Only KEY_F5 returns a value; the other codes, unknown ones included, return nullopt.
 */
#include "screens/bqn5214/wattmeter_keys.h"

#include <algorithm>

#include "lcd/beep.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/wattmeter_layout.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace bqn5214::wattmeter {

namespace {

constexpr std::uint32_t kRefusalBeepMs = 200;
constexpr std::uint16_t kEditTicks = 20;
constexpr std::uint32_t kStep = 100;
constexpr std::uint32_t kPowerLimit = 180000000;  // mV x mA: 180 W
constexpr std::uint32_t kVoltageTop = 30000;      // mV
constexpr std::uint32_t kCurrentTop = 25000;      // mA
constexpr std::uint16_t kSaveTicks = 10;

void Refuse() { BeepMs(kRefusalBeepMs); }

// With no current the bound is 1 mV, which lets only the first step from 0.
std::uint32_t VoltageBound() {
    // Read once, so the zero test and the division use the same value. At 9000 mA the bound is
    // 20000 mV; at 5000 mA the quotient 36000 is cut to 30000.
    const std::uint32_t current = g_SetCurrent;
    return current == 0 ? 1 : std::min(kPowerLimit / current, kVoltageTop);
}

// With no voltage there is no power to bound: the current may go to its top.
std::uint32_t CurrentBound() {
    // At 12000 mV the bound is 15000 mA; at 5000 mV the quotient 36000 is cut to 25000.
    const std::uint32_t voltage = g_SetVoltage;
    return voltage == 0 ? kCurrentTop : std::min(kPowerLimit / voltage, kCurrentTop);
}

// A step stops at the bound rather than passing it; the first step from 0 mV at 0 mA still
// goes to 100.
void StepVoltageUp() {
    const std::uint32_t voltage = g_SetVoltage;
    const std::uint32_t bound = VoltageBound();
    if (voltage >= bound) {
        Refuse();
        return;
    }
    // From 19950 mV with a bound of 20000 the step ends at 20000. The inner max matters for the
    // bound of 1, where it raises the target to 100.
    g_SetVoltage = static_cast<std::uint16_t>(std::min(voltage + kStep, std::max(bound, kStep)));
    g_SaveDelay = kSaveTicks;
    // Drawn after the write, since the bracket's colour compares the new set voltage with the
    // protection voltage.
    DrawProtectBracket();
}

void StepVoltageDown() {
    const std::uint32_t voltage = g_SetVoltage;
    // A step from exactly 100 mV is allowed and gives 0; anything lower is refused, which also
    // keeps the unsigned subtraction from wrapping.
    if (voltage < kStep) {
        Refuse();
        return;
    }
    g_SetVoltage = static_cast<std::uint16_t>(voltage - kStep);
    g_SaveDelay = kSaveTicks;
    DrawProtectBracket();
}

void StepCurrentUp() {
    const std::uint32_t current = g_SetCurrent;
    const std::uint32_t bound = CurrentBound();
    if (current >= bound) {
        Refuse();
        return;
    }
    g_SetCurrent = static_cast<std::uint16_t>(std::min(current + kStep, bound));
    g_SaveDelay = kSaveTicks;
}

void StepCurrentDown() {
    const std::uint32_t current = g_SetCurrent;
    // Stricter than the voltage: 100 mA is already refused, so a step down does not reach 0. From
    // 150 it goes to 50, and the next step is refused.
    if (current <= kStep) {
        Refuse();
        return;
    }
    g_SetCurrent = static_cast<std::uint16_t>(current - kStep);
    g_SaveDelay = kSaveTicks;
}

// The caller passes three counters of the same port; nothing here ties them together.
void ResetCounters(SharedValue<std::uint32_t>& charge, SharedValue<std::uint32_t>& energy,
                   SharedValue<std::uint32_t>& seconds) {
    charge = 0;
    energy = 0;
    seconds = 0;
    KeyBeep();
}

void Toggle(SharedValue<std::uint8_t>& flag, const KnobMarkPlace& mark, void (*draw)(const KnobMarkPlace&)) {
    flag = flag != 0 ? 0 : 1;
    // The draw functions read the lock and step flags themselves, so the flag has to be written
    // first.
    draw(mark);
    // Used here for its 200 ms beep: the toggle has taken effect.
    Refuse();
}

}  // namespace

std::optional<std::int32_t> HandleKey(std::uint8_t key, EditCountdowns& countdowns) {
    switch (key) {
        case KEY_F1:
        case KEY_F1_HOLD: ResetCounters(g_MainCharge, g_MainEnergy, g_MainSeconds); break;
        case KEY_F2:
        case KEY_F2_HOLD: ResetCounters(g_QcCharge, g_QcEnergy, g_QcSeconds); break;
        case KEY_F3:
        case KEY_F3_HOLD: ResetCounters(g_Pd1Charge, g_Pd1Energy, g_Pd1Seconds); break;
        case KEY_F5: return SCREEN_RET_MENU;
        case KEY_F6:
            g_SaveDelay = kSaveTicks;
            g_OutputOn = g_OutputOn != 0 ? 0 : 1;
            DrawOutputMark();
            KeyBeep();
            break;
        case KEY_KNOB1_RIGHT:
            // Set before the step, so the countdown restarts even when the step is refused; the
            // other knob cases do the same.
            countdowns.voltage = kEditTicks;
            StepVoltageUp();
            break;
        case KEY_KNOB1_LEFT:
            countdowns.voltage = kEditTicks;
            StepVoltageDown();
            break;
        case KEY_KNOB2_RIGHT:
            countdowns.current = kEditTicks;
            StepCurrentUp();
            break;
        case KEY_KNOB2_LEFT:
            countdowns.current = kEditTicks;
            StepCurrentDown();
            break;
        case KEY_KNOB1_PUSH: Toggle(g_VoltKnobStep, kVoltageKnob, DrawVoltageKnobMark); break;
        case KEY_KNOB1_HOLD: Toggle(g_VoltKnobLock, kVoltageKnob, DrawVoltageKnobMark); break;
        case KEY_KNOB2_PUSH: Toggle(g_CurrKnobStep, kCurrentKnob, DrawCurrentKnobMark); break;
        case KEY_KNOB2_HOLD: Toggle(g_CurrKnobLock, kCurrentKnob, DrawCurrentKnobMark); break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace bqn5214::wattmeter
