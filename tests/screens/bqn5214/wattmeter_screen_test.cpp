/*
 * Drives the WattMeter screen with scripted keys and ticks, then checks the shared settings and
 * counters, the beeps and the pixels. Keys act on the shared values, while the readouts are
 * brought up to date by the 500 ms tick and the counters by the one second tick, so a test that
 * looks at the panel gives the matching tick a pass before its snapshot. Expected pictures come
 * mostly from other runs of the same screen rather than from stored images.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lcd/display_cache.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/wattmeter_layout.h"
#include "screens/bqn5214/wattmeter_screen.h"
#include "screens/common/key_codes.h"
#include "screens/common/wattmeter_counters.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214_test;
using testing_support::kSecondTick;
using testing_support::kTick200ms;
using testing_support::kTick500ms;
namespace wattmeter = bqn5214::wattmeter;

struct WattMeterHarness : Harness {
    WattMeterHarness() {
        g_SetVoltage = 5000;
        g_SetCurrent = 1000;
        g_OutputOn = 1;
        g_MainSeconds = 0;
        g_MainCharge = 0;
        g_MainEnergy = 0;
        g_QcCharge = 0;
        g_QcEnergy = 0;
        g_QcSeconds = 0;
    }
};

TEST(BQN5214WattMeterKeys, SetPointStepsStopAtThe180WattBoundAndThenRefuse) {
    struct Case {
        const char* what;
        std::uint16_t voltage;
        std::uint16_t current;
        std::uint8_t key;
        std::uint16_t voltageAfter;
        std::uint16_t currentAfter;
    };
    // Each key is pressed twice, so the second press shows whether the bound holds. 180 W at 7200
    // mA is 25 V: from 24950 mV a full 100 mV step would pass it, so the voltage lands on 25000
    // and the next press is refused. Going down, a step that would pass the lower limit is refused
    // whole, so 50 mV stays 50 and is not cut to 0.
    const Case cases[] = {
        {"6000 mA lets the voltage reach 30 V", 29900, 6000, KEY_KNOB1_RIGHT, 30000, 6000},
        {"7200 mA stops the voltage at 25 V", 24950, 7200, KEY_KNOB1_RIGHT, 25000, 7200},
        {"12 V stops the current at 15 A", 12000, 14950, KEY_KNOB2_RIGHT, 12000, 15000},
        {"0 mA lets the voltage go only to 100 mV", 0, 0, KEY_KNOB1_RIGHT, 100, 0},
        {"0 V lets the current reach 25 A", 0, 24950, KEY_KNOB2_RIGHT, 0, 25000},
        {"the voltage stops at 0", 50, 1000, KEY_KNOB1_LEFT, 50, 1000},
        {"the current stops at 100", 5000, 100, KEY_KNOB2_LEFT, 5000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WattMeterHarness h;
        g_SetVoltage = c.voltage;
        g_SetCurrent = c.current;
        h.at(1).key(c.key);
        h.at(2).key(c.key);
        h.at(3).stopRun();
        EXPECT_EQ(h.run(BQN5214WattMeterScreen), 0);
        EXPECT_EQ(g_SetVoltage, c.voltageAfter);
        EXPECT_EQ(g_SetCurrent, c.currentAfter);
        const bool stepped = c.voltageAfter != c.voltage || c.currentAfter != c.current;
        // A step makes no sound; every press at the bound beeps 200 ms.
        EXPECT_EQ(h.tone().tones(), Beeps(stepped ? std::vector<std::uint32_t>{200} : std::vector<std::uint32_t>{200, 200}));
    }
}

TEST(BQN5214WattMeterKeys, EachResetKeyClearsItsRowsCounters) {
    // F4 is the counterexample: it must leave both counters alone and make no sound, while the
    // other two keys each clear one counter and leave the other.
    const std::uint8_t keys[] = {KEY_F1, KEY_F2_HOLD, KEY_F4};
    for (const std::uint8_t key : keys) {
        SCOPED_TRACE(int{key});
        WattMeterHarness h;
        g_MainCharge = 7200;
        g_QcSeconds = 90;
        h.at(1).key(key);
        h.at(2).stopRun();
        h.run(BQN5214WattMeterScreen);
        EXPECT_EQ(g_MainCharge, key == KEY_F1 ? 0u : 7200u);
        EXPECT_EQ(g_QcSeconds, key == KEY_F2_HOLD ? 0u : 90u);
        EXPECT_EQ(h.tone().tones(), Beeps(key == KEY_F4 ? std::vector<std::uint32_t>{} : std::vector<std::uint32_t>{100}));
    }
}

TEST(BQN5214WattMeterCounters, ChargeAndEnergyOverflowToH) {
    // The length limit includes the unit: "99999mAH" is exactly 8 characters, and 100000 would
    // need 9, so the overflow text replaces it. Totals are divided by 3600 and cut, not rounded,
    // which is why 3599 shows as 0.
    constexpr QuantityStyle kStyle{.numberFormat = "%u", .overflowText = "HHHHH", .maxLength = 8};
    EXPECT_EQ(std::string(QuantityText(99999u * 3600, "mAH", kStyle).data()), "99999mAH");
    EXPECT_EQ(std::string(QuantityText(100000u * 3600, "mAH", kStyle).data()), "HHHHH");
    EXPECT_EQ(std::string(QuantityText(3599, "mWH", kStyle).data()), "0mWH");
}

// The counters row `row` after one second tick.
platform::Canvas CountersFrame(int row, std::uint32_t seconds, std::uint32_t charge) {
    WattMeterHarness h;
    platform::SharedValue<std::uint32_t>* const counters[3][2] = {
        {&g_MainSeconds, &g_MainCharge}, {&g_QcSeconds, &g_QcCharge}, {&g_Pd1Seconds, &g_Pd1Charge}};
    // The harness does not reset the Pd1 counters, so all three pairs are zeroed here before the
    // chosen row gets its values.
    for (auto& pair : counters) {
        *pair[0] = 0;
        *pair[1] = 0;
    }
    *counters[row][0] = seconds;
    *counters[row][1] = charge;
    h.at(1).ticks(kSecondTick);
    h.at(2).snapshot().stopRun();
    h.run(BQN5214WattMeterScreen);
    return h.snapshots().at(0);
}

// From 10,000 hours the run time would run into the charge cell: it shows "HHHHH" there, as a
// charge too long for its cell does, and never less than the run time before it.
TEST(BQN5214WattMeterCounters, ARunTimeTooLongForItsCellShowsH) {
    constexpr std::uint32_t kHours = 3600;
    constexpr std::uint32_t kOverflowingCharge = 100000 * kHours;
    struct Case {
        std::uint32_t seconds;
        bool overflows;
    };
    // 10000 hours are 36,000,000 s; one second less must still be shown as a time. The largest
    // 32-bit value, over a million hours, checks the far end.
    const Case cases[] = {{10000 * kHours - 1, false}, {10000 * kHours, true}, {0xFFFFFFFF, true}};
    for (int row = 0; row < wattmeter::kRowCount; ++row) {
        const int y = wattmeter::kCounterY[row];
        const platform::Canvas overflowingCharge = CountersFrame(row, 0, kOverflowingCharge);
        const platform::Canvas idle = CountersFrame(row, 0, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", " << c.seconds << " s");
            const platform::Canvas shown = CountersFrame(row, c.seconds, 0);
            // From the charge cell to the panel's right edge the row must match the idle one, so
            // no part of the run time may spill over, whether it overflows or not.
            EXPECT_EQ(DifferingPixels(shown, idle, wattmeter::kCurrentX, y, kPanelWidth - wattmeter::kCurrentX, 16), 0);
            // Compares the run time cell with the charge cell of the overflowing frame, pixel by
            // pixel at the same offsets. Zero differences mean the same "HHHHH" is shown, and the
            // time that still fits must differ somewhere.
            int unlikeTheChargesH = 0;
            for (int dy = 0; dy < 16; ++dy) {
                for (int dx = 0; dx < 120; ++dx) {
                    unlikeTheChargesH += shown.getPixel(wattmeter::kVoltageX + dx, y + dy) !=
                                         overflowingCharge.getPixel(wattmeter::kCurrentX + dx, y + dy);
                }
            }
            EXPECT_EQ(unlikeTheChargesH == 0, c.overflows) << unlikeTheChargesH;
        }
    }
}

// Counters far apart in length: after the reset the row must look as it does from zero.
TEST(BQN5214WattMeterCounters, AResetLeavesNothingOfTheLongerTexts) {
    platform::Canvas reset;
    {
        // The inner block ends this harness before the comparison run builds its own. The first
        // tick draws the long texts, F1 clears the counters, and the second tick draws the short
        // texts over them.
        WattMeterHarness h;
        g_MainSeconds = 100u * 3600;
        g_MainCharge = 99999u * 3600;
        g_MainEnergy = 100000u * 3600;
        h.at(1).ticks(kSecondTick);
        h.at(2).key(KEY_F1);
        h.at(3).ticks(kSecondTick);
        h.at(4).snapshot().stopRun();
        h.run(BQN5214WattMeterScreen);
        reset = h.snapshots().at(0);
    }
    WattMeterHarness h;
    h.at(1).ticks(kSecondTick);
    h.at(2).snapshot().stopRun();
    h.run(BQN5214WattMeterScreen);
    EXPECT_EQ(DifferingPixels(reset, h.snapshots().at(0), 0, 78, kPanelWidth, 16), 0);
}

// While a knob edit runs the set value is shown in red; when it ends the measured value
// comes back.
TEST(BQN5214WattMeterReadouts, AKnobTurnShowsTheSetVoltageUntilItsCountdownEnds) {
    WattMeterHarness h;
    g_MeasVoltage = 3300;
    g_SetVoltage = 5000;
    g_SetCurrent = 1000;
    h.at(1).key(KEY_KNOB1_RIGHT);
    h.at(2).ticks(kTick500ms);
    h.at(3).snapshot();
    int pass = 4;
    // Twenty ticks of 200 ms make 4 s, enough for the edit to end. The 500 ms tick after them
    // draws the measured value again, in white.
    for (int tick = 0; tick < 20; ++tick) h.at(pass++).ticks(kTick200ms);
    h.at(pass++).ticks(kTick500ms);
    h.at(pass).snapshot().stopRun();
    h.run(BQN5214WattMeterScreen);
    EXPECT_GT(CountColour(h.snapshots().at(0), 132, 38, 110, 23, 0xF800), 0);
    EXPECT_EQ(CountColour(h.snapshots().at(1), 132, 38, 110, 23, 0xF800), 0);
    EXPECT_GT(CountColour(h.snapshots().at(1), 132, 38, 110, 23, 0xFFFF), 0);
    EXPECT_EQ(g_SetVoltage, 5100);
}

TEST(BQN5214WattMeterReadouts, APortMarkTurnsRedWhenItsPortDrawsCurrent) {
    WattMeterHarness h;
    g_QcCurrent = 50;
    // The first snapshot is taken at exactly 50 mA, before the change, so the pair pins the
    // threshold: 50 leaves the mark as it is and 51 turns it red.
    h.at(1).snapshot().then([] { g_QcCurrent = 51; }).ticks(kTick500ms);
    h.at(2).snapshot().stopRun();
    h.run(BQN5214WattMeterScreen);
    EXPECT_EQ(CountReddish(h.snapshots().at(0), 16, 124, 48, 18), 0);
    EXPECT_GT(CountReddish(h.snapshots().at(1), 16, 124, 48, 18), 0);
}

TEST(BQN5214WattMeterReadouts, PowerIsWorkedOutInSixtyFourBits) {
    WattMeterHarness h;
    g_MeasVoltage = 30000;
    g_MeasCurrent = 4000000000u;
    h.at(1).ticks(kTick500ms);
    h.at(2).stopRun();
    h.run(BQN5214WattMeterScreen);
    // 30000 mV x 4,000,000,000 mA is 1.2 x 10^11 mW, far beyond 32 bits. The result must be
    // capped, not wrapped, and the cap stays one below all ones, the value an emptied slot holds.
    EXPECT_EQ(g_MeasPower, 0xFFFFFFFEu);
}

}  // namespace
