#pragma once

#include <cstdint>

#include "screens/brann/set_point_rules.h"

// A knob step on one of the four set points the Brann screens edit, stored when taken.
namespace brann {

enum class Channel : std::uint8_t { kMainVoltage, kMainCurrent, kCableVoltage, kCableCurrent };

// The channel g_BrannChannel names; 4 and above are the main voltage.
Channel EditedChannel();

// True when the step was taken (the output's set points stored); false when refused.
bool StepChannel(StepScreen screen, Channel channel, Step step);

}  // namespace brann
