#include <gtest/gtest.h>

#include <string>

#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "platform/sleep.h"
#include "screens/common/screen_driver.h"
#include "tests/support/recording_services.h"

namespace {

// The run as one text: 'D' defaults written, 'a' and 'b' the two screens, 'S' the setup,
// 'M' the menu, '.' a 200 ms sleep, 'k' a screen that found a key left from before a restart.
std::string g_log;
int g_calls = 0;
int g_raiseFlagAtCall = 0;  // the stop flag goes up in this call, as the page switch does
int g_endAtCall = 0;        // g_bScreenRun drops in this call, as a hide does
std::uint16_t g_firstIndex = 0;
LCD_PORT g_port;
platform::PanelSink* g_window = nullptr;

std::int32_t Call(char name) {
    ++g_calls;
    g_log += name;
    if (PopKey() != 0) g_log += 'k';
    EXPECT_EQ(g_port.presentTarget, g_window) << "call " << g_calls;
    if (g_calls == g_raiseFlagAtCall) g_port.stopFlag = 1;
    if (g_calls == g_endAtCall) g_bScreenRun = 0;
    return SCREEN_RET_MENU;  // the paged loop drops it: no 'M'
}
std::int32_t ScreenA() { return Call('a'); }
std::int32_t ScreenB() { return Call('b'); }
std::int32_t SetupScreen() { return Call('S'); }
std::int32_t Menu() { return Call('M'); }
void Defaults() {
    g_log += 'D';
    g_ScreenIndex = g_firstIndex;
}
bool Present() { return true; }

// Time passes in the sleeps only; at the given sleep the UI thread lowers the stop flag or
// drops the run. Every sleep sees a key click, which a restart must not hand on.
enum class InPause { kFlagFalls, kRunDrops };
class PauseSleeper final : public platform::Sleeper {
public:
    PauseSleeper() { platform::setSleeper(this); }
    ~PauseSleeper() override { platform::setSleeper(nullptr); }
    void sleepMs(std::uint32_t ms) override {
        g_log += ms == 200 ? '.' : '?';
        PushKey(7);
        if (++sleeps_ != actAtSleep_) return;
        if (act_ == InPause::kFlagFalls) g_port.stopFlag = 0;
        if (act_ == InPause::kRunDrops) g_bScreenRun = 0;
    }
    void script(InPause act, int atSleep) {
        act_ = act;
        actAtSleep_ = atSleep;
        sleeps_ = 0;
    }

private:
    InPause act_ = InPause::kFlagFalls;
    int actAtSleep_ = 0;
    int sleeps_ = 0;
};

const SCREEN_FUNC kScreens[] = {ScreenA, ScreenB};
const ScreenProgram kProgram{.screens = kScreens,
                             .screenCount = std::size(kScreens),
                             .menu = Menu,
                             .port = &g_port,
                             .present = Present,
                             .writeDefaults = Defaults,
                             .panelWidth = 8,
                             .panelHeight = 4,
                             .setup = SetupScreen};

class PagedLoop : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void reset() {
        g_log.clear();
        g_calls = 0;
        g_raiseFlagAtCall = 0;
        g_endAtCall = 0;
        g_firstIndex = 0;
        g_window = &window;
        g_port.stopFlag = 0;
        g_bScreenRun = 1;  // as the window raises it before the thread starts
        sleeper.script(InPause::kFlagFalls, 0);
    }
    void TearDown() override {
        g_pLcdDC = savedTarget_;
        g_bScreenRun = 0;
        g_port.stopFlag = 0;
        g_ScreenIndex = 0;
        ClearKeyQueue();
    }

    testing_support::RecordingPanelSink window;
    PauseSleeper sleeper;

private:
    platform::Canvas* savedTarget_ = g_pLcdDC;
};

TEST_F(PagedLoop, RunsTheIndexedScreenAndTheSetupUntilTheRunDrops) {
    const struct {
        std::uint16_t firstIndex;
        int endAtCall;
        const char* log;
    } cases[] = {
        {0, 3, "DaSa"},  // ends after the screen, before its setup
        {1, 2, "DbS"},   // ends after the setup, before the next screen
        {7, 3, "DSSS"},  // an index past the table runs only the setup
    };
    for (const auto& c : cases) {
        reset();
        g_firstIndex = c.firstIndex;
        g_endAtCall = c.endAtCall;
        RunPagedScreenProgram(kProgram, &window);
        EXPECT_EQ(g_log, c.log) << c.firstIndex;
        EXPECT_EQ(g_ScreenIndex, c.firstIndex) << "the index is not written back";
        EXPECT_EQ(g_bScreenThreadDone, 1);
        EXPECT_EQ(g_port.presentTarget, nullptr);
    }
}

TEST_F(PagedLoop, TheSetupsChoiceRunsNext) {
    g_firstIndex = 7;
    g_endAtCall = 2;
    RunPagedScreenProgram(
        {.screens = kScreens, .screenCount = 2, .port = &g_port, .present = Present, .writeDefaults = Defaults,
         .setup = [] {
             g_ScreenIndex = 1;
             return SetupScreen();
         }},
        &window);
    EXPECT_EQ(g_log, "DSb");
}

TEST_F(PagedLoop, PausesOnItsStopFlagThenRestartsFromTheDefaultsOrEnds) {
    const struct {
        int raiseFlagAtCall;
        InPause act;
        int actAtSleep;
        int endAtCall;
        const char* log;
    } cases[] = {
        {1, InPause::kFlagFalls, 3, 3, "Da...DaS"},  // raised in the screen: no setup, the pass begins again
        {2, InPause::kFlagFalls, 1, 4, "DaS.DaS"},   // raised in the setup
        {1, InPause::kRunDrops, 2, 0, "Da.."},
        {2, InPause::kRunDrops, 1, 0, "DaS."},
    };
    for (const auto& c : cases) {
        reset();
        sleeper.script(c.act, c.actAtSleep);
        g_raiseFlagAtCall = c.raiseFlagAtCall;
        g_endAtCall = c.endAtCall;
        RunPagedScreenProgram(kProgram, &window);
        EXPECT_EQ(g_log, c.log) << c.raiseFlagAtCall << " " << c.actAtSleep;
        EXPECT_EQ(g_port.stopFlag, c.act == InPause::kFlagFalls ? 0 : 1) << c.log;
        EXPECT_EQ(g_bScreenThreadDone, 1) << c.log;
        EXPECT_EQ(g_port.presentTarget, nullptr) << c.log;
    }
}

}  // namespace
