#pragma once

#include <cstdint>

// The anti-aliased ticks of a needle dial, shared by the generator that writes the tables and
// the meters that draw them: one record a tick over one run of pixels.

struct DIAL_TICK {
    std::uint32_t tick;   // tick number
    std::uint32_t count;  // pixels of the tick
    std::uint32_t first;  // index of its first pixel
};

struct DIAL_TICK_PIXEL {
    std::uint8_t x;
    std::uint8_t y;
    std::uint8_t grey;  // 255 is the white of the face
};
