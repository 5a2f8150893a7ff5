#include "screens/common/save_countdown.h"

#include <gtest/gtest.h>

#include "lcd/screen_control.h"

namespace {

int g_stores = 0;
void CountStore() { ++g_stores; }

TEST(SaveCountdown, StoresExactlyWhenPassingFromOneToZero) {
    const struct {
        std::uint16_t start;
        int ticks;
        std::uint16_t left;
        int stores;
    } cases[] = {
        {0, 3, 0, 0},    // nothing pending: never stores
        {1, 1, 0, 1},
        {10, 9, 1, 0},   // 2 s after the last change, not before
        {10, 10, 0, 1},
        {10, 25, 0, 1},  // once, not again on later ticks
    };
    for (const auto& c : cases) {
        g_SaveDelay = c.start;
        g_stores = 0;
        for (int i = 0; i < c.ticks; ++i) CountDownSaveDelay(CountStore);
        EXPECT_EQ(g_SaveDelay, c.left) << c.start << " after " << c.ticks;
        EXPECT_EQ(g_stores, c.stores) << c.start << " after " << c.ticks;
    }
    g_SaveDelay = 0;
}

}  // namespace
