/*
 * Turns one knob click into a new set point and tells the screen what to redraw. Each call looks
 * up the rules of its screen, refuses when the knob is locked, lets StepSetPoint compute the
 * value, and then ends in Limit or Step. Only Step starts the save delay. Voltages are in mV and
 * currents in mA.
 */
#include "screens/6240/knob_actions.h"

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/screen_pass.h"
#include "screens/common/set_point_step.h"
#include "screens/common/toast.h"

namespace {

constexpr std::int32_t kToastRefused = 3;
constexpr std::uint32_t kSaveDelayTicks = 10;
// Both maxima fit the 16-bit set points, which the narrowing casts in Limit and Step rely on.
constexpr std::int32_t kMaxVoltage = 30000;
constexpr std::int32_t kMaxCurrent = 10000;
constexpr std::int32_t kMinCurrent = 100;
constexpr SetPointStepRule kVoltageRule{.maximum = kMaxVoltage, .floorValue = 0, .fineFloorBelow = 100,
                                        .coarseFloorBelow = 500};
constexpr ProtectionDistance kWaveProtectionDistance{.coarse = 300, .fine = 100};

enum class ProtectionRule : std::uint8_t { kNone, kCrossing, kNear };

struct VoltageRules {
    bool lockToast;
    bool coarseZeroToast;  // the toast when a coarse step down from below 500 mV sets 0
    ProtectionRule protection;
};

struct CurrentRules {
    bool lockToast;
    bool coarse;              // follows g_CurrKnobStep; else every step is 100 mA
    std::int32_t floorBelow;  // a step down from below this sets the minimum
};

constexpr VoltageRules VoltageRulesOf(KnobScreen screen) {
    switch (screen) {
        case KnobScreen::kMeter:
            return {.lockToast = true, .coarseZeroToast = false, .protection = ProtectionRule::kCrossing};
        case KnobScreen::kDigits:
            return {.lockToast = true, .coarseZeroToast = true, .protection = ProtectionRule::kCrossing};
        case KnobScreen::kWave:
            return {.lockToast = false, .coarseZeroToast = true, .protection = ProtectionRule::kNear};
        case KnobScreen::kWattMeter: break;
    }
    // Serves the WattMeter screen, whose case breaks out of the switch, and gives any other value
    // a defined result too.
    return {.lockToast = true, .coarseZeroToast = false, .protection = ProtectionRule::kNone};
}

constexpr CurrentRules CurrentRulesOf(KnobScreen screen) {
    switch (screen) {
        case KnobScreen::kMeter:
        case KnobScreen::kDigits: return {.lockToast = true, .coarse = false, .floorBelow = 100};
        // With 101, a fine step down from exactly 100 mA already counts as below the floor and
        // ends in the limit, beep and toast included.
        case KnobScreen::kWave: return {.lockToast = false, .coarse = true, .floorBelow = 101};
        case KnobScreen::kWattMeter: break;
    }
    return {.lockToast = true, .coarse = false, .floorBelow = 101};
}

// A limit or a refusal: the value it leaves, a beep and the toast (none when negative).
KnobOutcome Limit(platform::SharedValue<std::uint16_t>& setPoint, std::int32_t value, std::int32_t toast) {
    // Compared before the store, or the old value would be lost: turning up at 30000 mV reports no
    // change, while going from 50 mV to 0 reports one.
    const bool changed = setPoint != value;
    setPoint = static_cast<std::uint16_t>(value);
    KeyBeep();
    if (toast >= 0) ToastPost(toast, kToastRefused);
    return {false, changed, false};
}

KnobOutcome Step(platform::SharedValue<std::uint16_t>& setPoint, std::int32_t value) {
    setPoint = static_cast<std::uint16_t>(value);
    g_SaveDelay = kSaveDelayTicks;
    return {true, true, false};
}

}  // namespace

KnobOutcome TurnVoltageKnob(KnobScreen screen, bool up) {
    const VoltageRules rules = VoltageRulesOf(screen);
    if (g_VoltKnobLock != 0) {
        KeyBeep();
        if (rules.lockToast) ToastPost(2, kToastRefused);
        // All flags stay false, so the screen has nothing to redraw.
        return {};
    }
    const bool coarse = g_VoltKnobStep != 0;
    const std::int32_t before = g_SetVoltage;
    const SetPointStep step = StepSetPoint(before, up, coarse, kVoltageRule);
    if (step.limited) {
        // Downwards, the toast depends on the screen: a coarse step from 300 mV sets 0 on all of
        // them, but Meter and WattMeter pass -1 and just beep.
        if (up) return Limit(g_SetVoltage, step.value, 6);
        // Below 100 mV any step sets 0; a coarse one from below 500 mV only on some screens posts it.
        return Limit(g_SetVoltage, step.value, before < 100 || rules.coarseZeroToast ? 5 : -1);
    }
    const std::int32_t after = step.value;
    KnobOutcome outcome = Step(g_SetVoltage, after);
    const std::int32_t protect = g_ProtectVoltage;
    switch (rules.protection) {
        case ProtectionRule::kCrossing: {
            // The beep marks the set voltage crossing the protection; the mark is drawn again
            // also when the step reaches or leaves it, where only the bracket's colour changes.
            const bool crossed = (before < protect) != (after < protect);
            if (crossed) KeyBeep();
            // With protection at 5000 mV, 4900 to 5000 beeps and redraws. From 5000 to 5100
            // neither value is below 5000, so there is no beep, but the second test sees the set
            // voltage leave the protection and redraws the mark.
            outcome.protectionMark = crossed || (before <= protect) != (after <= protect);
            break;
        }
        case ProtectionRule::kNear:
            // Judges the value after the step, not a crossing, so the beep can repeat on
            // successive steps; the distance is 300 mV in coarse steps and 100 in fine ones.
            if (NearProtection(after, protect, coarse, kWaveProtectionDistance)) KeyBeep();
            outcome.protectionMark = true;
            break;
        case ProtectionRule::kNone: break;
    }
    return outcome;
}

KnobOutcome TurnCurrentKnob(KnobScreen screen, bool up) {
    const CurrentRules rules = CurrentRulesOf(screen);
    if (g_CurrKnobLock != 0) {
        KeyBeep();
        if (rules.lockToast) ToastPost(9, kToastRefused);
        return {};
    }
    // The shared step setting may be coarse while this screen has no coarse current steps, so both
    // must agree.
    const bool coarse = rules.coarse && g_CurrKnobStep != 0;
    // Built on each call because the fine floor differs by screen. A coarse step of 500 mA from
    // 600 lands on the 100 mA minimum; from below 600 it would pass it.
    const SetPointStepRule rule{.maximum = kMaxCurrent, .floorValue = kMinCurrent, .fineFloorBelow = rules.floorBelow,
                                .coarseFloorBelow = 600};
    const SetPointStep step = StepSetPoint(g_SetCurrent, up, coarse, rule);
    if (step.limited) return Limit(g_SetCurrent, step.value, up ? 13 : 12);
    return Step(g_SetCurrent, step.value);
}
