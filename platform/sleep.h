#pragma once

#include <cstdint>

namespace platform {

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleepMs(std::uint32_t ms) = 0;
};

// The sleeper in use; tests put a recorder in place with setSleeper.
Sleeper& sleeper();
void setSleeper(Sleeper* s);

inline void sleepMs(std::uint32_t ms) { sleeper().sleepMs(ms); }

}  // namespace platform
