#pragma once

#include <cstdint>

// The soldering station's User Setup: fifteen settings on three pages; returns 0 on F1.
std::int32_t Station826UserSetup();
