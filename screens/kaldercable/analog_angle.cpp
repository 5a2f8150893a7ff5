#include "screens/kaldercable/analog_angle.h"

#include <algorithm>

AnalogAngle KalderCableAnalogAngle(std::uint16_t milliAmps) {
    const std::int32_t v = std::min(milliAmps, kAnalogFullScaleMilliAmps);
    if (v < 500) return {30 - v * 3 / 50, -1, 1};
    if (v < 2000) return {(v - 500) * 90 / 1500, -1, -1};
    if (v < 3500) return {(3500 - v) * 90 / 1500, 1, -1};
    // Down from the right horizontal as the current rises, mirroring the left end.
    return {(v - 3500) * 30 / 500, 1, 1};
}
