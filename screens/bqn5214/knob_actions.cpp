/*
 * Turns one knob click into a new set point through Turn, which both knobs share with their own
 * limits, lock and step size. A locked knob only beeps.
 */
#include "screens/bqn5214/knob_actions.h"

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/screen_pass.h"
#include "screens/common/set_point_step.h"

namespace bqn5214 {

namespace {

constexpr std::uint16_t kSaveDelayTicks = 10;
constexpr SetPointStepRule kVoltageRule{.maximum = 30000, .floorValue = 0, .fineFloorBelow = 100, .coarseFloorBelow = 500};
constexpr SetPointStepRule kCurrentRule{.maximum = 10000, .floorValue = 0, .fineFloorBelow = 100, .coarseFloorBelow = 500};
constexpr ProtectionDistance kProtectionDistance{.coarse = 500, .fine = 100};

KnobOutcome Turn(platform::SharedValue<std::uint16_t>& setPoint, const SetPointStepRule& rule, bool locked, bool coarse,
                 bool up) {
    if (locked) {
        KeyBeep();
        return {};
    }
    const std::int32_t before = setPoint;
    const SetPointStep step = StepSetPoint(before, up, coarse, rule);
    setPoint = static_cast<std::uint16_t>(step.value);
    if (step.limited) KeyBeep();
    // A turn against a limit already reached beeps but leaves the value as it was, so it reports
    // no change and does not touch the save delay.
    if (step.value == before) return {};
    g_SaveDelay = kSaveDelayTicks;
    return {.changed = true};
}

}  // namespace

KnobOutcome TurnVoltageKnob(bool up) {
    const bool coarse = g_VoltKnobStep != 0;
    const KnobOutcome outcome = Turn(g_SetVoltage, kVoltageRule, g_VoltKnobLock != 0, coarse, up);
    // Reads the set voltage after the turn, so the new value is the one compared. The distance
    // follows the step size: 500 when coarse, 100 when fine.
    if (outcome.changed && NearProtection(g_SetVoltage, g_ProtectVoltage, coarse, kProtectionDistance)) KeyBeep();
    return outcome;
}

KnobOutcome TurnCurrentKnob(bool up) {
    return Turn(g_SetCurrent, kCurrentRule, g_CurrKnobLock != 0, g_CurrKnobStep != 0, up);
}

}  // namespace bqn5214
