/*
 * Drives the configuration screen with scripted keys and checks the protection voltage, the
 * selected item and the beep switch. Settings and selection are globals that the screen changes in
 * place, so the tests write them after building the harness and read them back after the run.
 */
#include "screens/ossel/config_screen.h"

#include <gtest/gtest.h>

#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/ossel/config_layout.h"
#include "screens/ossel/ossel_screen_state.h"
#include "tests/screens/ossel/ossel_fixture.h"

namespace {

using ossel_test::Beeps;
using ossel_test::Harness;

TEST(OsselConfig, ProtectionVoltageSteps) {
    // Steps are 50 mV within 100 to 7500. A start of 50 is outside, so it first becomes 5500 and
    // F4 then makes it 5550.
    const struct {
        std::uint16_t from;
        std::uint8_t key;
        std::uint16_t to;
    } cases[] = {
        {7450, KEY_F4, 7500},          // up to the top
        {7500, KEY_F4, 7500},          // the valid top stays
        {7500, KEY_KNOB1_LEFT, 7450},  // and steps down
        {150, KEY_F5, 100},            // down to the bottom
        {100, KEY_F5, 100},
        {50, KEY_F4, 5550},  // out of range starts again from 5.5 V
    };
    for (const auto& c : cases) {
        Harness h;
        g_OsselState.configItem = ossel::kConfigProtect;
        g_UsbProtectVoltage = c.from;
        h.at(1).key(c.key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(OsselConfigScreen), 0);
        EXPECT_EQ(g_UsbProtectVoltage, c.to) << c.from;
    }
}

TEST(OsselConfig, ZeroProtectionIsShownAsFiveAndAHalfVolts) {
    Harness h;
    g_UsbProtectVoltage = 0;
    // No key is sent: running the screen is enough to replace the zero.
    h.at(1).snapshot().stopRun();
    EXPECT_EQ(h.run(OsselConfigScreen), 0);
    EXPECT_EQ(g_UsbProtectVoltage, 5500);
}

TEST(OsselConfig, SelectionStopsAtTheSixthItemAndIsForgottenAboveTheFifth) {
    Harness h;
    g_OsselState.configItem = 4;
    h.at(1).key(KEY_F3);
    h.at(2).key(KEY_F3);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(OsselConfigScreen), 0);
    EXPECT_EQ(g_OsselState.configItem, 5);
    EXPECT_EQ(h.tone().tones(), Beeps({100, 100, 100}));
    // Entering again with item 5 selected puts the selection back to 0.
    h.at(4).stopRun();
    EXPECT_EQ(h.run(OsselConfigScreen), 0);
    EXPECT_EQ(g_OsselState.configItem, 0);
}

TEST(OsselConfig, SwitchingTheBeepOnSoundsLongerFirst) {
    Harness h;
    g_OsselState.configItem = 0;
    g_BeepOn = 0;
    // Item 5 is selected from inside the first pass, because entry would have reset it to 0.
    h.at(1).then([] { g_OsselState.configItem = 5; }).key(KEY_F4);
    h.at(2).key(KEY_F5);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(OsselConfigScreen), 0);
    // The beep also started at 0, so it's the tones that show it was switched on in between.
    EXPECT_EQ(g_BeepOn, 0);
    EXPECT_EQ(h.tone().tones(), Beeps({300, 100, 100}));
}

}  // namespace
