#pragma once

#include <cstdint>
#include <optional>

namespace ossel {

// A held F1..F5 returns 0, 3, 4, 5 or 9 on most Ossel screens (the driver then starts the
// screen again); nothing for any other key.
std::optional<std::int32_t> HeldSoftKeyResult(std::uint8_t key);

}  // namespace ossel
