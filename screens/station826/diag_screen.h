#pragma once

#include <cstdint>

// The raw readings of both irons and the two supply voltages; returns 0 on F1.
std::int32_t Station826DiagScreen();

namespace station826 {
void Station826DiagUpdate();
}  // namespace station826
