/*
 * Checks how the simulated LCD ports hand their canvas to a panel sink, and how switching pages
 * pauses one program and releases another. The ports are globals, so a test sets the target or
 * stop flags it relies on before acting. A switch has two steps: SwitchScreenProgram raises a flag
 * at once, then FinishScreenProgramSwitch waits and clears the flag of the program now shown. A
 * recording sleeper captures the waits.
 */
#include <gtest/gtest.h>

#include "lcd/display_ports.h"
#include "tests/support/recording_services.h"

namespace {

using testing_support::RecordingPanelSink;

// The port keeps the bare sink pointer, so the sink must outlive every present made through it.
void preparePort(LCD_PORT& port, int w, int h, platform::PanelSink* sink) {
    port.panelRect = PanelRect{0, 0, w, h};
    port.canvas.resize(w, h, 0x00C8C8C8);
    port.presentTarget = sink;
}


// The present functions take no argument, so each is paired by hand with the port it reads.
struct PortCase {
    LCD_PORT* port;
    bool (*present)();
    int w, h;
    platform::PanelPlacement placement;
};

// The mirror copies every colour; every other window keys its background colour out.
TEST(DisplayPorts, EachPresentCopiesToItsPlaceWithItsKey) {
    const PortCase cases[] = {
        {&g_LcdPort6240, PresentLcd6240, 480, 320, {10, 10, 480, 320, {}}},
        {&g_LcdPortFenn48, PresentLcdFenn48, 854, 480, {20, 10, 854, 480, 0xC8C8C8}},
        {&g_LcdPortBQN5214, PresentLcdBQN5214, 480, 320, {20, 10, 480, 320, 0x646464}},
        {&g_LcdPortOssel, PresentLcdOssel, 480, 320, {20, 10, 480, 320, 0xC8C8C8}},
        {&g_LcdPortDrell, PresentLcdDrell, 800, 480, {10, 10, 800, 480, 0xC8C8C8}},
        {&g_LcdPortKalderCable, PresentLcdKalderCable, 240, 320, {45, 67, 240, 320, 0xC8C8C8}},
        {&g_LcdPortStation826, PresentLcdRVt826, 320, 240, {40, 40, 320, 240, 0xC8C8C8}},
        {&g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320, {20, 10, 480, 320, 0xC8C8C8}},
        {&g_LcdPortBrann, PresentLcdBrann, 320, 240, {40, 40, 320, 240, 0xC8C8C8}},
    };
    for (const auto& c : cases) {
        RecordingPanelSink sink;
        preparePort(*c.port, c.w, c.h, &sink);
        ASSERT_TRUE(c.present());
        // Must hold before frames[0] is read.
        ASSERT_EQ(sink.frames.size(), 1u);
        const auto& frame = sink.frames[0];
        EXPECT_EQ(frame.pixels.width(), c.w);
        EXPECT_EQ(frame.pixels.height(), c.h);
        EXPECT_EQ(frame.placement.x, c.placement.x);
        EXPECT_EQ(frame.placement.y, c.placement.y);
        EXPECT_EQ(frame.placement.width, c.placement.width);
        EXPECT_EQ(frame.placement.height, c.placement.height);
        EXPECT_EQ(frame.placement.keyColour, c.placement.keyColour) << c.w << "x" << c.h;
        // The sink dies at the end of this iteration, and the global port must not keep pointing
        // at it.
        c.port->presentTarget = nullptr;
    }
}

TEST(DisplayPorts, PresentWithoutAWindowShowsNothing) {
    g_LcdPortOssel.presentTarget = nullptr;
    EXPECT_FALSE(PresentLcdOssel());
}

// The window's half only raises the other program's flag; the shown page's thread waits the
// half second and frees its own.
TEST(DisplayPorts, SwitchingPausesOneProgramAndFreesTheOther) {
    testing_support::RecordingSleeper sleeper;
    // Stands for a page that stays visible for the whole wait.
    const auto always = [] { return true; };
    g_LcdPortKalderCable.stopFlag = 1;
    g_LcdPortHotAir617.stopFlag = 0;
    EXPECT_EQ(SwitchScreenProgram(2), 0);
    EXPECT_EQ(g_LcdPortHotAir617.stopFlag, 1);
    EXPECT_EQ(g_LcdPortKalderCable.stopFlag, 1) << "freed only by its own thread";
    EXPECT_TRUE(sleeper.sleeps().empty()) << "the window never waits";
    EXPECT_TRUE(FinishScreenProgramSwitch(2, always));
    EXPECT_EQ(g_LcdPortKalderCable.stopFlag, 0);
    // 25 steps of 20 ms make the half second; short steps let a hidden page end the wait early.
    EXPECT_EQ(sleeper.sleeps(), std::vector<std::uint32_t>(25, 20));

    EXPECT_EQ(SwitchScreenProgram(4), 4);
    EXPECT_EQ(g_LcdPortKalderCable.stopFlag, 1);
    EXPECT_TRUE(FinishScreenProgramSwitch(4, always));
    EXPECT_EQ(g_LcdPortHotAir617.stopFlag, 0);

    // Page 3 changes neither flag, so both keep the state that the switch to page 4 left.
    EXPECT_EQ(SwitchScreenProgram(3), 3);
    EXPECT_TRUE(FinishScreenProgramSwitch(3, always));
    EXPECT_EQ(g_LcdPortKalderCable.stopFlag, 1);
    EXPECT_EQ(g_LcdPortHotAir617.stopFlag, 0);
    EXPECT_EQ(sleeper.sleeps().size(), 50u) << "other pages wait for nothing";
}

// A page hidden during the wait ends it at the next step, and its program stays paused.
TEST(DisplayPorts, AHideEndsTheHandOverWait) {
    testing_support::RecordingSleeper sleeper;
    // Static storage lets the lambda count without a capture; the assignment below restarts the
    // count when the test is repeated in one process.
    static int steps = 0;
    steps = 0;
    g_LcdPortKalderCable.stopFlag = 1;
    // The first three calls return true and are each followed by a sleep; the fourth returns false
    // before another sleep, which leaves three.
    EXPECT_FALSE(FinishScreenProgramSwitch(2, [] { return ++steps <= 3; }));
    EXPECT_EQ(sleeper.sleeps().size(), 3u);
    EXPECT_EQ(g_LcdPortKalderCable.stopFlag, 1);
}

}  // namespace
