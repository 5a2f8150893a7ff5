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
