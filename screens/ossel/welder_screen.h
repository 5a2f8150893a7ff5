#pragma once

#include <cstdint>

// Screen 4: the battery spot welder's two pulses and the interval between them.
std::int32_t OsselWelderScreen();
