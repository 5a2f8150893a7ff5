#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Colours of the generator's RGB565 pictures: channels 0..255 as doubles, rounded to the
// panel's five and six bits.
struct Rgb {
    double r, g, b;
};

inline std::uint16_t To565(Rgb c) {
    const auto channel = [](double v, int bits) {
        const int top = (1 << bits) - 1;
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 255.0) * top / 255.0));
    };
    return static_cast<std::uint16_t>(channel(c.r, 5) << 11 | channel(c.g, 6) << 5 | channel(c.b, 5));
}

// A record's pixel bytes: low byte first.
inline void Append565(std::vector<std::uint8_t>& bytes, std::uint16_t p) {
    bytes.push_back(static_cast<std::uint8_t>(p & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(p >> 8));
}
