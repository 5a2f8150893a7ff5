/*
 * Drives the Brann screens with knob keys and checks that the shared set points and the beeps
 * agree with the step limits. Each case stores its starting values in the globals, selects the
 * field to edit, sends one key in the first pass and reads the globals back in the second, while
 * the screen is still running. A second test locks the knob and expects a beep for each turn with
 * no change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/complex_screen.h"
#include "screens/brann/digits_screen.h"
#include "screens/brann/output_screen.h"
#include "screens/brann/shorter_screen.h"
#include "screens/common/key_codes.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Beeps;
using brann_test::Harness;
using brann_test::Tones;

// All four values are compared together, so a step that leaks into a neighbouring set point fails
// the case as well.
struct SetPoints {
    std::uint16_t voltage;
    std::uint16_t current;
    std::uint16_t cableVoltage;
    std::uint16_t cableCurrent;
    friend bool operator==(const SetPoints&, const SetPoints&) = default;
};

SetPoints Now() { return {g_SetVoltage, g_SetCurrent, g_CableSetVoltage, g_CableSetCurrent}; }

void Set(const SetPoints& s) {
    g_SetVoltage = s.voltage;
    g_SetCurrent = s.current;
    g_CableSetVoltage = s.cableVoltage;
    g_CableSetCurrent = s.cableCurrent;
}

// Channel 0 is the main voltage, 1 the main current, 2 the cable voltage and 3 the cable current.
// The complex and digits screens edit by this number; the others use fields of g_BrannState.
void Edit(std::uint8_t channel) { g_BrannChannel = channel; }

struct Case {
    const char* name;
    SCREEN_FUNC screen;
    // Kept as a function and called just before the run, because the rows write the same globals.
    // Done while the table is built, only the last choices would survive.
    std::function<void()> choose;  // the edited set point
    SetPoints before;
    std::uint8_t key;
    SetPoints after;
    // Empty when the step is taken, one tone of 100 when it is refused. A step shortened to land
    // on the limit, such as 29950 to 30000, counts as taken.
    Tones beeps;
};

TEST(BrannSetPointScreens, KnobStepsKeepTheirLimits) {
    const SetPoints base{5000, 2000, 5000, 2000};
    const Case cases[] = {
        {"complex up to the top", BrannComplexScreen, [] { Edit(0); }, {29950, 2000, 5000, 2000}, KEY_KNOB1_RIGHT,
         {30000, 2000, 5000, 2000}, {}},
        {"complex at the top", BrannComplexScreen, [] { Edit(0); }, {30000, 2000, 5000, 2000}, KEY_KNOB1_RIGHT,
         {30000, 2000, 5000, 2000}, Beeps({100})},
        {"complex current floor", BrannComplexScreen, [] { Edit(1); }, {5000, 50, 5000, 2000}, KEY_KNOB1_LEFT,
         {5000, 50, 5000, 2000}, Beeps({100})},
        {"complex cable voltage top", BrannComplexScreen, [] { Edit(2); }, {5000, 2000, 5200, 2000}, KEY_KNOB1_RIGHT,
         {5000, 2000, 5200, 2000}, Beeps({100})},
        {"complex cable current", BrannComplexScreen, [] { Edit(3); }, base, KEY_KNOB1_RIGHT, {5000, 2000, 5000, 2050},
         {}},
        {"digits cable voltage floor", BrannDigitsScreen, [] { Edit(2); }, {5000, 2000, 2000, 2000}, KEY_KNOB1_LEFT,
         {5000, 2000, 2000, 2000}, Beeps({100})},
        {"digits main current", BrannDigitsScreen, [] { Edit(1); }, base, KEY_KNOB1_LEFT, {5000, 1950, 5000, 2000}, {}},
        {"power over 160 W", BrannPowerScreen, [] { g_BrannState.outputTarget = 0; }, {26600, 6000, 5000, 2000},
         KEY_KNOB1_RIGHT, {26700, 5900, 5000, 2000}, {}},
        {"power coarse to the top", BrannPowerScreen, [] { g_BrannState.outputTarget = 0; }, {29950, 1000, 5000, 2000},
         KEY_KNOB1_RIGHT, {30000, 1000, 5000, 2000}, {}},
        {"power current over 160 W", BrannPowerScreen, [] { g_BrannState.outputTarget = 1; }, {20000, 8050, 5000, 2000},
         KEY_KNOB1_RIGHT, {20000, 8050, 5000, 2000}, Beeps({100})},
        {"cables voltage is the target", BrannCableScreen, [] { g_BrannState.outputTarget = 1; }, {5000, 2000, 5150, 2000},
         KEY_KNOB1_RIGHT, {5000, 2000, 5200, 2000}, {}},
        {"shorter fine below 10 V", BrannShorterScreen, [] { g_BrannState.shorterField = 0; }, {9950, 2000, 5000, 2000},
         KEY_KNOB1_RIGHT, {10000, 2000, 5000, 2000}, {}},
        {"shorter current floor", BrannShorterScreen, [] { g_BrannState.shorterField = 1; }, {5000, 100, 5000, 2000},
         KEY_KNOB1_LEFT, {5000, 100, 5000, 2000}, Beeps({100})},
    };
    for (const Case& c : cases) {
        Harness h;
        Set(c.before);
        c.choose();
        SetPoints seen{};
        h.at(1).key(c.key);
        // The values must be read before the screen ends: the shorter screen puts the voltage and
        // current back on exit, so a reading after the run would miss its step.
        h.at(2).then([&] { seen = Now(); }).stopRun();
        h.run(c.screen);
        EXPECT_EQ(seen, c.after) << c.name;
        EXPECT_EQ(h.tone().tones(), c.beeps) << c.name;
    }
}

TEST(BrannSetPointScreens, ALockedKnobBeepsAndChangesNothing) {
    const SCREEN_FUNC screens[] = {BrannComplexScreen, BrannDigitsScreen, BrannPowerScreen, BrannCableScreen};
    for (const SCREEN_FUNC screen : screens) {
        Harness h;
        Set({5000, 2000, 5000, 2000});
        g_KnobLock = 1;
        h.at(1).keys({KEY_KNOB1_RIGHT, KEY_KNOB1_LEFT});
        h.at(3).stopRun();
        h.run(screen);
        EXPECT_EQ(Now(), (SetPoints{5000, 2000, 5000, 2000}));
        // The two turns are opposite and would cancel out, 5000 to 5050 and back to 5000, so
        // unchanged values alone do not prove the lock. The two refusal beeps do.
        EXPECT_EQ(h.tone().tones(), Beeps({100, 100}));
        // The lock is a global and must not outlast this test, or later knob tests would be
        // refused.
        g_KnobLock = 0;
    }
}

}  // namespace
