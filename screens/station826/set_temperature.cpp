/*
 * Steps a set temperature within the shared limits and scales a temperature to a pixel offset for
 * the sliders. The shared values are copied first, so the test and the step work on the same
 * numbers.
 */
#include "screens/station826/set_temperature.h"

#include <algorithm>

#include "lcd/shared_settings.h"

namespace station826 {

bool StepSetTemp(platform::SharedValue<std::uint16_t>& setTemp, SetTempStep step) {
    const int t = setTemp;
    const int lowest = g_MinTemp;
    const int highest = g_MaxTemp;
    const int unit = g_TempStep;
    const bool up = step == SetTempStep::kUp || step == SetTempStep::kRoundUp;
    if (up ? t >= highest : t <= lowest) return false;
    int next = 0;
    switch (step) {
        case SetTempStep::kUp: next = t + 1; break;
        case SetTempStep::kDown: next = t - 1; break;
        case SetTempStep::kRoundUp:
            if (unit == 0) return false;
            // With unit 10, 327 and 320 both go to 330.
            next = std::min((t / unit + 1) * unit, highest);
            break;
        case SetTempStep::kRoundDown:
            if (unit == 0) return false;
            // Taking 1 off first moves an exact multiple down too: 330 goes to 320.
            next = std::max((t - 1) / unit * unit, lowest);
            break;
    }
    setTemp = static_cast<std::uint16_t>(next);
    return true;
}

int LimitedPosition(int value, int span) {
    const int range = g_MaxTemp - g_MinTemp;
    // Equal limits would divide by zero.
    if (range <= 0) return 0;
    return std::clamp((value - g_MinTemp) * span / range, 0, span);
}

}  // namespace station826
