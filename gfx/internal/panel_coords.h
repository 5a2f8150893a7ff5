#pragma once

#include <algorithm>
#include <cstdint>

// Panel coordinates are 16-bit: offsets computed in int are taken modulo 2^16, as on the
// device.
constexpr std::uint16_t Px(int v) { return static_cast<std::uint16_t>(v); }

// A length shortened by a border; a border wider than the length leaves nothing rather
// than wrapping to 65,535-odd pixels.
constexpr std::uint16_t Inset(std::uint16_t length, int border) {
    return static_cast<std::uint16_t>(std::max(0, static_cast<int>(length) - border));
}
