#pragma once

#include <cstdint>

// The output's pictures as the Ossel screens place them.
namespace ossel {

// The ON or OFF pill by g_OutputOn, in the colour of each.
void DrawOutputSwitch(std::uint16_t x, std::uint16_t y, std::uint16_t onInk, std::uint16_t offInk, std::uint16_t back);
// CC when g_CcMode is 1, else CV.
void DrawModePicture(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t back);
// The terminals in `onInk` while the output is on.
void DrawTerminals(std::uint16_t x, std::uint16_t y, std::uint16_t onInk, std::uint16_t offInk, std::uint16_t back);
// The knob-lock picture, or its place in the ground when hidden.
void DrawKnobLock(std::uint16_t x, std::uint16_t y, bool shown, std::uint16_t ink, std::uint16_t back);

// The output key: g_OutputOn toggled, the 1 ms settle, the screen's redraw, the save
// countdown at 15 and the key beep.
void ToggleOutput(void (*redraw)());

}  // namespace ossel
