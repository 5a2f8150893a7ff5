#pragma once

#include <cstdint>

#include "lcd/display_ports.h"
#include "platform/canvas.h"
#include "tests/support/screen_harness.h"

namespace drell_test {

// A harness over the Drell port's 800 x 480 panel, with the program's settings as its
// driver writes them.
class Harness : public testing_support::ScreenHarness {
public:
    Harness();
};

// True when the w x h region at (x, y) reads the same in both pictures.
bool SameRegion(const platform::Canvas& a, const platform::Canvas& b, int x, int y, int w, int h);

// True when a pixel of the region is within 8 of the colour in every channel: ink drawn in it
// at the panel's precision.
bool ShowsInk(const platform::Canvas& canvas, int x, int y, int w, int h, platform::COLORREF colour);

// Paints a region of the panel black, as if nothing had been drawn there.
void Clear(int x, int y, int w, int h);

}  // namespace drell_test
