#pragma once

#include <cstdint>

#include "screens/common/needle_tables.h"

// The needle meter of the Ossel and Brann programs on a white 320 x 138 face: 41 ticks over
// positions 0..180 (90 upright), an over-range position 181, eight current scales, the scale's
// numerals, name and unit, and the base line the needle stands on. Screen thread only.
constexpr std::uint16_t kNeedleUpright = 90;
constexpr std::uint16_t kNeedleFullScale = 180;
constexpr std::uint16_t kNeedleOverRange = 181;
constexpr std::uint16_t kNeedleNone = 200;  // no needle drawn: the next position draws one
constexpr std::uint8_t kNeedleScaleCount = 8;
constexpr std::uint16_t kNeedleTickCount = 41;
constexpr std::uint16_t kNeedleColour = 0x07FF;  // the complement the on-white line takes: red

// The position of a reading (mA) on a scale; a scale past the last is read as the last.
std::uint16_t NeedlePosition(std::uint8_t scale, std::uint16_t milliamps);

enum class TickTint {
    kWarmRightOnScale0,  // right half reddish on scale 0 only
    kWarmRight,          // right half reddish on every scale
    kGrey,
};

// What the programs' meters draw differently.
struct NeedleMeterStyle {
    TickTint ticks;
    std::uint16_t numeralColour;
    bool warmUpperNumeralsOnScale0;  // the numerals at ticks 30 and 40 of scale 0 in 0x8000
    std::uint16_t nameY;
    std::uint16_t nameColour;
    bool colouredBase;  // the Ossel's coloured columns under the base line
};

inline constexpr NeedleMeterStyle kOsselNeedleStyle{TickTint::kWarmRightOnScale0, 0x2104, true, 24, 0x0000, true};
inline constexpr NeedleMeterStyle kBrannComplexNeedleStyle{TickTint::kWarmRight, 0x2104, true, 34, 0x0000, false};
inline constexpr NeedleMeterStyle kBrannPowerNeedleStyle{TickTint::kGrey, 0x0000, false, 18, 0x2104, false};
inline constexpr NeedleMeterStyle kBrannChargerNeedleStyle{TickTint::kGrey, 0x4208, false, 18, 0x2104, false};

struct NeedleMeter {
    const NeedleTables* tables;
    const NeedleMeterStyle* style;
};

// The base line under the needle (and the Ossel's columns).
void DrawNeedleBase(const NeedleMeter& meter);
// Numerals, icon, name, ticks and unit of the scale.
void DrawNeedleScale(const NeedleMeter& meter, std::uint8_t scale, const char* name);
void DrawNeedleTick(const NeedleMeter& meter, std::uint8_t scale, std::uint16_t tick);
void DrawNeedleUnit(std::uint8_t scale);

// The needle at a position in the colour; 0xFFFF whitens it. Other positions draw nothing.
void DrawNeedleAt(const NeedleTables& tables, std::uint16_t position, std::uint16_t colour);
// Whitens the needle and restores what it covered: the nearest tick, the unit and the base.
void EraseNeedle(const NeedleMeter& meter, std::uint8_t scale, std::uint16_t position);
// When the position changed: the old needle erased, the new one drawn and stored.
void MoveNeedle(const NeedleMeter& meter, std::uint8_t scale, std::uint16_t& stored, std::uint16_t position);
