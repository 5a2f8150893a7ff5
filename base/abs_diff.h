#pragma once

#include <cstdint>

// How far a reading moved, whichever way: the readouts redraw only when it moved enough.
constexpr std::uint16_t AbsDiff16(std::uint16_t a, std::uint16_t b) {
    return static_cast<std::uint16_t>(a > b ? a - b : b - a);
}

constexpr std::uint32_t AbsDiff(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; }
