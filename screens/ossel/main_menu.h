#pragma once

#include <cstdint>

// The main menu: ten tiles; a knob moves the selection, a click or push runs the selected
// screen, a held soft key goes back to the screen that called the menu.
std::int32_t OsselMainMenu();
