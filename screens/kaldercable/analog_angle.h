#pragma once

#include <cstdint>

// Where the analog meter's needle points: an index into the 1-degree tables (degrees from
// the horizontal) and the quarter, x growing to the right and y downwards from the hub. The
// dial spans 240 degrees: 0 mA 30 degrees below the left horizontal, 500 mA on it, 2000 mA
// straight up, 3500 mA on the right horizontal and 4000 mA 30 degrees below it.
struct AnalogAngle {
    std::int32_t index;
    std::int32_t xSign;  // -1 left of the hub, +1 right
    std::int32_t ySign;  // -1 above the hub, +1 below
};

constexpr std::uint16_t kAnalogFullScaleMilliAmps = 4000;

// The angle of a current in mA; currents above full scale stand at full scale.
AnalogAngle KalderCableAnalogAngle(std::uint16_t milliAmps);
