#pragma once

#include <cstddef>
#include <cstdint>

#include "lcd/shared_readings.h"

// The readings of the WattMeter's four outputs, in row order (main, QC30, PD#1, PD#2).
namespace supply6240::wattmeter {

struct OutputCounters {
    platform::SharedValue<std::uint32_t>& seconds;
    platform::SharedValue<std::uint32_t>& charge;  // mA x s
    platform::SharedValue<std::uint32_t>& energy;  // mW x s
};

struct PortReadings {
    platform::SharedValue<std::uint16_t>& voltage;  // mV
    platform::SharedValue<std::uint16_t>& current;  // mA
    platform::SharedValue<std::uint32_t>& power;    // mW, written by the screen
};

// Output 0..3; a larger index takes the last.
inline OutputCounters CountersOf(std::size_t output) {
    switch (output) {
        case 0: return {g_MainSeconds, g_MainCharge, g_MainEnergy};
        case 1: return {g_QcSeconds, g_QcCharge, g_QcEnergy};
        case 2: return {g_Pd1Seconds, g_Pd1Charge, g_Pd1Energy};
        default: return {g_Pd2Seconds, g_Pd2Charge, g_Pd2Energy};
    }
}

// Port 0..2 (QC30, PD#1, PD#2); a larger index takes the last.
inline PortReadings PortOf(std::size_t port) {
    switch (port) {
        case 0: return {g_QcVoltage, g_QcCurrent, g_QcPower};
        case 1: return {g_Pd1Voltage, g_Pd1Current, g_Pd1Power};
        default: return {g_Pd2Voltage, g_Pd2Current, g_Pd2Power};
    }
}

}  // namespace supply6240::wattmeter
