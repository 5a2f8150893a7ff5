/*
 * Runs the configuration screen through scripted passes and checks what it stores, sounds and
 * draws. A test seeds the shared settings and the selected item, schedules keys at numbered
 * passes, runs the screen, then reads back the globals, the recorded tones and the panel
 * snapshots. Expected pixels are mostly not fixed numbers: EntryPanel opens the screen afresh in
 * the wanted end state, and the panel under test must match it. Because the settings are globals
 * shared by both runs, a test checks its own values before it asks for that second panel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/config_items.h"
#include "screens/bqn5214/config_layout.h"
#include "screens/bqn5214/config_screen.h"
#include "screens/common/key_codes.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214;
using namespace bqn5214_test;

// Full green and blue without red in RGB565. Finding this colour in a row is how the tests tell
// that the row is selected.
constexpr std::uint16_t kSelectedGround = 0x07FF;
constexpr int kRowHeight = 16;

// Gives a case a known starting point, so it only has to write the setting it is about. Language 0
// matters to the expected texts, which are the English ones. Seeding has to come after
// construction, as the constructor overwrites these globals.
struct ConfigHarness : Harness {
    ConfigHarness() {
        g_Language = 0;
        g_PowerMode = 0;
        g_ProtectVoltage = 5000;
        g_LcdBrightness = 80;
        g_ScreenOffMinutes = 5;
        g_BeepOn = 0;
        g_BQN5214State.configItem = 0;
    }
};

// The settings are stored in two widths, so the lookup is split in two. An item of the other width
// gives null here, which lets Store and Stored try both lookups without knowing the type.
SharedValue<std::uint16_t>* Wide(std::int32_t item) {
    switch (item) {
        case kConfigProtectVoltage: return &g_ProtectVoltage;
        case kConfigBrightness: return &g_LcdBrightness;
        default: return nullptr;
    }
}

SharedValue<std::uint8_t>* Narrow(std::int32_t item) {
    switch (item) {
        case kConfigLanguage: return &g_Language;
        case kConfigPowerMode: return &g_PowerMode;
        case kConfigScreenOff: return &g_ScreenOffMinutes;
        case kConfigBeep: return &g_BeepOn;
        default: return nullptr;
    }
}

// The cast narrows silently, so a value for an eight-bit setting has to stay within 0 to 255. An
// item that neither lookup knows is left unwritten.
void Store(std::int32_t item, int value) {
    if (auto* wide = Wide(item)) *wide = static_cast<std::uint16_t>(value);
    if (auto* narrow = Narrow(item)) *narrow = static_cast<std::uint8_t>(value);
}

// The settings are unsigned, so -1 can't be a stored value: an item missing from both lookups
// fails the comparison instead of passing by chance.
int Stored(std::int32_t item) {
    if (auto* wide = Wide(item)) return *wide;
    if (auto* narrow = Narrow(item)) return *narrow;
    return -1;
}

// Returns a list and not one index, so that a highlight left behind on the old row, or no
// highlight at all, also differs from the single expected item.
std::vector<std::int32_t> HighlightedItems(const platform::Canvas& panel) {
    std::vector<std::int32_t> items;
    for (std::int32_t item = 0; item < kConfigRowCount; ++item) {
        if (CountColour(panel, 0, ConfigItemY(item), kPanelWidth, kRowHeight, kSelectedGround) > 0) items.push_back(item);
    }
    return items;
}

// Builds the reference picture: the screen as entry draws it, with no key pressed. It overwrites
// the shared settings and the selection, so callers must finish checking their own first. When the
// item is the language itself, Store writes over the language argument, so both arguments have to
// agree.
platform::Canvas EntryPanel(std::uint8_t language, std::int32_t item, int value) {
    ConfigHarness h;
    g_Language = language;
    g_BQN5214State.configItem = item;
    Store(item, value);
    h.at(1).snapshot().stopRun();
    h.run(BQN5214ConfigScreen);
    return h.snapshots().at(0);
}

TEST(BQN5214ConfigSettings, EachIsBroughtIntoRangeAndShownWhenTheScreenOpens) {
    struct Case {
        const char* what;
        std::int32_t item;
        int stored;
        int kept;
        std::string shown;
    };
    // Out-of-range values are not all treated alike. Protection at 0 or above 7500 falls back to
    // 5500 and brightness 9 or 101 to 50, but a screen-off time of 21 is cut to the nearest limit,
    // 20. Protection 50 lies under the lowest value the keys reach, 100, yet entry keeps it.
    const Case cases[] = {
        {"power mode CC", kConfigPowerMode, 1, 1, "CC mode"},
        {"protection 0", kConfigProtectVoltage, 0, 5500, "5.50V"},
        {"protection below the step is kept", kConfigProtectVoltage, 50, 50, "0.05V"},
        {"protection highest", kConfigProtectVoltage, 7500, 7500, "7.50V"},
        {"protection above", kConfigProtectVoltage, 7600, 5500, "5.50V"},
        {"brightness below", kConfigBrightness, 9, 50, " 50%"},
        {"brightness above", kConfigBrightness, 101, 50, " 50%"},
        {"screen off 0 stays on", kConfigScreenOff, 0, 0, "Stay On"},
        {"screen off above", kConfigScreenOff, 21, 20, " 20Minutes"},
        {"beep off", kConfigBeep, 0, 0, "Beep Mute"},
        {"beep on", kConfigBeep, 1, 1, "Beep ON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigHarness h;
        Store(c.item, c.stored);
        // No key is scheduled, so a changed value can only come from opening the screen.
        h.at(1).snapshot().stopRun();
        EXPECT_EQ(h.run(BQN5214ConfigScreen), 0);
        EXPECT_EQ(Stored(c.item), c.kept);
        // Compared as a string, so padding counts: \" 50%\" has to keep its leading blank.
        EXPECT_EQ(std::string(ConfigValueOf(c.item).data()), c.shown);
    }
}

// Each change is held against what the screen shows on entry with the new value, so the
// redrawn row must hold nothing of the old one.
TEST(BQN5214ConfigSettings, EachKeyChangesTheSelectedSettingAndRedrawsItsRow) {
    struct Case {
        const char* what;
        std::int32_t item;
        int before;
        std::uint8_t key;
        int after;
        std::vector<std::uint32_t> beeps;
    };
    // The protection step is 50: 5000 becomes 5050, and 7480 would become 7530, so it stops at
    // 7500. A stored 50 counts as 5500 before the step, which gives 5550. At a limit, brightness
    // adds a second beep while protection and screen-off time sound just one. Switching the beep
    // on gives a 300 ms tone ahead of the usual 100 ms one.
    const Case cases[] = {
        {"power mode", kConfigPowerMode, 0, KEY_F3, 1, {100}},
        {"protection up", kConfigProtectVoltage, 5000, KEY_F3, 5050, {100}},
        {"protection up stops at the top", kConfigProtectVoltage, 7450, KEY_KNOB2_RIGHT, 7500, {100}},
        {"protection at the top", kConfigProtectVoltage, 7500, KEY_F3, 7500, {100}},
        {"protection at the lowest", kConfigProtectVoltage, 100, KEY_F4, 100, {100}},
        {"protection off the grid stops at the top", kConfigProtectVoltage, 7480, KEY_F3, 7500, {100}},
        {"protection under the step starts from 5.5 V", kConfigProtectVoltage, 50, KEY_F3, 5550, {100}},
        {"brightness up", kConfigBrightness, 50, KEY_F3, 51, {100}},
        {"brightness at the lowest beeps twice", kConfigBrightness, 20, KEY_F4, 20, {100, 100}},
        {"brightness at the top beeps twice", kConfigBrightness, 100, KEY_KNOB2_RIGHT, 100, {100, 100}},
        {"screen off down to stay on", kConfigScreenOff, 1, KEY_KNOB2_LEFT, 0, {100}},
        {"screen off at the longest", kConfigScreenOff, 20, KEY_F3, 20, {100}},
        {"beep on sounds first", kConfigBeep, 0, KEY_F3, 1, {300, 100}},
        {"beep off, a shorter text", kConfigBeep, 1, KEY_F4, 0, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared outside the block so that the picture outlives its harness. The block ends the
        // first harness before EntryPanel builds another on the same port and globals.
        platform::Canvas changed;
        {
            ConfigHarness h;
            g_BQN5214State.configItem = c.item;
            Store(c.item, c.before);
            h.at(1).key(c.key);
            h.at(2).snapshot().stopRun();
            EXPECT_EQ(h.run(BQN5214ConfigScreen), 0);
            EXPECT_EQ(Stored(c.item), c.after);
            EXPECT_EQ(h.tone().tones(), Beeps(c.beeps));
            changed = h.snapshots().at(0);
        }
        const platform::Canvas fresh = EntryPanel(0, c.item, c.after);
        // Compares the full panel width over the row's 16 lines, so leftover pixels of a longer
        // old text are caught, as when \"Beep ON\" and \"Beep Mute\" replace one another.
        EXPECT_EQ(DifferingPixels(changed, fresh, 0, ConfigItemY(c.item), kPanelWidth, kRowHeight), 0);
    }
}

TEST(BQN5214ConfigSettings, ALanguageChangeRedrawsTheWholeScreenInTheOtherLanguage) {
    for (const std::uint8_t from : {std::uint8_t{1}, std::uint8_t{0}, std::uint8_t{5}}) {
        SCOPED_TRACE(int{from});
        // The setting toggles between two values: 1 goes to 0, and 0 goes to 1. A stored 5 counts
        // as 0, so it goes to 1 as well.
        const std::uint8_t to = from == 1 ? 0 : 1;  // a language past the table reads English
        platform::Canvas changed;
        {
            ConfigHarness h;
            g_Language = from;
            h.at(1).key(KEY_F4);
            h.at(2).snapshot().stopRun();
            EXPECT_EQ(h.run(BQN5214ConfigScreen), 0);
            EXPECT_EQ(g_Language, to);
            changed = h.snapshots().at(0);
        }
        // The whole panel is compared here, not one row, because a language change affects the
        // texts outside the selected row too.
        EXPECT_EQ(DifferingPixels(changed, EntryPanel(to, kConfigLanguage, to), 0, 0, kPanelWidth, kPanelHeight), 0);
    }
}

TEST(BQN5214ConfigSelection, MovesOneItemAKeyAndStopsAtBothEndsWithAnExtraBeep) {
    struct Case {
        const char* what;
        std::int32_t from;
        std::vector<std::uint8_t> keys;
        std::int32_t to;
        std::vector<std::uint32_t> beeps;
    };
    // At either end the selection stays put and a second beep follows the key's own. The last case
    // presses nothing: 9 is already put back to 0 on entry, in silence.
    const Case cases[] = {
        {"F2 down", 0, {KEY_F2}, 1, {100}},
        {"upper knob left up", 1, {KEY_KNOB1_LEFT}, 0, {100}},
        {"up at the first item", 0, {KEY_F1}, 0, {100, 100}},
        {"down at the last item", 5, {KEY_KNOB1_RIGHT}, 5, {100, 100}},
        {"a selection past the list opens at the first", 9, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigHarness h;
        g_BQN5214State.configItem = c.from;
        int pass = 1;
        // Keys go in one per pass, and the snapshot takes the pass after the last of them. With an
        // empty list pass stays 1, so the snapshot shows the screen as it opened.
        for (std::uint8_t key : c.keys) h.at(pass++).key(key);
        h.at(pass).snapshot().stopRun();
        EXPECT_EQ(h.run(BQN5214ConfigScreen), 0);
        EXPECT_EQ(g_BQN5214State.configItem, c.to);
        EXPECT_EQ(HighlightedItems(h.snapshots().at(0)), std::vector<std::int32_t>{c.to});
        EXPECT_EQ(h.tone().tones(), Beeps(c.beeps));
    }
}

// The help line follows the selection: after a move it equals the one drawn on entry there.
TEST(BQN5214ConfigSelection, TheHelpLineFollowsTheSelection) {
    platform::Canvas moved;
    {
        ConfigHarness h;
        g_BQN5214State.configItem = 2;
        h.at(1).key(KEY_F2);
        h.at(2).snapshot().stopRun();
        h.run(BQN5214ConfigScreen);
        moved = h.snapshots().at(0);
    }
    // The 80 equals the brightness that ConfigHarness sets, so both panels hold the same settings
    // and differ only in how item 3 came to be selected. The strip starting at 268 is the help
    // line.
    EXPECT_EQ(DifferingPixels(moved, EntryPanel(0, 3, 80), 0, 268, kPanelWidth, kRowHeight), 0);
}

TEST(BQN5214ConfigKeys, HeldSoftKeysAndF5LeaveAndOtherCodesDoNothing) {
    struct Case {
        std::uint8_t key;
        std::int32_t result;
    };
    // A held soft key ends the screen with its own position as the result, F1 giving 0 and F4
    // giving 3, while F5 asks for the menu.
    const Case cases[] = {{KEY_F1_HOLD, 0}, {KEY_F2_HOLD, 1}, {KEY_F3_HOLD, 2}, {KEY_F4_HOLD, 3},
                          {KEY_F5, SCREEN_RET_MENU}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.key});
        ConfigHarness h;
        PushKey(c.key);  // a key queued before entry acts in the first pass
        EXPECT_EQ(h.run(BQN5214ConfigScreen), c.result);
    }
    ConfigHarness h;
    h.at(1).snapshot().keys({KEY_F6, KEY_BACK, KEY_KNOB1_PUSH});
    // The second snapshot comes three passes after the first, which leaves a pass for each of the
    // three queued keys.
    h.at(4).snapshot().stopRun();
    EXPECT_EQ(h.run(BQN5214ConfigScreen), 0);
    EXPECT_TRUE(h.tone().tones().empty());
    EXPECT_EQ(DifferingPixels(h.snapshots().at(0), h.snapshots().at(1), 0, 0, kPanelWidth, kPanelHeight), 0);
}

// An arrow's head is its widest part: the half of the 16 x 16 cell that holds more ink is the
// way it points.
enum class Points { kUp, kDown, kLeft, kRight };

// Counts ink per half and takes the axis with the larger imbalance. With 60 pixels above, 30 below
// and 45 on either side, the vertical difference of 30 beats 0, and more ink above means kUp. An
// empty cell ends as kRight, which the soft-key test never expects, so a missing arrow can't pass.
Points WayOf(const platform::Canvas& panel, int x, int y) {
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            const platform::COLORREF c = panel.getPixel(x + column, y + row);
            // Summing the three channels makes their order irrelevant. White gives 765 and counts
            // as ground, while darker pixels up to 600 count as ink.
            if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) > 600) continue;  // the ground
            (row < 8 ? top : bottom) += 1;
            (column < 8 ? left : right) += 1;
        }
    }
    if (std::abs(top - bottom) > std::abs(left - right)) return top > bottom ? Points::kUp : Points::kDown;
    return left > right ? Points::kLeft : Points::kRight;
}

TEST(BQN5214ConfigLayout, TheSoftKeyArrowsPointDownUpAndLeft) {
    ConfigHarness h;
    h.at(1).snapshot().stopRun();
    h.run(BQN5214ConfigScreen);
    const platform::Canvas& panel = h.snapshots().at(0);
    EXPECT_EQ(WayOf(panel, 128, 304), Points::kDown) << "NextItem";
    EXPECT_EQ(WayOf(panel, 248, 304), Points::kUp) << "++++";
    EXPECT_EQ(WayOf(panel, 368, 304), Points::kLeft) << "----";
}

}  // namespace
