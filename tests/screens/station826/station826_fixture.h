#pragma once

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "tests/support/screen_harness.h"

namespace station826_testing {

// Settings inside the User Setup's ranges, both irons off, the first one's readings at
// 300 C; a case changes only what it names.
void InRangeSettings();

struct Harness : testing_support::ScreenHarness {
    Harness() : ScreenHarness(g_LcdPortStation826, PresentLcdRVt826, 320, 240, 0x123456) { InRangeSettings(); }
};

// The panel's pixel of an RGB565 colour.
constexpr platform::COLORREF Panel(std::uint16_t c) { return Rgb565ToColorref(c); }

// Pixels for which match(colour) holds.
int CountMatching(const platform::Canvas& canvas, int x, int y, int w, int h, bool (*match)(platform::COLORREF));
// Red with no green or blue: a lit ring segment at any of its shades.
bool IsShadeOfRed(platform::COLORREF c);
bool IsYellowish(platform::COLORREF c);

int CountColour(const platform::Canvas& canvas, int x, int y, int w, int h, platform::COLORREF colour);

}  // namespace station826_testing
