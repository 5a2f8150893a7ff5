#pragma once

#include <cstddef>

// Where the Drell screens keep their readouts in g_DisplayCache (byte offsets; the main
// current and the powers are 32-bit, the rest 16-bit).
namespace drell::readout_slots {

constexpr std::size_t kMeasVoltage = 0;
constexpr std::size_t kMeasCurrent = 2;
constexpr std::size_t kMeasPower = 6;

struct PortSlots {
    std::size_t voltage;
    std::size_t current;
    std::size_t power;
};

constexpr PortSlots kPorts[3] = {{10, 12, 14}, {18, 20, 22}, {26, 28, 30}};  // QC, PD1, PD2

}  // namespace drell::readout_slots
