#pragma once

#include <cstdint>

// Marks more than one of the cable's screens draws.

// The speaker at (x, y) and, while the beep is off, its cross in `cross`.
void DrawKalderCableSpeaker(std::uint16_t x, std::uint16_t y, std::uint16_t back, std::uint16_t cross);

// The blinking clock "%02d:%02d" / "%02d %02d" in font 2, white on black.
void DrawKalderCableClock(std::uint16_t x, std::uint16_t y);

// The three key signs of the simple and analog GUIs' bottom band.
void DrawKalderCableBottomKeys(std::uint16_t y, std::uint16_t back);

// A reading in the large 28 x 30 pictures: digits advance 28, "." 16, "A" and "V" 32; other
// characters are skipped.
void KalderCableBigText(std::uint16_t x, std::uint16_t y, std::uint16_t colour, const char* text);
