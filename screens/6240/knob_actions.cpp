#include "screens/6240/knob_actions.h"

#include <algorithm>

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

namespace {

constexpr std::int32_t kToastRefused = 3;
constexpr std::uint32_t kSaveDelayTicks = 10;
constexpr std::int32_t kMaxVoltage = 30000;
constexpr std::int32_t kMaxCurrent = 10000;
constexpr std::int32_t kMinCurrent = 100;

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
    return {.lockToast = true, .coarseZeroToast = false, .protection = ProtectionRule::kNone};
}

constexpr CurrentRules CurrentRulesOf(KnobScreen screen) {
    switch (screen) {
        case KnobScreen::kMeter:
        case KnobScreen::kDigits: return {.lockToast = true, .coarse = false, .floorBelow = 100};
        case KnobScreen::kWave: return {.lockToast = false, .coarse = true, .floorBelow = 101};
        case KnobScreen::kWattMeter: break;
    }
    return {.lockToast = true, .coarse = false, .floorBelow = 101};
}

// A limit or a refusal: the value it leaves, a beep and the toast (none when negative).
KnobOutcome Limit(platform::SharedValue<std::uint16_t>& setPoint, std::int32_t value, std::int32_t toast) {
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
        return {};
    }
    const bool coarse = g_VoltKnobStep != 0;
    const std::int32_t before = g_SetVoltage;
    std::int32_t after = 0;
    if (up) {
        if (before > kMaxVoltage - 1) return Limit(g_SetVoltage, kMaxVoltage, 6);
        // A fine step from just below the top stops at the top, never past it.
        after = std::min(coarse ? (before + 500) / 500 * 500 : before + 100, kMaxVoltage);
    } else {
        if (before < 100) return Limit(g_SetVoltage, 0, 5);
        if (coarse && before < 500) return Limit(g_SetVoltage, 0, rules.coarseZeroToast ? 5 : -1);
        after = coarse ? (before - 500) / 500 * 500 : before - 100;
    }
    KnobOutcome outcome = Step(g_SetVoltage, after);
    const std::int32_t protect = g_ProtectVoltage;
    switch (rules.protection) {
        case ProtectionRule::kCrossing:
            outcome.protectionMark = (before < protect) != (after < protect);
            if (outcome.protectionMark) KeyBeep();
            break;
        case ProtectionRule::kNear: {
            const std::int32_t distance = after > protect ? after - protect : protect - after;
            if (distance <= (coarse ? 300 : 100)) KeyBeep();
            outcome.protectionMark = true;
            break;
        }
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
    const bool coarse = rules.coarse && g_CurrKnobStep != 0;
    const std::int32_t before = g_SetCurrent;
    if (up) {
        if (before > kMaxCurrent - 1) return Limit(g_SetCurrent, kMaxCurrent, 13);
        return Step(g_SetCurrent, std::min(coarse ? (before + 500) / 500 * 500 : before + 100, kMaxCurrent));
    }
    if (before < rules.floorBelow) return Limit(g_SetCurrent, kMinCurrent, 12);
    if (coarse && before < 600) return Limit(g_SetCurrent, kMinCurrent, 12);
    return Step(g_SetCurrent, coarse ? (before - 500) / 500 * 500 : before - 100);
}
