#pragma once

#include <cstdint>

#include "screens/common/wattmeter_counters.h"

// The WattMeter's counter texts: run time with its hours uncapped while the text ends before
// the charge field, and charge and energy in whole mAh and mWh; either shows "HHHHHH" once
// its text would run into the next field.
CounterText DrellRunTimeText(std::uint32_t seconds);
CounterText DrellPerHourText(std::uint32_t perSecond, const char* unit);

// Draws the run time, charge and energy of the three ports.
void DrellDrawEnergyRows();
