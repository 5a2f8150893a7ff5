#pragma once

#include <cstdint>

// The temperature GUI of the first iron: two dials, the heat bar, the power bar and the
// set-temperature slider; returns 0 on F1.
std::int32_t Station826TempScreen();

namespace station826 {
void Station826DrawTempLayout();
}  // namespace station826
