/*
 * Runs the hot-air set screen in a harness that hands it keys at chosen passes, then checks the
 * shared settings, the tones or the drawn pixels; the colour function is called directly. The
 * settings are globals, so a test writes the ones it depends on before the run. A run ends through
 * stopRun or the port's stop flag.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "platform/canvas.h"
#include "screens/hotair617/set_screen.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::ScreenHarness;

TEST(HotAir617SetScreenTest, TemperatureColourWarmsFromSixtyAndIsRedFrom128) {
    EXPECT_EQ(HotAir617SetTempColour(59), 0xFFFF);
    EXPECT_EQ(HotAir617SetTempColour(60), 0xB904);
    EXPECT_EQ(HotAir617SetTempColour(127), 0xF904);
    EXPECT_EQ(HotAir617SetTempColour(128), 0xF904);
}

TEST(HotAir617SetScreenTest, KeysStepWithinTheirLimitsAndBeepAtTheTemperatureEnds) {
    ScreenHarness h(g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320);
    g_HotAirSetTemp = 480;
    g_HotAirSetAir = 9;
    // F1 at the top stays at 480 and beeps; the first F4 takes the air from 9 to 10 and the second
    // leaves it there.
    h.at(1).keys({KEY_F1, KEY_F4, KEY_F4});
    h.at(4).then([] {
        EXPECT_EQ(g_HotAirSetTemp, 480);
        EXPECT_EQ(g_HotAirSetAir, 10);
        g_HotAirSetTemp = 80;
        g_HotAirSetAir = 0;
    }).keys({KEY_F2, KEY_F3, KEY_F1});
    h.at(7).stopRun();
    EXPECT_EQ(h.run(HotAir617SetScreen), 0);
    // F2 was held at 80 with the second beep, then F1 stepped up by 5; F3 at air 0 stayed silent,
    // which keeps the count at two.
    EXPECT_EQ(g_HotAirSetTemp, 85);
    EXPECT_EQ(g_HotAirSetAir, 0);
    EXPECT_EQ(h.tone().tones().size(), 2u);
}

TEST(HotAir617SetScreenTest, AirFromTenUpReadsAsTen) {
    const auto airCell = [](std::int32_t air) {
        ScreenHarness h(g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320);
        g_HotAirSetAir = air;
        h.at(1).snapshot().stopRun();
        h.run(HotAir617SetScreen);
        std::vector<platform::COLORREF> cell;
        for (int y = 154; y < 190; ++y) {
            for (int x = 122; x < 186; ++x) cell.push_back(h.snapshots().at(0).getPixel(x, y));
        }
        return cell;
    };
    const auto ten = airCell(10);
    EXPECT_TRUE(airCell(50) == ten);
    EXPECT_TRUE(airCell(100) == ten);
    EXPECT_FALSE(airCell(9) == ten);
}

TEST(HotAir617SetScreenTest, TheHotAirPortsStopFlagEndsIt) {
    ScreenHarness h(g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320);
    h.at(2).then([] { g_LcdPortHotAir617.stopFlag = 1; });
    EXPECT_EQ(h.run(HotAir617SetScreen), 0);
    EXPECT_EQ(h.passes(), 2);
    // The flag is a global that outlives this harness.
    g_LcdPortHotAir617.stopFlag = 0;
}

}  // namespace
