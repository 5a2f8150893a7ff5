#pragma once

#include <cstdint>
#include <functional>

#include "lcd/display_ports.h"
#include "platform/canvas.h"
#include "tests/support/screen_harness.h"

// What the charger screen's tests share: a harness on the 6240 port, every reading and the
// screen's kept state at zero, and ways to look at the panel.
namespace charger_test {

struct Harness : testing_support::ScreenHarness {
    Harness() : ScreenHarness(g_LcdPort6240, PresentLcd6240, 480, 320, 0x123456) {}
};

constexpr platform::COLORREF kRed = 0x0000FF;
constexpr platform::COLORREF kMarker = 0xF000F0;  // no part of the screen uses it

struct Rect {
    int x;
    int y;
    int w;
    int h;
    int area() const { return w * h; }
};

int CountColour(const platform::Canvas& canvas, Rect rect, platform::COLORREF colour);
int CountWhere(const platform::Canvas& canvas, Rect rect, const std::function<bool(platform::COLORREF)>& test);
void PaintMarker(platform::Canvas& canvas, Rect rect);

// True when drawing again changes nothing in the rectangle: the panel shows it already.
bool AlreadyShows(platform::Canvas& canvas, Rect rect, const std::function<void()>& draw);

// True when the needle from (x0, y0) to (x1, y1) is drawn in red halfway along.
bool NeedleShown(const platform::Canvas& canvas, int x0, int y0, int x1, int y1);

}  // namespace charger_test
