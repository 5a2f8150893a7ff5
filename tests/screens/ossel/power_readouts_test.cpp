// Every Ossel readout of a power at and past 999.99 W: the text keeps to its field, and a
// readout changed from a wider text draws what a steady one does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lcd/colour.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/ossel/digits_screen.h"
#include "screens/ossel/wattmeter_screen.h"
#include "tests/screens/ossel/ossel_fixture.h"
#include "tests/support/frame_difference.h"

namespace {

using ossel_test::Harness;
using testing_support::kTick500ms;

struct Rect {
    int x;
    int y;
    int w;
    int h;
};

struct Reading {
    std::uint32_t millivolts;
    std::uint32_t milliamps;
};

struct PowerReadout {
    const char* name;
    SCREEN_FUNC screen;
    void (*show)(const Reading& r);
    Rect field;  // the widest text, "999.9W"
    Rect past;   // up to the next thing drawn
    bool wideCurrent;
};

void Main(const Reading& r) {
    g_MeasVoltage = static_cast<std::uint16_t>(r.millivolts);
    g_MeasCurrent = r.milliamps;
}
void Qc(const Reading& r) {
    g_QcVoltage = static_cast<std::uint16_t>(r.millivolts);
    g_QcCurrent = static_cast<std::uint16_t>(r.milliamps);
}
void Pd(const Reading& r) {
    g_PdVoltage = static_cast<std::uint16_t>(r.millivolts);
    g_PdCurrent = static_cast<std::uint16_t>(r.milliamps);
}

const PowerReadout kReadouts[] = {
    {"digits main", OsselDigitsScreen, Main, {100, 170, 136, 43}, {236, 170, 22, 43}, true},
    {"digits qc", OsselDigitsScreen, Qc, {380, 130, 68, 16}, {448, 130, 32, 16}, false},
    {"digits pd", OsselDigitsScreen, Pd, {380, 250, 68, 16}, {448, 250, 32, 16}, false},
    {"wattmeter main", OsselWattMeterScreen, Main, {372, 38, 88, 23}, {460, 38, 20, 23}, true},
    {"wattmeter qc", OsselWattMeterScreen, Qc, {372, 130, 88, 23}, {460, 130, 20, 23}, false},
    {"wattmeter pd", OsselWattMeterScreen, Pd, {372, 222, 88, 23}, {460, 222, 20, 23}, false},
};

// 999.99 W rounding up, 1234.56 W, the most two 16-bit readings give, and a faulty current.
std::vector<Reading> LargePowers(const PowerReadout& r) {
    std::vector<Reading> readings = {{10000, 99999}, {30000, 41152}, {65535, 65535}};
    if (r.wideCurrent) readings.push_back({65535, 0xFFFFFFFFu});
    return readings;
}

constexpr Reading kUsualPowers[] = {{10000, 50000}, {10000, 99990}};

// The screen after two readout ticks, the first at `first`, the second at `second`.
platform::Canvas Drawn(const PowerReadout& r, const Reading& first, const Reading& second) {
    Harness h;
    g_SetVoltage = 1;  // apart from every reading, so the readouts show the measured one
    g_SetCurrent = 1;
    r.show(first);
    h.at(1).ticks(kTick500ms);
    h.at(2).ticks(kTick500ms).then([&r, second] { r.show(second); });
    h.at(3).snapshot().stopRun();
    h.run(r.screen);
    return h.snapshots().at(0);
}

bool OnlyBlack(const platform::Canvas& c, const Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (c.getPixel(x, y) != Rgb565ToColorref(0x0000)) return false;
        }
    }
    return true;
}

TEST(OsselPowerReadouts, APowerPastItsFieldKeepsToItAndLeavesNothingWhenItShrinks) {
    for (const PowerReadout& r : kReadouts) {
        for (const Reading& large : LargePowers(r)) {
            SCOPED_TRACE(testing::Message() << r.name << " at " << large.millivolts << " mV x " << large.milliamps << " mA");
            EXPECT_TRUE(OnlyBlack(Drawn(r, large, large), r.past)) << "ink past the field";
            for (const Reading& usual : kUsualPowers) {
                SCOPED_TRACE(testing::Message() << "then " << usual.milliamps << " mA");
                EXPECT_EQ(testing_support::FrameDifference(Drawn(r, large, usual), Drawn(r, usual, usual)), "");
            }
        }
    }
}

}  // namespace
