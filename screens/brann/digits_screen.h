#pragma once

#include <cstdint>

// Screen 1: the four outputs in digits on black, the main reading large, the knob on the main
// and cable set points and the two output switches.
std::int32_t BrannDigitsScreen();
