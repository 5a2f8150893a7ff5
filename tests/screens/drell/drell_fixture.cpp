/*
 * Gives the Drell tests a known starting state and the pixel helpers they judge pictures with.
 * Constructing a Harness sets up the 800 x 480 panel through its base class and then overwrites
 * the shared globals, so values from an earlier test don't leak into the next. The comparison
 * helpers work on captured canvases, while Clear paints the live panel.
 */
#include "tests/screens/drell/drell_fixture.h"

#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/drell/drell_program.h"

namespace drell_test {

namespace {

const testing_support::ScreenStateReset kDrellReset(ResetDrellScreenState);

}  // namespace

Harness::Harness() : ScreenHarness(g_LcdPortDrell, PresentLcdDrell, 800, 480, 0x00000000) {
    g_Language = 0;
    g_SetVoltage = 12000;
    g_SetCurrent = 6000;
    g_ProtectVoltage = 8400;
    g_OutputOn = 1;
    g_SubMode = 0;
    g_DrellCurrentMode = 0;
    g_VoltKnobStep = 0;
    g_CurrKnobStep = 0;
    g_VoltKnobLock = 0;
    g_CurrKnobLock = 0;
    g_TesterMode = 0;
    g_TesterReady = 0;
    g_TesterFunction = 0;
    g_TesterValue = 0;
    g_MeasVoltage = 0;
    g_MeasCurrent = 0;
    g_QcVoltage = 0;
    g_QcCurrent = 0;
    g_Pd1Voltage = 0;
    g_Pd1Current = 0;
    g_Pd2Voltage = 0;
    g_Pd2Current = 0;
    for (auto& active : g_PortActive) active = 0;
    // Each slot gets its own value, 1000 in slot 0 up to 4000 in slot 3, so a recall shows which
    // slot it used.
    for (int m = 0; m < 4; ++m) {
        g_MemoryVolt[m] = static_cast<std::uint16_t>(1000 * (m + 1));
        g_MemoryCurr[m] = static_cast<std::uint16_t>(1000 * (m + 1));
    }
}

// Stops at the first differing pixel; an empty region counts as the same.
bool SameRegion(const platform::Canvas& a, const platform::Canvas& b, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            if (a.getPixel(col, row) != b.getPixel(col, row)) return false;
        }
    }
    return true;
}

bool ShowsInk(const platform::Canvas& canvas, int x, int y, int w, int h, platform::COLORREF colour) {
    // Channels are compared as signed ints so that a difference can be negative. The tolerance
    // covers 565 rounding: 0xFF cut to five bits is 0xF8, 7 away.
    auto near = [](platform::COLORREF a, platform::COLORREF b) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu);
            if (d > 8 || d < -8) return false;
        }
        return true;
    };
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            if (near(canvas.getPixel(col, row), colour)) return true;
        }
    }
    return false;
}

void Clear(int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) {
        // Writes past the screen's own drawing code, so the screen doesn't know that its pixels
        // are gone and only a real redraw brings them back.
        for (int col = x; col < x + w; ++col) g_pLcdDC->setPixel(col, row, 0x000000);
    }
}

}  // namespace drell_test
