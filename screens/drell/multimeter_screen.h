#pragma once

#include <cstdint>

// Screen 4 of the Drell program, where it starts: the tester as a small multimeter.
std::int32_t DrellMultiMeterScreen();
