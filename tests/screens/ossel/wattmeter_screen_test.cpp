#include "screens/ossel/wattmeter_screen.h"

#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "tests/screens/ossel/ossel_fixture.h"
#include "tests/support/colour_search.h"

namespace {

using ossel_test::Beeps;
using ossel_test::Harness;
using testing_support::kSecondTick;

constexpr platform::COLORREF kCounterInk = 0xF8FC00;  // 0x07FF

TEST(OsselWattMeter, CounterRowsFillOnTheFirstSecondAndResetOneOutputAtATime) {
    Harness h;
    g_MainSeconds = 100;
    g_QcSeconds = 200;
    g_PdSeconds = 300;
    h.at(1).snapshot().key(KEY_F4);
    h.at(2).ticks(kSecondTick);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(OsselWattMeterScreen), 0);
    EXPECT_EQ(g_MainSeconds, 100u);
    EXPECT_EQ(g_QcSeconds, 0u);
    EXPECT_EQ(g_PdSeconds, 300u);
    EXPECT_EQ(h.tone().tones(), Beeps({100}));
    ASSERT_EQ(h.snapshots().size(), 2u);
    EXPECT_FALSE(testing_support::ShowsColourIn(h.snapshots()[0], 132, 78, 330, 16, kCounterInk)) << "blank at first";
    EXPECT_TRUE(testing_support::ShowsColourIn(h.snapshots()[1], 132, 78, 330, 16, kCounterInk));
}

TEST(OsselWattMeter, KnobsEditWithoutABeepAndEachPushTogglesTheOtherLock) {
    Harness h;
    g_SetVoltage = 5000;
    g_KnobLock = 0;
    g_UpperKnobLock = 0;
    h.at(1).key(KEY_KNOB2_RIGHT);
    h.at(2).key(KEY_KNOB1_PUSH);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(OsselWattMeterScreen), 0);
    EXPECT_EQ(g_SetVoltage, 5100);
    EXPECT_EQ(g_KnobLock, 1);
    EXPECT_EQ(g_UpperKnobLock, 0);
    EXPECT_EQ(h.tone().tones(), Beeps({200}));
}

}  // namespace
