/*
 * Scripts keys and ticks through the harness to show that the standby screen holds its picture and
 * leaves on kKeyStandbyEnd. One test ends the screen by that key, the other by stopping the run.
 */
#include "screens/fenn48/standby_screen.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/key_queue.h"
#include "screens/common/key_codes.h"
#include "screens/fenn48/key_codes.h"
#include "tests/screens/fenn48/fenn48_fixture.h"

namespace {

TEST(Fenn48StandbyScreenTest, DropsQueuedKeysAndEndsOnKey31) {
    fenn48_testing::Harness h;
    PushKey(fenn48::kKeyStandbyEnd);  // before entry: dropped
    h.at(1).snapshot().keys({KEY_F1, fenn48::kKeyStandbyEnd});
    EXPECT_EQ(h.run(Fenn48StandbyScreen), SCREEN_RET_MENU);
    EXPECT_EQ(h.passes(), 2);
    EXPECT_EQ(h.tone().tones().size(), 1u);
    EXPECT_EQ(h.snapshots()[0].getPixel(427, 240), 0x008000u);
    EXPECT_EQ(h.snapshots()[0].getPixel(100, 100), 0u);
}

// Nothing but key 31 changes what the standby screen shows, over keys and ticks of every kind.
TEST(Fenn48StandbyScreenTest, EndsALongSessionOnTheFrameItEnteredWith) {
    using namespace testing_support;
    fenn48_testing::Harness h;
    h.at(1).snapshot();
    const std::uint8_t keys[] = {KEY_F1, KEY_KNOB1_RIGHT, KEY_KNOB2_LEFT, fenn48::kKeySelectChb, fenn48::kKeyCh1Up,
                                 fenn48::kKeyGunBUp};
    constexpr unsigned kEveryKind[] = {kTick100ms, kTick200ms, kTick500ms, kSecondTick};
    // Pass 1 takes the first picture, the six keys fill passes 2 to 7 and the 300 ticks passes 8
    // to 307, 75 of each kind, so the second picture falls in pass 308.
    int pass = 2;
    for (const std::uint8_t key : keys) h.at(pass++).key(key);
    for (int tick = 0; tick < 300; ++tick) h.at(pass++).ticks(kEveryKind[tick % 4]);
    h.at(pass).snapshot().stopRun();
    // The 0 comes from stopRun; SCREEN_RET_MENU here would mean that one of the keys had ended the
    // screen.
    EXPECT_EQ(h.run(Fenn48StandbyScreen), 0);
    EXPECT_TRUE(fenn48_testing::SameFrame(h.snapshots().at(0), h.snapshots().at(1)));
}

}  // namespace
