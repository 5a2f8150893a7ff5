// Every Ossel readout of a measured current, at a reading of each unit's range (under 1 mA,
// tens of mA, amperes): the unit's ink stands in its cell, the columns just past the text
// keep the background, and a readout changed from another range draws what a steady one does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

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

struct CurrentReadout {
    const char* name;
    SCREEN_FUNC screen;
    void (*show)(std::uint32_t milliamps);
    Rect text;  // the readout's whole text, unit included
    Rect unit;  // where the unit's ink stands
    std::uint16_t background;
};

void MainCurrent(std::uint32_t mA) { g_MeasCurrent = mA; }
void QcCurrent(std::uint32_t mA) { g_QcCurrent = static_cast<std::uint16_t>(mA); }
void PdCurrent(std::uint32_t mA) { g_PdCurrent = static_cast<std::uint16_t>(mA); }

// Widths from the fonts' advances: "1.523A" in 20 x 29 digits is 4 x 20 + 12 + 14.
const CurrentReadout kReadouts[] = {
    {"complex main", OsselComplexScreen, MainCurrent, {368, 56, 106, 29}, {460, 56, 14, 29}, 0xA5FC},
    {"complex qc", OsselComplexScreen, QcCurrent, {434, 100, 36, 12}, {464, 100, 6, 12}, 0xA5FC},
    {"complex pd", OsselComplexScreen, PdCurrent, {434, 124, 36, 12}, {464, 124, 6, 12}, 0xA5FC},
    {"digits main", OsselDigitsScreen, MainCurrent, {100, 110, 136, 43}, {258, 120, 24, 45}, 0x0000},
    {"digits qc", OsselDigitsScreen, QcCurrent, {380, 105, 68, 16}, {436, 105, 12, 16}, 0x0000},
    {"digits pd", OsselDigitsScreen, PdCurrent, {380, 225, 68, 16}, {436, 225, 12, 16}, 0x0000},
    {"wattmeter main", OsselWattMeterScreen, MainCurrent, {252, 38, 88, 23}, {324, 38, 16, 23}, 0x0000},
    {"wattmeter qc", OsselWattMeterScreen, QcCurrent, {252, 130, 88, 23}, {324, 130, 16, 23}, 0x0000},
    {"wattmeter pd", OsselWattMeterScreen, PdCurrent, {252, 222, 88, 23}, {324, 222, 16, 23}, 0x0000},
    {"shorter", OsselShorterScreen, MainCurrent, {220, 158, 148, 30}, {344, 158, 24, 30}, 0xFFFF},
    {"wave", OsselWaveScreen, MainCurrent, {320, 282, 52, 17}, {364, 282, 8, 17}, 0x2104},
    {"qc charger", OsselQcScreen, QcCurrent, {360, 108, 88, 23}, {432, 108, 16, 23}, 0xFFFF},
    {"pd charger", OsselPdScreen, PdCurrent, {360, 108, 88, 23}, {432, 108, 16, 23}, 0xFFFF},
};

// Under 1 mA, tens of mA, amperes.
constexpr std::array<std::uint32_t, 3> kRanges = {0, 95, 1523};
constexpr int kColumnsPast = 4;

// The readout at `mA`, drawn on a 500 ms tick after one that drew `from` (or `mA`).
platform::Canvas Drawn(const CurrentReadout& r, std::uint32_t mA, std::optional<std::uint32_t> from) {
    constexpr unsigned kReadoutTicks = kTick200ms | kTick500ms;
    Harness h;
    g_SetCurrent = 5000;  // apart from every reading, so the readouts show the measured one
    r.show(from.value_or(mA));
    h.at(1).ticks(kReadoutTicks);
    h.at(2).ticks(kReadoutTicks).then([&r, mA] { r.show(mA); });
    h.at(3).snapshot().stopRun();
    h.run(r.screen);
    return h.snapshots().at(0);
}

bool OnlyBackground(const platform::Canvas& c, const Rect& r, std::uint16_t background) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (c.getPixel(x, y) != Rgb565ToColorref(background)) return false;
        }
    }
    return true;
}

bool SameIn(const platform::Canvas& a, const platform::Canvas& b, const Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
        }
    }
    return true;
}

TEST(OsselCurrentReadouts, TheUnitStandsOnceInItsCellSteadyAndAfterAChangeOfRange) {
    // The Complex screen writes "Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    for (const CurrentReadout& r : kReadouts) {
        const Rect past{r.text.x + r.text.w, r.text.y, kColumnsPast, r.text.h};
        const Rect area{r.text.x, r.text.y, r.text.w + kColumnsPast, r.text.h};
        for (const std::uint32_t mA : kRanges) {
            SCOPED_TRACE(testing::Message() << r.name << " at " << mA << " mA");
            const platform::Canvas steady = Drawn(r, mA, std::nullopt);
            EXPECT_FALSE(OnlyBackground(steady, r.unit, r.background)) << "the unit's ink";
            EXPECT_TRUE(OnlyBackground(steady, past, r.background)) << "ink past the text";
            for (const std::uint32_t from : kRanges) {
                if (from == mA) continue;
                const platform::Canvas changed = Drawn(r, mA, from);
                EXPECT_FALSE(OnlyBackground(changed, r.unit, r.background)) << "no unit after " << from << " mA";
                EXPECT_TRUE(OnlyBackground(changed, past, r.background)) << "ink past the text after " << from << " mA";
                EXPECT_TRUE(SameIn(changed, steady, area)) << "drawn otherwise after " << from << " mA";
            }
        }
    }
}

}  // namespace
