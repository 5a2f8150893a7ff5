#pragma once

#include <cstdint>

// The main menu, run before every screen: ten tiles; the knob moves the selection, a click or
// the knob's push runs it, a held soft key runs one of four shortcuts.
std::int32_t BrannMainMenu();
