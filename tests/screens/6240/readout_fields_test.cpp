/*
 * Checks the readout formatter on values at the edges of its fields, then draws whole screens and
 * compares frames. FrameAfter plays a list of states through one run and returns the last picture,
 * so a screen can be compared with its own fresh draw after a faulty reading, or at two set points
 * that should look alike.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/6240/charger_screen.h"
#include "screens/6240/digits_screen.h"
#include "screens/6240/meter_screen.h"
#include "screens/6240/readout_fields.h"
#include "screens/6240/wattmeter_screen.h"
#include "tests/screens/6240/set_point_screen_fixture.h"
#include "tests/support/frame_difference.h"
#include "tests/support/screen_harness.h"

namespace {

using set_point_screen_test::Harness;
using supply6240::FormatReadout;
using supply6240::kReadoutTextSize;
using supply6240::ReadoutFormat;
using testing_support::FrameDifference;
using testing_support::kTick200ms;
using testing_support::kTick500ms;

TEST(Supply6240ReadoutFields, ATextKeepsToTheDigitsOfItsField) {
    struct Case {
        std::uint32_t value;
        ReadoutFormat format;
        const char* unit;
        const char* text;
    };
    // The digit count stays while the decimal point moves: 999949 rounds to 999.9, but 999950
    // rounds to 1000 and loses its decimals. 9999499 still rounds to 9999; a value too large for
    // the field shows nines instead of growing a digit. A null unit appends nothing.
    const Case cases[] = {
        {12340, ReadoutFormat::kMilli4, "W", "12.34W"},
        {99994, ReadoutFormat::kMilli4, "W", "99.99W"},
        {99996, ReadoutFormat::kMilli4, "W", "100.0W"},   // rounds up into the next decade
        {999949, ReadoutFormat::kMilli4, "W", "999.9W"},
        {999950, ReadoutFormat::kMilli4, "W", "1000W"},
        {1234567, ReadoutFormat::kMilli4, nullptr, "1235"},
        {9999499, ReadoutFormat::kMilli4, "W", "9999W"},
        {0xFFFFFFFEu, ReadoutFormat::kMilli4, "W", "9999W"},  // past the field: all nines
        {12345, ReadoutFormat::kTenThousandths5, "A", "1.2345A"},
        {999996, ReadoutFormat::kTenThousandths5, "A", "100.00A"},
        {0xFFFFFFFFu, ReadoutFormat::kTenThousandths5, "A", "99999A"},
        {9994, ReadoutFormat::kMilli3, "V", "9.99V"},
        {9996, ReadoutFormat::kMilli3, "V", "10.0V"},
        {65535, ReadoutFormat::kMilli3, "V", "65.5V"},
        {9949, ReadoutFormat::kMilli3Short, "A", "9.9A"},
        {9960, ReadoutFormat::kMilli3Short, "A", " 10A"},  // padded as FormatMilli3Short pads 10 A
        {10000, ReadoutFormat::kMilli3Short, "A", " 10A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        char text[kReadoutTextSize];
        FormatReadout(text, sizeof text, c.value, c.format, c.unit);
        EXPECT_STREQ(text, c.text);
    }
}

// The right and bottom edges are outside: x 80 with width 244 holds 80 to 323.
struct Box {
    int x, y, w, h;
    bool holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// A reading a screen shows in its readouts, normal and past the range of its fields.
struct Case {
    const char* what;
    SCREEN_FUNC screen;
    void (*normal)();
    void (*faulty)();
    Box readouts;  // all that the faulty reading may change
};

// The charger screen keeps state between runs; its reset makes each start as a first visit, so
// frames from separate runs can be compared.
const testing_support::ScreenStateReset kChargerReset(Supply6240ResetChargerScreen);

constexpr unsigned kReadoutTicks = kTick200ms | kTick500ms;

// The state runs last so that it can override these defaults, as SetPointsAt does with both set
// points. Channel 2 puts the charger screen on PD#2, the port whose readings PortFaulty changes.
void Apply(void (*state)()) {
    g_SetVoltage = 12000;
    g_SetCurrent = 2000;
    g_ChargerChannel = 2;
    state();
}

// The panel after the readings of `states` came one after the other, each for a few passes.
platform::Canvas FrameAfter(SCREEN_FUNC screen, std::initializer_list<void (*)()> states) {
    Harness h;
    int pass = 1;
    for (void (*state)() : states) {
        // States start three passes apart: with two, they come at passes 1 and 4 and the snapshot
        // at 7. The readings are written before the ticks that make the screen take them up.
        h.at(pass).then([state] { Apply(state); }).ticks(kReadoutTicks);
        pass += 3;
    }
    h.at(pass).snapshot().stopRun();
    // The first state is also in place before the run, so the first draw shows it; the list must
    // therefore not be empty.
    Apply(*states.begin());
    EXPECT_EQ(h.run(screen), 0);
    return h.snapshots().at(0);
}

void MainNormal() {
    g_MeasVoltage = 12000;
    g_MeasCurrent = 15000;
}
// 30 V at 40 A makes 1200 W, as the main current counts in 0.1 mA.
void MainPast999W() {
    g_MeasVoltage = 30000;
    g_MeasCurrent = 400000;
}
void MainFaultyCurrent() {
    g_MeasVoltage = 30000;
    g_MeasCurrent = 0xFFFFFFFF;
}
void PortNormal() {
    MainNormal();
    g_Pd2Voltage = 5000;
    g_Pd2Current = 1000;
}
// Only the port differs from PortNormal, so the main readings cannot account for a difference. The
// power comes to about 4295 W.
void PortFaulty() {
    MainNormal();
    g_Pd2Voltage = 0xFFFF;
    g_Pd2Current = 0xFFFF;
}

// A power (or current) past its field stays inside it and leaves nothing when it falls back.
TEST(Supply6240ReadoutFields, AReadingPastItsFieldStaysInItAndLeavesNothingBehind) {
    const Case cases[] = {
        {"Meter, main power past 999.99 W", Supply6240MeterScreen, MainNormal, MainPast999W, {80, 172, 244, 58}},
        {"Meter, a faulty main current", Supply6240MeterScreen, MainNormal, MainFaultyCurrent, {80, 172, 244, 58}},
        {"Meter, PD#2 power", Supply6240MeterScreen, PortNormal, PortFaulty, {348, 226, 120, 64}},
        {"Digits, main power past 999.99 W", Supply6240DigitsScreen, MainNormal, MainPast999W, {100, 50, 172, 163}},
        {"Digits, a faulty main current", Supply6240DigitsScreen, MainNormal, MainFaultyCurrent, {100, 50, 172, 163}},
        {"Digits, PD#2 power", Supply6240DigitsScreen, PortNormal, PortFaulty, {345, 208, 122, 60}},
        {"WattMeter, main power past 999.99 W", Supply6240WattMeterScreen, MainNormal, MainPast999W,
         {132, 28, 338, 23}},
        {"WattMeter, a faulty main current", Supply6240WattMeterScreen, MainNormal, MainFaultyCurrent,
         {132, 28, 338, 23}},
        {"WattMeter, PD#2 power", Supply6240WattMeterScreen, PortNormal, PortFaulty, {0, 226, 480, 66}},
        {"QC/PD on PD#2, its power", Supply6240ChargerScreen, PortNormal, PortFaulty, {360, 108, 88, 186}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Canvas fresh = FrameAfter(c.screen, {c.normal});
        const platform::Canvas past = FrameAfter(c.screen, {c.normal, c.faulty});
        // While the reading is faulty, only its readouts may differ. Once it is normal again
        // nothing is excused, so a digit left behind anywhere fails.
        EXPECT_EQ(FrameDifference(past, fresh, [&c](int x, int y) { return c.readouts.holds(x, y); }), "");
        EXPECT_EQ(FrameDifference(FrameAfter(c.screen, {c.normal, c.faulty, c.normal}), fresh), "");
    }
}

// The same number serves as mV and mA, so voltages and currents meet the rounding edge together.
void SetPointsAt(std::uint16_t value) {
    MainNormal();
    g_SetVoltage = value;
    g_SetCurrent = value;
    g_ProtectVoltage = value;
    g_MemoryVolt[2] = value;
    g_MemoryCurr[2] = value;
}

// 9.996 V rounds to 10.0 V, as 10 V itself shows: set points, the protection voltage and the
// memories keep to their places.
TEST(Supply6240ReadoutFields, ASetPointRoundingUpToTheNextDecadeShowsAsTheDecade) {
    for (SCREEN_FUNC screen : {Supply6240MeterScreen, Supply6240DigitsScreen}) {
        const platform::Canvas rounded = FrameAfter(screen, {[] { SetPointsAt(9996); }});
        const platform::Canvas decade = FrameAfter(screen, {[] { SetPointsAt(10000); }});
        EXPECT_EQ(FrameDifference(rounded, decade), "");
    }
}

}  // namespace
