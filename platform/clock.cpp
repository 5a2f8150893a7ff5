/*
 * Gives the UTC time of day, without the date, from the system clock through a slot that
 * setClock() changes.
 */
#include "platform/clock.h"

#include <ctime>

#include "platform/service_slot.h"

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
    UtcTime nowUtc() override {
        std::time_t now = std::time(nullptr);
        std::tm parts{};
        // The reentrant form fills the caller's own struct, so concurrent calls share no buffer.
        gmtime_r(&now, &parts);
        return UtcTime{static_cast<std::uint8_t>(parts.tm_hour), static_cast<std::uint8_t>(parts.tm_min),
                       static_cast<std::uint8_t>(parts.tm_sec)};
    }
};

SystemClock g_systemClock;
ServiceSlot<Clock> g_clockSlot{g_systemClock};

}  // namespace

Clock& clock() { return g_clockSlot.get(); }
void setClock(Clock* c) { g_clockSlot.set(c); }

}  // namespace platform
