#pragma once

#include <cstdint>
#include <optional>

#include "screens/ossel/set_point_rules.h"

// A knob step on a set point: the rules of the screen, the new value stored when taken.
namespace ossel {

// The key's set point and direction: the upper knob the current, the lower the voltage.
struct KnobTurn {
    SetPoint which;
    Step step;
};
std::optional<KnobTurn> KnobTurnOf(std::uint8_t key);

// True when the step was taken (the value stored); false when refused.
bool StepSetPointBy(StepScreen screen, const KnobTurn& turn);

}  // namespace ossel
