#pragma once

#include <cstdint>

// Screen 0 of the 6240 program: the needle meter of the output current with six ranges, the
// main output's readouts, the charger ports, the set points and the memories.
std::int32_t Supply6240MeterScreen();
