/*
 * Runs small screen functions through RenderScreenOffscreen and checks what they saw and which
 * frame came back. A screen takes no arguments, so it reports through globals that the tests read
 * after the run. One screen counts the timer flags it takes, one notes the language it starts
 * with, and one composes its picture through the second layer.
 */
#include "screens/common/offscreen_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"

namespace {

// The program, Present and ScreenMustLeave all have to use this same port, or the screen would
// present to one port and wait for the stop of another.
LCD_PORT g_port;
// Needs presentTarget to be set, so it may be called only while a run is under way.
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
        // At most one flag is taken a pass. When the 20 ms and 200 ms flags are up together, the
        // slower one waits for a later pass that finds no 20 ms flag, so it is served only if the
        // driver grants passes between ticks.
        if (TakeTick(g_Tick20ms)) {
            ++g_served.fast;
        } else if (TakeTick(g_Tick200ms)) {
            ++g_served.slow;
        } else if (TakeTick(g_SecondTick)) {
            ++g_served.second;
        }
        Present();
        // Asked after presenting, so even a run without ticks has shown one full frame.
        if (ScreenMustLeave(g_port)) return 0;
    }
}

ScreenProgram Program() {
    // Static because the returned program keeps only a pointer to the table.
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
    // 100 ticks of 20 ms make 2000 ms, hence ten 200 ms flags and two seconds.
    EXPECT_EQ(g_served.fast, 100);
    EXPECT_EQ(g_served.slow, 10) << "every 200 ms tick is served although 20 ms comes first";
    EXPECT_EQ(g_served.second, 2);
    ASSERT_EQ(g_served.ticks.size(), 100u);
    EXPECT_EQ(g_served.ticks.front(), 1);
    EXPECT_EQ(g_served.ticks.back(), 100);
    EXPECT_EQ(frame.width(), 8);
    // The far corner of the 8 by 4 panel, compared after the loss of low colour bits that a 565
    // panel brings.
    EXPECT_EQ(frame.getPixel(7, 3), ColorrefAt565Precision(0x123456));
}

TEST(OffscreenDriver, NoTicksEndsAfterTheFirstPass) {
    g_served = {};
    RenderScreenOffscreen(Program(), 0, 0);
    EXPECT_EQ(g_served.fast + g_served.slow + g_served.second, 0);
}

std::uint8_t g_languageSeen = 0;
std::int32_t LanguageScreen() {
    g_languageSeen = g_Language;
    return 0;
}

TEST(OffscreenDriver, TheHookRunsAfterTheDefaultsAndBeforeTheScreen) {
    static const SCREEN_FUNC screens[] = {LanguageScreen};
    const ScreenProgram program{.screens = screens,
                                .screenCount = 1,
                                .port = &g_port,
                                .present = Present,
                                .writeDefaults = [] { g_Language = 1; },
                                .panelWidth = 8,
                                .panelHeight = 4};
    // Language 0 is set before each run. Without a hook the screen sees the defaults' 1; with one
    // it sees 3, which it could not if the hook ran before the defaults or after the screen.
    const struct {
        bool hooked;
        std::uint8_t seen;
    } cases[] = {{false, 1}, {true, 3}};
    for (const auto& c : cases) {
        g_Language = 0;
        // Left empty for the case without a hook, so both cases go through the same call.
        std::function<void()> hook;
        if (c.hooked) hook = [] { g_Language = 3; };
        RenderScreenOffscreen(program, 0, 0, {}, hook);
        EXPECT_EQ(g_languageSeen, c.seen) << c.hooked;
    }
    g_Language = 0;
}

// Composes a 2 x 2 tile on layer 1 and copies a 4 x 2 area of it back, as the menu tiles do.
std::int32_t LayeredScreen() {
    LcdSelectLayer(1);
    LcdFillRgb(0, 0, 2, 2, 0x123456);
    // Drawing must return to layer 0 before the copy, since that is the layer being presented.
    LcdSelectLayer(0);
    LcdCopyLayerRect(0, 0, 4, 2, 0, 0);
    PresentLcdDrell();
    return 0;
}

TEST(OffscreenDriver, ATwoLayerProgramComposesOnAFreshLayerCanvas) {
    // Wrong in both size and colour, so a canvas kept from before would fail the size checks and
    // show white at (3,1).
    g_LcdPortDrell.layerCanvas = platform::Canvas(8, 4, 0x00FFFFFF);  // left by an earlier run
    static const SCREEN_FUNC screens[] = {LayeredScreen};
    const ScreenProgram program{.screens = screens,
                                .screenCount = 1,
                                .port = &g_LcdPortDrell,
                                .present = PresentLcdDrell,
                                .panelWidth = 16,
                                .panelHeight = 8,
                                .secondLayer = true};
    const platform::Canvas& frame = RenderScreenOffscreen(program, 0, 0);
    EXPECT_EQ(g_LcdPortDrell.layerCanvas.width(), 16);
    EXPECT_EQ(g_LcdPortDrell.layerCanvas.height(), 8);
    // (1,1) lies in the 2 by 2 tile; (3,1) lies outside it but inside the 4 by 2 area copied, so
    // it shows the layer's own starting colour.
    EXPECT_EQ(frame.getPixel(1, 1), ColorrefAt565Precision(0x123456));
    EXPECT_EQ(frame.getPixel(3, 1), 0u) << "the rest of the layer starts black, as layer 0 does";
}

}  // namespace
