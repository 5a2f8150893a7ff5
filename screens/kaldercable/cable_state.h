#pragma once

#include <array>
#include <cstdint>

// What the cable's screens keep across entries, from program start: the standard GUI's test
// ramp and its own sample rings, the chart's first-draw flag and the analog needle. The
// simulation's histories are not used: the UI thread writes those every 100 ms.
constexpr std::size_t kCableRingLength = 256;
constexpr std::uint16_t kKalderCableRampStep = 10;  // mA a pass of the standard GUI

struct KalderCableState {
    std::uint16_t ramp = 0;
    std::array<std::uint16_t, kCableRingLength> voltRing{};
    std::array<std::uint16_t, kCableRingLength> currRing{};
    std::uint8_t ringIndex = 0;
    bool chartFirstDraw = true;
    std::int32_t analogNeedle = -1;  // -1: none drawn yet
};

KalderCableState& CableState();

// Back to program start.
void ResetKalderCableState();
