/*
 * Checks what the shorter screen does to the shared output settings and to the short duration.
 * Entry forces the output on in CC mode and lowers a high voltage; each way out must restore the
 * values found on entry. The duration is edited after F4 and keeps to its limits, with a save
 * requested only when it changes.
 */
#include "screens/brann/shorter_screen.h"

#include <gtest/gtest.h>

#include "lcd/display_ports.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Harness;

struct Outputs {
    std::uint16_t voltage;
    std::uint16_t current;
    std::uint8_t ccMode;
    std::uint16_t on;
    friend bool operator==(const Outputs&, const Outputs&) = default;
};

Outputs Now() { return {g_SetVoltage, g_SetCurrent, g_CcMode, g_OutputOn}; }

TEST(BrannShorterScreen, EntryForcesTheOutputOnInCcAtAtMost10Volts) {
    Harness h;
    g_SetVoltage = 12000;
    g_SetCurrent = 1500;
    g_CcMode = 0;
    g_OutputOn = 0;
    Outputs seen{};
    h.at(1).then([&] { seen = Now(); }).stopRun();
    h.run(BrannShorterScreen);
    // 12000 mV drops to 5000, not to the 10 V limit itself, while the 1500 mA set point is kept.
    EXPECT_EQ(seen, (Outputs{5000, 1500, 1, 1}));
}

// Every way out puts back what the screen forced, so no output stays on behind the user.
TEST(BrannShorterScreen, EveryExitPutsTheFourSettingsBack) {
    const struct {
        const char* how;
        std::uint8_t key;  // 0: the stop flag
        std::int32_t result;
    } cases[] = {{"F1", KEY_F1, 0},          {"held F1", KEY_F1_HOLD, 2}, {"held F2", KEY_F2_HOLD, 4},
                 {"held F4", KEY_F4_HOLD, 8}, {"stop flag", 0, 0}};
    for (const auto& c : cases) {
        Harness h;
        g_SetVoltage = 12000;
        g_SetCurrent = 1500;
        g_CcMode = 0;
        g_OutputOn = 0;
        // A knob step comes before the exit, so the screen must return to the values from entry
        // and not merely undo what it forced.
        h.at(1).key(KEY_KNOB1_RIGHT);
        if (c.key != 0) {
            h.at(2).key(c.key);
        } else {
            h.at(2).then([] { g_LcdPortBrann.stopFlag = 1; });
        }
        EXPECT_EQ(h.run(BrannShorterScreen), c.result) << c.how;
        EXPECT_EQ(Now(), (Outputs{12000, 1500, 0, 0})) << c.how;
        // The flag is global, so it is lowered before another case runs a screen.
        g_LcdPortBrann.stopFlag = 0;
    }
}

TEST(BrannShorterScreen, TheDurationStepsWithin1To20) {
    const struct {
        std::uint8_t from;
        std::uint8_t key;
        std::uint8_t to;
        std::size_t beeps;
    } cases[] = {{0, KEY_KNOB1_RIGHT, 1, 0}, {0, KEY_KNOB1_LEFT, 0, 1}, {1, KEY_KNOB1_LEFT, 1, 1},
                 {20, KEY_KNOB1_RIGHT, 20, 1}, {19, KEY_KNOB1_RIGHT, 20, 0}};
    for (const auto& c : cases) {
        Harness h;
        g_ShortPeriod = c.from;
        // Zeroed so that the 15 written by an accepted step shows up; a refused step beeps and
        // leaves it at 0. A stored duration of 0 lies below the range and can only be raised, to
        // 1.
        g_SaveDelay = 0;
        h.at(1).keys({KEY_F4, c.key});
        h.at(3).stopRun();
        h.run(BrannShorterScreen);
        EXPECT_EQ(g_ShortPeriod, c.to) << int{c.from};
        EXPECT_EQ(h.tone().tones().size(), c.beeps) << int{c.from};
        EXPECT_EQ(g_SaveDelay, c.beeps == 0 ? 15 : 0) << int{c.from};
    }
}

}  // namespace
