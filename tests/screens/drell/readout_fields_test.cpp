// Every Drell readout that can grow past its field's digits (powers, the WattMeter's run time)
// keeps its widest value inside the field, and a later small value leaves nothing of it.
#include <gtest/gtest.h>

#include <functional>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/drell/charger_test_layout.h"
#include "screens/drell/charger_test_screen.h"
#include "screens/drell/digital_screen.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/needle_meter_screen.h"
#include "screens/drell/needle_wave_screen.h"
#include "screens/drell/wattmeter_screen.h"
#include "tests/screens/drell/drell_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using drell_test::Harness;
using drell_test::SameRegion;
using Readings = std::function<void()>;

struct Rect {
    int x, y, w, h;
};

// One readout on one screen. The two writers run later, inside Shown, and the two rectangles say
// where the resulting panels must agree.
struct FieldCase {
    const char* what;
    SCREEN_FUNC screen;
    Readings wide;
    Readings small;
    Rect field;   // the readout's widest text
    Rect beyond;  // beside it: its unit and the next field, which no value may touch
};

// The writer captures by value because it runs only when Shown calls it, after these arguments
// have gone out of scope.
Readings MainOutput(std::uint16_t millivolts, std::uint32_t microamps) {
    return [=] {
        g_MeasVoltage = millivolts;
        g_MeasCurrent = microamps;
    };
}

Readings QcPort(std::uint16_t millivolts, std::uint16_t milliamps) {
    return [=] {
        g_QcVoltage = millivolts;
        g_QcCurrent = milliamps;
    };
}

Readings QcRunTime(std::uint32_t seconds) {
    return [=] { g_QcSeconds = seconds; };
}

// 999.99 W rounds to 1000; a faulty reading is as large as the readings go.
const Readings kPowerRoundingUp = MainOutput(30000, 33333400);
// 65535 mV times 4294967 whole mA is about 281470 W, and the product before scaling needs more
// than 32 bits.
const Readings kPowerFaulty = MainOutput(0xFFFF, 0xFFFFFFFF);
// 12000 mV at 500 mA is 6 W, far fewer digits than the wide values, so anything they leave behind
// shows up.
const Readings kPowerSmall = MainOutput(12000, 500000);
// 20000 mV at 49999 mA is 999.98 W, which also rounds up to 1000 when shown with four digits.
const Readings kPortRoundingUp = QcPort(20000, 49999);
// 65535 times 65535 is 4294836225, which just fits in 32 bits and comes to about 4295 W.
const Readings kPortFaulty = QcPort(0xFFFF, 0xFFFF);
const Readings kPortSmall = QcPort(5000, 1000);

// The table must follow the readings it copies, since these objects are built in order of
// declaration. In each row the second rectangle starts at the column where the first ends, as in
// 635 + 124 = 759. Of the run times, 360000 s is 100 hours, 35999999 s is 9999:59:59, and one
// second more needs a fifth hour digit.
const FieldCase kCases[] = {
    {"Needle/Wave power rounding up", DrellNeedleWaveScreen, kPowerRoundingUp, kPowerSmall, {635, 120, 124, 30},
     {759, 114, 34, 42}},
    {"Needle/Wave power faulty", DrellNeedleWaveScreen, kPowerFaulty, kPowerSmall, {635, 120, 124, 30},
     {759, 114, 34, 42}},
    {"Digital power rounding up", DrellDigitalScreen, kPowerRoundingUp, kPowerSmall, {464, 248, 258, 59},
     {722, 248, 46, 59}},
    {"Digital power faulty", DrellDigitalScreen, kPowerFaulty, kPowerSmall, {464, 248, 258, 59}, {722, 248, 46, 59}},
    {"NeedleMeter power faulty", DrellNeedleMeterScreen, kPowerFaulty, kPowerSmall, {576, 388, 172, 45},
     {748, 386, 36, 47}},
    {"WattMeter power rounding up", DrellWattMeterScreen, kPowerRoundingUp, kPowerSmall, {432, 132, 124, 30},
     {556, 132, 30, 30}},
    {"WattMeter power faulty", DrellWattMeterScreen, kPowerFaulty, kPowerSmall, {432, 132, 124, 30},
     {556, 132, 30, 30}},
    {"Needle/Wave QC power rounding up", DrellNeedleWaveScreen, kPortRoundingUp, kPortSmall, {718, 230, 68, 16},
     {786, 230, 6, 16}},
    {"Digital QC power faulty", DrellDigitalScreen, kPortFaulty, kPortSmall, {86, 404, 68, 16}, {154, 404, 70, 16}},
    {"NeedleMeter QC power faulty", DrellNeedleMeterScreen, kPortFaulty, kPortSmall, {726, 54, 68, 16},
     {794, 54, 4, 16}},
    {"WattMeter QC power faulty", DrellWattMeterScreen, kPortFaulty, kPortSmall, {692, 194, 88, 23},
     {780, 194, 16, 23}},
    {"QC/PD Test power faulty", DrellChargerTestScreen, kPortFaulty, kPortSmall, {520, 406, 106, 29},
     {626, 406, 54, 29}},
    {"WattMeter run time past 100 hours", DrellWattMeterScreen, QcRunTime(360000), QcRunTime(0), {282, 224, 188, 29},
     {470, 224, 144, 29}},
    {"WattMeter run time at its widest", DrellWattMeterScreen, QcRunTime(35999999), QcRunTime(0), {282, 224, 188, 29},
     {470, 224, 144, 29}},
    {"WattMeter run time overflowing", DrellWattMeterScreen, QcRunTime(36000000), QcRunTime(0), {282, 224, 188, 29},
     {470, 224, 144, 29}},
    {"WattMeter run time faulty", DrellWattMeterScreen, QcRunTime(0xFFFFFFFF), QcRunTime(0), {282, 224, 188, 29},
     {470, 224, 144, 29}},
};

// The panel after the screen showed `first`, then `then`.
platform::Canvas Shown(SCREEN_FUNC screen, const Readings& first, const Readings& then) {
    Harness h;
    // Port 0 is QC, the port whose readings the table writes, so the QC/PD Test screen has to be
    // showing it.
    g_DrellState.chargerPort = 0;
    // Written before run, so that the entry draw and the first tick both work from these values.
    first();
    // Both flags are raised so that a readout refreshed on either one is redrawn in this pass.
    h.at(1).ticks(testing_support::kTick500ms | testing_support::kSecondTick);
    // The new readings are in place before this tick, so they are drawn over whatever the first
    // ones left on the panel.
    h.at(2).then(then).ticks(testing_support::kTick500ms | testing_support::kSecondTick);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(screen), 0);
    // Returned by value, because the Harness that holds the snapshot ends with this function.
    return h.snapshots().at(0);
}

bool Same(const platform::Canvas& a, const platform::Canvas& b, const Rect& r) {
    return SameRegion(a, b, r.x, r.y, r.w, r.h);
}

TEST(DrellReadoutFields, TheWidestValueStaysInItsFieldAndLeavesNothingBehind) {
    // The NeedleMeter and QC/PD Test screens write "MV_Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    // Declared after scratch and therefore destroyed before it, so the current folder is switched
    // back before the temporary one goes.
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    for (const FieldCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The reference also runs both passes, so it differs from the other panels only in the
        // readings shown.
        const platform::Canvas small = Shown(c.screen, c.small, c.small);
        // With the wide value still on show, the area beside the field must already match the
        // reference.
        EXPECT_TRUE(Same(Shown(c.screen, c.wide, c.wide), small, c.beyond)) << "beside the field";
        // The wide value is drawn first and the small one over it; a digit that was not erased
        // makes the field differ from the reference.
        const platform::Canvas after = Shown(c.screen, c.wide, c.small);
        EXPECT_TRUE(Same(after, small, c.field)) << "in the field";
        EXPECT_TRUE(Same(after, small, c.beyond)) << "beside the field, afterwards";
    }
    // The port globals outlive the Harness objects, so they go back to zero for the tests that run
    // after this one.
    QcPort(0, 0)();
    QcRunTime(0)();
}

}  // namespace
