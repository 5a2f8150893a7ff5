#pragma once

#include <cstdint>
#include <optional>

#include "screens/common/meter_range_labels.h"

// The Meter screen's needle: positions 0..200 over the dial, 100 upright. It is drawn over the
// dial with the pixels under it recorded, and those pixels are put back before it moves.
constexpr std::int32_t kNeedleFullScale = 200;
constexpr std::int32_t kNeedleNoPosition = 500;  // nothing drawn at it yet: the next tick draws

// The position for the output current (0.1 mA) in range `range`, at most full scale; none for
// a range the meter does not have.
std::optional<std::int32_t> Supply6240NeedlePosition(std::uint8_t range, std::uint32_t tenthMilliamps);

// Forgets the needle drawn last without touching the panel (on screen entry).
void Supply6240ResetNeedle();
// Puts back the pixels under the needle drawn last, if any.
void Supply6240EraseNeedle();
// Erases the last needle and draws one at the position (taken as 0..200).
void Supply6240DrawNeedle(std::int32_t position);
