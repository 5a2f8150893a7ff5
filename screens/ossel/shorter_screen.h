#pragma once

#include <cstdint>

// Screen 3: the short-circuit killer. It runs the output in CC mode, switched on, and puts
// the set points, mode and output state back however it is left.
std::int32_t OsselShorterScreen();
