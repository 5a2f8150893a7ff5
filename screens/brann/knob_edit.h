#pragma once

#include <cstddef>
#include <cstdint>

#include "screens/brann/set_point_rules.h"

// A knob step on one of the four set points the Brann screens edit, stored when taken.
namespace brann {

enum class Channel : std::uint8_t { kMainVoltage, kMainCurrent, kCableVoltage, kCableCurrent };

// The channel g_BrannChannel names; 4 and above are the main voltage.
Channel EditedChannel();

// The channel as an index 0..3 into a screen's tables of fields.
std::size_t ChannelIndex(Channel channel);

// The set point the channel edits.
std::uint16_t SetPointOf(Channel channel);

// True when the step was taken (the output's set points stored); false when refused.
bool StepChannel(StepScreen screen, Channel channel, Step step);

// How long a field shows its set point after a knob step: 20 ticks of 100 ms.
constexpr std::uint16_t kEditTicks = 20;

// A knob turn on the Complex and Digits screens' edited channel: a locked knob and a refused
// step beep; an unlocked turn starts the edit count again. True when the set point moved.
bool TurnEditedChannel(Step step, std::uint16_t& editCount);

}  // namespace brann
