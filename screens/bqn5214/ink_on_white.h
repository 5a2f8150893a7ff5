#pragma once

#include <cstdint>

// The meter faces of the Needle and charger screens: an alpha record drawn as black ink on a
// pure white ground, in greys the needles' erase gives back exactly. The dial records keep a
// pixel as the mean of its 8-bit channels and only when that sum is below 720, and an erase
// writes white, so the ink takes greys that are multiples of 8 below 240 and lighter pixels
// are the white ground itself.
namespace bqn5214 {

enum class InkSide { kAsStored, kMirrored };

void DrawInkOnWhite(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, InkSide side);

}  // namespace bqn5214
