/*
 * Counts and compares pixels in rectangles of a canvas for the tests of the charger screen, and
 * registers a reset of the state that screen keeps between visits.
 */
#include "tests/screens/6240/charger_fixture.h"

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/6240/charger_screen.h"

namespace charger_test {

namespace {

const testing_support::ScreenStateReset kChargerReset([] {
    Supply6240ResetChargerScreen();
    g_ChargerChannel = 0;
    g_BeepOn = 0;
    g_Readings.reset();
});

}  // namespace

int CountWhere(const platform::Canvas& canvas, Rect rect, const std::function<bool(platform::COLORREF)>& test) {
    int count = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) count += test(canvas.getPixel(x, y)) ? 1 : 0;
    }
    return count;
}

int CountColour(const platform::Canvas& canvas, Rect rect, platform::COLORREF colour) {
    return CountWhere(canvas, rect, [colour](platform::COLORREF c) { return c == colour; });
}

void PaintMarker(platform::Canvas& canvas, Rect rect) { canvas.fillRect(rect.x, rect.y, rect.w, rect.h, kMarker); }

bool AlreadyShows(platform::Canvas& canvas, Rect rect, const std::function<void()>& draw) {
    // The copy lets the trial drawing be undone below, so a caller can try several drawings in
    // turn against one panel.
    const platform::Canvas before = canvas;
    draw();
    bool same = true;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) same = same && canvas.getPixel(x, y) == before.getPixel(x, y);
    }
    canvas = before;
    return same;
}

bool NeedleShown(const platform::Canvas& canvas, int x0, int y0, int x1, int y1) {
    const int y = (y0 + y1) / 2;
    // Interpolates the column on the middle row, so y0 and y1 must differ: (464, 81) to (446, 99)
    // gives row 90 and 464 - 18 * 9 / 18 = 455, searched two columns either way.
    const int x = x0 + (x1 - x0) * (y - y0) / (y1 - y0);
    return CountColour(canvas, {x - 2, y, 5, 1}, kRed) > 0;
}

}  // namespace charger_test
