#pragma once

#include <cstdint>

// Screen 3: the short-circuit killer. The main output runs on, in CC, with the voltage,
// current and duration on the knob; every way out puts the set points, mode and switch back.
std::int32_t BrannShorterScreen();
