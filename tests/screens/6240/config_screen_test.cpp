/*
 * Drives the configuration screen with scripted keys and checks what it stores, what it draws and
 * which tones it makes. Settings live in shared globals; the harness puts most of them at values
 * in range, and a case then overrides the one it is about, so overrides must follow the
 * construction. Store and Stored reach a setting by its item number, which lets one loop cover
 * table rows for different settings. Redrawing is judged by comparing the panel after a key with
 * the panel of a fresh entry that has the same settings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/config_items.h"
#include "screens/6240/config_layout.h"
#include "screens/6240/config_screen.h"
#include "screens/common/key_codes.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::ScreenHarness;
using namespace supply6240;

// COLORREF keeps blue in the high byte and red in the low one, so 0xFFFF00 is cyan and 0x00FFFF
// yellow.
constexpr platform::COLORREF kSelectedGround = 0xFFFF00;
constexpr platform::COLORREF kRed = 0x0000FF;
constexpr platform::COLORREF kYellow = 0x00FFFF;
constexpr platform::COLORREF kBlack = 0x000000;
constexpr int kPanelWidth = 480;
constexpr int kRowHeight = 16;

// The selection outlives a visit to the screen, so without this reset one test's selection would
// be the next test's start.
const testing_support::ScreenStateReset kConfigItemReset([] { g_Supply6240ConfigItem = 0; });

// Every setting the screen shows, in range, so that a case changes only what it names.
struct Harness : ScreenHarness {
    // The language and the selection are left alone here, so a test that needs particular ones
    // sets them after building the harness.
    Harness() : ScreenHarness(g_LcdPort6240, PresentLcd6240, kPanelWidth, 320, 0x123456) {
        g_PowerMode = 0;
        g_ProtectVoltage = 5000;
        g_LcdBrightness = 80;
        g_ScreenOffMinutes = 5;
        g_BeepOn = 0;
        g_MessagePrompt = 0;
        g_TIndicator[0] = 0;
        g_TIndicator[1] = 0;
        g_ClockHour = 12;
        g_ClockMinute = 34;
        g_ClockSecond = 56;
    }
};

constexpr std::int32_t kSelection = -1;  // the selected item itself

void Store(std::int32_t item, std::int64_t value) {
    switch (item) {
        case kSelection: g_Supply6240ConfigItem = static_cast<std::int32_t>(value); break;
        case kConfigLanguage: g_Language = static_cast<std::uint8_t>(value); break;
        case kConfigPowerMode: g_PowerMode = static_cast<std::uint8_t>(value); break;
        case kConfigProtectVoltage: g_ProtectVoltage = static_cast<std::uint16_t>(value); break;
        case kConfigBrightness: g_LcdBrightness = static_cast<std::uint16_t>(value); break;
        case kConfigScreenOff: g_ScreenOffMinutes = static_cast<std::uint8_t>(value); break;
        case kConfigBuzzer: g_BeepOn = static_cast<std::uint8_t>(value); break;
        case kConfigPrompt: g_MessagePrompt = static_cast<std::uint8_t>(value); break;
        // FAIL returns from the function, which is allowed only because Store returns void; the
        // caller carries on.
        default: FAIL() << "no setting " << item;
    }
}

std::int64_t Stored(std::int32_t item) {
    switch (item) {
        case kSelection: return g_Supply6240ConfigItem;
        case kConfigLanguage: return g_Language;
        case kConfigPowerMode: return g_PowerMode;
        case kConfigProtectVoltage: return g_ProtectVoltage;
        case kConfigBrightness: return g_LcdBrightness;
        case kConfigScreenOff: return g_ScreenOffMinutes;
        case kConfigBuzzer: return g_BeepOn;
        case kConfigPrompt: return g_MessagePrompt;
        // FAIL cannot be used in a function with a result, so an unknown item gives a number that
        // no case expects. -1 would not do, as a stored selection can be -1.
        default: return -1000;
    }
}

int CountColour(const platform::Canvas& canvas, int x, int y, int w, int h, platform::COLORREF colour) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) count += canvas.getPixel(column, row) == colour ? 1 : 0;
    }
    return count;
}

// Compares full rows, so stray pixels left beside a shorter text count as well.
int DifferingPixels(const platform::Canvas& a, const platform::Canvas& b, int y, int h) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int column = 0; column < kPanelWidth; ++column) {
            count += a.getPixel(column, row) != b.getPixel(column, row) ? 1 : 0;
        }
    }
    return count;
}

// The items whose label stands on the selected ground.
std::vector<std::int32_t> HighlightedItems(const platform::Canvas& panel) {
    // One pixel of the selected ground is enough to list a row. Returning a list rather than one
    // item makes a highlight that was left behind show up as a second entry.
    std::vector<std::int32_t> items;
    for (std::int32_t item = 0; item < kConfigItemCount; ++item) {
        if (CountColour(panel, 0, ConfigItemY(item), kPanelWidth, kRowHeight, kSelectedGround) > 0) {
            items.push_back(item);
        }
    }
    return items;
}

// What the screen shows on entry with the language, the selection and one setting as given.
platform::Canvas EntryPanel(std::uint8_t language, std::int32_t selected, std::int32_t item, std::int64_t value) {
    // The harness must come first, since its constructor overwrites the settings. Store comes
    // last, so the given value wins where the item is the language or the selection. The panel is
    // returned by value because the snapshots go with the harness.
    Harness h;
    g_Language = language;
    g_Supply6240ConfigItem = selected;
    Store(item, value);
    h.at(1).snapshot().stopRun();
    h.run(Supply6240ConfigScreen);
    return h.snapshots().at(0);
}

// The recorded tones of beeps of these lengths.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Beeps(const std::vector<std::uint32_t>& lengths) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> beeps;
    // The first number is the same for every beep here, so a case lists lengths: {300, 100}
    // becomes (1500, 300), (1500, 100).
    for (std::uint32_t ms : lengths) beeps.emplace_back(1500, ms);
    return beeps;
}

// A text in minutes is these 20 blanks and 8 bytes, 28 in both languages tested.
const std::string kScreenOffBlanks(20, ' ');

TEST(Supply6240ConfigSettings, EachIsBroughtIntoRangeWhenTheScreenOpens) {
    struct Case {
        const char* what;
        std::int32_t item;
        std::int64_t stored;
        std::int64_t kept;
        std::string shown;  // empty for the selection
        std::uint8_t language = 0;
    };
    // The selection, protection voltage, brightness and screen-off time are corrected in the
    // global itself, while language, power mode, buzzer and prompt keep an odd value and are
    // merely shown as a valid one. The corrections differ too: a brightness of 101 goes back to
    // 50, but 255 minutes goes to the longest, 20. A protection voltage of 50 is below the keys'
    // step of 100 and still kept, whereas 0 and 8500 become 5500.
    const Case cases[] = {
        {"selection inside", kSelection, 6, 6, ""},
        {"selection above", kSelection, 7, 0, ""},
        {"selection below", kSelection, -1, 0, ""},
        {"language inside", kConfigLanguage, 3, 3, "Francais"},
        {"language above shows English", kConfigLanguage, 4, 4, "English"},
        {"power mode CV", kConfigPowerMode, 0, 0, "CV mode"},
        {"power mode CC", kConfigPowerMode, 1, 1, "CC mode"},
        {"power mode above shows CV", kConfigPowerMode, 2, 2, "CV mode"},
        {"protection 0", kConfigProtectVoltage, 0, 5500, "5.50V"},
        {"protection below the step is kept", kConfigProtectVoltage, 50, 50, "0.05V"},
        {"protection highest", kConfigProtectVoltage, 8400, 8400, "8.40V"},
        {"protection above", kConfigProtectVoltage, 8500, 5500, "5.50V"},
        {"brightness below", kConfigBrightness, 5, 50, " 50%"},
        {"brightness lowest shown", kConfigBrightness, 10, 10, " 10%"},
        {"brightness highest", kConfigBrightness, 100, 100, "100%"},
        {"brightness above", kConfigBrightness, 101, 50, " 50%"},
        {"screen off 0 keeps it on", kConfigScreenOff, 0, 0, "Keep the screen on"},
        {"screen off longest", kConfigScreenOff, 20, 20, kScreenOffBlanks + " 20 Mins"},
        {"screen off longest in Chinese", kConfigScreenOff, 20, 20, kScreenOffBlanks + "  20\xB7\xD6\xD6\xD3", 1},
        {"screen off above", kConfigScreenOff, 255, 20, kScreenOffBlanks + " 20 Mins"},
        {"buzzer off", kConfigBuzzer, 0, 0, "buzzer off"},
        {"buzzer on", kConfigBuzzer, 1, 1, " buzzer on"},
        {"buzzer above is on", kConfigBuzzer, 9, 9, " buzzer on"},
        {"prompt off", kConfigPrompt, 0, 0, "  Tip to close"},
        {"prompt on", kConfigPrompt, 1, 1, "Tip to turn on"},
        {"prompt above is on", kConfigPrompt, 9, 9, "Tip to turn on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_Language = c.language;
        Store(c.item, c.stored);
        h.at(1).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240ConfigScreen), 0);
        EXPECT_EQ(Stored(c.item), c.kept);
        // The selection has no value text, so its highlight is checked, and the list must hold
        // that one row.
        if (c.item == kSelection) {
            EXPECT_EQ(HighlightedItems(h.snapshots().at(0)), std::vector<std::int32_t>{static_cast<std::int32_t>(c.kept)});
        } else {
            EXPECT_EQ(std::string(ConfigValueOf(c.item).data()), c.shown);
        }
    }
}

// Each change is held against what the screen shows on entry with the new value, so the
// redrawn row must hold nothing of the old one.
TEST(Supply6240ConfigSettings, EachKeyChangesTheSelectedSettingAndRedrawsItsRow) {
    struct Case {
        const char* what;
        std::int32_t item;
        std::int64_t before;
        std::uint8_t key;
        std::int64_t after;
        std::vector<std::uint32_t> beeps;
        std::uint8_t language = 0;
    };
    // An out-of-range value is replaced before the key steps it: 9000 becomes 5500 and then 5400,
    // brightness 5 becomes 50 and then 51, 30 minutes becomes 20 and then 19. A step that would
    // overshoot stops at the limit, as 8350 + 100 gives 8400 and 150 - 100 gives 100. Brightness
    // adds a second beep when it cannot move; protection and screen-off time do not. Keys lower
    // brightness no further than 20, yet a stored 15 is left as it is.
    const Case cases[] = {
        {"language down goes to the next too", kConfigLanguage, 3, KEY_F4, 0, {100}},
        {"a language above the table goes on from English", kConfigLanguage, 7, KEY_KNOB2_RIGHT, 1, {100}},
        {"power mode up", kConfigPowerMode, 0, KEY_F3, 1, {100}},
        {"power mode down", kConfigPowerMode, 1, KEY_KNOB2_LEFT, 0, {100}},
        {"power mode above toggles from CV", kConfigPowerMode, 2, KEY_F4, 1, {100}},
        {"protection up", kConfigProtectVoltage, 5000, KEY_F3, 5100, {100}},
        {"protection down", kConfigProtectVoltage, 5000, KEY_KNOB2_LEFT, 4900, {100}},
        {"protection at the highest", kConfigProtectVoltage, 8400, KEY_KNOB2_RIGHT, 8400, {100}},
        {"protection at the lowest", kConfigProtectVoltage, 100, KEY_F4, 100, {100}},
        {"protection up stops at the highest", kConfigProtectVoltage, 8350, KEY_F3, 8400, {100}},
        {"protection down stops at the lowest", kConfigProtectVoltage, 150, KEY_F4, 100, {100}},
        {"protection below the step starts from 5.5 V", kConfigProtectVoltage, 50, KEY_F3, 5600, {100}},
        {"protection above starts from 5.5 V", kConfigProtectVoltage, 9000, KEY_F4, 5400, {100}},
        {"brightness up", kConfigBrightness, 50, KEY_F3, 51, {100}},
        {"brightness down to the lowest", kConfigBrightness, 21, KEY_KNOB2_LEFT, 20, {100}},
        {"brightness at the lowest", kConfigBrightness, 20, KEY_F4, 20, {100, 100}},
        {"brightness at the highest", kConfigBrightness, 100, KEY_F3, 100, {100, 100}},
        {"brightness under the lowest steps only up", kConfigBrightness, 15, KEY_F4, 15, {100, 100}},
        {"brightness under the shown range starts from 50", kConfigBrightness, 5, KEY_F3, 51, {100}},
        {"screen off up from keep on", kConfigScreenOff, 0, KEY_F3, 1, {100}},
        {"screen off down to keep on", kConfigScreenOff, 1, KEY_F4, 0, {100}},
        {"screen off at keep on", kConfigScreenOff, 0, KEY_KNOB2_LEFT, 0, {100}},
        {"screen off at the longest", kConfigScreenOff, 20, KEY_F3, 20, {100}},
        {"screen off above starts from the longest", kConfigScreenOff, 30, KEY_F4, 19, {100}},
        {"buzzer switched on sounds first", kConfigBuzzer, 0, KEY_F3, 1, {300, 100}},
        {"buzzer switched off", kConfigBuzzer, 1, KEY_F4, 0, {100}},
        {"buzzer off in Spanish, a shorter text", kConfigBuzzer, 1, KEY_F3, 0, {100}, 2},
        {"prompt on", kConfigPrompt, 0, KEY_KNOB2_RIGHT, 1, {100}},
        {"prompt off", kConfigPrompt, 1, KEY_F4, 0, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Canvas changed;
        {
            // This harness ends with the block, before EntryPanel builds its own and writes the
            // same globals. The snapshot is copied out because it would go with the harness.
            Harness h;
            g_Language = c.language;
            g_Supply6240ConfigItem = c.item;
            Store(c.item, c.before);
            h.at(1).key(c.key);
            h.at(2).snapshot().stopRun();
            EXPECT_EQ(h.run(Supply6240ConfigScreen), 0);
            EXPECT_EQ(Stored(c.item), c.after);
            EXPECT_EQ(h.tone().tones(), Beeps(c.beeps));
            changed = h.snapshots().at(0);
        }
        // A language change redraws its row in the new language, so the fresh panel must be opened
        // in that language; other cases keep their own.
        const std::uint8_t language = c.item == kConfigLanguage ? static_cast<std::uint8_t>(c.after) : c.language;
        // The item is selected on the fresh panel too, or the highlight alone would make the rows
        // differ.
        const platform::Canvas fresh = EntryPanel(language, c.item, c.item, c.after);
        EXPECT_EQ(DifferingPixels(changed, fresh, ConfigItemY(c.item), kRowHeight), 0);
    }
}

TEST(Supply6240ConfigSettings, ALanguageChangeRedrawsTheWholeScreenInTheNewLanguage) {
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0, 1}, {1, 2}, {2, 3}};
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(int{from});
        platform::Canvas changed;
        {
            Harness h;
            g_Language = from;
            h.at(1).key(KEY_F3);
            h.at(2).snapshot().stopRun();
            EXPECT_EQ(h.run(Supply6240ConfigScreen), 0);
            EXPECT_EQ(g_Language, to);
            changed = h.snapshots().at(0);
        }
        // Selection 0 matches the one the first run starts with, and the comparison covers all 320
        // rows, since labels change as well as the value.
        EXPECT_EQ(DifferingPixels(changed, EntryPanel(to, 0, kConfigLanguage, to), 0, 320), 0);
    }
}

TEST(Supply6240ConfigSelection, MovesOneItemAKeyAndStopsAtBothEndsWithAnExtraBeep) {
    struct Case {
        const char* what;
        std::int32_t from;
        std::vector<std::uint8_t> keys;
        std::int32_t to;
        std::vector<std::uint32_t> beeps;
    };
    // A key that moves gives one beep; at an end the key's beep is followed by a second. In the
    // last case six keys go from 0 to 6 and the seventh stays there, so 6 + 2 = 8 beeps.
    const Case cases[] = {
        {"F2 down", 0, {KEY_F2}, 1, {100}},
        {"upper knob right down", 5, {KEY_KNOB1_RIGHT}, 6, {100}},
        {"F1 up", 3, {KEY_F1}, 2, {100}},
        {"upper knob left up", 1, {KEY_KNOB1_LEFT}, 0, {100}},
        {"up at the first item", 0, {KEY_F1}, 0, {100, 100}},
        {"down at the last item", 6, {KEY_KNOB1_RIGHT}, 6, {100, 100}},
        {"down through the list and past its end", 0,
         {KEY_F2, KEY_F2, KEY_F2, KEY_F2, KEY_F2, KEY_F2, KEY_F2}, 6, {100, 100, 100, 100, 100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_Supply6240ConfigItem = c.from;
        int pass = 1;
        for (std::uint8_t key : c.keys) h.at(pass++).key(key);
        h.at(pass).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240ConfigScreen), 0);
        EXPECT_EQ(g_Supply6240ConfigItem, c.to);
        EXPECT_EQ(HighlightedItems(h.snapshots().at(0)), std::vector<std::int32_t>{c.to});
        EXPECT_EQ(h.tone().tones(), Beeps(c.beeps));
    }
}

TEST(Supply6240ConfigSelection, StaysSelectedFromOneVisitToTheNext) {
    Harness h;
    g_Supply6240ConfigItem = 4;
    h.at(1).key(KEY_F2);
    h.at(2).key(KEY_F2);
    h.at(3).key(KEY_F5);
    EXPECT_EQ(h.run(Supply6240ConfigScreen), SCREEN_RET_MENU);
    // Passes go on counting across the two runs, so 4 is the first pass of the second visit, and
    // the selection must have been kept at 4 + 1 + 1 = 6.
    h.at(4).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240ConfigScreen), 0);
    EXPECT_EQ(g_Supply6240ConfigItem, 6);
    EXPECT_EQ(HighlightedItems(h.snapshots().at(0)), std::vector<std::int32_t>{6});
}

TEST(Supply6240ConfigKeys, F5ReturnsToTheMenuAndTheFlagsEndTheScreen) {
    {
        Harness h;
        h.at(1).key(KEY_F5);
        EXPECT_EQ(h.run(Supply6240ConfigScreen), SCREEN_RET_MENU);
        EXPECT_EQ(h.passes(), 1);
        EXPECT_TRUE(h.tone().tones().empty());
    }
    {
        Harness h;
        // The screen ends in the pass in which the flag goes up, returning 0, so two passes are
        // counted.
        h.at(2).then([] { g_LcdPort6240.stopFlag = 1; });
        EXPECT_EQ(h.run(Supply6240ConfigScreen), 0);
        EXPECT_EQ(h.passes(), 2);
    }
}

// KEY_BACK leaves the other 6240 screens, but not this one.
TEST(Supply6240ConfigKeys, OtherCodesAndKeysPressedBeforeEntryChangeNothing) {
    Harness h;
    g_Supply6240ConfigItem = 3;
    // There are eleven codes, at one a pass, so the second snapshot waits for pass 12; an earlier
    // one could miss the effect of the last codes.
    h.at(1).snapshot().keys({KEY_BACK, KEY_F6, KEY_F7, KEY_F1_HOLD, KEY_F3_HOLD, KEY_F5_HOLD, KEY_KNOB1_PUSH,
                             KEY_KNOB1_HOLD, KEY_KNOB2_PUSH, KEY_KNOB2_HOLD, 30});
    h.at(12).snapshot().stopRun();
    EXPECT_EQ(h.run([] {
        // Both keys are waiting when the screen function is entered. If the queue were not
        // emptied, F5 would end the run early and F3 would step the selected setting.
        PushKey(KEY_F5);
        PushKey(KEY_F3);
        return Supply6240ConfigScreen();
    }),
              0);
    EXPECT_EQ(h.passes(), 12);
    EXPECT_EQ(g_Supply6240ConfigItem, 3);
    EXPECT_EQ(g_LcdBrightness, 80);
    EXPECT_TRUE(h.tone().tones().empty());
    EXPECT_EQ(DifferingPixels(h.snapshots().at(0), h.snapshots().at(1), 0, 320), 0);
}

TEST(Supply6240ConfigLayout, HeaderPictureIsRedOnlyWhenBothIndicatorWordsAreSet) {
    struct Case {
        std::uint16_t first;
        std::uint16_t second;
        platform::COLORREF colour;
    };
    // One word at 0 is enough for yellow, whichever it is, and a value above 1 in the other does
    // not make up for it.
    const Case cases[] = {{1, 1, kRed}, {1, 0, kYellow}, {0, 7, kYellow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
        Harness h;
        g_TIndicator[0] = c.first;
        g_TIndicator[1] = c.second;
        h.at(1).snapshot().stopRun();
        h.run(Supply6240ConfigScreen);
        const platform::Canvas& panel = h.snapshots().at(0);
        const platform::COLORREF other = c.colour == kRed ? kYellow : kRed;
        EXPECT_GT(CountColour(panel, 4, 2, 56, 24, c.colour), 0);
        EXPECT_EQ(CountColour(panel, 4, 2, 56, 24, other), 0);
    }
}

TEST(Supply6240ConfigLayout, TheClockIsDrawnOnTheSecondTick) {
    // 255 is out of range for an hour, minute or second; the test asks that something is still
    // drawn and that the screen ends normally.
    const std::uint8_t clocks[][3] = {{9, 5, 7}, {255, 255, 255}};
    for (const auto& clock : clocks) {
        SCOPED_TRACE(int{clock[0]});
        Harness h;
        g_ClockHour = clock[0];
        g_ClockMinute = clock[1];
        g_ClockSecond = clock[2];
        // The snapshot comes before the tick, so it must show the clock's area without black; the
        // second one must have both the black text and its yellow ground.
        h.at(1).snapshot().ticks(testing_support::kSecondTick);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240ConfigScreen), 0);
        EXPECT_EQ(CountColour(h.snapshots().at(0), 410, 7, 64, kRowHeight, kBlack), 0);
        EXPECT_GT(CountColour(h.snapshots().at(1), 410, 7, 64, kRowHeight, kBlack), 0);
        EXPECT_GT(CountColour(h.snapshots().at(1), 410, 7, 64, kRowHeight, kYellow), 0);
        EXPECT_EQ(g_SecondTick, 0);
    }
}

}  // namespace
