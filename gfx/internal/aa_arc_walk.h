#pragma once

#include <array>
#include <cmath>
#include <cstdint>

// The arc walk shared by the anti-aliased arcs: for each offset i along one axis, the
// distance t = sqrt(r * r - i * i) across it gives the whole pixels ft and the fraction u
// (eighths of a pixel as 8 bits) that shade the band's edges.
namespace aa_arc {

constexpr float kPi = 3.1415925f;

inline float Radians(std::int16_t degrees) { return static_cast<float>(degrees) * kPi / 180.0f; }

// trunc(r cos a) and trunc(r sin a), through the C library's double functions.
inline int TruncCos(std::uint16_t r, float a) {
    return static_cast<int>(static_cast<double>(r) * std::cos(static_cast<double>(a)));
}
inline int TruncSin(std::uint16_t r, float a) {
    return static_cast<int>(static_cast<double>(r) * std::sin(static_cast<double>(a)));
}

struct Step {
    int i;
    int ft;      // trunc(t)
    unsigned u;  // low 8 bits of trunc(t * 256)
};

// The steps from i = from to i = to inclusive; none when from > to.
template <class Emit>
void Walk(std::uint16_t r, int from, int to, Emit emit) {
    const auto rr = static_cast<std::int64_t>(r) * r;
    for (int i = from; i <= to; ++i) {
        const auto t = static_cast<float>(std::sqrt(static_cast<double>(rr - static_cast<std::int64_t>(i) * i)));
        const auto scaled = static_cast<std::int64_t>(static_cast<double>(t) * 256.0);
        emit(Step{i, static_cast<int>(t), static_cast<unsigned>(scaled & 0xFF)});
    }
}

// A band pixel: the colour itself, or a shade at half or a quarter of u or of 255 - u.
enum class Tone { Colour, HalfU, HalfRest, QuarterU, QuarterRest };

constexpr unsigned ToneValue(Tone tone, unsigned u) {
    switch (tone) {
        case Tone::HalfU: return u >> 1;
        case Tone::HalfRest: return (255u - u) >> 1;
        case Tone::QuarterU: return u >> 2;
        case Tone::QuarterRest: return (255u - u) >> 2;
        case Tone::Colour: break;
    }
    return 255u;
}

// Where a step's band starts and which way it runs.
enum class Place {
    Top,    // a column at (cx + i, cy - ft - 1)
    Right,  // a row at (cx + ft - 3, cy - i)
    Left,   // a row at (cx - ft - 1, cy - i)
};

struct Origin {
    int x;
    int y;
    bool row;
};

constexpr Origin BandOrigin(Place place, int cx, int cy, const Step& s) {
    switch (place) {
        case Place::Top: return {cx + s.i, cy - s.ft - 1, false};
        case Place::Right: return {cx + s.ft - 3, cy - s.i, true};
        case Place::Left: return {cx - s.ft - 1, cy - s.i, true};
    }
    return {cx, cy, false};
}

// The six-pixel right-hand band, left to right: the 255 - u shades, two colour pixels, the u shades.
constexpr std::array<Tone, 6> kRightBand{Tone::QuarterRest, Tone::HalfRest, Tone::Colour,
                                         Tone::Colour,      Tone::HalfU,    Tone::QuarterU};

}  // namespace aa_arc
