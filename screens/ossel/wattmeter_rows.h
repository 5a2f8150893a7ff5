#pragma once

#include <cstdint>

#include "platform/shared_value.h"
#include "screens/common/wattmeter_counters.h"

// The WattMeter screen's three output rows: what each reads and where it is drawn.
namespace ossel {

struct WattMeterRow {
    platform::SharedValue<std::uint32_t>* seconds;
    platform::SharedValue<std::uint32_t>* charge;  // mA x s
    platform::SharedValue<std::uint32_t>* energy;  // mW x s
    std::uint16_t readingsY;
    std::uint16_t countersY;
};

// "%dmAH" of a charge or "%dmWH" of an energy (its units a second, shown an hour); a text of
// nine characters or more is shown as "HHHHH".
::CounterText PerHourText(std::uint32_t unitSeconds, const char* unit);
// "%2d:%02d:%02d" of the run time; more than four hour digits would reach the charge
// column and show as "HHHHH".
::CounterText RunTimeShown(std::uint32_t seconds);

// The row's run time, charge and energy, each over its widest text's field.
void DrawCounters(const WattMeterRow& row);
void ResetCounters(const WattMeterRow& row);

}  // namespace ossel
