#pragma once

#include <cstddef>
#include <cstdint>

// The 6240 program's main menu: six tiles, one highlighted by g_MenuSelection; a soft key
// selects it as g_ScreenIndex and returns the index, 0 when the program must stop.
std::int32_t Supply6240MainMenu();

// The whole menu panel with the highlighted tile (a selection above 5 becomes 0 first).
void Supply6240DrawMenu();

// Draws the highlight of one tile, or removes it.
void Supply6240DrawMenuTile(std::size_t tile, bool highlighted);

// The tile's name alone, in the given colour on white.
void Supply6240DrawMenuName(std::size_t tile, std::uint32_t colour);
