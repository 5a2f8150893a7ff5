#pragma once

#include <array>
#include <cstdint>

#include "screens/brann/battery_curve.h"
#include "screens/common/setup_walk.h"

// What the Brann screens keep from one visit to the next, as it is before the first.
struct BrannScreenState {
    std::uint16_t menuSelection = 0;
    std::uint32_t menuBlink = 0;
    std::uint16_t complexMode = 0;     // 0 switches, 1 meter settings
    std::uint16_t complexNeedle = 100;  // the needle position last drawn
    std::uint16_t outputTarget = 0;    // the knob's set point on Power and Cables: 0 voltage, 1 current
    std::uint16_t powerNeedle = 100;   // the needle positions last drawn
    std::uint16_t cableNeedle = 100;
    std::uint16_t shorterField = 0;    // 0 voltage, 1 current, 2 duration
    std::uint32_t batteryChannel = 0;  // 0 main, 1 cable, 2 QC, 3 PD
    std::array<std::uint16_t, brann::kCurveSamples> batteryCurve{};
    std::uint16_t batteryWrite = 0;
    std::uint16_t batteryPaused = 0;
    std::uint16_t batteryScroll = 0;
    std::uint16_t chargerNeedle = 100;  // the needle position last drawn
    std::uint16_t welderField = 0;      // 0 first pulse, 1 interval, 2 second pulse
    std::uint16_t welderMessage = 0xFFFF;  // 0 charging message shown, 1 cleared, 0xFFFF none yet
    SetupWalk configWalk;                  // the selected item 0..9 and the walk's direction
};

extern BrannScreenState g_BrannState;
