/*
 * Runs PageThread against tiny programs, so that show(), hide() and exit() can be tested without a
 * real page. Screen() counts a pass in g_passes and presents g_port's canvas through the port's
 * target, which leads to the test's CountingSink. The test and the page's thread meet in g_port,
 * g_passes and the run flags. So a test that needs the program under way waits for a pass count
 * first, and it ends the page before it reads the sink's count.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "lcd/display_ports.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/screen_wake.h"
#include "tests/support/temp_dir.h"
#include "tests/support/watchdog.h"
#include "workbench/page_thread.h"

namespace {

LCD_PORT g_port;
std::atomic<int> g_passes{0};

// A screen as the programs have them: a pass, the present, then a wait for work, until the
// run drops or the port's stop flag is up.
std::int32_t Screen() {
    // Both conditions are read once a pass, so a change made while the screen waits takes effect
    // only when the wait returns.
    while (g_bScreenRun != 0 && g_port.stopFlag == 0) {
        ++g_passes;
        g_port.presentTarget->present(g_port.canvas, 8, 4, {});
        WaitForScreenWork();
    }
    return 0;
}
// A screen that ends the program by itself, as no screen should but a thread may.
std::int32_t EndingScreen() {
    g_bScreenRun = 0;
    return 0;
}
void Defaults() { g_ScreenIndex = 0; }
bool Present() { return true; }

const SCREEN_FUNC kScreens[] = {Screen};
const SCREEN_FUNC kEndingScreens[] = {EndingScreen};

const ScreenProgram& TableProgram() {
    static const ScreenProgram p{.screens = kScreens, .screenCount = 1, .port = &g_port, .present = Present,
                                 .writeDefaults = Defaults, .panelWidth = 8, .panelHeight = 4};
    return p;
}
const ScreenProgram& PagedProgram() {
    // Differs from TableProgram() only in having a setup; that is Screen() too, so it loops,
    // counts and presents as the table's screen does.
    static const ScreenProgram p{.screens = kScreens, .screenCount = 1, .port = &g_port, .present = Present,
                                 .writeDefaults = Defaults, .panelWidth = 8, .panelHeight = 4, .setup = Screen};
    return p;
}
const ScreenProgram& EndingProgram() {
    static const ScreenProgram p{.screens = kEndingScreens, .screenCount = 1, .port = &g_port, .present = Present,
                                 .writeDefaults = Defaults, .panelWidth = 8, .panelHeight = 4};
    return p;
}

const DevicePage kTablePage{.name = "table", .program = TableProgram, .loop = PageLoop::kTable};
const DevicePage kPagedPage{.name = "paged", .program = PagedProgram, .loop = PageLoop::kPaged};
const DevicePage kEndingPage{.name = "ending", .program = EndingProgram, .loop = PageLoop::kTable};

class CountingSink final : public platform::PanelSink {
public:
    bool present(const platform::Canvas&, int, int, const platform::PanelPlacement&) override {
        ++presents;
        return true;
    }
    std::atomic<int> presents{0};
};

class PageThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_port.canvas.resize(8, 4, 0x123456);
        g_port.stopFlag = 0;
        g_passes = 0;
    }
    void TearDown() override {
        // AHideEndsAPausedProgram leaves the stop flag up, and a screen started with it up would
        // make no pass.
        g_port.stopFlag = 0;
        g_bSnapshotOnExit = 0;
    }

    int pumps = 0;
    // Declared after pumps, which the callback increments, and before sink, which is therefore
    // destroyed first: a test must hide its page before it returns.
    PageThread thread{[this] {
        ++pumps;
        std::this_thread::yield();
    }};
    CountingSink sink;
};

// A hide right after the show, before the thread got to its first pass, must still end it;
// so must one that comes after the thread ended by itself.
TEST_F(PageThreadTest, ShowThenHideRoundsEndForEveryLoopKind) {
    for (const DevicePage* page : {&kTablePage, &kPagedPage, &kEndingPage}) {
        testing_support::Watchdog watchdog(std::string("200 rounds of ") + page->name, std::chrono::seconds(60));
        for (int round = 0; round < 200; ++round) {
            thread.show(*page, &sink);
            thread.hide();
            ASSERT_FALSE(thread.running()) << page->name << " round " << round;
            ASSERT_EQ(g_bScreenThreadDone, 1) << page->name << " round " << round;
            ASSERT_EQ(g_bScreenRun, 0) << page->name << " round " << round;
        }
    }
}

TEST_F(PageThreadTest, AShownPageRunsUntilItsHide) {
    testing_support::Watchdog watchdog("show and hide", std::chrono::seconds(30));
    thread.show(kTablePage, &sink);
    while (g_passes < 3) std::this_thread::yield();
    EXPECT_TRUE(thread.running());
    thread.hide();
    // g_passes rises before the present, so at three passes the third present may still be under
    // way; the count is read only after hide() has ended the thread.
    EXPECT_GE(sink.presents.load(), 3);
    EXPECT_EQ(g_port.presentTarget, nullptr);
}

TEST_F(PageThreadTest, AHideWithoutAThreadReturnsAtOnce) {
    thread.hide();
    thread.exit();
    EXPECT_EQ(pumps, 0);
    EXPECT_EQ(g_bSnapshotOnExit, 0);
}

// Paused on its own stop flag, a paged program sleeps in 200 ms steps; the hide ends it.
TEST_F(PageThreadTest, AHideEndsAPausedProgram) {
    testing_support::Watchdog watchdog("a paused hide", std::chrono::seconds(30));
    thread.show(kPagedPage, &sink);
    while (g_passes < 1) std::this_thread::yield();
    g_port.stopFlag = 1;
    // The wake comes after the flag is up, so that the wait returns and the loop sees the flag;
    // woken earlier, the screen could go back to waiting.
    WakeScreen();
    thread.hide();
    EXPECT_FALSE(thread.running());
    EXPECT_EQ(g_port.stopFlag, 1) << "only the page switch clears it";
}

TEST_F(PageThreadTest, ExitWithAPageRunningSavesThePanelAndWithoutOneNothing) {
    testing_support::Watchdog watchdog("exit", std::chrono::seconds(30));
    testing_support::TempDir dir;
    // The picture is looked for under a relative name, so the test works in a directory of its
    // own. Declared after dir, this is destroyed before it.
    testing_support::ScopedCurrentDir here(dir.path());
    thread.exit();
    EXPECT_FALSE(std::filesystem::exists("ScreenShoot.bmp"));

    thread.show(kTablePage, &sink);
    while (g_passes < 1) std::this_thread::yield();
    thread.exit();
    EXPECT_FALSE(thread.running());
    // 54 bytes of BMP headers, then 8 by 4 pixels of 4 bytes each: 182 in all.
    EXPECT_EQ(std::filesystem::file_size("ScreenShoot.bmp"), 54u + 8u * 4u * 4u);
    EXPECT_EQ(g_bSnapshotOnExit, 0) << "asked for once";
}

}  // namespace
