#pragma once

#include <cstdint>

// The main menu: seven tiles, a knob moves the highlight, a soft key or a knob push runs the
// highlighted screen. Held F1..F4 return to the screen that asked for the menu.
std::int32_t BQN5214MainMenu();

// The menu and its highlight; a selection past the last tile is taken as 0.
void BQN5214DrawMenu();
void BQN5214DrawMenuTile(std::uint16_t tile, bool highlighted);
void BQN5214DrawMenuName(std::uint16_t tile, std::uint16_t colour);

// The header's right end: the whole clock with its seconds (64 px) ends 4 px before the
// panel's edge, and the buzzer stands 8 px left of it.
constexpr std::uint16_t kMenuClockX = 412;
constexpr std::uint16_t kMenuBuzzerX = 388;
