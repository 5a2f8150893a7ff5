#pragma once

#include <cstdint>

// Screens 6 and 7: the needle and the voltage, current and power of one fast-charge port
// (QC on the first, PD on the second), the other port in small print.
std::int32_t BrannQcScreen();
std::int32_t BrannPdScreen();
