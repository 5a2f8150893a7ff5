#pragma once

#include <cstdint>
#include <string>

#include "platform/shared_value.h"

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
std::string CounterText(std::uint32_t unitSeconds, const char* unit);

// The row's run time, charge and energy.
void DrawCounters(const WattMeterRow& row);
void ResetCounters(const WattMeterRow& row);

}  // namespace ossel
