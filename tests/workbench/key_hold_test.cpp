/*
 * Drives the press-and-hold logic without a real timer: the tests play the page's part by calling
 * pressed, then periodEnded once for each elapsed period, then released. pressed tells whether a
 * timer is wanted, and periodEnded returns the code to push, with 0 for none, and can clear the
 * caller's timer flag. The page's repeat mode, given at construction, decides whether a held key
 * pushes nothing, one code or a code each period. The page tables themselves are checked against a
 * list of expected codes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "workbench/device_pages.h"
#include "workbench/key_hold.h"

namespace {

// The hold codes a press of `key` held for `periods` repeat periods, then released, pushes. The
// click on the release is the page widget's, tested in crvt_dlg_test.
std::vector<int> PressHoldRelease(KeyHold& hold, const PageKey& key, int periods) {
    std::vector<int> pushed;
    bool timer = hold.pressed(&key);
    // periodEnded takes the flag by reference, so once it clears it no further periods are
    // simulated, just as a stopped timer would send none. With periods at 0 the loop is skipped,
    // which makes a short press.
    for (int i = 0; i < periods && timer; ++i) {
        const std::uint8_t code = hold.periodEnded(timer);
        if (code != 0) pushed.push_back(code);
    }
    hold.released();
    return pushed;
}

// Drops zeros in the same way as PressHoldRelease, so an expected code of 0 becomes an empty list
// and not a list holding 0.
std::vector<int> Codes(std::initializer_list<std::uint8_t> codes) {
    std::vector<int> out;
    for (std::uint8_t c : codes) {
        if (c != 0) out.push_back(c);
    }
    return out;
}

TEST(KeyHold, EveryKeyOfEveryPageHoldsWithItsOwnCode) {
    for (const DevicePage& page : DevicePages()) {
        for (const PageKey& key : page.keys) {
            KeyHold hold(page.repeat);
            // The page's mode outranks the key's code: key 1091 carries hold code 22, but its page
            // has no repeat, so holding it must push nothing.
            const std::uint8_t held = page.repeat == KeyRepeat::kNone ? 0 : key.holdCode;
            EXPECT_EQ(PressHoldRelease(hold, key, 0), std::vector<int>{}) << page.name << " " << key.controlId;
            EXPECT_EQ(PressHoldRelease(hold, key, 1), Codes({held})) << page.name << " " << key.controlId;
        }
    }
}

// Each page's keys as its device has them: control id, click code, hold code (0: none).
TEST(KeyHold, ThePagesKeysPushTheirDevicesCodes) {
    struct KeyCodes {
        int id;
        int click;
        int hold;
    };
    const struct {
        int page;
        KeyRepeat repeat;
        std::vector<KeyCodes> keys;
    } pages[] = {
        {3, KeyRepeat::kOnce, {{1167, 1, 2}, {1168, 3, 4}, {1169, 5, 6}, {1170, 7, 8}, {1171, 9, 10}, {1172, 11, 12},
                               {1173, 13, 14}, {1189, 22, 22}, {1188, 23, 24}, {1190, 21, 21}, {1192, 26, 26},
                               {1191, 27, 28}, {1193, 25, 25}}},
        {5, KeyRepeat::kRepeating, {{1118, 1, 2}, {1119, 3, 4}, {1120, 5, 6}, {1121, 7, 8}, {1127, 22, 22},
                                    {1128, 23, 24}, {1129, 21, 21}}},
        {4, KeyRepeat::kNone, {{1017, 1, 0}, {1018, 3, 0}, {1019, 5, 0}, {1020, 7, 0}, {1091, 22, 22},
                               {1092, 23, 24}, {1093, 21, 21}, {1094, 26, 26}, {1095, 27, 28}, {1096, 25, 25}}},
        {2, KeyRepeat::kNone, {{1055, 0, 0}, {1056, 0, 0}, {1057, 0, 0}}},
        {1, KeyRepeat::kNone, {}},
        {7, KeyRepeat::kRepeating, {{2010, 1, 2}, {2011, 3, 4}, {2012, 5, 6}, {2013, 7, 8}, {2014, 9, 10},
                                    {2021, 11, 12}, {2019, 22, 22}, {2018, 23, 24}, {2020, 21, 21},
                                    {2016, 26, 26}, {2015, 27, 28}, {2017, 25, 25}}},
        {8, KeyRepeat::kRepeating, {{1145, 1, 2}, {1146, 3, 4}, {1147, 5, 6}, {1148, 7, 8}, {1152, 9, 10},
                                    {1154, 22, 22}, {1153, 23, 24}, {1155, 21, 21}, {1149, 26, 26},
                                    {1150, 27, 28}, {1151, 25, 25}}},
        {9, KeyRepeat::kRepeating, {{1156, 1, 2}, {1157, 3, 4}, {1158, 5, 6}, {1159, 7, 8}, {1160, 9, 10},
                                    {1164, 22, 22}, {1165, 23, 24}, {1166, 21, 21}, {1161, 26, 26},
                                    {1162, 27, 28}, {1163, 25, 25}}},
    };
    for (const auto& p : pages) {
        const DevicePage* page = DevicePageAt(p.page);
        ASSERT_NE(page, nullptr) << p.page;
        EXPECT_EQ(page->repeat, p.repeat) << page->name;
        // The loop below looks up listed keys only, so the size check is what catches a key the
        // page has but the list lacks.
        EXPECT_EQ(page->keys.size(), p.keys.size()) << page->name;
        for (const KeyCodes& k : p.keys) {
            const PageKey* key = PageKeyById(*page, k.id);
            // Fatal, because the next checks dereference the key.
            ASSERT_NE(key, nullptr) << page->name << " " << k.id;
            EXPECT_EQ(key->clickCode, k.click) << page->name << " " << k.id;
            EXPECT_EQ(key->holdCode, k.hold) << page->name << " " << k.id;
        }
    }
}

// BQN5214's F2 held 1.2 s at a 500 ms period: two periods end before the release.
TEST(KeyHold, AHeldKeyRepeatsItsHoldCode) {
    const DevicePage& page = *DevicePageAt(7);
    const PageKey& f2 = *PageKeyById(page, 2011);
    KeyHold hold(page.repeat);
    // Key 2011 has hold code 4 and its page repeats, so two periods give 4 twice. The next check
    // reuses the same object to show that the release left nothing behind.
    EXPECT_EQ(PressHoldRelease(hold, f2, 2), (std::vector<int>{4, 4}));
    EXPECT_EQ(PressHoldRelease(hold, f2, 0), std::vector<int>{}) << "a short press holds nothing";
}

// Drell's F1 held 3 s at its 1000 ms period: one hold code.
TEST(KeyHold, APressHeldOnceGivesOneHoldCodeHoweverLong) {
    const DevicePage& page = *DevicePageAt(3);
    KeyHold hold(page.repeat);
    // Three periods are offered, but in the once mode key 1167 pushes its hold code 2 a single
    // time.
    EXPECT_EQ(PressHoldRelease(hold, *PageKeyById(page, 1167), 3), std::vector<int>{2});
}

TEST(KeyHold, APressOffTheKeysStartsNoTimerAndAReleaseStopsIt) {
    const DevicePage& page = *DevicePageAt(9);
    KeyHold hold(page.repeat);
    EXPECT_FALSE(hold.pressed(nullptr));
    // Starts as true so that the check below proves periodEnded cleared it.
    bool timer = true;
    EXPECT_EQ(hold.periodEnded(timer), 0);
    EXPECT_FALSE(timer);

    // The press must really ask for a timer here; otherwise the 0 after the release would say
    // nothing about released.
    ASSERT_TRUE(hold.pressed(&page.keys[0]));
    hold.released();
    EXPECT_EQ(hold.periodEnded(timer), 0) << "a period after the release pushes nothing";
    EXPECT_FALSE(timer);
}

TEST(KeyHold, APageWithoutRepeatHasNoTimer) {
    // Built by hand with click code 1 and hold code 0, so the test does not depend on the page
    // tables.
    const PageKey key{1017, "Fun1", 1, 0, {}, 0, 0, 0, false};
    KeyHold hold(KeyRepeat::kNone);
    EXPECT_FALSE(hold.pressed(&key));
}

}  // namespace
