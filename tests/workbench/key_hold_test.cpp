#include <gtest/gtest.h>

#include <vector>

#include "workbench/device_pages.h"
#include "workbench/key_hold.h"

namespace {

// What a press of `key` held for `periods` repeat periods, then released over it, pushes.
std::vector<int> PressHoldRelease(KeyHold& hold, const PageKey& key, int periods) {
    std::vector<int> pushed;
    bool timer = hold.pressed(&key);
    for (int i = 0; i < periods && timer; ++i) {
        const std::uint8_t code = hold.periodEnded(timer);
        if (code != 0) pushed.push_back(code);
    }
    hold.released();
    if (const std::uint8_t click = hold.clicked(key); click != 0) pushed.push_back(click);
    return pushed;
}

std::vector<int> Codes(std::uint8_t code) { return code == 0 ? std::vector<int>{} : std::vector<int>{code}; }

TEST(KeyHold, EveryKeyOfEveryPageClicksAndHoldsWithItsOwnCodes) {
    for (const DevicePage& page : DevicePages()) {
        for (const PageKey& key : page.keys) {
            KeyHold hold(page.repeat);
            const std::uint8_t held = page.repeat == KeyRepeat::kNone ? key.clickCode : key.holdCode;
            EXPECT_EQ(PressHoldRelease(hold, key, 0), Codes(key.clickCode)) << page.name << " " << key.controlId;
            EXPECT_EQ(PressHoldRelease(hold, key, 1), Codes(held)) << page.name << " " << key.controlId;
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
    };
    for (const auto& p : pages) {
        const DevicePage* page = DevicePageAt(p.page);
        ASSERT_NE(page, nullptr) << p.page;
        EXPECT_EQ(page->repeat, p.repeat) << page->name;
        EXPECT_EQ(page->keys.size(), p.keys.size()) << page->name;
        for (const KeyCodes& k : p.keys) {
            const PageKey* key = PageKeyById(*page, k.id);
            ASSERT_NE(key, nullptr) << page->name << " " << k.id;
            EXPECT_EQ(key->clickCode, k.click) << page->name << " " << k.id;
            EXPECT_EQ(key->holdCode, k.hold) << page->name << " " << k.id;
        }
    }
}

TEST(KeyHold, AHeldKeyRepeatsItsHoldAndPushesNoClickAfterIt) {
    const DevicePage& page = *DevicePageAt(7);
    const PageKey& f2 = *PageKeyById(page, 2011);
    KeyHold hold(page.repeat);
    // 1.2 s at a 500 ms period: two periods end before the release.
    EXPECT_EQ(PressHoldRelease(hold, f2, 2), (std::vector<int>{4, 4}));
    EXPECT_EQ(PressHoldRelease(hold, f2, 0), std::vector<int>{3}) << "the next short press clicks again";
}

// Drell's F1 held 3 s at its 1000 ms period: one hold code, and no click to toggle it back.
TEST(KeyHold, APressHeldOnceGivesOneHoldCodeHoweverLong) {
    const DevicePage& page = *DevicePageAt(3);
    KeyHold hold(page.repeat);
    EXPECT_EQ(PressHoldRelease(hold, *PageKeyById(page, 1167), 3), std::vector<int>{2});
}

TEST(KeyHold, APressOffTheKeysStartsNoTimerAndAReleaseStopsIt) {
    const DevicePage& page = *DevicePageAt(9);
    KeyHold hold(page.repeat);
    EXPECT_FALSE(hold.pressed(nullptr));
    bool timer = true;
    EXPECT_EQ(hold.periodEnded(timer), 0);
    EXPECT_FALSE(timer);

    ASSERT_TRUE(hold.pressed(&page.keys[0]));
    hold.released();
    EXPECT_EQ(hold.periodEnded(timer), 0) << "a period after the release pushes nothing";
    EXPECT_FALSE(timer);
}

// Space on a focused key clicks it with no press of the mouse, even after a hold of another.
TEST(KeyHold, AKeyboardClickPushesTheClick) {
    const DevicePage& page = *DevicePageAt(8);
    KeyHold hold(page.repeat);
    bool timer = hold.pressed(&page.keys[0]);
    ASSERT_EQ(hold.periodEnded(timer), page.keys[0].holdCode);
    hold.released();  // released off the key: no click
    EXPECT_EQ(hold.clicked(page.keys[1]), page.keys[1].clickCode);
}

TEST(KeyHold, APageWithoutRepeatHasNoTimer) {
    const PageKey key{1017, "Fun1", 1, 0, {}, 0, 0, 0, false};
    KeyHold hold(KeyRepeat::kNone);
    EXPECT_FALSE(hold.pressed(&key));
    EXPECT_EQ(hold.clicked(key), 1);
}

}  // namespace
