#pragma once

#include <cstdint>

// The set fields a Drell editing screen draws again after an edit; each screen places them.
enum class DrellSetField : std::uint8_t {
    kSetVoltage,
    kSetCurrent,
    kOutput,
    kProtection,
    kCurrentMode,
    kPowerMode,
    kTesterMode,
    kVoltageKnob,
    kCurrentKnob,
    kClock,
};
