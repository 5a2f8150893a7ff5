#pragma once

#include <cstdint>

// The BQN5214D Config screen's panel: the list, the help line of the selected item, the
// soft-key row and the clock.
namespace bqn5214 {

std::uint16_t ConfigItemY(std::int32_t item);

// The row cleared first, so a shorter value leaves nothing of a longer one beside it.
void DrawConfigItem(std::int32_t item, bool selected);
void DrawConfigHelp(std::int32_t item);
void DrawConfig(std::int32_t selected);
void DrawConfigClock();

}  // namespace bqn5214
