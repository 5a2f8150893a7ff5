#pragma once

#include <cstdint>

// Screens 7 and 8: one fast-charge port's gauges, readings and current trace.
std::int32_t OsselQcScreen();
std::int32_t OsselPdScreen();
