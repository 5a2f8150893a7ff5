/*
 * Puts the shared settings into a known in-range state and counts pixels on a captured canvas. The
 * harness calls the settings function from its constructor, so a test overrides values after
 * building one. The pixel counters and colour tests are then used on its snapshots.
 */
#include "tests/screens/station826/station826_fixture.h"

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/station826/setup_frame.h"

namespace station826_testing {

namespace {

// InRangeSettings leaves g_SetupItem alone, so the selection goes back to the first item through
// this callback; cases with an empty set-up step rely on item 0.
const testing_support::ScreenStateReset kSetupItemReset([] { g_SetupItem = 0; });

}  // namespace

void InRangeSettings() {
    g_Readings.reset();
    g_Language = 0;
    g_ScreenIndex = 0;
    g_HeatSpeed = 1;
    g_TempStep = 10;
    g_MaxTemp = 450;
    g_MinTemp = 100;
    g_TempSetSave = 0;
    g_SleepDelay = 300;
    g_SleepTemp = 200;
    g_HibernateDelay = 600;
    g_PowerOnProtect = 0;
    g_LcdBrightness = 80;
    g_BeepOn = 1;
    g_BoxNumber = 1;
    g_SetTemp = 300;
    g_IronSetTemp = 300;
    for (int i = 0; i < 4; ++i) {
        // Gives 200, 250, 300 and 350, all between the minimum of 100 and the maximum of 450 set
        // above.
        g_Presets1[i] = static_cast<std::uint16_t>(200 + 50 * i);
        g_Presets2[i] = static_cast<std::uint16_t>(200 + 50 * i);
    }
    g_PresetIndex = 0;
    g_PresetIndex2 = 0;
    g_PresetMode = 0;
    g_SaveDelay = 0;
    g_IronTemp = 300;
    g_IronState = 1;
    g_Iron2State = 1;
    g_IronIdleCountdown = 1;
    g_Iron2IdleCountdown = 1;
}

int CountColour(const platform::Canvas& canvas, int x, int y, int w, int h, platform::COLORREF colour) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) count += canvas.getPixel(col, row) == colour ? 1 : 0;
    }
    return count;
}

int CountMatching(const platform::Canvas& canvas, int x, int y, int w, int h, bool (*match)(platform::COLORREF)) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) count += match(canvas.getPixel(col, row)) ? 1 : 0;
    }
    return count;
}

bool IsShadeOfRed(platform::COLORREF c) { return (c & 0xFF) >= 0x40 && (c & 0xFFFF00) == 0; }

// A COLORREF keeps red in its low byte, then green, then blue: 0x00FFFF passes, while white fails
// on its blue of 0xFF.
bool IsYellowish(platform::COLORREF c) { return (c & 0xFF) >= 0x80 && (c >> 8 & 0xFF) >= 0x80 && (c >> 16) < 0x40; }

}  // namespace station826_testing
