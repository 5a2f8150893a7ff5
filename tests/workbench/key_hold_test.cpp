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

TEST(KeyHold, EveryKeyOfEveryPageClicksAndHoldsWithItsOwnCodes) {
    for (const DevicePage& page : DevicePages()) {
        for (const PageKey& key : page.keys) {
            KeyHold hold(page.repeat);
            EXPECT_EQ(PressHoldRelease(hold, key, 0), std::vector<int>{key.clickCode}) << page.name << " " << key.controlId;
            EXPECT_EQ(PressHoldRelease(hold, key, 1), std::vector<int>{key.holdCode}) << page.name << " " << key.controlId;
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

TEST(KeyHold, APressHeldOnceGivesOneHoldCodeHoweverLong) {
    const PageKey key{1167, "F1", 1, 2, {}, 0, 0, 0, false};
    KeyHold hold(KeyRepeat::kOnce);
    EXPECT_EQ(PressHoldRelease(hold, key, 6), std::vector<int>{2});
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
