#pragma once

#include <cstdint>

#include "screens/common/charger_gauge_shape.h"
#include "screens/common/needle_meter.h"

// What the Ossel screens keep from one visit to the next, as it is before the first.
struct OsselScreenState {
    std::uint16_t menuSelection = 0;
    std::uint32_t menuBlink = 0;
    std::uint16_t configItem = 0;
    std::uint16_t digitsView = 0;   // 0 function keys, 1 memories
    std::uint16_t complexView = 0;  // 0 meter, 1 trace, 2 memories
    std::uint16_t complexPaused = 0;
    std::uint16_t complexScroll = 0;
    std::uint16_t complexWrite = 0;
    std::uint16_t complexNeedle = kNeedleNone;  // the position drawn
    std::uint16_t welderField = 0;       // 0 first pulse, 1 interval, 2 second pulse
    std::uint16_t welderEditWindow = 0;  // seconds in which the knobs edit the field
    std::uint16_t welderMessage = 0xFFFF;  // 0 charging message shown, 1 cleared, 0xFFFF neither
    std::uint16_t wavePaused = 0;
    std::uint16_t waveScroll = 0;
    std::uint16_t waveWrite = 0;
    std::uint16_t chargerPaused = 0;
    std::uint16_t chargerScroll = 0;
    std::uint16_t chargerWrite = 0;
    std::uint16_t currentNeedle = kChargerGaugeNone;  // gauge positions drawn
    std::uint16_t voltageNeedle = kChargerGaugeNone;
};

extern OsselScreenState g_OsselState;
