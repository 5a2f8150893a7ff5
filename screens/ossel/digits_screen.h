#pragma once

#include <cstdint>

// Screen 1: large readouts of the main output, the ports, set points and memories M1..M4.
std::int32_t OsselDigitsScreen();
