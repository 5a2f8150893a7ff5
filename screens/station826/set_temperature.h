#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// The set-temperature steps the GUIs share, inside g_MinTemp..g_MaxTemp.
namespace station826 {

enum class SetTempStep {
    kUp,         // one degree, while below the maximum
    kDown,       // one degree, while above the minimum
    kRoundUp,    // to the next multiple of g_TempStep above, while below the maximum
    kRoundDown,  // to the next multiple below, while above the minimum
};

// True when the value changed. A rounding step with g_TempStep 0 does nothing, and a rounded
// value stays inside the limits.
bool StepSetTemp(platform::SharedValue<std::uint16_t>& setTemp, SetTempStep step);

// span x (value - g_MinTemp) / (g_MaxTemp - g_MinTemp), kept to 0..span, so a value past
// the limits never draws off its track; 0 when the limits leave no span.
int LimitedPosition(int value, int span);

}  // namespace station826
