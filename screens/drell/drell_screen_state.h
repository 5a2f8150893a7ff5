#pragma once

#include <cstdint>

#include "platform/shared_value.h"
#include "screens/drell/multimeter_reading.h"

// What the Drell screens keep from one visit to the next, as it is before the first.
struct DrellScreenState {
    std::uint16_t menuSelection = 0;
    std::uint16_t menuBlink = 0;
    platform::SharedValue<std::int32_t> configItem{0};   // the selected option
    platform::SharedValue<std::int32_t> chargerPort{0};  // the port shown: 0 QC, 1 PD-A, 2 PD-B
    std::uint32_t digitalChargingCounter = 0;     // the Digital screen's charging animation
    std::uint32_t needleMeterChargingCounter = 0;  // the NeedleMeter screen's
    DrellMeterReadingState meterReading;          // what the MultiMeter screen last drew
};

extern DrellScreenState g_DrellState;
