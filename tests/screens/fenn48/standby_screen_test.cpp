#include "screens/fenn48/standby_screen.h"

#include <gtest/gtest.h>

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

}  // namespace
