#pragma once

#include <cstdint>

// Screen 2 of the Drell program: the newest output current as an oscilloscope trace that
// can be held and browsed back with the knobs.
std::int32_t DrellWaveScreen();
