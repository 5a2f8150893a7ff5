#pragma once

#include <cstdint>

// The hot-air station's own event codes, beside the shared key codes; the gun raises them.
constexpr std::uint8_t KEY_HOTAIR_AIR_MIN = 62;  // the air goes up to at least 5
constexpr std::uint8_t KEY_HOTAIR_EVENT = 63;    // the status sign is redrawn
constexpr std::uint8_t KEY_HOTAIR_COOL = 64;     // the main screens and the setup return 2
constexpr std::uint8_t KEY_HOTAIR_COOLED = 65;   // the cool-down screen returns 1
