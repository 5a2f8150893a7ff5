#include "screens/common/offscreen_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "lcd/display_ports.h"
#include "lcd/panel.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"

namespace {

LCD_PORT g_port;
bool Present() { return g_port.presentTarget->present(g_port.canvas, 8, 4, {}); }

struct Served {
    int fast = 0;    // 20 ms
    int slow = 0;    // 200 ms, served only when no 20 ms flag is raised
    int second = 0;
    std::vector<int> ticks;
} g_served;

// Serves one flag a pass, the 20 ms flag first, as the needle screens do.
std::int32_t ChainScreen() {
    LcdFillRgb(0, 0, 8, 4, 0x123456);
    for (;;) {
        if (TakeTick(g_Tick20ms)) {
            ++g_served.fast;
        } else if (TakeTick(g_Tick200ms)) {
            ++g_served.slow;
        } else if (TakeTick(g_SecondTick)) {
            ++g_served.second;
        }
        Present();
        if (ScreenMustLeave(g_port)) return 0;
    }
}

ScreenProgram Program() {
    static const SCREEN_FUNC screens[] = {ChainScreen};
    ScreenProgram p;
    p.screens = screens;
    p.screenCount = 1;
    p.port = &g_port;
    p.present = Present;
    p.panelWidth = 8;
    p.panelHeight = 4;
    return p;
}

TEST(OffscreenDriver, TimePassesAsATimerAndNoFlagStarves) {
    g_served = {};
    const platform::Canvas& frame =
        RenderScreenOffscreen(Program(), 0, 100, [](int tick) { g_served.ticks.push_back(tick); });
    EXPECT_EQ(g_served.fast, 100);
    EXPECT_EQ(g_served.slow, 10) << "every 200 ms tick is served although 20 ms comes first";
    EXPECT_EQ(g_served.second, 2);
    ASSERT_EQ(g_served.ticks.size(), 100u);
    EXPECT_EQ(g_served.ticks.front(), 1);
    EXPECT_EQ(g_served.ticks.back(), 100);
    EXPECT_EQ(frame.width(), 8);
    EXPECT_EQ(frame.getPixel(7, 3), ColorrefAt565Precision(0x123456));
}

TEST(OffscreenDriver, NoTicksEndsAfterTheFirstPass) {
    g_served = {};
    RenderScreenOffscreen(Program(), 0, 0);
    EXPECT_EQ(g_served.fast + g_served.slow + g_served.second, 0);
}

}  // namespace
