#pragma once

#include <cstdint>

// The WattMeter's counter texts: run time with its hours held at 999, the most its field
// holds apart from the charge, and charge and energy in whole mAh and mWh, "HHHHHH" once they need nine characters.
struct DrellCounterText {
    char text[24];
};

DrellCounterText DrellRunTimeText(std::uint32_t seconds);
DrellCounterText DrellPerHourText(std::uint32_t perSecond, const char* unit);

// Draws the run time, charge and energy of the three ports.
void DrellDrawEnergyRows();
