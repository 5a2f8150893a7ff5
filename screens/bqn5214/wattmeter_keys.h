#pragma once

#include <cstdint>
#include <optional>

#include "screens/bqn5214/wattmeter_readouts.h"

// The keys of the BQN5214D WattMeter screen: counter resets, the output, and set points bounded
// by 180 W that always step by 100 and ignore the knob locks.
namespace bqn5214::wattmeter {

// The screen's result when the key leaves it.
std::optional<std::int32_t> HandleKey(std::uint8_t key, EditCountdowns& countdowns);

}  // namespace bqn5214::wattmeter
