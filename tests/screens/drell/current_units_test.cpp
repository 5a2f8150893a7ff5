// Every Drell screen that shows the measured current, at each of its units, entered steady and
// after a change from each other unit: the unit's ink stands whole at its place and only there,
// and nothing of an earlier unit is left beside it.
#include <gtest/gtest.h>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/colour.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/drell/digital_layout.h"
#include "screens/drell/digital_screen.h"
#include "screens/drell/digits.h"
#include "screens/drell/needle_meter_layout.h"
#include "screens/drell/needle_meter_screen.h"
#include "screens/drell/needle_wave_layout.h"
#include "screens/drell/needle_wave_screen.h"
#include "screens/drell/wattmeter_layout.h"
#include "screens/drell/wattmeter_screen.h"
#include "screens/drell/wave_osc_layout.h"
#include "screens/drell/wave_osc_screen.h"
#include "tests/screens/drell/drell_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using drell_test::Harness;
using drell_test::SameRegion;
using drell_test::ShowsInk;
using testing_support::kTick500ms;

enum Unit { kMicro, kMilli, kAmps };

struct Reading {
    std::uint32_t microamps;
    std::uint8_t mode;  // g_DrellCurrentMode: 1 shows a current below 1 mA in uA
};

// The widest text of each unit: "850", "13.17", "0.1317".
constexpr Reading kReadings[] = {{850, 1}, {13170, 0}, {131700, 0}};

struct Span {
    int x;
    int end;  // exclusive
};

struct CurrentPlace {
    const char* screen;
    SCREEN_FUNC run;
    void (*layout)();
    int x;  // the readout's columns, from the left of its value box
    int end;  // to the right of everything it draws
    int y;    // its rows
    int h;
    Span unit[3];                 // the columns of each unit's ink
    int unitY;                    // and its rows
    int unitH;
    int valueEnd[3];              // where each unit's widest value ends
    COLORREF unitColour;
    COLORREF background;
    void (*drawUnit)(Unit unit);  // the unit alone at its place
};

// A unit written in the value's font: "uA" and "mA" at x, "A" at ampsX.
void TextUnit(DrellDigits font, std::uint16_t x, std::uint16_t ampsX, std::uint16_t y, Unit unit,
              COLORREF background) {
    const char* texts[] = {"uA", "mA", "A"};
    font(unit == kAmps ? ampsX : x, y, texts[unit], 0xFFFF00, background);
}

void PrefixImage(std::uint16_t x, std::uint16_t y, Unit unit, COLORREF background) {
    if (unit == kAmps) return;
    GfxAlphaIconRgb(x, y, unit == kMicro ? g_DrellUnitMicro : g_DrellUnitMilli, 0x00FFFF, background, 0);
}

const CurrentPlace kPlaces[] = {
    {"Needle/Wave", DrellNeedleWaveScreen, DrellNeedleWaveLayout, 609, 789, 66, 38,
     {{741, 789}, {741, 789}, {765, 789}}, 70, 30, {743, 733, 761}, 0xFFFF00, 0x201020,
     [](Unit u) { TextUnit(Gfx28x30DigitsRgb, 741, 765, 70, u, 0x201020); }},
    {"Digital", DrellDigitalScreen, DrellDigitalLayout, 404, 744, 148, 59,
     {{722, 744}, {722, 744}, {744, 744}}, 148, 30, {722, 716, 722}, 0x00FFFF, 0x400040,
     [](Unit u) { PrefixImage(722, 148, u, 0x400040); }},
    {"Wave OSC", DrellWaveScreen, DrellWaveLayout, 670, 794, 415, 22,
     {{762, 794}, {762, 794}, {778, 794}}, 415, 22, {762, 762, 778}, 0xFFFF00, 0x101010,
     [](Unit u) { TextUnit(Gfx20x22DigitsRgb, 762, 778, 415, u, 0x101010); }},
    {"NeedleMeter", DrellNeedleMeterScreen, DrellNeedleMeterLayout, 268, 506, 380, 53,
     {{484, 506}, {484, 506}, {506, 506}}, 386, 30, {456, 456, 492}, 0x00FFFF, 0x200020,
     [](Unit u) { PrefixImage(484, 386, u, 0x200020); }},
    {"WattMeter", DrellWattMeterScreen, DrellWattMeterLayout, 616, 796, 68, 38,
     {{748, 796}, {748, 796}, {772, 796}}, 72, 30, {750, 740, 768}, 0xFFFF00, 0x606080,
     [](Unit u) { TextUnit(Gfx28x30DigitsRgb, 748, 772, 72, u, 0x606080); }},
};

void Apply(const Reading& reading) {
    g_MeasCurrent = reading.microamps;
    g_DrellCurrentMode = reading.mode;
}

// The panel after the screen showed `first` and then `then`.
platform::Canvas Shown(const CurrentPlace& place, const Reading& first, const Reading& then) {
    Harness h;
    Apply(first);
    h.at(1).ticks(kTick500ms);
    h.at(2).then([&] { Apply(then); }).ticks(kTick500ms);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(place.run), 0);
    return h.snapshots().at(0);
}

platform::Canvas LayoutAlone(const CurrentPlace& place) {
    Harness h;
    place.layout();
    return h.canvas();
}

platform::Canvas UnitAlone(const CurrentPlace& place, Unit unit) {
    Harness h;
    LcdFillRgb(0, 0, 800, 480, place.background);
    place.drawUnit(unit);
    return h.canvas();
}

TEST(DrellCurrentUnits, EachUnitStandsOnceAtItsPlaceAndLeavesNothingBehind) {
    // The NeedleMeter screen writes "MV_Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    for (const CurrentPlace& place : kPlaces) {
        const platform::Canvas layout = LayoutAlone(place);
        for (Unit unit : {kMicro, kMilli, kAmps}) {
            SCOPED_TRACE(testing::Message() << place.screen << ", unit " << unit);
            const platform::Canvas steady = Shown(place, kReadings[unit], kReadings[unit]);
            const Span& at = place.unit[unit];
            const COLORREF ink = ColorrefAt565Precision(place.unitColour);
            if (at.end > at.x) {
                EXPECT_TRUE(ShowsInk(steady, at.x, place.unitY, at.end - at.x, place.unitH, ink));
                EXPECT_TRUE(
                    SameRegion(steady, UnitAlone(place, unit), at.x, place.unitY, at.end - at.x, place.unitH));
            }
            const int gap = place.valueEnd[unit];
            EXPECT_FALSE(ShowsInk(steady, gap, place.y, at.x - gap, place.h, ink)) << "between value and unit";
            EXPECT_TRUE(SameRegion(steady, layout, place.end, place.y, 3, place.h)) << "right of the readout";
            for (Unit before : {kMicro, kMilli, kAmps}) {
                if (before == unit) continue;
                SCOPED_TRACE(testing::Message() << "after unit " << before);
                const platform::Canvas changed = Shown(place, kReadings[before], kReadings[unit]);
                EXPECT_TRUE(SameRegion(changed, steady, place.x, place.y, place.end + 3 - place.x, place.h));
            }
        }
    }
}

// A current that rounds up to the end of its unit's range (99.997 mA, 9.999997 A) shows as the
// value it rounds to, in the next unit or format, and a later current leaves nothing of it.
TEST(DrellCurrentUnits, ACurrentRoundingToTheEndOfItsRangeShowsAsTheValueItRoundsTo) {
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    struct Band {
        Reading reading;
        Reading roundsTo;
    };
    constexpr Band kBands[] = {{{99997, 0}, {100000, 0}}, {{9999997, 0}, {10000000, 0}}};
    constexpr Reading kLater{50000, 0};
    for (const CurrentPlace& place : kPlaces) {
        const int w = place.end + 3 - place.x;
        const platform::Canvas later = Shown(place, kLater, kLater);
        for (const Band& band : kBands) {
            SCOPED_TRACE(testing::Message() << place.screen << ", " << band.reading.microamps << " uA");
            EXPECT_TRUE(SameRegion(Shown(place, band.reading, band.reading),
                                   Shown(place, band.roundsTo, band.roundsTo), place.x, place.y, w, place.h));
            EXPECT_TRUE(SameRegion(Shown(place, band.reading, kLater), later, place.x, place.y, w, place.h));
        }
    }
}

}  // namespace
