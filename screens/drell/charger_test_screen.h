#pragma once

#include <cstdint>

// Screen 6 of the Drell program: one fast-charge port with its current and voltage meters,
// a current trace to hold and browse, and its readings. On entry its needle table is written
// to "MV_Angle.txt".
std::int32_t DrellChargerTestScreen();
