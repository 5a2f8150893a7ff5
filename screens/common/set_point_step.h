#pragma once

#include <cstdint>

// One knob step of a set point, as the power-supply programs share it: fine steps of 100,
// coarse steps to the next multiple of 500, a top and a floor that end the travel.
struct SetPointStepRule {
    std::int32_t maximum;
    std::int32_t floorValue;        // what a step down from near the bottom sets
    std::int32_t fineFloorBelow;    // a fine step down from below this sets the floor value
    std::int32_t coarseFloorBelow;  // a coarse step down from below this sets the floor value
};

struct SetPointStep {
    std::int32_t value;
    bool limited;  // a limit was met: the value is the top or the floor, and the knob beeps
};

// A step stops at the top rather than passing it.
SetPointStep StepSetPoint(std::int32_t value, bool up, bool coarse, const SetPointStepRule& rule);

// The near-protection distance of a step: the program's coarse and fine distances (mV).
struct ProtectionDistance {
    std::int32_t coarse;
    std::int32_t fine;
};

bool NearProtection(std::int32_t setVoltage, std::int32_t protectVoltage, bool coarse,
                    const ProtectionDistance& distance);
