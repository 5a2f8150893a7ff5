// Every Brann readout of a measured current, at a current a microamp load reads (0 mA), one
// under 1 A, one in amps and one past 10 A, entered steady and after a change from each of
// the others: the value and its "A" stand where a fresh draw puts them, only once, and the
// columns right of them, as far as the widest of the four reaches, hold the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "gfx/digit_fonts_565.h"
#include "gfx/text_565.h"
#include "lcd/colour.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/battery_screen.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/charger_screen.h"
#include "screens/brann/complex_screen.h"
#include "screens/brann/digits_screen.h"
#include "screens/brann/output_screen.h"
#include "screens/brann/shorter_screen.h"
#include "screens/common/text_use.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Harness;
using testing_support::kTick200ms;
using testing_support::kTick500ms;

using Draw = void (*)(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
using Format = void (*)(char* buffer, std::size_t size, std::uint32_t value, const char* suffix);

// No RGB565 colour widens to it, so it marks what a fresh draw leaves alone.
constexpr platform::COLORREF kUntouched = 0x00070707;

// Adapts the two-step text interface, select font and colours and then draw, to the single `Draw`
// signature the table needs.
void Ascii6x12(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    UseText(0, 0, fg, bg);
    GfxText565(x, y, text);
}

void Ascii8x16(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    UseText(2, 5, fg, bg);
    GfxText565(x, y, text);
}

void SetMain(std::uint32_t mA) { g_MeasCurrent = mA; }
// The cable and port readings are 16 bits wide; the largest test current, 12345, fits without
// loss.
void SetCable(std::uint32_t mA) { g_CableCurrent = static_cast<std::uint16_t>(mA); }
void SetQc(std::uint32_t mA) { g_QcCurrent = static_cast<std::uint16_t>(mA); }
void SetPd(std::uint32_t mA) { g_PdCurrent = static_cast<std::uint16_t>(mA); }

// The battery screen shows one channel at a time, so the channel has to be chosen before the run
// for the reading under test to appear.
void ShowCable() { g_BrannState.batteryChannel = 1; }
void ShowPd() { g_BrannState.batteryChannel = 3; }
// Lets `prepare` be called for every place without a null check.
void Nothing() {}

// One readout described twice over: `screen`, `prepare` and `set` make the real screen show a
// current, while the position, `draw`, `format` and colours reproduce the same text on an empty
// canvas. Both halves must agree with the screen's own drawing for the comparison to hold.
struct Place {
    const char* name;
    SCREEN_FUNC screen;
    void (*prepare)();
    void (*set)(std::uint32_t mA);
    std::uint16_t x;
    std::uint16_t y;
    Draw draw;
    Format format;
    std::uint16_t fg;
    std::uint16_t bg;
};

// An entry has to change when its readout is moved, recoloured or given another font or format.
// Readouts sharing a position, such as the three battery ones, are listed separately because they
// take their value from different globals.
const Place kPlaces[] = {
    {"complex main", BrannComplexScreen, Nothing, SetMain, 8, 200, Gfx12x17Digits565, FormatMilli4, 0x07E0, 0x2990},
    {"complex cable", BrannComplexScreen, Nothing, SetCable, 88, 200, Gfx12x17Digits565, FormatMilli4, 0x07F0, 0x2990},
    {"complex qc", BrannComplexScreen, Nothing, SetQc, 168, 200, Gfx12x17Digits565, FormatMilli4, 0x041F, 0x2990},
    {"complex pd", BrannComplexScreen, Nothing, SetPd, 248, 200, Gfx12x17Digits565, FormatMilli4, 0x041F, 0x2990},
    {"digits main", BrannDigitsScreen, Nothing, SetMain, 80, 52, Gfx28x30Digits565, FormatMilli4, 0x07E0, 0x0000},
    {"digits cable", BrannDigitsScreen, Nothing, SetCable, 200, 88, Gfx20x29Digits565, FormatMilli4, 0x07F0, 0x0000},
    {"digits qc", BrannDigitsScreen, Nothing, SetQc, 220, 122, Gfx20x29Digits565, FormatMilli3, 0x041F, 0x0000},
    {"digits pd", BrannDigitsScreen, Nothing, SetPd, 220, 152, Gfx20x29Digits565, FormatMilli3, 0x041F, 0x0000},
    {"power", BrannPowerScreen, Nothing, SetMain, 207, 162, Gfx20x22Digits565, FormatMilli4, 0x07FF, 0x8146},
    {"power qc", BrannPowerScreen, Nothing, SetQc, 276, 128, Ascii6x12, FormatMilli4, 0x0000, 0xFFFF},
    {"power pd", BrannPowerScreen, Nothing, SetPd, 276, 140, Ascii6x12, FormatMilli4, 0x0000, 0xFFFF},
    {"cables", BrannCableScreen, Nothing, SetCable, 207, 162, Gfx20x22Digits565, FormatMilli4, 0x07FF, 0x3150},
    {"shorter", BrannShorterScreen, Nothing, SetMain, 132, 112, Gfx28x30Digits565, FormatMilli4, 0x001F, 0xFFFF},
    {"battery main", BrannBatteryScreen, Nothing, SetMain, 134, 198, Gfx12x17Digits565, FormatMilli3, 0x07FF, 0x2104},
    {"battery cable", BrannBatteryScreen, ShowCable, SetCable, 134, 198, Gfx12x17Digits565, FormatMilli3, 0x07FF,
     0x2104},
    {"battery pd", BrannBatteryScreen, ShowPd, SetPd, 134, 198, Gfx12x17Digits565, FormatMilli3, 0x07FF, 0x2104},
    {"qc port", BrannQcScreen, Nothing, SetQc, 170, 166, Gfx28x30Digits565, FormatMilli4, 0x001F, 0x2C06},
    {"qc other port", BrannQcScreen, Nothing, SetPd, 272, 134, Ascii8x16, FormatMilli3, 0x0000, 0xFFFF},
    {"pd port", BrannPdScreen, Nothing, SetPd, 170, 166, Gfx28x30Digits565, FormatMilli4, 0x001F, 0x2C06},
    {"pd other port", BrannPdScreen, Nothing, SetQc, 272, 134, Ascii8x16, FormatMilli3, 0x0000, 0xFFFF},
};

// A microamp load reads 0 mA; then milliamps, amps and tens of amps.
constexpr std::array<std::uint32_t, 4> kCurrents = {0, 131, 1523, 12345};

// Starts inside out, with the left and top past the panel and the right and bottom before it, so
// the first drawn pixel sets all four sides. If nothing is drawn, `right` stays -1 and adds
// nothing to a maximum.
struct Box {
    int left = 320;
    int right = -1;  // inclusive
    int top = 240;
    int bottom = -1;
};

// What a fresh draw of the value leaves, over untouched pixels.
platform::Canvas FreshDraw(const Place& place, std::uint32_t mA, std::uint16_t fg) {
    platform::Canvas canvas(320, 240, kUntouched);
    // The drawing functions take their target from this global, so it is redirected to the local
    // canvas and put back before returning. Otherwise later drawing would go to a canvas that no
    // longer belongs to this call.
    platform::Canvas* const target = g_pLcdDC;
    g_pLcdDC = &canvas;
    char text[24];
    place.format(text, sizeof text, mA, "A");
    place.draw(place.x, place.y, text, fg, place.bg);
    g_pLcdDC = target;
    return canvas;
}

// Pixels painted in the background colour count as drawn too, since only the marker colour is
// skipped. The box therefore covers whatever area the font routine fills, not just the visible
// strokes.
Box DrawnBox(const platform::Canvas& fresh) {
    Box box;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            if (fresh.getPixel(x, y) == kUntouched) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// The screen entered at `from`, the reading then moved to `to` and drawn again.
platform::Canvas FrameAt(const Place& place, std::uint32_t from, std::uint32_t to) {
    Harness h;
    g_Language = 0;
    // Both outputs are on because a screen may hide the readings of an output that is off, as the
    // battery screen does.
    g_OutputOn = 1;
    g_CableOutputOn = 1;
    g_SetVoltage = 5000;
    place.prepare();
    // The first value is in place before entry and drawn at pass 1; the second arrives at pass 2,
    // so the snapshot at pass 3 shows an update over old digits and not a first draw.
    place.set(from);
    h.at(1).ticks(kTick200ms | kTick500ms);
    h.at(2).then([&] { place.set(to); }).ticks(kTick200ms | kTick500ms);
    h.at(3).snapshot().stopRun();
    h.run(place.screen);
    return h.snapshots().at(0);
}

TEST(BrannCurrentReadouts, TheUnitStandsOnceAtItsPlaceWhateverTheCurrentCameFrom) {
    for (const Place& place : kPlaces) {
        int reach = -1;
        // The right edge is taken over all four currents, so that a short text is also checked
        // where a longer one may have stood. Two further columns catch pixels just beyond the
        // widest text.
        for (const std::uint32_t mA : kCurrents) reach = std::max(reach, DrawnBox(FreshDraw(place, mA, place.fg)).right);
        reach += 2;
        for (const std::uint32_t to : kCurrents) {
            // The pairs include equal values, which is the steady case, giving 4 * 4 = 16 runs for
            // each place.
            for (const std::uint32_t from : kCurrents) {
                const platform::Canvas fresh = FreshDraw(place, to, place.fg);
                const Box box = DrawnBox(fresh);
                const platform::Canvas frame = FrameAt(place, from, to);
                int wrong = 0;
                // Rows come from the box of the new text, while columns run on to the common
                // reach, where remains of a wider old value or a second unit would lie.
                for (int y = box.top; y <= box.bottom; ++y) {
                    for (int x = box.left; x <= reach; ++x) {
                        const platform::COLORREF drawn = fresh.getPixel(x, y);
                        // Where the fresh draw left the marker, the screen must show its ground,
                        // widened from RGB565 in order to compare with canvas pixels. Elsewhere
                        // the two must match exactly.
                        const platform::COLORREF expected = drawn == kUntouched ? Rgb565ToColorref(place.bg) : drawn;
                        // Mismatches are counted so that a bad readout gives one failure per pair
                        // of currents instead of one per pixel.
                        if (frame.getPixel(x, y) != expected) ++wrong;
                    }
                }
                EXPECT_EQ(wrong, 0) << place.name << ": " << from << " mA, then " << to << " mA";
            }
        }
    }
}

}  // namespace
