#pragma once

#include <cstdint>

// The images a level gauge is built from: RGB565 records 60 pixels wide and two type
// signs as MONO_BITMAPs.
struct LevelGaugeImages {
    const std::uint8_t* frameTop;     // 60 x 11
    const std::uint8_t* frameBottom;  // 60 x 6
    const std::uint8_t* empty;        // 60 x 1 slices
    const std::uint8_t* low;
    const std::uint8_t* lowTop;
    const std::uint8_t* normal;
    const std::uint8_t* normalTop;
    const std::uint8_t* signType1;  // 32 x 58
    const std::uint8_t* signType2;  // 32 x 49
};

// The level and type last drawn; the gauge redraws only when they change.
struct LevelGaugeLast {
    std::int32_t level = -1;
    std::int32_t type = -1;
};
extern LevelGaugeLast g_LevelGaugeLast;
void ResetLevelGauge();

// Vertical gauge of 99 steps at x 260 (side non-zero) or 6, with a percentage label and a
// sign for types 1 and 2; level or type -1 draws the empty frame.
void GfxLevelGauge565(int side, int level, int type);
void DrawLevelGauge(const LevelGaugeImages& images, int side, int level, int type);
