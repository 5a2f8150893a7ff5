#pragma once

#include <cstdint>

namespace platform {

struct UtcTime {
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual UtcTime nowUtc() = 0;
};

// The clock in use; tests put a fake in place with setClock.
Clock& clock();
void setClock(Clock* c);

}  // namespace platform
