#include "screens/ossel/readout_text.h"

#include <algorithm>

namespace ossel {

// For example 2500 mA at 12000 mV is 30000000 / 1000 = 30000 mW.
std::uint32_t PowerMilliwatts(std::uint32_t milliamps, std::uint32_t millivolts) {
    const std::uint64_t milliwatts = std::uint64_t{milliamps} * millivolts / 1000;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(milliwatts, kLargestKey));
}

}  // namespace ossel
