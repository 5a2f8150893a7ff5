/*
 * Works out where a dial's needle points: the tip coordinates for the left half of its swing, and
 * the position a current reaches on a given meter scale.
 */
#include "screens/drell/needle_table.h"

#include <cmath>

namespace {

constexpr float kPi = 3.1415925f;  // the instrument's own value

}  // namespace

DrellNeedleTable DrellMakeNeedleTable(float radius, float pivotX, float pivotY) {
    DrellNeedleTable table{};
    float degrees = 45.0f;
    const float top = pivotY - radius;
    for (NeedlePoint& p : table) {
        const float r = degrees * kPi / 180.0f;
        p.x = pivotX - static_cast<float>(radius * std::cos(static_cast<double>(r)));
        p.y = (radius - static_cast<float>(radius * std::sin(static_cast<double>(r)))) + top;
        degrees += 0.45f;
    }
    return table;
}

// The divisors put full scale at index 200: on scale 1, 50000 uA / 250 = 200. The default divides
// by 2.5, so 500 uA gives 200, and it doubles in 64 bits so a large current cannot overflow.
std::uint32_t DrellNeedleIndex(std::uint8_t scale, std::uint32_t microamps) {
    switch (scale) {
        case 1: return microamps / 250;
        case 2: return microamps / 1250;
        case 3: return microamps / 2500;
        case 4: return microamps / 12500;
        case 5: return microamps / 25000;
        case 6: return microamps / 50000;
        default: return static_cast<std::uint32_t>(std::uint64_t{microamps} * 2 / 5);
    }
}
