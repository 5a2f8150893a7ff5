#pragma once

#include <cstdint>

// Screen 4 of the 6240 program: one charger port at a time (QC30, PD#1, PD#2 by
// g_ChargerChannel) with its current chart, which can be paused and scrolled, its current
// and voltage gauges and its voltage, current and power.
std::int32_t Supply6240ChargerScreen();

// Whether the chart is paused, and how far back it shows, outlast a visit; this sets them
// back to running at the newest sample.
void Supply6240ResetChargerScreen();
