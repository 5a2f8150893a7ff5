#pragma once

#include <cstdint>

#include "screens/common/temperature_ring.h"

// What the main screen keeps between passes; reset on each entry.
namespace fenn48 {

constexpr int kGunArcDots = 51;
constexpr std::uint16_t kNoBlinkSlot = 0xFF;
// The orientations the fans stand in at rest.
constexpr std::uint16_t kFanRestA = 0;
constexpr std::uint16_t kFanRestB = 5;

struct ScreenState {
    std::uint16_t fanPhase[2] = {0, 0};  // the orientation each gun's fan shows next
    std::uint16_t fanShown[2] = {kFanRestA, kFanRestB};  // and the one it shows
    std::uint16_t fanCounter = 0;        // served 100 ms ticks
    std::uint8_t gunArcDrawn[2][kGunArcDots] = {};  // lit state last drawn; 0xFF: none yet
    std::uint8_t ironRingDrawn[2][kTemperatureRingSteps] = {};
    std::int32_t ironTempShown[2] = {0, 0};  // the temperature each ring's text shows
    bool ironTempWhite[2] = {false, false};  // and whether it is drawn in white
    std::uint16_t ironWorkShown[2] = {0, 0};  // the work flag each work picture shows
    std::uint16_t blinkSlot = kNoBlinkSlot;
    std::uint16_t blinkCountdown = 0;
};

extern ScreenState g_Fenn48ScreenState;

// Every dot and segment to be drawn again.
void ForgetDrawnMarks();

}  // namespace fenn48
