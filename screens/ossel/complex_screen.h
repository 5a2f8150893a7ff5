#pragma once

#include <cstdint>

// Screen 0: the needle meter of one output on eight scales, the main output's readings and
// set points, the port readings, a current trace and memories M1..M4. It writes the
// needle's tables to "Angle.txt" on every entry.
std::int32_t OsselComplexScreen();
