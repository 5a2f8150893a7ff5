#pragma once

#include <cstdint>

// The big-temperature GUI of the first iron: its state, icon, PWM bar and slider; hands
// over to the screen saver while the iron is off and idle. Returns 0 on F1.
std::int32_t Station826PowerScreen();

namespace station826 {
void Station826DrawPowerLayout();
void Station826PowerUpdate();
void Station826DrawPwmBar(int argument);
// The header band with the title, shared with the diagnostic screen.
void DrawPowerHeader();
}  // namespace station826
