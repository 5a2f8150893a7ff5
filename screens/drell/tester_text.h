#pragma once

#include <cstdint>

#include "screens/drell/reading_format.h"

// Tester function codes, as g_TesterMode and g_TesterFunction hold them.
constexpr std::uint8_t kDrellTesterResistance = 1;
constexpr std::uint8_t kDrellTesterDiode = 2;
constexpr std::uint8_t kDrellTesterVoltage = 3;
constexpr std::uint8_t kDrellTesterContinuity = 4;

// What the small tester readout of the editing screens shows; an empty text for a function
// the tester does not have.
DrellTesterText DrellTesterTextOf(std::uint8_t function, std::int32_t value);
