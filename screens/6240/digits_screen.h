#pragma once

#include <cstdint>

// Screen 1 of the 6240 program: the main output in large digits, the charger ports, the set
// points with their knob marks, the output and protection marks and the memories.
std::int32_t Supply6240DigitsScreen();
