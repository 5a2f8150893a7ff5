#pragma once

#include <cstddef>

// Where the Meter and Digits screens keep their readouts in g_DisplayCache (byte offsets;
// powers and the main current are 32-bit, the rest 16-bit).
namespace readout_slots {

struct PortSlots {
    std::size_t voltage;
    std::size_t current;
    std::size_t power;
};

constexpr PortSlots kQc30{.voltage = 0, .current = 2, .power = 30};
constexpr PortSlots kPd1{.voltage = 4, .current = 6, .power = 8};
constexpr PortSlots kPd2{.voltage = 12, .current = 14, .power = 16};
constexpr std::size_t kMeasVoltage = 20;
constexpr std::size_t kMeasCurrent = 22;
constexpr std::size_t kMainPower = 26;

}  // namespace readout_slots
