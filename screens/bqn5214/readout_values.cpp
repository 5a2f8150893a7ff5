/*
 * Divides the full product before capping it: 20000 mA at 5000 mV is 100000000, giving 100000 mW.
 */
#include "screens/bqn5214/readout_values.h"

#include <algorithm>

namespace bqn5214 {

std::uint32_t PowerMilliwatts(std::uint32_t milliamps, std::uint32_t millivolts) {
    constexpr std::uint64_t kMost = 0xFFFFFFFEu;
    return static_cast<std::uint32_t>(std::min(std::uint64_t{milliamps} * millivolts / 1000, kMost));
}

}  // namespace bqn5214
