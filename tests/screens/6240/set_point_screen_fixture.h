#pragma once

#include "lcd/display_ports.h"
#include "lcd/shared_settings.h"
#include "platform/canvas.h"
#include "tests/support/screen_harness.h"

// What the Meter and Digits screens' tests share: a harness on the 6240 port with the
// settings the keys toggle at zero, and a comparison of the same rectangle of two panels.
namespace set_point_screen_test {

struct Harness : testing_support::ScreenHarness {
    Harness() : ScreenHarness(g_LcdPort6240, PresentLcd6240, 480, 320, 0x123456) {
        g_OutputOn = 0;
        g_VoltKnobStep = 0;
        g_VoltKnobLock = 0;
        g_CurrKnobStep = 0;
        g_CurrKnobLock = 0;
        g_SaveDelay = 0;
    }
};

inline bool SameRegion(const platform::Canvas& a, const platform::Canvas& b, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            if (a.getPixel(column, row) != b.getPixel(column, row)) return false;
        }
    }
    return true;
}

}  // namespace set_point_screen_test
