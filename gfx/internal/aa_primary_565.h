#pragma once

#include <cstdint>

// The anti-aliased RGB565 routines shade only the eight primary colours: each channel of an
// RGB565 colour is either fully on (any bit set) or off.
struct Primary565 {
    bool red;
    bool green;
    bool blue;
};

constexpr Primary565 PrimaryOf565(std::uint16_t c) {
    return {c >= 0x0800u, (c & 0x07E0u) != 0, (c & 0x001Fu) != 0};
}

// The 8-bit value v in every channel present in p, packed as RGB565.
constexpr std::uint16_t PackPrimary565(Primary565 p, unsigned v) {
    const unsigned r = p.red ? v >> 3 : 0u;
    const unsigned g = p.green ? v >> 2 : 0u;
    const unsigned b = p.blue ? v >> 3 : 0u;
    return static_cast<std::uint16_t>(r << 11 | g << 5 | b);
}

// p at intensity t in [0, 1], towards black.
inline std::uint16_t Shade565(Primary565 p, float t) {
    return PackPrimary565(p, static_cast<unsigned>(255.0f * t));
}

constexpr std::uint16_t Complement565(std::uint16_t c) { return static_cast<std::uint16_t>(0xFFFFu - c); }
