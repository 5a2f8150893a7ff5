#pragma once

#include <cstdint>

// A framed panel with a title bar: rings fading from the title colour C into the body colour
// B, the title centred in white on C, and grooves either side of it when there is room.
void BQN5214DrawPanel(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, const char* title,
                      std::uint16_t titleColour, std::uint16_t bodyColour);
