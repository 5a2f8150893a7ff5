// Every Ossel readout of a value with more digits than its field holds (a power past 999.99 W,
// a current past 99.99 A, a faulty 0xFFFFFFFF): the text keeps to its field, a first reading
// of any value is drawn, and a readout changed from a wider text draws what a steady one does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lcd/colour.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/ossel/charger_screen.h"
#include "screens/ossel/complex_screen.h"
#include "screens/ossel/digits_screen.h"
#include "screens/ossel/shorter_screen.h"
#include "screens/ossel/wattmeter_screen.h"
#include "screens/ossel/wave_screen.h"
#include "tests/screens/ossel/ossel_fixture.h"
#include "tests/support/frame_difference.h"
#include "tests/support/temp_dir.h"

namespace {

using ossel_test::Harness;
using testing_support::kTick200ms;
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

struct WideReadout {
    const char* name;
    SCREEN_FUNC screen;
    void (*show)(const Reading& r);
    Rect field;  // the widest text
    Rect past;   // up to the next thing drawn
    std::uint16_t ground;
    bool wideCurrent;  // a 32-bit current, which a faulty device sends as 0xFFFFFFFF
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

const WideReadout kReadouts[] = {
    {"complex main current", OsselComplexScreen, Main, {368, 56, 106, 29}, {474, 56, 6, 29}, 0xA5FC, true},
    {"digits main current", OsselDigitsScreen, Main, {100, 110, 136, 43}, {236, 110, 22, 43}, 0x0000, true},
    {"digits main power", OsselDigitsScreen, Main, {100, 170, 136, 43}, {236, 170, 22, 43}, 0x0000, true},
    {"digits qc power", OsselDigitsScreen, Qc, {380, 130, 68, 16}, {448, 130, 32, 16}, 0x0000, false},
    {"digits pd power", OsselDigitsScreen, Pd, {380, 250, 68, 16}, {448, 250, 32, 16}, 0x0000, false},
    {"wattmeter main current", OsselWattMeterScreen, Main, {252, 38, 88, 23}, {340, 38, 32, 23}, 0x0000, true},
    {"wattmeter main power", OsselWattMeterScreen, Main, {372, 38, 88, 23}, {460, 38, 20, 23}, 0x0000, true},
    {"wattmeter qc power", OsselWattMeterScreen, Qc, {372, 130, 88, 23}, {460, 130, 20, 23}, 0x0000, false},
    {"wattmeter pd power", OsselWattMeterScreen, Pd, {372, 222, 88, 23}, {460, 222, 20, 23}, 0x0000, false},
    {"shorter current", OsselShorterScreen, Main, {220, 158, 148, 30}, {368, 158, 112, 30}, 0xFFFF, true},
    {"wave current", OsselWaveScreen, Main, {320, 282, 52, 17}, {372, 282, 8, 17}, 0x2104, true},
    {"qc charger power", OsselQcScreen, Qc, {360, 280, 88, 23}, {448, 280, 32, 23}, 0x0210, false},
    {"pd charger power", OsselPdScreen, Pd, {360, 280, 88, 23}, {448, 280, 32, 23}, 0x8200, false},
};

// 999.99 W rounding up, 1234.56 W, the most two 16-bit readings give, and a faulty current.
std::vector<Reading> WideReadings(const WideReadout& r) {
    std::vector<Reading> readings = {{10000, 99999}, {30000, 41152}, {65535, 65535}};
    if (r.wideCurrent) readings.push_back({65535, 0xFFFFFFFFu});
    return readings;
}

constexpr Reading kUsualReadings[] = {{0, 0}, {10000, 5000}, {10000, 9990}};

// The screen after two readout ticks, the first at `first`, the second at `second`.
platform::Canvas Drawn(const WideReadout& r, const Reading& first, const Reading& second) {
    constexpr unsigned kReadoutTicks = kTick200ms | kTick500ms;
    Harness h;
    g_SetVoltage = 1;  // apart from every reading, so the readouts show the measured one
    g_SetCurrent = 1;
    r.show(first);
    h.at(1).ticks(kReadoutTicks);
    h.at(2).ticks(kReadoutTicks).then([&r, second] { r.show(second); });
    h.at(3).snapshot().stopRun();
    h.run(r.screen);
    return h.snapshots().at(0);
}

bool OnlyGround(const platform::Canvas& c, const Rect& r, std::uint16_t ground) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (c.getPixel(x, y) != Rgb565ToColorref(ground)) return false;
        }
    }
    return true;
}

TEST(OsselWideReadouts, AnyReadingIsDrawnInItsFieldAndLeavesNothingWhenItShrinks) {
    // The Complex screen writes "Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    for (const WideReadout& r : kReadouts) {
        std::vector<Reading> steady = WideReadings(r);
        steady.insert(steady.end(), std::begin(kUsualReadings), std::end(kUsualReadings));
        for (const Reading& reading : steady) {
            SCOPED_TRACE(testing::Message() << r.name << " at " << reading.millivolts << " mV x " << reading.milliamps
                                            << " mA");
            const platform::Canvas drawn = Drawn(r, reading, reading);
            EXPECT_FALSE(OnlyGround(drawn, r.field, r.ground)) << "nothing drawn";
            EXPECT_TRUE(OnlyGround(drawn, r.past, r.ground)) << "ink past the field";
        }
        for (const Reading& wide : WideReadings(r)) {
            for (const Reading& usual : kUsualReadings) {
                SCOPED_TRACE(testing::Message() << r.name << " from " << wide.millivolts << " mV x " << wide.milliamps
                                                << " mA to " << usual.millivolts << " mV x " << usual.milliamps);
                EXPECT_EQ(testing_support::FrameDifference(Drawn(r, wide, usual), Drawn(r, usual, usual)), "");
            }
        }
    }
}

}  // namespace
