#pragma once

#include <cstdint>

// Screen 5: a full-screen trace of the main output current over the 6400-sample ring, five
// scales, pause and scroll-back, with the output's readings and knob editing.
std::int32_t OsselWaveScreen();
