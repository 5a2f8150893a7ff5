/*
 * Feeds key codes to the main screen and checks the settings, readings, tones and sleeps they
 * leave, then reads pixels for the blinking caption, the work pictures, the handle picture and the
 * panel highlight. The key cases are a table of small functions run through one parameterised
 * test. Building a Harness writes the station defaults into the globals, so a test builds it first
 * and only then sets up its own state.
 */
#include "screens/fenn48/main_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/fenn48/key_codes.h"
#include "screens/fenn48/layout.h"
#include "screens/fenn48/screen_state.h"
#include "tests/screens/fenn48/fenn48_fixture.h"

namespace {

using namespace fenn48;
using fenn48_testing::Harness;

// One key sequence with its setup and its check. The setup runs after the defaults are written and
// the check after the screen has returned.
struct KeyCase {
    // Becomes part of the GoogleTest test name, so it has to be unique and made of letters and
    // digits only.
    std::string name;
    std::function<void()> before;
    std::vector<std::uint8_t> keys;
    std::function<void()> check;
    // The total over all keys of the case, not the count per key.
    std::size_t beeps;
    // Compared exactly, so a case that does not name any sleeps demands that there were none.
    std::vector<std::uint32_t> sleeps = {};
};

FENN48_GUN_SETTINGS& GunA() { return g_Fenn48Settings.gun[0]; }
FENN48_GUN_SETTINGS& GunB() { return g_Fenn48Settings.gun[1]; }

// The list is built on first use, so it is ready whenever the suite is instantiated. Its functions
// touch the globals only when a test calls them.
const std::vector<KeyCase>& KeyCases() {
    // Temperatures and air move by 5 from defaults of 350 for the irons, 380 for the guns and 50
    // for the air. Irons stay within 100 to 500, guns within 50 to 550 and air within 0 to 100. A
    // lock on an iron adds a beep but does not stop the step. The direct keys act on their own
    // iron whichever channel is selected, and give no extra beep at the minimum: kKeyCh2Down beeps
    // twice by itself, so a locked iron at 100 makes three.
    static const std::vector<KeyCase> cases = {
        {"F1NextChannel", [] {}, {KEY_F1}, [] { EXPECT_EQ(g_Fenn48Channel, kCh2); }, 1},
        {"F1WrapsFromChb", [] { g_Fenn48Channel = kChb; }, {KEY_F1_HOLD}, [] { EXPECT_EQ(g_Fenn48Channel, kCh1); }, 1},
        {"ChannelKeyAlreadySelected", [] {}, {kKeySelectCh1}, [] { EXPECT_EQ(g_Fenn48Channel, kCh1); }, 0},
        {"ChannelKeySelectsChb", [] {}, {kKeySelectChb}, [] { EXPECT_EQ(g_Fenn48Channel, kChb); }, 1},
        {"ChannelKeysInTurn", [] {}, {kKeySelectChaHold, kKeySelectCh2, kKeySelectCh2Hold},
         [] { EXPECT_EQ(g_Fenn48Channel, kCh2); }, 2},
        {"IronUpAtMaximum", [] { g_Fenn48Settings.ironSetTemp[0] = 500; }, {KEY_KNOB1_RIGHT},
         [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[0], 500); }, 1},
        {"IronDownAtMinimum", [] { g_Fenn48Settings.ironSetTemp[0] = 100; }, {KEY_KNOB2_LEFT},
         [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[0], 100); }, 1},
        {"IronStepsWithoutBeep", [] {}, {KEY_KNOB1_RIGHT, KEY_KNOB2_RIGHT, KEY_KNOB1_LEFT},
         [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[0], 355); }, 0},
        {"LockedIronBeepsThenSteps", [] { g_Fenn48Settings.ironLock[0] = 1; }, {KEY_KNOB1_RIGHT},
         [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[0], 355); }, 1},
        {"Key40OnLockedIron", [] { g_Fenn48Settings.ironLock[0] = 1; g_Fenn48Channel = kCha; }, {kKeyCh1Up},
         [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[0], 355); }, 2},
        {"Key42AtMinimumHasNoLimitBeep", [] { g_Fenn48Settings.ironSetTemp[0] = 100; }, {kKeyCh1Down},
         [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[0], 100); }, 1},
        {"Key44RaisesCh2", [] {}, {kKeyCh2Up}, [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[1], 355); }, 1},
        {"Key46BeepsTwice", [] {}, {kKeyCh2Down}, [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[1], 345); }, 2},
        {"Key46AtMinimumLocked", [] { g_Fenn48Settings.ironSetTemp[1] = 100; g_Fenn48Settings.ironLock[1] = 1; },
         {kKeyCh2Down}, [] { EXPECT_EQ(g_Fenn48Settings.ironSetTemp[1], 100); }, 3},
        {"GunUpAtLimit", [] { g_Fenn48Channel = kCha; GunA().setTemp = 550; }, {KEY_KNOB1_RIGHT},
         [] { EXPECT_EQ(GunA().setTemp, 550); }, 1},
        {"GunDownAtLimit", [] { g_Fenn48Channel = kChb; GunB().setTemp = 50; }, {KEY_KNOB1_LEFT},
         [] { EXPECT_EQ(GunB().setTemp, 50); }, 1},
        {"GunStep", [] { g_Fenn48Channel = kCha; }, {KEY_KNOB1_RIGHT}, [] { EXPECT_EQ(GunA().setTemp, 385); }, 0},
        {"AirAtMaximum", [] { g_Fenn48Channel = kCha; GunA().air = 100; }, {KEY_KNOB2_RIGHT},
         [] { EXPECT_EQ(GunA().air, 100); }, 1},
        {"AirToZeroSleepsNot", [] { g_Fenn48Channel = kCha; GunA().air = 5; }, {KEY_KNOB2_LEFT},
         [] { EXPECT_EQ(GunA().air, 0); }, 0},
        {"AirAtZero", [] { g_Fenn48Channel = kCha; GunA().air = 0; }, {KEY_KNOB2_LEFT},
         [] { EXPECT_EQ(GunA().air, 0); }, 1},
        {"AirStepSleepsItsValue", [] { g_Fenn48Channel = kChb; }, {KEY_KNOB2_RIGHT},
         [] { EXPECT_EQ(GunB().air, 55); }, 0, {55}},
        {"F6TogglesBothIrons", [] { g_Fenn48Readings.ironWork[1] = 1; }, {KEY_F6},
         [] {
             // F6 flips each iron separately and does not bring both to one state: the first goes
             // from 0 to 1 while the second goes from 1 to 0.
             EXPECT_EQ(g_Fenn48Readings.ironWork[0], 1);
             EXPECT_EQ(g_Fenn48Readings.ironWork[1], 0);
         },
         1},
        {"KnobPushTogglesWork", [] { g_Fenn48Channel = kCh2; }, {KEY_KNOB1_PUSH},
         [] { EXPECT_EQ(g_Fenn48Readings.ironWork[1], 1); }, 1},
        {"KnobPushOnGun", [] { g_Fenn48Channel = kCha; }, {KEY_KNOB1_PUSH},
         [] { EXPECT_EQ(g_Fenn48Readings.ironWork[0], 0); }, 0},
        {"KnobHoldLocks", [] {}, {KEY_KNOB1_HOLD}, [] { EXPECT_EQ(g_Fenn48Settings.ironLock[0], 1); }, 1},
        {"KnobHoldOnGunOnlyBeeps", [] { g_Fenn48Channel = kChb; }, {KEY_KNOB1_HOLD},
         [] { EXPECT_EQ(g_Fenn48Settings.ironLock[0] + g_Fenn48Settings.ironLock[1], 0); }, 1},
        {"PresetKeysBeep", [] {}, {KEY_F3}, [] { EXPECT_EQ(g_Fenn48ScreenState.blinkSlot, 2); }, 1},
        {"SecondKnobHoldBeeps", [] {}, {KEY_KNOB2_HOLD, KEY_KNOB2_PUSH}, [] {}, 1},
        {"GunBTemperatureKeys", [] {}, {kKeyGunBUp}, [] { EXPECT_EQ(GunB().setTemp, 385); }, 1},
        {"GunBAirKeysAfterMode", [] {}, {kKeyGunBMode, kKeyGunBDown},
         [] {
             // The mode key switches gun B's down key from temperature to air, so the air falls
             // from 50 to 45 and the temperature keeps its 380. The air step also sleeps for its
             // new value, here 45; a step that ends at 0 does not sleep.
             EXPECT_EQ(g_Fenn48Readings.gunBKnobMode, 1);
             EXPECT_EQ(GunB().air, 45);
             EXPECT_EQ(GunB().setTemp, 380);
         },
         2, {45}},
        {"UnknownCode", [] {}, {KEY_F7 + 50}, [] { EXPECT_EQ(g_Fenn48Channel, kCh1); }, 0},
    };
    return cases;
}

class Fenn48KeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Fenn48KeyTest, ActsAndBeeps) {
    const KeyCase& c = GetParam();
    Harness h;
    // Has to follow the Harness, whose constructor would overwrite these settings with the
    // defaults.
    c.before();
    const int keys = static_cast<int>(c.keys.size());
    // All keys are queued on pass 1. The stop waits one pass for each key and one more, which
    // leaves room for a screen that serves a single key per pass.
    for (const std::uint8_t key : c.keys) h.at(1).key(key);
    h.at(2 + keys).stopRun();
    EXPECT_EQ(h.run(Fenn48MainScreen), 0);
    c.check();
    EXPECT_EQ(h.tone().tones().size(), c.beeps);
    EXPECT_EQ(h.sleeper().sleeps(), c.sleeps);
}

INSTANTIATE_TEST_SUITE_P(Keys, Fenn48KeyTest, ::testing::ValuesIn(KeyCases()),
                         [](const ::testing::TestParamInfo<KeyCase>& param) { return param.param.name; });

TEST(Fenn48MainScreenTest, LeaveKeysReturnTheirResults) {
    // Both keys end the screen by themselves, so no stop is scheduled. Each gets a new harness,
    // which keeps the beep of the first out of the count for the second.
    for (const auto& [key, result, beeps] : {std::tuple{kKeyLeave, kLeaveResult, 1u}, {KEY_BACK, SCREEN_RET_BACK, 0u}}) {
        Harness h;
        h.at(1).key(key);
        EXPECT_EQ(h.run(Fenn48MainScreen), result);
        EXPECT_EQ(h.tone().tones().size(), beeps);
    }
}

// The low byte is red, so the caption fill is a dark red and the blink fill a green.
constexpr platform::COLORREF kCaptionFill = 0x0000C0;
constexpr platform::COLORREF kBlinkFill = 0x00C000;

TEST(Fenn48MainScreenTest, F1BlinksTheCaptionSlotTwice) {
    Harness h;
    h.at(1).key(KEY_F1);
    // Each pass posts one 200 ms tick and takes a picture, and pass 8 adds a last one, which gives
    // the seven frames compared below.
    for (int pass = 2; pass <= 7; ++pass) h.at(pass).ticks(testing_support::kTick200ms).snapshot();
    h.at(8).snapshot().stopRun();
    h.run(Fenn48MainScreen);
    std::vector<platform::COLORREF> fills;
    for (const platform::Canvas& frame : h.snapshots()) fills.push_back(frame.getPixel(160, 462));
    // The slot turns green in the third and fifth frames, one frame each, and must be back to its
    // own fill for the last two.
    const std::vector<platform::COLORREF> expected = {kCaptionFill, kCaptionFill, kBlinkFill, kCaptionFill,
                                                      kBlinkFill,   kCaptionFill, kCaptionFill};
    EXPECT_EQ(fills, expected);
}

// The work box of each iron in each snapshot.
std::vector<std::vector<platform::COLORREF>> WorkBoxes(const testing_support::ScreenHarness& h, int iron) {
    std::vector<std::vector<platform::COLORREF>> boxes;
    for (const platform::Canvas& frame : h.snapshots()) {
        boxes.emplace_back();
        // The second iron's box has the same size and lies 202 rows lower, so the pictures of both
        // irons can be compared pixel by pixel.
        for (int y = 48 + 202 * iron; y < 86 + 202 * iron; ++y) {
            for (int x = 244; x < 324; ++x) boxes.back().push_back(frame.getPixel(x, y));
        }
    }
    return boxes;
}

TEST(Fenn48MainScreenTest, KnobPushAndF6RedrawTheWorkPictures) {
    Harness h;
    // The snapshot is asked for ahead of the key, so picture 0 shows the state before the push,
    // picture 1 the push and picture 2 the effect of F6.
    h.at(1).snapshot().key(KEY_KNOB1_PUSH);
    h.at(2).snapshot().key(KEY_F6);
    h.at(3).snapshot().stopRun();
    h.run(Fenn48MainScreen);
    const auto ch1 = WorkBoxes(h, 0);
    const auto ch2 = WorkBoxes(h, 1);
    EXPECT_NE(ch1[0], ch1[1]);  // OFF, then ON
    EXPECT_EQ(ch1[2], ch1[0]);  // F6 turned CH1 off again
    EXPECT_EQ(ch2[1], ch2[0]);  // the knob push is CH1's alone
    EXPECT_EQ(ch2[2], ch1[1]);  // F6 turned CH2 on
    EXPECT_EQ(g_Fenn48Readings.ironWork[0], 0);
    EXPECT_EQ(g_Fenn48Readings.ironWork[1], 1);
}

TEST(Fenn48MainScreenTest, DeviceChangeRedrawsThePictureBoxOnce) {
    Harness h;
    // Stands in for the device reporting a new handle: the type changes and the flag asks for a
    // redraw. The screen has to clear the flag itself, or it would draw the picture again on every
    // pass.
    h.at(1).then([] {
        g_Fenn48Readings.handleType[0] = 1;
        g_Fenn48Readings.changed[0] = 1;
    });
    h.at(2).snapshot().stopRun();
    h.run(Fenn48MainScreen);
    EXPECT_EQ(g_Fenn48Readings.changed[0], 0);
    int yellow = 0;  // the handle names
    for (int y = 82; y < 118; ++y) {
        for (int x = 40; x < 80; ++x) yellow += h.snapshots()[0].getPixel(x, y) == 0xFFFF00 ? 1 : 0;
    }
    EXPECT_GT(yellow, 0);
}

// Each panel's top three rows as the screen shows them with the channel selected.
std::vector<platform::COLORREF> PanelTops(int selected) {
    Harness h;
    // Set after the Harness is built, because the defaults written there would replace the
    // selection.
    g_Fenn48Channel = selected;
    h.at(1).snapshot().stopRun();
    h.run(Fenn48MainScreen);
    std::vector<platform::COLORREF> tops;
    for (const PANEL_BOX& panel : kChannelPanels) {
        // Reads four rows in the middle of each panel, one more than the highlight is tall, so the
        // last one shows where it ends. The result holds four entries per panel in panel order.
        for (int row = 0; row < 4; ++row) tops.push_back(h.snapshots()[0].getPixel(panel.x + panel.width / 2, panel.y + row));
    }
    return tops;
}

// Takes one set of samples for each selected channel and finds the highlight by comparing them, so
// no highlight colour has to be written here.
TEST(Fenn48LayoutTest, HighlightsOnlyTheSelectedPanelsTopRows) {
    std::vector<std::vector<platform::COLORREF>> tops;
    for (int channel = 0; channel < kChannelCount; ++channel) tops.push_back(PanelTops(channel));
    for (int panel = 0; panel < kChannelCount; ++panel) {
        // The next panel's selection serves as the unselected reference, wrapping to the first
        // after the last. A pixel that differs between the two belongs to the highlight.
        const int other = (panel + 1) % kChannelCount;
        for (int row = 0; row < 4; ++row) {
            // Matches the order in which PanelTops fills its list: panel 2, row 1 is entry 9.
            const std::size_t at = static_cast<std::size_t>(panel * 4 + row);
            const bool highlighted = tops[static_cast<std::size_t>(panel)][at] != tops[static_cast<std::size_t>(other)][at];
            EXPECT_EQ(highlighted, row < 3) << "panel " << panel << " row " << row;
            for (int unselected = 0; unselected < kChannelCount; ++unselected) {
                if (unselected == panel) continue;
                // With any other channel selected the pixel must equal the reference, so a panel's
                // top rows change for its own selection alone.
                EXPECT_EQ(tops[static_cast<std::size_t>(unselected)][at], tops[static_cast<std::size_t>(other)][at]);
            }
        }
    }
}

}  // namespace
