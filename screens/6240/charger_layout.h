#pragma once

#include <cstddef>
#include <cstdint>

#include "lcd/colour.h"
#include "platform/shared_value.h"
#include "screens/6240/texts.h"

// The charger screen's three ports and the parts of its layout.

constexpr std::size_t kChargerChannelCount = 3;  // QC30, PD#1, PD#2

struct ChargerChannel {
    supply6240::Text title;
    COLORREF colour;  // ground of the bottom area, the bar and the readouts
    const std::uint8_t* portImage;
    platform::SharedValue<std::uint16_t>* voltage;  // mV
    platform::SharedValue<std::uint16_t>* current;  // mA
    platform::SharedValue<std::uint32_t>* power;    // mW, written by the screen
};

// The port g_ChargerChannel selects, and the port at an index; 3 or more selects QC30.
std::size_t ChargerChannelIndex();
const ChargerChannel& ChargerChannelAt(std::size_t index);

// Everything drawn on entry and on a channel change but the port mark, which follows the current.
void DrawChargerLayout(const ChargerChannel& channel, std::uint16_t cursor, bool paused);

// Below 50 mA the port mark is white, from 50 mA red.
bool ChargerMarkLit(std::uint16_t milliamps);
void DrawChargerPortMark(const ChargerChannel& channel, bool lit);

// The F1, F2 and F5 labels with their images; F2 offers play while paused, else pause.
void DrawChargerBottomBar(COLORREF ground, bool paused);
