#pragma once

#include <cstdint>

// The Needle screen's needle: positions 0..200 over the dial, 100 upright, drawn with the
// smooth line and erased by putting the dial's recorded pixels back.
namespace bqn5214 {

constexpr std::int32_t kNeedleNone = 500;  // nothing drawn yet on this visit

// Erases the needle at the stored position, then draws at `position` (taken as at most 200)
// and stores it.
void BQN5214MoveNeedle(std::int32_t position);

// White over the line of position p, then the dial's pixels under it, and the unit image and
// its bar when the line crossed them; a position past 200 (none) erases nothing.
void BQN5214EraseNeedle(std::int32_t position);

std::int32_t NeedlePositionDrawn();
void ForgetNeedle();

}  // namespace bqn5214
