/*
 * Tests the screen loops, and the steps that start and stop them, with three screens and a menu
 * that record their calls. Each screen notes its call, returns the next entry of g_results and
 * drops g_bScreenRun with the last one, so the length of that list sets how long a loop runs. The
 * menu writes g_menuChoice into g_ScreenIndex, which is how a test steers the next screen. These
 * are globals shared with the driver, so the fixture resets them around each test.
 */
#include "screens/common/screen_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::RecordingPanelSink;

// What each screen call saw, and what the next calls return.
struct Call {
    int screen;
    // Read during the call and kept beside the screen that ran, so a test can tell that a
    // corrected index was written back before the screen started.
    std::uint16_t index;
};
std::vector<Call> g_calls;
// Needs an entry for every call, as at() throws past the end.
std::vector<std::int32_t> g_results;  // one per call; the run drops after the last
int g_menuRuns = 0;
std::uint16_t g_menuChoice = 0;

struct SeenAtFirstCall {
    // The presets differ from the zeros the test expects, so a screen that never ran cannot pass
    // for one that found its flags cleared.
    std::uint8_t done = 0xEE;
    std::uint8_t key = 0xEE;
    std::int32_t stop = -1;
    platform::Canvas* target = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t language = 0;
} g_seen;

LCD_PORT g_port;

std::int32_t Screen(int id) {
    // Has to come before the push below, which ends the empty state that marks the first call.
    // PopKey takes the key out of the queue, so only this call looks.
    if (g_calls.empty()) g_seen = {g_bScreenThreadDone, PopKey(), g_port.stopFlag, g_pLcdDC, g_LcdWidth, g_LcdHeight,
                                   g_Language};
    g_calls.push_back({id, g_ScreenIndex});
    const std::int32_t result = g_results.at(g_calls.size() - 1);
    // Drops the run inside the last call, so the loop finds it down as soon as the screen returns.
    if (g_calls.size() == g_results.size()) g_bScreenRun = 0;
    return result;
}
std::int32_t Screen0() { return Screen(0); }
std::int32_t Screen1() { return Screen(1); }
std::int32_t Screen2() { return Screen(2); }
int g_menuDropsRunAt = 0;  // the menu run that drops g_bScreenRun; 0 never
std::vector<int> g_menuBeforeCall;  // screen calls made before each menu run
std::int32_t Menu() {
    ++g_menuRuns;
    // Three menu-first rounds give 0, 1, 2; a menu run after the last screen would add a 3.
    g_menuBeforeCall.push_back(static_cast<int>(g_calls.size()));
    g_ScreenIndex = g_menuChoice;
    if (g_menuRuns == g_menuDropsRunAt) g_bScreenRun = 0;
    return 0;
}
void Defaults() {
    // Screen 1 and language 1 differ from the zeros the fixture leaves, so a test can see that the
    // defaults were written.
    g_ScreenIndex = 1;
    g_Language = 1;
}
bool Present() { return true; }

const SCREEN_FUNC kScreens[] = {Screen0, Screen1, Screen2};

class ScreenDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_results.clear();
        g_menuRuns = 0;
        g_menuChoice = 0;
        g_menuDropsRunAt = 0;
        g_menuBeforeCall.clear();
        g_seen = {};
        g_port.canvas.resize(32, 16);
        // Starting a program points g_pLcdDC at g_port's canvas, so the earlier target is kept for
        // TearDown to put back.
        savedTarget_ = g_pLcdDC;
        g_bScreenRun = 1;  // as the window raises it before the thread starts
    }
    void TearDown() override {
        g_pLcdDC = savedTarget_;
        g_bSnapshotOnExit = 0;
        g_bScreenRun = 0;
        g_ScreenIndex = 0;
        g_Language = 0;
    }

    ScreenProgram program() const {
        ScreenProgram p;
        p.screens = kScreens;
        p.screenCount = std::size(kScreens);
        p.menu = Menu;
        p.port = &g_port;
        p.present = Present;
        p.writeDefaults = Defaults;
        p.panelWidth = 32;
        p.panelHeight = 16;
        return p;
    }

    RecordingPanelSink window;

private:
    platform::Canvas* savedTarget_ = nullptr;
};

TEST_F(ScreenDriverTest, StartsWithClearedFlagsQueueAndDefaultsAndEndsWithTheDoneFlag) {
    // The done flag, the stop flag and a waiting key are all set the wrong way first, so the zeros
    // seen by the screen can come only from the start.
    g_bScreenThreadDone = 1;
    g_port.stopFlag = 1;
    PushKey(7);
    g_results = {0};
    RunScreenProgram(program(), &window);
    EXPECT_EQ(g_seen.done, 0);
    EXPECT_EQ(g_seen.key, 0) << "the key queue is emptied before the first screen";
    EXPECT_EQ(g_seen.stop, 0);
    EXPECT_EQ(g_seen.target, &g_port.canvas);
    EXPECT_EQ(g_seen.width, 32u);
    EXPECT_EQ(g_seen.height, 16u);
    EXPECT_EQ(g_seen.language, 1);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].screen, 1) << "the defaults choose the first screen";
    EXPECT_EQ(g_bScreenThreadDone, 1);
    EXPECT_EQ(g_port.presentTarget, nullptr) << "the window's sink is released";
    EXPECT_EQ(RunningPort(), nullptr);
}

// A hide that came before the thread got going has dropped the run: starting must not raise
// it again, or the window would wait for a thread that never ends.
TEST_F(ScreenDriverTest, TakesTheWindowsSinkAndRecordsTheRunningProgramLeavingTheRunAlone) {
    g_bScreenRun = 0;
    StartScreenProgram(program(), &window);
    EXPECT_EQ(g_port.presentTarget, &window);
    EXPECT_EQ(RunningPort(), &g_port);
    EXPECT_EQ(RunningPresent(), &Present);
    EXPECT_EQ(g_bScreenRun, 0);
    // The window is a member of the fixture and ends with the test, so the port must let go of it
    // here.
    FinishScreenProgram(program());
}

// The mirror raises the run before its thread starts and keeps the stop flag of a box that
// left; drawing alone must lose neither.
TEST_F(ScreenDriverTest, DrawingStartsAndStopsWithoutTheRunAndStopFlags) {
    // Each value is the opposite of what a full start or finish would leave, so a change made by
    // either call would show.
    g_bScreenRun = 0;
    g_port.stopFlag = 1;
    g_bScreenThreadDone = 0;
    PushKey(7);
    StartDrawing(program(), &window);
    EXPECT_EQ(PopKey(), 0);
    EXPECT_EQ(g_port.presentTarget, &window);
    EXPECT_EQ(g_pLcdDC, &g_port.canvas);
    EXPECT_EQ(g_LcdWidth, 32u);
    EXPECT_EQ(g_LcdHeight, 16u);
    EXPECT_EQ(RunningPort(), &g_port);
    EXPECT_EQ(g_Language, 0) << "no defaults";
    StopDrawing(program());
    EXPECT_EQ(g_port.presentTarget, nullptr);
    EXPECT_EQ(RunningPort(), nullptr);
    EXPECT_EQ(g_bScreenRun, 0);
    EXPECT_EQ(g_port.stopFlag, 1);
    EXPECT_EQ(g_bScreenThreadDone, 0);
    // TearDown does not touch these two, so the test puts them back itself.
    g_port.stopFlag = 0;
    g_bScreenThreadDone = 1;
}

TEST_F(ScreenDriverTest, AnIndexPastTheTableRunsScreenZeroAndIsWrittenBack) {
    g_bScreenRun = 1;
    g_results = {0};
    // The table has three screens, so 3 is the first index past it and 0xFFFF the last one 16 bits
    // can hold.
    for (std::uint16_t index : {3, 9, 0xFFFF}) {
        // Emptying the record also makes the next call take g_results from its first entry again.
        g_calls.clear();
        g_ScreenIndex = index;
        RunScreenPass(program());
        ASSERT_EQ(g_calls.size(), 1u);
        EXPECT_EQ(g_calls[0].screen, 0) << index;
        EXPECT_EQ(g_calls[0].index, 0) << index;
    }
}

TEST_F(ScreenDriverTest, OnlyTheMenuResultRunsTheMenu) {
    // The screen drops the run in its only call, yet the menu is expected once for
    // SCREEN_RET_MENU: within a pass the result alone decides.
    const struct {
        std::int32_t result;
        int menuRuns;
    } cases[] = {{SCREEN_RET_MENU, 1}, {SCREEN_RET_BACK, 0}, {0, 0}, {3, 0}, {9, 0}};
    g_bScreenRun = 1;
    for (const auto& c : cases) {
        g_calls.clear();
        g_menuRuns = 0;
        g_results = {c.result};
        g_ScreenIndex = 2;
        EXPECT_EQ(RunScreenPass(program()), c.result);
        EXPECT_EQ(g_menuRuns, c.menuRuns) << c.result;
    }
}

TEST_F(ScreenDriverTest, TheLoopCallsTheMenusChoiceAndRepeatsAScreenThatWentBack) {
    // The defaults pick screen 1, going back repeats it, and the menu result then runs the menu,
    // which picks 2. The third result ends the run without another menu.
    g_menuChoice = 2;
    g_results = {SCREEN_RET_BACK, SCREEN_RET_MENU, 0};
    RunScreenProgram(program(), &window);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].screen, 1);
    EXPECT_EQ(g_calls[1].screen, 1);
    EXPECT_EQ(g_calls[2].screen, 2);
    EXPECT_EQ(g_menuRuns, 1);
}

TEST_F(ScreenDriverTest, TheMenuFirstLoopRunsTheMenuBeforeEveryScreenWhateverItReturned) {
    // Differs from the defaults' screen 1, so the first call already shows that the menu came
    // before it.
    g_menuChoice = 2;
    g_results = {SCREEN_RET_MENU, 0, 2};
    RunMenuFirstScreenProgram(program(), &window);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_menuBeforeCall, (std::vector<int>{0, 1, 2})) << "one menu before each screen, none after the last";
    for (const Call& call : g_calls) EXPECT_EQ(call.screen, 2);
}

TEST_F(ScreenDriverTest, TheMenuFirstLoopTakesAnIndexPastTheTableAsZero) {
    g_menuChoice = 10;
    g_results = {0};
    RunMenuFirstScreenProgram(program(), &window);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].screen, 0);
    EXPECT_EQ(g_ScreenIndex, 0) << "written back";
}

TEST_F(ScreenDriverTest, TheMenuFirstLoopRunsNoScreenOnceTheMenuDroppedTheRun) {
    // Two results are listed but one screen call is expected. The first call therefore leaves the
    // run up, and only the second menu can have ended it.
    g_menuDropsRunAt = 2;
    g_results = {0, 0};
    RunMenuFirstScreenProgram(program(), &window);
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_menuRuns, 2);
    EXPECT_EQ(g_bScreenThreadDone, 1);
}

TEST_F(ScreenDriverTest, SavesTheScreenshotOnlyWhenAsked) {
    for (std::uint8_t asked : {0, 1}) {
        testing_support::TempDir dir;
        // The screenshot is looked for in the current directory, so each round gets an empty one
        // of its own. Declared after dir, this object ends before it.
        testing_support::ScopedCurrentDir here(dir.path());
        g_results = {0};
        g_calls.clear();
        g_bSnapshotOnExit = asked;
        RunScreenProgram(program(), &window);
        EXPECT_EQ(std::filesystem::exists(dir.path() / "ScreenShoot.bmp"), asked == 1) << int{asked};
    }
}

}  // namespace
