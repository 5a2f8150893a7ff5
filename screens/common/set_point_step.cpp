/*
 * Moves a set point by one knob step within its limits and tells whether two voltages are close.
 */
#include "screens/common/set_point_step.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFineStep = 100;
constexpr std::int32_t kCoarseStep = 500;

}  // namespace

SetPointStep StepSetPoint(std::int32_t value, bool up, bool coarse, const SetPointStepRule& rule) {
    if (up) {
        if (value > rule.maximum - 1) return {rule.maximum, true};
        // Coarse from 1200 gives 1700 / 500 = 3, so 1500. A step cut to the maximum still reports
        // limited as false; the next step up reports true.
        const std::int32_t next = coarse ? (value + kCoarseStep) / kCoarseStep * kCoarseStep : value + kFineStep;
        return {std::min(next, rule.maximum), false};
    }
    if (value < (coarse ? rule.coarseFloorBelow : rule.fineFloorBelow)) return {rule.floorValue, true};
    return {coarse ? (value - kCoarseStep) / kCoarseStep * kCoarseStep : value - kFineStep, false};
}

bool NearProtection(std::int32_t setVoltage, std::int32_t protectVoltage, bool coarse,
                    const ProtectionDistance& distance) {
    const std::int32_t apart = setVoltage > protectVoltage ? setVoltage - protectVoltage : protectVoltage - setVoltage;
    // The distance counts on either side, and an exact match is near: 5000 against 5200 with a
    // distance of 200 is true.
    return apart <= (coarse ? distance.coarse : distance.fine);
}
