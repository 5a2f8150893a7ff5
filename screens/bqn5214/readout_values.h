#pragma once

#include <cstdint>

// Values the BQN5214D readouts compute.
namespace bqn5214 {

// mA x mV / 1000 in 64 bits, saturating below 0xFFFFFFFF so it never matches an emptied
// display-cache slot.
std::uint32_t PowerMilliwatts(std::uint32_t milliamps, std::uint32_t millivolts);

}  // namespace bqn5214
