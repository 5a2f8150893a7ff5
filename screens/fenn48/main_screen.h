#pragma once

#include <cstdint>

// The four-channel station's only screen: all four channels, their set points, the irons'
// work and lock flags and the preset bar.
std::int32_t Fenn48MainScreen();
